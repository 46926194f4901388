/*
 * Keeps a copy of the latest fix and offers it from each field through one shared set of three
 * actions. setFix stores the fix and enables the actions it can serve, and a right click puts
 * those actions into a menu made for that one click. The action handlers read the stored fix when
 * triggered, so a menu left open copies the fix of that moment, not the one it opened with.
 */
#include "app/window/PositionMenu.h"

#include "position/nmea/Coordinates.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>

PositionMenu::PositionMenu(const QList<QLineEdit *> &fields, QObject *parent)
    : QObject(parent),
      m_copyPosition(new QAction(tr("Copy position"), this)),
      m_copyNmea(new QAction(tr("Copy as NMEA"), this)),
      m_openMap(new QAction(tr("Open in map"), this)),
      m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    // There is nothing to copy or open until setFix brings a fix.
    for (QAction *action : {m_copyPosition, m_copyNmea, m_openMap})
        action->setEnabled(false);
    connect(m_copyPosition, &QAction::triggered, this, &PositionMenu::copyPosition);
    connect(m_copyNmea, &QAction::triggered, this, &PositionMenu::copyNmea);
    connect(m_openMap, &QAction::triggered, this, &PositionMenu::openMap);
    for (QLineEdit *field : fields) {
        m_fields.append(field);
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        // With this as context, the connection ends with either object, so the captured field is
        // alive whenever the lambda runs.
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint &pos) { showMenu(field, pos); });
    }
}

void PositionMenu::setFix(const TGPSInfo &fix)
{
    m_fix = fix;
    const bool onMap = ValidPosition(fix.Latitude, fix.Longitude);
    m_copyPosition->setEnabled(onMap);
    m_openMap->setEnabled(onMap);
    // Judged apart from the position: a sentence without a valid position can still be copied.
    m_copyNmea->setEnabled(!fix.Position.empty());
    const QString tip = onMap
        ? QString::fromStdString(HemispherePosition(fix.Latitude, fix.Longitude))
        : QString();
    for (QLineEdit *field : m_fields)
        if (field)
            field->setToolTip(tip);
}

// The field's own entries (Copy, Select All) first, then ours.
void PositionMenu::showMenu(QLineEdit *field, const QPoint &pos)
{
    QMenu *menu = field->createStandardContextMenu();
    // The caller owns the standard menu and popup returns at once, so the menu deletes itself on
    // closing; the actions belong to this object and outlive it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(m_copyPosition);
    menu->addAction(m_copyNmea);
    menu->addAction(m_openMap);
    menu->popup(field->mapToGlobal(pos));
}

void PositionMenu::copyPosition()
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(DecimalPosition(m_fix.Latitude, m_fix.Longitude)));
}

void PositionMenu::copyNmea()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(m_fix.Position));
}

void PositionMenu::openMap()
{
    const QString address = QString::fromStdString(MapUrl(m_fix.Latitude, m_fix.Longitude));
    if (m_openUrl(QUrl(address)))
        return;
    // No browser: the address is still one paste away.
    QGuiApplication::clipboard()->setText(address);
    // The first field may be gone by now; the box then opens without a parent.
    QWidget *parent = m_fields.isEmpty() || !m_fields.first() ? nullptr : m_fields.first()->window();
    auto *box = new QMessageBox(QMessageBox::Information, tr("Open in map"),
                                tr("No web browser opened the map. Its address is on the "
                                   "clipboard: paste it into a browser.\n\n%1").arg(address),
                                QMessageBox::Ok, parent);
    // Plain text keeps characters of the address from being read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
