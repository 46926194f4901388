#include "app/window/SkyHistory.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor InViewColour(0x56, 0xB4, 0xE9); // sky blue
const QColor UsedColour(0x00, 0x72, 0xB2);   // blue
const QColor SignalColour(0xD5, 0x5E, 0x00); // vermillion, dashed
constexpr int TopDb = 55;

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
        QPainterPath path;
        bool drawing = false;
        const std::size_t n = m_points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const int v = value(m_points[i]);
            if (v < 0) {
                drawing = false;
                continue;
            }
            // Inside a flat run a point adds nothing to the line: only the
            // run's ends are drawn, which keeps a long session cheap.
            if (drawing && i + 1 < n && value(m_points[i - 1]) == v && value(m_points[i + 1]) == v)
                continue;
            const QPointF at(left + step * qreal(i), area.bottom() - qreal(area.height() - 2) * std::min(v, top) / top);
            drawing ? path.lineTo(at) : path.moveTo(at);
            drawing = true;
        }
        p.setPen(QPen(colour, 1.5, style));
        p.drawPath(path);
    };
    p.setRenderHint(QPainter::Antialiasing);
    plot(InViewColour, Qt::SolidLine, [](const Point &q) { return q.inView; }, most);
    plot(UsedColour, Qt::SolidLine, [](const Point &q) { return q.used; }, most);
    plot(SignalColour, Qt::DashLine, [](const Point &q) { return q.averageSnr; }, TopDb);
}
