// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SignalBars.h"

#include "app/window/SkyPalette.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int TopDb = 55;       // the top of the scale, dB-Hz
constexpr qreal WidestBar = 36; // in a wide window the bars spread out, not swell

} // namespace

SignalBars::SignalBars(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Signal bars"));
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

// Where everything goes for the widget's size and font.
SignalBars::Frame SignalBars::frame() const
{
    const QFont small = SkyPalette::labelFont(font());
    const QFontMetrics metrics(small);
    Frame f;
    f.font = small;
    f.line = metrics.height();
    f.scaleWidth = metrics.horizontalAdvance(QStringLiteral("55")) + 6;
    f.area = QRect(f.scaleWidth, 4, width() - f.scaleWidth - 4, height() - 8 - 2 * f.line);
    int groups = 0;
    for (std::size_t i = 0; i < m_satellites.size(); ++i)
        groups += i == 0 || m_satellites[i].system != m_satellites[i - 1].system;
    const int places = int(m_satellites.size()) + std::max(0, groups - 1);
    f.slot = places == 0 ? 0 : qreal(f.area.width()) / places; // the whole width, however wide
    return f;
}

int SignalBars::Frame::yOf(int db) const
{
    return area.bottom() - area.height() * std::min(db, TopDb) / TopDb;
}

// The scale and the labels under the bars: they change with the size, the
// look and which satellites are shown, not with their signals, so they are
// drawn once into a pixmap and copied under the bars.
void SignalBars::paintBackground(QPainter &p, const Frame &f) const
{
    p.setFont(f.font);
    // The borders between weak, fair and strong.
    const QColor grid = palette().color(QPalette::Mid);
    p.setPen(QPen(grid, 1, Qt::DashLine));
    for (int db : {20, 35}) {
        p.drawLine(f.area.left(), f.yOf(db), f.area.right(), f.yOf(db));
        p.drawText(QRect(0, f.yOf(db) - f.line / 2, f.scaleWidth - 3, f.line),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(db));
    }
    p.setPen(QPen(grid, 1));
    p.drawLine(f.area.left(), f.area.bottom(), f.area.right(), f.area.bottom());

    // Each number under its bar, each system's name under its group, a
    // bar's width of space between groups.
    p.setPen(palette().color(QPalette::Text));
    qreal x = f.area.left();
    qreal groupStart = x;
    for (std::size_t i = 0; i < m_satellites.size(); ++i) {
        const SkySatellite &s = m_satellites[i];
        p.drawText(QRectF(x - 4, f.area.bottom() + 1, f.slot + 8, f.line),
                   Qt::AlignHCenter | Qt::AlignTop, QString::number(s.prn));
        x += f.slot;
        if (i + 1 == m_satellites.size() || m_satellites[i + 1].system != s.system) {
            p.drawText(QRectF(groupStart, f.area.bottom() + 1 + f.line,
                              std::max<qreal>(x - groupStart, 40), f.line),
                       Qt::AlignLeft | Qt::AlignTop, SkyPalette::systemName(s.system));
            x += f.slot;
            groupStart = x;
        }
    }
}

void SignalBars::paintEvent(QPaintEvent *)
{
    const Frame f = frame();
    if (f.area.width() < 10 || f.area.height() < 10)
        return;
    QString look = f.font.key() + palette().color(QPalette::Base).name()
        + palette().color(QPalette::Mid).name() + palette().color(QPalette::Text).name();
    for (const SkySatellite &s : m_satellites)
        look += QStringLiteral(" %1/%2").arg(int(s.system)).arg(s.prn);
    QPainter p(this);
    p.drawPixmap(0, 0, m_background.get(*this, look, [&](QPainter &b) { paintBackground(b, f); }));

    // Each bar is filled as whole pixels: an outline, then the signal's
    // colour, hollow bars with a ring of it; rectangles at fractional places
    // with a pen would go through the path stroker, many times dearer.
    const qreal bar = std::clamp<qreal>(f.slot - 3, 2, WidestBar);
    const QColor base = palette().color(QPalette::Base);
    qreal x = f.area.left();
    for (std::size_t i = 0; i < m_satellites.size(); ++i) {
        const SkySatellite &s = m_satellites[i];
        const QColor colour = SkyPalette::signalColour(s.snr);
        const int top = s.snr < 0 ? f.area.bottom() - 4 : f.yOf(s.snr); // not tracked: a stub
        const qreal left = x + (f.slot - bar) / 2; // in the middle of its slot, over its number
        const QRect outer(QPoint(qRound(left), top), QPoint(qRound(left + bar), f.area.bottom()));
        p.fillRect(outer, SkyPalette::outline());
        p.fillRect(outer.adjusted(1, 1, -1, -1), colour);
        if (!s.used) // hollow, as in the plot
            p.fillRect(outer.adjusted(3, 3, -3, -2), base);
        x += f.slot;
        if (i + 1 == m_satellites.size() || m_satellites[i + 1].system != s.system)
            x += f.slot;
    }
}
