// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label of one line whose size does not follow its text and that paints
// its own background: a new text costs the repaint of the line. (A plain
// label measures each new text for the window's layout and has the window
// painted under it.) A text wider than the label is cut.
class OneLineLabel : public QLabel
{
    Q_OBJECT

public:
    explicit OneLineLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
