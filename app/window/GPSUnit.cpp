// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/GPSUnit.h"
#include "ui_GPSUnit.h"

#include "app/window/ErrorBox.h"
#include "app/window/FixFields.h"
#include "app/window/PortsDialog.h"
#include "app/window/PositionMenu.h"
#include "app/window/WindowStatus.h"
#include "app/window/SkyForm.h"
#include "position/publish/Publisher.h"
#include "app/window/StatusLabel.h"
#include "app/window/ToolbarIcons.h"
#include "app/window/ToolbarKeys.h"
#include "modem/link/SerialPort.h"
#include "modem/ports/PortSettings.h"
#include "modem/session/Defaults.h"
#include "modem/session/Locator.h"
#include "modem/session/StatusLine.h"
#include "position/log/LogExport.h"
#include "position/log/LogStore.h"
#include "position/log/SentenceLog.h"
#include "position/Epoch.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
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

TMainForm::TMainForm(QWidget *parent, const QString &settingsFile)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TMainForm>())
    , m_locator(new Locator(this))
    , dlgSave(new QFileDialog(this, tr("Save file as")))
    , m_settingsFile(settingsFile)
    , m_sky(new SkyForm(settingsFile, this))
    , m_saveSentences(new QAction(tr("Save NMEA sentences\u2026"), this))
    , m_saveFolder(settingsFile)
{
    Q_INIT_RESOURCE(icons);
    m_ui->setupUi(this);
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
    dlgSave->setOption(QFileDialog::DontConfirmOverwrite);
    dlgSave->setNameFilter(tr("All files (*)"));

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
    connect(m_ui->btnModemPorts, &QToolButton::clicked, this,
            guard(&TMainForm::btnModemPortsClick));
    connect(m_ui->btnSky, &QToolButton::clicked, this, guard(&TMainForm::btnSkyClick));
    connect(m_ui->btnTrack, &QToolButton::toggled, this, guard(&TMainForm::btnTrackClick));
    m_saveSentences->setObjectName(QStringLiteral("saveSentences"));
    m_saveSentences->setEnabled(false);
    m_ui->txtData->addAction(m_saveSentences);
    connect(m_saveSentences, &QAction::triggered, this, guard(&TMainForm::saveSentencesClick));
    connect(m_ui->rbStandalone, &QRadioButton::toggled, this,
            guard(&TMainForm::rbStandaloneChange));
    connect(m_ui->rbAssisted, &QRadioButton::toggled, this, guard(&TMainForm::rbAssistedChange));
    tabStopWhenChecked(m_ui->rbStandalone);
    tabStopWhenChecked(m_ui->rbAssisted);
    // The toolbar's buttons take no focus: keys press them.
    new ToolbarKeys({m_ui->btnGetModemCapabilities, m_ui->getModemInfo, m_ui->btnExport,
                     m_ui->btnClear, m_ui->btnModemPorts, m_ui->btnTrack, m_ui->btnSky},
                    this);

    connect(m_locator, &Locator::debugEntry, m_ui->txtDebug, &LogPane::appendEntry);
    connect(m_locator, &Locator::dataEntry, m_ui->txtData, &LogPane::appendEntry);
    m_sentences = std::make_unique<SentenceLog>(m_ui->txtData->store());
    connect(m_locator, &Locator::sentencesRead, this, [this](const QByteArray &sentences) {
        m_sentences->add(std::string_view(sentences.constData(), size_t(sentences.size())));
        m_saveSentences->setEnabled(true);
    });
    // The first fix (the Locator stops the session right after); while
    // tracking, every fix, each replacing the last.
    auto *fixFields = new FixFields(m_ui->txtLat, m_ui->txtLong, m_ui->txtAlt, this);
    connect(m_locator, &Locator::fixFound, fixFields,
            [fixFields](const TGPSInfo &fix) { fixFields->showFix(fix); });
    connect(m_locator, &Locator::startedChanged, fixFields, &FixFields::sessionChanged);
    connect(m_locator, &Locator::startedChanged, this, &TMainForm::showSessionState);
    connect(m_locator, &Locator::queryRunningChanged, this, &TMainForm::showQueryState);
    // The status line is never clipped (see StatusLabel); the Satellites
    // window says the same at full length.
    m_status = new StatusLabel(m_ui->lblStatus);
    connect(m_locator->status(), &StatusLine::stateChanged, m_ui->lblStatus,
            [this](const SearchState &state) { m_status->setText(WindowStatus(state)); });
    connect(m_locator->status(), &StatusLine::stateChanged, m_sky, &SkyForm::showStatus);
    auto *positionMenu = new PositionMenu({m_ui->txtLat, m_ui->txtLong, m_ui->txtAlt}, this);
    positionMenu->setObjectName(QStringLiteral("positionMenu"));
    connect(m_locator, &Locator::fixFound, positionMenu, &PositionMenu::setFix);
    connect(m_locator, &Locator::epochEnded, m_sky, &SkyForm::showEpoch);
    connect(m_locator, &Locator::sessionStarted, m_sky, &SkyForm::sessionStarted);
    connect(m_locator, &Locator::sessionEnded, m_sky, &SkyForm::sessionEnded);

    // Icons drawn for dark window colours where the bundled ones would not show.
    new ToolbarIcons(this,
                     {{m_ui->btnGetModemCapabilities, QStringLiteral("capabilities")},
                      {m_ui->getModemInfo, QStringLiteral("information")},
                      {m_ui->btnExport, QStringLiteral("export")},
                      {m_ui->btnClear, QStringLiteral("clear")},
                      {m_ui->btnModemPorts, QStringLiteral("ports")},
                      {m_ui->btnTrack, QStringLiteral("track")},
                      {m_ui->btnSky, QStringLiteral("satellites")}});

    m_ui->edSuplServer->setText(DefaultSuplServer);
    m_ui->edApn->setText(DefaultApn);
    setDevices(QString(), QString());
}

TMainForm::~TMainForm() = default;

void TMainForm::showSharing(const Sharing *sharing)
{
    m_sky->showSharing(sharing);
}

void TMainForm::setStatusNote(const QString &note)
{
    m_status->setNote(note);
}

void TMainForm::showPublishing(const Publisher *publisher)
{
    m_sky->showPublishing(publisher);
}

void TMainForm::setDevices(const QString &control, const QString &data)
{
    const PortNames ports = SessionPorts({control, data}, m_settingsFile);
    m_locator->setDevices(ports.control, ports.data);
}

void TMainForm::btnStartClick()
{
    SessionSettings settings;
    settings.mode = m_ui->rbStandalone->isChecked() ? SessionSettings::Mode::Standalone
        : m_ui->rbAssisted->isChecked()             ? SessionSettings::Mode::Assisted
                                                    : SessionSettings::Mode::None;
    settings.apn = m_ui->edApn->text();
    settings.suplServer = m_ui->edSuplServer->text();
    m_locator->start(settings);
}

void TMainForm::btnStopClick()
{
    m_locator->stop();
}

void TMainForm::btnClearClick()
{
    m_ui->txtDebug->clearEntries();
}

void TMainForm::btnExportClick()
{
    dlgSave->setDirectory(m_saveFolder.folder());
    dlgSave->selectFile(QStringLiteral("export.nmea"));
    const LogStore &log = m_ui->txtData->store();
    saveLog(*dlgSave, [&log](const QString &path) {
        ExportLog(path, log);
        return log.lineCount();
    });
}

void TMainForm::btnGetModemCapabilitiesClick()
{
    m_locator->query("AT_OIFACE?");
}

void TMainForm::getModemInfoClick()
{
    m_locator->query("ATI");
}

// The choice is used at once and remembered for the next start.
void TMainForm::btnModemPortsClick()
{
    PortsDialog dialog(ListSerialDevices(),
                       {m_locator->controlPort()->device(), m_locator->dataPort()->device()}, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_locator->setDevices(dialog.ports().control, dialog.ports().data);
    SavePortChoice(m_settingsFile, dialog.ports());
}

// The satellites window stays open beside this one.
void TMainForm::btnSkyClick()
{
    m_sky->show();
    m_sky->raise();
    m_sky->activateWindow();
}

// Set while no session runs; the next Start's session keeps the receiver on.
void TMainForm::btnTrackClick()
{
    m_locator->setTracking(m_ui->btnTrack->isChecked());
}

// The whole sentences received so far, as an NMEA file holds them; the data
// log and its export stay as they are.
void TMainForm::saveSentencesClick()
{
    QFileDialog dialog(this, tr("Save NMEA sentences"));
    dialog.setObjectName(QStringLiteral("dlgSaveSentences"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({tr("NMEA files (*.nmea)"), tr("All files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("nmea"));
    dialog.setDirectory(m_saveFolder.folder());
    dialog.selectFile(QStringLiteral("sentences.nmea"));
    saveLog(dialog, [this](const QString &path) {
        ExportLog(path, *m_sentences);
        return m_sentences->count();
    });
}

// Shows the dialog and saves the log under the name chosen; the status line
// says what went where, and the next dialog opens in that folder.
void TMainForm::saveLog(QFileDialog &dialog,
                        const std::function<std::size_t(const QString &)> &save)
{
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    const std::size_t lines = save(path);
    m_saveFolder.remember(path);
    const QString where = QDir::toNativeSeparators(path);
    m_status->setText(lines == 1 ? tr("Saved 1 line to %1").arg(where)
                                 : tr("Saved %L1 lines to %2").arg(lines).arg(where));
}

void TMainForm::rbStandaloneChange()
{
    m_ui->gbSettings->setEnabled(!m_ui->rbStandalone->isChecked());
}

void TMainForm::rbAssistedChange()
{
    m_ui->gbSettings->setEnabled(m_ui->rbAssisted->isChecked());
}

void TMainForm::showSessionState(bool started)
{
    m_ui->btnStart->setEnabled(!started);
    m_ui->btnStop->setEnabled(started);
    m_ui->btnModemPorts->setEnabled(!started); // the ports stay as they are during a session
    m_ui->btnTrack->setEnabled(!started);
}

void TMainForm::showQueryState(bool running)
{
    m_ui->btnGetModemCapabilities->setEnabled(!running);
    m_ui->getModemInfo->setEnabled(!running);
}

void TMainForm::FormClose()
{
    m_locator->closePorts();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    Guarded(this, [this] { FormClose(); });
    event->accept();
}

// Enter presses the focused push button. In a one-line field, on a mode
// button or on the bare window it presses Start, the default button. Any
// other control keeps Enter: a read-only log pane lets the key through to
// here, and it must not start a session.
void TMainForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    QWidget *focused = focusWidget();
    QPushButton *target = qobject_cast<QPushButton *>(focused);
    if (!target
        && (!focused || focused == this || qobject_cast<QLineEdit *>(focused)
            || qobject_cast<QRadioButton *>(focused)))
        target = m_ui->btnStart;
    if (!target) {
        event->ignore();
        return;
    }
    if (target->isEnabled())
        target->click();
}
