// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SkyHistory.h"

#include "app/window/SkyPalette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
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
template <typename At> // std::optional<QPointF>(std::size_t)
void drawLine(QPainter &p, const QPen &pen, std::size_t n, const At &at)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF run; // one unbroken stretch of the line
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<QPointF> point = at(i);
        if (!point) {
            drawRun(p, pen, run);
            run.clear();
        } else if (run.size() >= 2 && run.back().y() == point->y() && run[run.size() - 2].y() == point->y()) {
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
template <typename At> // std::optional<QPoint>(std::size_t)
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

SkyHistory::SkyHistory(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Satellite history"));
    setBackgroundRole(QPalette::Base);
}

void SkyHistory::addPoint(int inView, int used, int averageSnr)
{
    m_points.push_back({inView, used, averageSnr});
    while (m_points.size() > std::size_t(MaxPoints))
        m_points.pop_front();
    setAccessibleDescription(
        QStringLiteral("Last %1 seconds: now %2 in view, %3 used").arg(m_points.size()).arg(inView).arg(used));
}

void SkyHistory::clear()
{
    m_points.clear();
    setAccessibleDescription(QString());
    update();
}

QRect SkyHistory::plotArea() const
{
    const int line = QFontMetrics(SkyPalette::labelFont(font())).height();
    return {4, line + 4, width() - 8, height() - line - 8};
}

// The frame and the legend along the top: drawn once for a size, look and
// scale, and copied.
void SkyHistory::paintBackground(QPainter &p, int most) const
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
    key(InViewColour, Qt::SolidLine, QStringLiteral("in view (0\u2013%1)").arg(most));
    key(UsedColour, Qt::SolidLine, QStringLiteral("used"));
    key(SignalColour, Qt::DashLine, QStringLiteral("average signal of used (0\u2013%1 dB-Hz)").arg(TopSnr));
}

void SkyHistory::paintEvent(QPaintEvent *)
{
    int most = 12;
    for (const Point &point : m_points)
        most = std::max(most, point.inView);
    const QString look = SkyPalette::labelFont(font()).key() + palette().color(QPalette::Base).name()
                       + palette().color(QPalette::Mid).name() + palette().color(QPalette::Text).name()
                       + QLatin1Char(' ') + QString::number(most);
    QPainter p(this);
    p.drawPixmap(0, 0, m_background.get(*this, look, [&](QPainter &b) { paintBackground(b, most); }));
    if (m_points.size() < 2)
        return;
    const QRect area = plotArea();

    // Newest at the right; a short session is spread over the width, at
    // least a minute of it.
    const qreal span = std::max<qreal>(60, qreal(m_points.size() - 1));
    const qreal step = area.width() / span;
    const qreal left = area.right() - step * qreal(m_points.size() - 1);
    const bool columns = step < 1; // more points than pixel columns
    auto plot = [&](const QColor &colour, Qt::PenStyle style, auto value, int top) {
        auto x = [&](std::size_t i) { return left + step * qreal(i); };
        // Clear of the frame, at the top of the scale as at 0.
        auto y = [&](int v) { return area.bottom() - 1 - qreal(area.height() - 4) * std::min(v, top) / top; };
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
    plot(InViewColour, Qt::SolidLine, [](const Point &q) { return q.inView; }, most);
    plot(UsedColour, Qt::SolidLine, [](const Point &q) { return q.used; }, most);
    plot(SignalColour, Qt::DashLine, [](const Point &q) { return q.averageSnr; }, TopSnr);
}
