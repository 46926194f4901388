// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;

// The toolbar without a mouse: its buttons, which take no focus, are pressed
// with Ctrl+1, Ctrl+2, ... in their order on the toolbar. Each button's
// accessible name is its tooltip, and the tooltip that shows says the key
// after the button's own text ("Clear the debug log (Ctrl+4)"); the
// tooltip itself stays as it is.
class ToolbarKeys : public QObject
{
    Q_OBJECT

public:
    ToolbarKeys(const QList<QAbstractButton *> &buttons, QObject *parent);

    // The tooltip shown for `button`: its tooltip and its key.
    static QString shownTip(const QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
