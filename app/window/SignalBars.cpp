#include "app/window/SignalBars.h"

#include "app/window/SkyPalette.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int TopDb = 55; // the top of the scale, dB-Hz

} // namespace

SignalBars::SignalBars(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Signal bars"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void SignalBars::setSatellites(const std::vector<SkySatellite> &satellites)
{
    if (satellites == m_satellites)
        return;
    m_satellites = satellites;
    update();
}

void SignalBars::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont small = font();
    small.setPointSizeF(std::max(6.0, font().pointSizeF() - 1));
    p.setFont(small);
    const int line = p.fontMetrics().height();
    const int scaleWidth = p.fontMetrics().horizontalAdvance(QStringLiteral("55")) + 6;
    const QRect area(scaleWidth, 4, width() - scaleWidth - 4, height() - 8 - 2 * line);
    if (area.width() < 10 || area.height() < 10)
        return;
    auto yOf = [&area](int db) { return area.bottom() - area.height() * std::min(db, TopDb) / TopDb; };

    // The borders between weak, fair and strong.
    const QColor grid = palette().color(QPalette::Mid);
    p.setPen(QPen(grid, 1, Qt::DashLine));
    for (int db : {20, 35}) {
        p.drawLine(area.left(), yOf(db), area.right(), yOf(db));
        p.drawText(QRect(0, yOf(db) - line / 2, scaleWidth - 3, line), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(db));
    }
    p.setPen(QPen(grid, 1));
    p.drawLine(area.left(), area.bottom(), area.right(), area.bottom());

    // Groups by system, a bar's width of space between them.
    int groups = 0;
    for (std::size_t i = 0; i < m_satellites.size(); ++i)
        groups += i == 0 || m_satellites[i].system != m_satellites[i - 1].system;
    const int places = int(m_satellites.size()) + std::max(0, groups - 1);
    if (places == 0)
        return;
    const qreal slot = std::min<qreal>(28, qreal(area.width()) / places);
    const qreal bar = std::max<qreal>(2, slot - 3);
    qreal x = area.left();
    qreal groupStart = x;
    for (std::size_t i = 0; i < m_satellites.size(); ++i) {
        const SkySatellite &s = m_satellites[i];
        const QColor colour = SkyPalette::signalColour(s.snr);
        const int top = s.snr < 0 ? area.bottom() - 4 : yOf(s.snr); // not tracked: a stub
        const QRectF r(x + 1, top, bar, area.bottom() - top);
        if (s.used) {
            p.setPen(QPen(SkyPalette::outline(), 1));
            p.setBrush(colour);
            p.drawRect(r);
        } else { // hollow, as in the plot
            p.setPen(QPen(SkyPalette::outline(), 1));
            p.setBrush(palette().color(QPalette::Base));
            p.drawRect(r);
            p.setPen(QPen(colour, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1));
        }
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRectF(x - 4, area.bottom() + 1, slot + 8, line), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(s.prn));
        x += slot;
        const bool groupEnds = i + 1 == m_satellites.size() || m_satellites[i + 1].system != s.system;
        if (groupEnds) {
            p.drawText(QRectF(groupStart, area.bottom() + 1 + line, std::max<qreal>(x - groupStart, 40), line),
                       Qt::AlignLeft | Qt::AlignTop, SkyPalette::systemName(s.system));
            x += slot;
            groupStart = x;
        }
    }
}
