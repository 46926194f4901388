// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/ToolbarKeys.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QKeySequence>
#include <QToolTip>

// Gives toolbar buttons number keys and shows those keys in their tooltips. The constructor sets
// each shortcut and installs this object as the button's event filter; eventFilter() then answers
// tooltip events with the text shownTip() builds.
ToolbarKeys::ToolbarKeys(const QList<QAbstractButton *> &buttons, QObject *parent)
    : QObject(parent)
{
    static const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                     Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9};
    // A tenth button and those after it get no key, accessible name or filter, and keep their
    // ordinary tooltips.
    for (int i = 0; i < buttons.size() && i < int(std::size(digits)); ++i) {
        QAbstractButton *button = buttons[i];
        // A disabled button ignores its key, as it ignores a click.
        button->setShortcut(QKeySequence(Qt::CTRL | digits[i]));
        // Copied once: a tooltip changed later does not reach the accessible name.
        button->setAccessibleName(button->toolTip());
        button->installEventFilter(this);
    }
}

QString ToolbarKeys::shownTip(const QAbstractButton *button)
{
    if (button->shortcut().isEmpty())
        return button->toolTip();
    return tr("%1 (%2)").arg(button->toolTip(),
                             button->shortcut().toString(QKeySequence::NativeText));
}

bool ToolbarKeys::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (event->type() != QEvent::ToolTip || !button || button->toolTip().isEmpty())
        return QObject::eventFilter(watched, event);
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), shownTip(button), button);
    // Reporting the event as handled keeps the button from showing its own tooltip over this one.
    return true;
}
