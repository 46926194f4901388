#include "app/window/SkyHistory.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor InViewColour(0x56, 0xB4, 0xE9); // sky blue
const QColor UsedColour(0x00, 0x72, 0xB2);   // blue
const QColor SignalColour(0xD5, 0x5E, 0x00); // vermillion, dashed
constexpr int TopDb = 55;

// Draws the line through `run` in pieces of a few dozen points, the dashes
// running on from one piece to the next. (The rasterizer's work grows with
// the square of the crossings on a scan line: a jagged line of half an hour
// drawn at once takes milliseconds, in pieces a fraction of one.)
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

} // namespace

SkyHistory::SkyHistory(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Satellite history"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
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

void SkyHistory::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont small = font();
    small.setPointSizeF(std::max(6.0, font().pointSizeF() - 1));
    p.setFont(small);
    const int line = p.fontMetrics().height();
    const QRect area(4, line + 4, width() - 8, height() - line - 8);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(area);

    // The legend along the top.
    int x = 4;
    auto key = [&](const QColor &colour, Qt::PenStyle style, const QString &text) {
        p.setPen(QPen(colour, 2, style));
        p.drawLine(x, line / 2 + 2, x + 14, line / 2 + 2);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(x + 18, line, text);
        x += 18 + p.fontMetrics().horizontalAdvance(text) + 12;
    };
    int most = 12;
    for (const Point &point : m_points)
        most = std::max(most, point.inView);
    key(InViewColour, Qt::SolidLine, QStringLiteral("in view (0\u2013%1)").arg(most));
    key(UsedColour, Qt::SolidLine, QStringLiteral("used"));
    key(SignalColour, Qt::DashLine, QStringLiteral("average signal of used (0\u2013%1 dB-Hz)").arg(TopDb));
    if (m_points.size() < 2)
        return;

    // Newest at the right; a short session is spread over the width, at
    // least a minute of it.
    const qreal span = std::max<qreal>(60, qreal(m_points.size() - 1));
    const qreal step = area.width() / span;
    const qreal left = area.right() - step * qreal(m_points.size() - 1);
    auto plot = [&](const QColor &colour, Qt::PenStyle style, auto value, int top) {
        const std::size_t n = m_points.size();
        auto x = [&](std::size_t i) { return left + step * qreal(i); };
        auto y = [&](int v) { return area.bottom() - qreal(area.height() - 2) * std::min(v, top) / top; };
        QPen pen(colour, 1.5, style);
        QPolygonF run; // one unbroken stretch of the line
        auto add = [&](std::size_t i) {
            const QPointF at(x(i), y(value(m_points[i])));
            // Inside a flat run a point adds nothing to the line: only the
            // run's ends are kept.
            if (run.size() >= 2 && run.back().y() == at.y() && run[run.size() - 2].y() == at.y())
                run.back() = at;
            else
                run << at;
        };
        auto endRun = [&] {
            drawRun(p, pen, run);
            run.clear();
        };
        // A pixel column with several points keeps its first, lowest, highest
        // and last one, in their order: the line through them covers the
        // same pixels as the line through all of them.
        std::size_t first = n; // the current column's points; n: none
        std::size_t low = 0, high = 0, last = 0;
        int lowest = 0, highest = 0, column = 0;
        auto endColumn = [&] {
            if (first == n)
                return;
            std::size_t kept[] = {first, std::min(low, high), std::max(low, high), last};
            for (std::size_t k = 0; k < 4; ++k)
                if (k == 0 || kept[k] != kept[k - 1])
                    add(kept[k]);
            first = n;
        };
        for (std::size_t i = 0; i < n; ++i) {
            const int v = value(m_points[i]);
            if (v < 0) {
                endColumn();
                endRun();
                continue;
            }
            const int at = int(std::floor(x(i)));
            if (first == n || at != column) {
                endColumn();
                first = low = high = i;
                lowest = highest = v;
                column = at;
            }
            if (v < lowest) {
                low = i;
                lowest = v;
            }
            if (v > highest) {
                high = i;
                highest = v;
            }
            last = i;
        }
        endColumn();
        endRun();
    };
    p.setRenderHint(QPainter::Antialiasing);
    plot(InViewColour, Qt::SolidLine, [](const Point &q) { return q.inView; }, most);
    plot(UsedColour, Qt::SolidLine, [](const Point &q) { return q.used; }, most);
    plot(SignalColour, Qt::DashLine, [](const Point &q) { return q.averageSnr; }, TopDb);
}
