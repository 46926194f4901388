// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/PositionMenu.h"

#include "app/window/PositionActions.h"
#include "position/nmea/Coordinates.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

// Adds three actions on the last fix to the context menus of the given fields. setFix stores the
// fix and enables the actions it has data for; until then they are disabled. A right click goes to
// showMenu, which puts the same shared actions into a new menu, and each action reads the stored
// fix when it is triggered.
PositionMenu::PositionMenu(const QList<QLineEdit *> &fields, QObject *parent)
    : QObject(parent)
    , m_copyPosition(new QAction(tr("Copy position"), this))
    , m_copyNmea(new QAction(tr("Copy as NMEA"), this))
    , m_openMap(new QAction(tr("Open in map"), this))
    , m_openUrl(PositionActions::systemOpener())
{
    for (QAction *action : {m_copyPosition, m_copyNmea, m_openMap})
        action->setEnabled(false);
    connect(m_copyPosition, &QAction::triggered, this, &PositionMenu::copyPosition);
    connect(m_copyNmea, &QAction::triggered, this, &PositionMenu::copyNmea);
    connect(m_openMap, &QAction::triggered, this, &PositionMenu::openMap);
    for (QLineEdit *field : fields) {
        m_fields.append(field);
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint &pos) { showMenu(field, pos); });
    }
}

void PositionMenu::setFix(const TGPSInfo &fix)
{
    m_fix = fix;
    // Two actions need a valid position, whereas the NMEA text can be copied without one. An
    // invalid position also empties the tooltips, so no old position lingers.
    const bool onMap = ValidPosition(fix.Latitude, fix.Longitude);
    m_copyPosition->setEnabled(onMap);
    m_openMap->setEnabled(onMap);
    m_copyNmea->setEnabled(!fix.Position.empty());
    const QString tip =
        onMap ? QString::fromStdString(HemispherePosition(fix.Latitude, fix.Longitude)) : QString();
    for (QLineEdit *field : m_fields)
        if (field)
            field->setToolTip(tip);
}

// The field's own entries (Copy, Select All) first, then ours.
void PositionMenu::showMenu(QLineEdit *field, const QPoint &pos)
{
    // The caller owns this menu, so it deletes itself on closing. The added actions belong to this
    // object and survive it.
    QMenu *menu = field->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(m_copyPosition);
    menu->addAction(m_copyNmea);
    menu->addAction(m_openMap);
    menu->popup(field->mapToGlobal(pos));
}

void PositionMenu::copyPosition()
{
    PositionActions::copyPosition(m_fix);
}

void PositionMenu::copyNmea()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(m_fix.Position));
}

void PositionMenu::openMap()
{
    // The message box goes over the window of the first field; if there is none or it is gone, the
    // box has no parent.
    QWidget *parent =
        m_fields.isEmpty() || !m_fields.first() ? nullptr : m_fields.first()->window();
    PositionActions::openMap(m_fix, m_openUrl, parent);
}
