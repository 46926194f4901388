// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

// The part of a widget's picture that seldom changes (a plot's rings, a
// scale and its labels), drawn once and copied at each paint until the
// widget's size, pixel ratio or look changes.
class CachedPicture
{
public:
    // The picture for `widget` as it is now: drawn again by `paint`, on the
    // widget's base colour, when its size or ratio or `look` (a text naming
    // all that the drawing depends on) differs from the last time.
    const QPixmap &get(const QWidget &widget, const QString &look,
                       const std::function<void(QPainter &)> &paint);

private:
    QPixmap m_pixmap;
    QString m_look;
};
