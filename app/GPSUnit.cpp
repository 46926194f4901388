/*
 * Runs the program's window: it joins the two serial ports, the command channel, the session and
 * the queries to the widgets. Button signals pass through a guard to small handlers, which hand
 * the work to m_session or m_query. State comes back as signals that enable or disable buttons,
 * while bytes from srData go to the data log and to m_feed. A fix reported by the feed fills the
 * position fields and stops the session, as the Stop button does.
 */
#include "app/GPSUnit.h"
#include "ui_GPSUnit.h"

#include "app/ErrorBox.h"
#include "modem/CommandChannel.h"
#include "modem/GpsSession.h"
#include "modem/ModemQuery.h"
#include "modem/SerialPort.h"
#include "modem/TrimBytes.h"
#include "position/LogExport.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>

namespace {

// Of two radio buttons only the checked one is reached with Tab.
void tabStopWhenChecked(QAbstractButton *button)
{
    QObject::connect(button, &QAbstractButton::toggled, button, [button](bool checked) {
        button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
}

} // namespace

TMainForm::TMainForm(QWidget *parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::TMainForm>()),
      srControl(new SerialPort(QStringLiteral("COM5"), this)),
      srData(new SerialPort(QStringLiteral("COM4"), this)),
      m_channel(new CommandChannel(srControl, this)),
      m_session(new GpsSession(m_channel, srControl, srData, this)),
      m_query(new ModemQuery(m_channel, srControl, m_session, this)),
      dlgSave(new QFileDialog(this, QStringLiteral("Save file as")))
{
    // Qt needs this explicit call when the resource is linked from a static library; it comes
    // before setupUi so that the form can already load from it.
    Q_INIT_RESOURCE(icons);
    m_ui->setupUi(this);
    // CustomizeWindowHint drops the default decorations, so the window has just the ones named: no
    // minimise or maximise button, in line with its fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setGeometry(240, 110, width(), height()); // the form gives no place to a top-level window
    setFixedSize(size());
    // Labels and radio buttons fit their text in whatever font the desktop uses.
    for (QWidget *w : findChildren<QLabel *>())
        w->adjustSize();
    for (QWidget *w : findChildren<QRadioButton *>())
        w->adjustSize();
    dlgSave->setObjectName(QStringLiteral("dlgSave"));
    dlgSave->setAcceptMode(QFileDialog::AcceptSave);
    dlgSave->setOption(QFileDialog::DontUseNativeDialog);
    // The dialog takes the name of an existing file without asking; what happens to that file is
    // left to ExportLog.
    dlgSave->setOption(QFileDialog::DontConfirmOverwrite);
    dlgSave->setNameFilter(QStringLiteral("All files (*)"));
    srControl->setObjectName(QStringLiteral("srControl"));
    srData->setObjectName(QStringLiteral("srData"));

    // The returned lambda takes no arguments, so it fits clicked(bool) and toggled(bool) alike;
    // the handlers read the state from the widgets instead.
    auto guard = [this](void (TMainForm::*handler)()) {
        return [this, handler] { Guarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(m_ui->btnStart, &QPushButton::clicked, this, guard(&TMainForm::btnStartClick));
    connect(m_ui->btnStop, &QPushButton::clicked, this, guard(&TMainForm::btnStopClick));
    connect(m_ui->btnClear, &QToolButton::clicked, this, guard(&TMainForm::btnClearClick));
    connect(m_ui->btnExport, &QToolButton::clicked, this, guard(&TMainForm::btnExportClick));
    connect(m_ui->btnGetModemCapabilities, &QToolButton::clicked, this,
            guard(&TMainForm::btnGetModemCapabilitiesClick));
    connect(m_ui->getModemInfo, &QToolButton::clicked, this, guard(&TMainForm::getModemInfoClick));
    connect(m_ui->rbStandalone, &QRadioButton::toggled, this, guard(&TMainForm::rbStandaloneChange));
    connect(m_ui->rbAssisted, &QRadioButton::toggled, this, guard(&TMainForm::rbAssistedChange));
    tabStopWhenChecked(m_ui->rbStandalone);
    tabStopWhenChecked(m_ui->rbAssisted);

    srData->OnRxData = [this] { srDataRxData(); };
    // A new opening starts with a reset feed, so bytes left from the previous one are not joined
    // to the new data.
    connect(srData, &SerialPort::opened, this, [this] { m_feed.reset(); });
    connect(m_channel, &CommandChannel::logEntry, m_ui->txtDebug, &LogPane::appendEntry);
    connect(m_session, &GpsSession::startedChanged, this, &TMainForm::showSessionState);
    connect(m_query, &ModemQuery::runningChanged, this, [this](bool running) {
        m_ui->btnGetModemCapabilities->setEnabled(!running);
        m_ui->getModemInfo->setEnabled(!running);
    });
}

TMainForm::~TMainForm()
{
    // The ports are children, deleted by the base class after this class's own members are gone.
    // Without the reset, a late callback could run into a half-destroyed window.
    srData->OnRxData = nullptr;
    srControl->OnRxData = nullptr;
}

void TMainForm::setDevices(const QString &control, const QString &data)
{
    if (!control.isEmpty())
        srControl->setDevice(control);
    if (!data.isEmpty())
        srData->setDevice(data);
}

void TMainForm::btnStartClick()
{
    SessionSettings settings;
    // With neither button checked the mode is None, and start is still called with it.
    settings.mode = m_ui->rbStandalone->isChecked() ? SessionSettings::Mode::Standalone
                  : m_ui->rbAssisted->isChecked()   ? SessionSettings::Mode::Assisted
                                                    : SessionSettings::Mode::None;
    settings.apn = m_ui->edApn->text();
    settings.suplServer = m_ui->edSuplServer->text();
    m_session->start(settings);
}

void TMainForm::btnStopClick()
{
    m_session->stop();
}

void TMainForm::btnClearClick()
{
    m_ui->txtDebug->clearEntries();
}

void TMainForm::btnExportClick()
{
    dlgSave->selectFile(QStringLiteral("export.nmea"));
    if (dlgSave->exec() != QDialog::Accepted)
        return;
    ExportLog(dlgSave->selectedFiles().value(0), m_ui->txtData->store());
}

void TMainForm::btnGetModemCapabilitiesClick()
{
    m_query->run("AT_OIFACE?");
}

void TMainForm::getModemInfoClick()
{
    m_query->run("ATI");
}

void TMainForm::rbStandaloneChange()
{
    // Moving between the two radio buttons toggles both, and both handlers then compute the same
    // result, so their order does not matter.
    m_ui->gbSettings->setEnabled(!m_ui->rbStandalone->isChecked());
}

void TMainForm::rbAssistedChange()
{
    m_ui->gbSettings->setEnabled(m_ui->rbAssisted->isChecked());
}

void TMainForm::srDataRxData()
{
    const QByteArray chunk = srData->readAll();
    m_ui->txtData->appendEntry(TrimBytes(chunk));

    TGPSInfo fix;
    // The feed gets the chunk as read, not the trimmed copy shown in the log. Without a fix the
    // fields keep their last values.
    if (!m_feed.feed(std::string_view(chunk.constData(), chunk.size()), fix))
        return;
    m_ui->txtLat->setText(QString::fromStdString(fix.LatitudeText));
    m_ui->txtLong->setText(QString::fromStdString(fix.LongitudeText));
    m_ui->txtAlt->setText(QString::fromStdString(fix.Altitude));
    btnStopClick();
}

void TMainForm::showSessionState(bool started)
{
    m_ui->btnStart->setEnabled(!started);
    m_ui->btnStop->setEnabled(started);
}

void TMainForm::FormClose()
{
    m_session->closePorts();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    Guarded(this, [this] { FormClose(); });
    event->accept();
}

// Enter presses the focused push button, or else Start, the default button.
void TMainForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // With the focus on btnClear, a QToolButton, the cast gives null and Start is the target.
    // While a session runs Start is disabled, and Enter then does nothing.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    QPushButton *target = focused ? focused : m_ui->btnStart;
    if (target->isEnabled())
        target->click();
}
