// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SkyPlot.h"

#include "app/window/SkyPalette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal Margin = 22; // room for N, E, S, W and half a disc
constexpr qreal DiscRadius = 11;
constexpr int MaxDiscs = 512; // looks of a disc kept; a sky shows a few dozen

} // namespace

SkyPlot::SkyPlot(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Sky plot"));
    setAccessibleDescription(QStringLiteral("No satellites reported"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void SkyPlot::setSatellites(const std::vector<SkySatellite> &satellites)
{
    if (satellites == m_satellites)
        return;
    m_satellites = satellites;
    const int used = int(std::count_if(satellites.begin(), satellites.end(), [](const SkySatellite &s) { return s.used; }));
    int best = -1;
    for (const SkySatellite &s : satellites)
        best = std::max(best, s.snr);
    QString description = QStringLiteral("%1 satellites in view, %2 used").arg(satellites.size()).arg(used);
    if (best >= 0)
        description += QStringLiteral(", strongest %1 dB-Hz").arg(best);
    setAccessibleDescription(description);
    update();
}

bool SkyPlot::hasPlace(const SkySatellite &s)
{
    return s.elevation >= 0 && s.azimuth >= 0 && (s.elevation != 0 || s.azimuth != 0);
}

QRectF SkyPlot::horizon() const
{
    const qreal side = std::max<qreal>(0, std::min(width(), height()) - 2 * Margin);
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

QPointF SkyPlot::place(int elevation, int azimuth) const
{
    const QRectF h = horizon();
    const qreal r = h.width() / 2 * (90 - elevation) / 90.0;
    const qreal a = qDegreesToRadians(qreal(azimuth));
    return {h.center().x() + r * std::sin(a), h.center().y() - r * std::cos(a)};
}

// Rings at 0, 30 and 60 degrees, the two axes, the compass letters: drawn
// once for a size, font and palette, then copied under the satellites.
void SkyPlot::paintBackground(QPainter &p) const
{
    const QRectF h = horizon();
    const QPointF c = h.center();
    const qreal radius = h.width() / 2;
    const QColor grid = palette().color(QPalette::Mid);
    p.setPen(QPen(grid, 1));
    p.setBrush(Qt::NoBrush);
    for (int elevation : {0, 30, 60}) {
        const qreal r = radius * (90 - elevation) / 90.0;
        p.drawEllipse(c, r, r);
    }
    p.drawLine(QPointF(c.x(), h.top()), QPointF(c.x(), h.bottom()));
    p.drawLine(QPointF(h.left(), c.y()), QPointF(h.right(), c.y()));
    p.setFont(SkyPalette::labelFont(font()));
    p.setPen(palette().color(QPalette::Text));
    for (int elevation : {30, 60}) {
        const qreal r = radius * (90 - elevation) / 90.0;
        p.drawText(QPointF(c.x() + 3, c.y() - r + 11), QStringLiteral("%1\u00b0").arg(elevation));
    }
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    const qreal half = Margin / 2;
    auto letter = [&](const QPointF &at, const QString &text) {
        p.drawText(QRectF(at.x() - half, at.y() - half, Margin, Margin), Qt::AlignCenter, text);
    };
    letter({c.x(), h.top() - half}, QStringLiteral("N"));
    letter({h.right() + half, c.y()}, QStringLiteral("E"));
    letter({c.x(), h.bottom() + half}, QStringLiteral("S"));
    letter({h.left() - half, c.y()}, QStringLiteral("W"));
}

void SkyPlot::paintEvent(QPaintEvent *)
{
    const QString look = font().key() + palette().color(QPalette::Base).name() + palette().color(QPalette::Mid).name()
                       + palette().color(QPalette::Text).name() + QString::number(devicePixelRatioF());
    QPainter p(this);
    p.drawPixmap(0, 0, m_background.get(*this, look, [this](QPainter &b) {
        b.setRenderHint(QPainter::Antialiasing);
        paintBackground(b);
    }));

    // Low satellites first, so that a high one is never hidden under them.
    std::vector<const SkySatellite *> order;
    for (const SkySatellite &s : m_satellites)
        if (hasPlace(s))
            order.push_back(&s);
    std::stable_sort(order.begin(), order.end(),
                     [](const SkySatellite *a, const SkySatellite *b) { return a->elevation < b->elevation; });
    if (m_discsLook != look || m_discs.size() > MaxDiscs) {
        m_discs.clear();
        m_discsLook = look;
    }
    for (const SkySatellite *s : order) {
        const QPointF at = place(s->elevation, s->azimuth);
        const QPixmap &sprite = disc(*s);
        const int half = int(sprite.width() / sprite.devicePixelRatio()) / 2;
        p.drawPixmap(QPoint(qRound(at.x()) - half, qRound(at.y()) - half), sprite);
    }
}

// A satellite's disc with its number and system letter, centred in a
// transparent square; drawn once for each look of it and then copied, as
// text is the dearest thing the plot draws.
const QPixmap &SkyPlot::disc(const SkySatellite &s)
{
    const QColor colour = SkyPalette::signalColour(s.snr);
    const quint64 key = (quint64(colour.rgb()) << 32) | (quint64(s.system) << 17) | (quint64(s.used) << 16)
                      | quint64(s.prn & 0xffff);
    auto found = m_discs.constFind(key);
    if (found != m_discs.constEnd())
        return *found;

    QFont small = SkyPalette::labelFont(font());
    QFont label = small;
    label.setBold(true);
    const QString letter(SkyPalette::systemLetter(s.system));
    // Room for the disc and its letter, up and to the right of it.
    const QFontMetricsF metrics(small);
    const qreal reach = std::max({DiscRadius + 2, DiscRadius + 1 + metrics.horizontalAdvance(letter),
                                  DiscRadius - 3 + metrics.ascent() + 1});
    const int half = int(std::ceil(reach));
    const qreal ratio = devicePixelRatioF();
    QPixmap sprite((QSizeF(2 * half, 2 * half) * ratio).toSize());
    sprite.setDevicePixelRatio(ratio);
    sprite.fill(Qt::transparent);

    QPainter p(&sprite);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF at(half, half);
    p.setPen(QPen(SkyPalette::outline(), 1));
    p.setBrush(s.used ? colour : palette().color(QPalette::Base));
    p.drawEllipse(at, DiscRadius, DiscRadius);
    if (!s.used) { // hollow: a thick ring of the signal's colour
        p.setPen(QPen(colour, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, DiscRadius - 2, DiscRadius - 2);
    }
    p.setFont(label);
    p.setPen(s.used ? SkyPalette::textOn(colour) : palette().color(QPalette::Text));
    p.drawText(QRectF(at.x() - DiscRadius, at.y() - DiscRadius, 2 * DiscRadius, 2 * DiscRadius), Qt::AlignCenter,
               QString::number(s.prn));
    p.setFont(small);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QPointF(at.x() + DiscRadius - 1, at.y() - DiscRadius + 3), letter);
    p.end();
    return *m_discs.insert(key, sprite);
}
