// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

// Right-clicks the middle of `field`; the context menu that pops up, null
// when none does.
inline QMenu *OpenFieldMenu(QWidget *field)
{
    const QPoint pos = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, field->mapToGlobal(pos));
    QApplication::sendEvent(field, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The menu's entry that reads `text` (without "&" and shortcut); null when
// none does.
inline QAction *MenuEntry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        QString shown = action->text().section('\t', 0, 0);
        shown.remove('&');
        if (shown == text)
            return action;
    }
    return nullptr;
}
