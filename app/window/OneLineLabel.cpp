// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/OneLineLabel.h"

OneLineLabel::OneLineLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true); // opaque: the window under it is not painted again
}

QSize OneLineLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize OneLineLabel::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    return {1 + m.left() + m.right() + 2 * margin(),
            fontMetrics().height() + m.top() + m.bottom() + 2 * margin()};
}
