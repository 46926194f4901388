// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/CachedPicture.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <deque>
#include <vector>

class QPainter;

// The session so far, at most its last 30 minutes, one point a second:
// satellites in view and used (left scale) and the average signal of the
// used ones (right scale, dB-Hz), under a time axis in minutes and seconds
// since the session began, with a mark where the first fix came and where
// the fix changed since.
class SkyHistory : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxPoints = 30 * 60;
    static constexpr int TopSnr = 55; // dB-Hz at the top of the strip

    // The lines' colours, told apart with red-green colour blindness too;
    // the signal's line is dashed as well.
    static inline const QColor InViewColour {0xE6, 0x9F, 0x00}; // orange
    static inline const QColor UsedColour {0x00, 0x72, 0xB2};   // blue
    static inline const QColor SignalColour {0xCC, 0x79, 0xA7}; // reddish purple
    static inline const QColor MarkColour {0x33, 0x33, 0x33};   // the fix marks

    // What the receiver's fix was at a point.
    enum class Fix { None, Plain /* of no stated type */, TwoD, ThreeD, Differential };

    explicit SkyHistory(QWidget *parent = nullptr);

    // The next second's point. `averageSnr` -1 when no used satellite reports one.
    void addPoint(int inView, int used, int averageSnr, Fix fix = Fix::None);
    void clear();
    int points() const { return int(m_points.size()); }
    // Where the lines are drawn, inside the frame under the legend and
    // above the time axis.
    QRect plotArea() const;
    // The number of satellites at the top of the left scale: room above
    // the most in view, so that their line never runs along the frame.
    int scaleTop() const;

    // The time axis: a tick at each whole interval since the session began,
    // far enough apart for their labels ("1:30").
    struct Tick
    {
        int x;
        QString text;
    };
    std::vector<Tick> timeTicks() const;
    // The first fix and each change of the fix since, at its point.
    struct FixMark
    {
        int x;
        QString text; // "first fix: 3D", "2D", "no fix", ...
        bool first;
    };
    std::vector<FixMark> fixMarks() const;

    static QString fixText(Fix fix);

    QSize sizeHint() const override { return {420, 110}; }
    QSize minimumSizeHint() const override { return {200, 70}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintBackground(QPainter &p, int top) const;
    void paintAxis(QPainter &p) const;
    qreal step() const;             // pixels a second
    qreal xOf(qint64 second) const; // where a second of the session is drawn

    struct Point
    {
        int inView, used, averageSnr;
    };
    struct Change
    {
        qint64 second;
        Fix fix;
        bool first;
    };
    std::deque<Point> m_points;
    qint64 m_firstSecond = 1; // of m_points.front(), counted from the session's start
    std::deque<Change> m_changes;
    Fix m_fix = Fix::None;      // of the newest point
    bool m_fixed = false;       // a fix came in this session
    CachedPicture m_background; // the frame and legend
};
