// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/CachedPicture.h"

#include <QColor>
#include <QWidget>

#include <deque>

class QPainter;

// The session so far, at most its last 30 minutes, one point a second:
// satellites in view and used (left scale) and the average signal of the
// used ones (right scale, dB-Hz).
class SkyHistory : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxPoints = 30 * 60;
    static constexpr int TopSnr = 55; // dB-Hz at the top of the strip

    // The lines' colours, told apart with red-green colour blindness too;
    // the signal's line is dashed as well.
    static inline const QColor InViewColour{0x56, 0xB4, 0xE9}; // sky blue
    static inline const QColor UsedColour{0x00, 0x72, 0xB2};   // blue
    static inline const QColor SignalColour{0xD5, 0x5E, 0x00}; // vermillion

    explicit SkyHistory(QWidget *parent = nullptr);

    // `averageSnr` -1 when no used satellite reports one.
    void addPoint(int inView, int used, int averageSnr);
    void clear();
    int points() const { return int(m_points.size()); }
    // Where the lines are drawn, inside the frame under the legend.
    QRect plotArea() const;

    QSize sizeHint() const override { return {420, 90}; }
    QSize minimumSizeHint() const override { return {200, 60}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintBackground(QPainter &p, int most) const;

    struct Point { int inView, used, averageSnr; };
    std::deque<Point> m_points;
    CachedPicture m_background; // the frame and legend
};
