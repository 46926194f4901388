// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/CachedPicture.h"

#include <QPainter>
#include <QWidget>

// Repaints the stored pixmap only when size, ratio or look differs; a palette change alone goes
// unnoticed, so `look` must reflect it.
const QPixmap &CachedPicture::get(const QWidget &widget, const QString &look,
                                  const std::function<void(QPainter &)> &paint)
{
    const qreal ratio = widget.devicePixelRatioF();
    // Device pixels, rounded: a width of 101 at ratio 1.5 gives 152.
    const QSize pixels = (QSizeF(widget.size()) * ratio).toSize();
    if (m_pixmap.size() != pixels || m_pixmap.devicePixelRatio() != ratio || m_look != look) {
        m_pixmap = QPixmap(pixels);
        // Set before painting, so that `paint` draws in the widget's own coordinates.
        m_pixmap.setDevicePixelRatio(ratio);
        m_pixmap.fill(widget.palette().color(QPalette::Base));
        QPainter p(&m_pixmap);
        paint(p);
        m_look = look;
    }
    return m_pixmap;
}
