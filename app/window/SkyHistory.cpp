// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SkyHistory.h"

#include "app/window/SkyPalette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Draws the line through `run` in pieces of a few dozen points, the dashes
// running on from one piece to the next. (The rasterizer's work grows with
// the square of the crossings on a scan line: a jagged line drawn at once
// takes many times as long as in pieces.)
void drawRun(QPainter &p, QPen pen, const QPolygonF &run)
{
    constexpr int Piece = 32;
    qreal dashed = 0; // length drawn so far, in pen widths
    for (int from = 0; from + 1 < run.size(); from += Piece) {
        QPainterPath path;
        const QPolygonF piece = run.mid(from, Piece + 1);
        path.addPolygon(piece);
        pen.setDashOffset(dashed);
        p.setPen(pen);
        p.drawPath(path);
        if (pen.style() != Qt::SolidLine)
            dashed += path.length() / pen.widthF();
    }
}

// A history with no more points than pixel columns: a line through them,
// broken where a value is missing. `at(i)` is point i's place, if it has one.
template<typename At> // std::optional<QPointF>(std::size_t)
void drawLine(QPainter &p, const QPen &pen, std::size_t n, const At &at)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF run; // one unbroken stretch of the line
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<QPointF> point = at(i);
        if (!point) {
            drawRun(p, pen, run);
            run.clear();
        } else if (run.size() >= 2 && run.back().y() == point->y()
                   && run[run.size() - 2].y() == point->y()) {
            run.back() = *point; // inside a flat stretch only its ends count
        } else {
            run << *point;
        }
    }
    drawRun(p, pen, run);
}

// A longer history, more points than pixel columns (after some minutes): each
// column is drawn as a bar from its lowest to its highest point, reaching up
// or down to where the column before it ended, so the bars read as a line of
// two pixels and the ups and downs inside a column stay visible. Columns
// with the same bar are filled as one rectangle; a dashed line leaves out
// every other four columns. `at(i)` is point i's pixel column and height, if
// it has a value. (A line through all the points would be antialiased over
// and over on the same pixels: many times the work, for the same picture.)
template<typename At> // std::optional<QPoint>(std::size_t)
void drawColumns(QPainter &p, const QColor &colour, bool dashed, std::size_t n, const At &at)
{
    QVector<QRect> bars; // columns with the same bar are one rectangle
    auto fill = [&](int column, int top, int bottom) {
        if (dashed && column / 4 % 2 == 1)
            return;
        const QRect bar(column, top - 1, 1, bottom - top + 2);
        if (!bars.isEmpty() && bars.back().right() + 1 == column && bars.back().top() == bar.top()
            && bars.back().bottom() == bar.bottom())
            bars.back().setRight(column);
        else
            bars << bar;
    };
    std::optional<QPoint> previous; // the last point, unless a gap followed it
    int column = 0, top = 0, bottom = 0;
    bool open = false; // a column is being gathered
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<QPoint> point = at(i);
        if (open && (!point || point->x() != column)) {
            fill(column, top, bottom);
            open = false;
        }
        if (point && !open) {
            column = point->x();
            top = bottom = point->y();
            if (previous && previous->x() == column - 1) { // join the column before
                top = std::min(top, previous->y());
                bottom = std::max(bottom, previous->y());
            }
            open = true;
        }
        if (point) {
            top = std::min(top, point->y());
            bottom = std::max(bottom, point->y());
        }
        previous = point;
    }
    if (open)
        fill(column, top, bottom);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRects(bars.constData(), int(bars.size()));
}

} // namespace

SkyHistory::SkyHistory(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Satellite history"));
    setToolTip(tr(
        "The session so far: satellites in view and used, the average signal of the used ones, and "
        "the fix, against the time since the session began (minutes:seconds)"));
    setBackgroundRole(QPalette::Base);
}

void SkyHistory::addPoint(int inView, int used, int averageSnr, Fix fix)
{
    const qint64 second = m_firstSecond + qint64(m_points.size());
    m_points.push_back({inView, used, averageSnr});
    while (m_points.size() > std::size_t(MaxPoints)) {
        m_points.pop_front();
        ++m_firstSecond;
    }
    // The first fix, and from then on every change, fix lost included.
    if (fix != m_fix && (m_fixed || fix != Fix::None)) {
        m_changes.push_back({second, fix, !m_fixed});
        m_fixed = true;
    }
    m_fix = fix;
    while (!m_changes.empty() && m_changes.front().second < m_firstSecond)
        m_changes.pop_front();
    setAccessibleDescription(tr("Last %1 seconds: now %2 in view, %3 used, %4")
                                 .arg(m_points.size())
                                 .arg(inView)
                                 .arg(used)
                                 .arg(fixText(fix)));
}

void SkyHistory::clear()
{
    m_points.clear();
    m_firstSecond = 1; // the first point comes a second into the session
    m_changes.clear();
    m_fix = Fix::None;
    m_fixed = false;
    setAccessibleDescription(QString());
    update();
}

QString SkyHistory::fixText(Fix fix)
{
    switch (fix) {
    case Fix::None:
        return tr("no fix");
    case Fix::Plain:
        return tr("fix");
    case Fix::TwoD:
        return tr("2D");
    case Fix::ThreeD:
        return tr("3D");
    case Fix::Differential:
        return tr("differential");
    }
    return QString();
}

QRect SkyHistory::plotArea() const
{
    const int line = QFontMetrics(SkyPalette::labelFont(font())).height();
    return {4, line + 4, width() - 8, height() - 2 * line - 12};
}

int SkyHistory::scaleTop() const
{
    int most = 10;
    for (const Point &point : m_points)
        most = std::max(most, point.inView);
    return (most + 2 + 3) / 4 * 4; // two or more above it, a multiple of four
}

// Newest at the right; a short session is spread over the width, at least
// a minute of it.
qreal SkyHistory::step() const
{
    return plotArea().width() / std::max<qreal>(60, qreal(m_points.size()) - 1);
}

qreal SkyHistory::xOf(qint64 second) const
{
    const qint64 newest = m_firstSecond + qint64(m_points.size()) - 1;
    return plotArea().right() - step() * qreal(newest - second);
}

std::vector<SkyHistory::Tick> SkyHistory::timeTicks() const
{
    std::vector<Tick> ticks;
    if (m_points.empty())
        return ticks;
    const QRect area = plotArea();
    const qreal pixels = step();
    const int room =
        QFontMetrics(SkyPalette::labelFont(font())).horizontalAdvance(QStringLiteral("00:00")) + 16;
    qint64 interval = 0;
    for (const qint64 i : {10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200})
        if (interval == 0 && qreal(i) * pixels >= room)
            interval = i;
    if (interval == 0)
        return ticks;
    const qint64 newest = m_firstSecond + qint64(m_points.size()) - 1;
    const qint64 earliest = std::max<qint64>(0, newest - qint64(std::floor(area.width() / pixels)));
    for (qint64 t = (earliest + interval - 1) / interval * interval; t <= newest; t += interval) {
        const int x = qRound(xOf(t));
        if (x >= area.left())
            ticks.push_back(
                {x, QStringLiteral("%1:%2").arg(t / 60).arg(t % 60, 2, 10, QLatin1Char('0'))});
    }
    return ticks;
}

std::vector<SkyHistory::FixMark> SkyHistory::fixMarks() const
{
    std::vector<FixMark> marks;
    for (const Change &c : m_changes)
        marks.push_back({qRound(xOf(c.second)),
                         c.first ? tr("first fix: %1").arg(fixText(c.fix)) : fixText(c.fix),
                         c.first});
    return marks;
}

// The frame and the legend along the top: drawn once for a size, look and
// scale, and copied.
void SkyHistory::paintBackground(QPainter &p, int top) const
{
    p.setFont(SkyPalette::labelFont(font()));
    const int line = p.fontMetrics().height();
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(plotArea());
    int x = 4;
    auto key = [&](const QColor &colour, Qt::PenStyle style, const QString &text) {
        p.setPen(QPen(colour, 2, style));
        p.drawLine(x, line / 2 + 2, x + 14, line / 2 + 2);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(x + 18, line, text);
        x += 18 + p.fontMetrics().horizontalAdvance(text) + 12;
    };
    key(InViewColour, Qt::SolidLine, tr("in view (0\u2013%1)").arg(top));
    key(UsedColour, Qt::SolidLine, tr("used"));
    key(SignalColour, Qt::DashLine, tr("average signal of used (0\u2013%1 dB-Hz)").arg(TopSnr));
}

// The fix marks over the lines, each labelled at the top unless its label
// would cover the one before; the time axis under the frame.
void SkyHistory::paintAxis(QPainter &p) const
{
    const QRect area = plotArea();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(SkyPalette::labelFont(font()));
    const QFontMetrics metrics = p.fontMetrics();
    QRect lastLabel;
    for (const FixMark &mark : fixMarks()) {
        if (mark.x < area.left())
            continue;
        p.setPen(QPen(MarkColour, mark.first ? 2 : 1, mark.first ? Qt::SolidLine : Qt::DashLine));
        p.drawLine(mark.x, area.top() + 1, mark.x, area.bottom() - 1);
        QRect label(0, area.top() + 2, metrics.horizontalAdvance(mark.text) + 4, metrics.height());
        label.moveLeft(mark.x + 3);
        if (label.right() > area.right() - 1)
            label.moveRight(mark.x - 3);
        if (label.left() <= area.left() || (!lastLabel.isNull() && label.intersects(lastLabel)))
            continue;
        p.fillRect(label, palette().color(QPalette::Base));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(label, Qt::AlignCenter, mark.text);
        lastLabel = label;
    }
    // Each tick hangs under the frame, its label under it.
    const int below = area.bottom() + 4;
    for (const Tick &tick : timeTicks()) {
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(tick.x, area.bottom() + 1, tick.x, area.bottom() + 3);
        const int w = metrics.horizontalAdvance(tick.text);
        const int left = std::clamp(tick.x - w / 2, 0, std::max(0, width() - w));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(left, below, w, metrics.height()), Qt::AlignCenter, tick.text);
    }
}

void SkyHistory::paintEvent(QPaintEvent *)
{
    const int most = scaleTop();
    const QString look = SkyPalette::labelFont(font()).key()
        + palette().color(QPalette::Base).name() + palette().color(QPalette::Mid).name()
        + palette().color(QPalette::Text).name() + QLatin1Char(' ') + QString::number(most);
    QPainter p(this);
    p.drawPixmap(0, 0,
                 m_background.get(*this, look, [&](QPainter &b) { paintBackground(b, most); }));
    if (m_points.size() < 2) {
        paintAxis(p);
        return;
    }
    const QRect area = plotArea();

    const qreal step = this->step();
    const qreal left = area.right() - step * qreal(m_points.size() - 1);
    const bool columns = step < 1; // more points than pixel columns
    auto plot = [&](const QColor &colour, Qt::PenStyle style, auto value, int top) {
        auto x = [&](std::size_t i) { return left + step * qreal(i); };
        // Clear of the frame, at the top of the scale as at 0.
        auto y = [&](int v) {
            return area.bottom() - 1 - qreal(area.height() - 4) * std::min(v, top) / top;
        };
        if (columns)
            drawColumns(p, colour, style != Qt::SolidLine, m_points.size(), [&](std::size_t i) {
                const int v = value(m_points[i]);
                // Places inside the widget are positive: a cast rounds them down.
                return v < 0 ? std::optional<QPoint>() : QPoint(int(x(i)), int(y(v) + 0.5));
            });
        else
            drawLine(p, QPen(colour, 1.5, style), m_points.size(), [&](std::size_t i) {
                const int v = value(m_points[i]);
                return v < 0 ? std::optional<QPointF>() : QPointF(x(i), y(v));
            });
    };
    plot(
        InViewColour, Qt::SolidLine, [](const Point &q) { return q.inView; }, most);
    plot(
        UsedColour, Qt::SolidLine, [](const Point &q) { return q.used; }, most);
    plot(
        SignalColour, Qt::DashLine, [](const Point &q) { return q.averageSnr; }, TopSnr);
    paintAxis(p);
}
