// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SkyPlot.h"

#include "app/window/SkyLabels.h"
#include "app/window/SkyPalette.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxDiscs = 512;   // looks of a disc kept; a sky shows a few dozen
constexpr qreal CompassGap = 3; // between a disc on the horizon and a compass letter

// North, east, south and west, in the user's language.
const char *const Compass[] = {QT_TRANSLATE_NOOP("SkyPlot", "N"), QT_TRANSLATE_NOOP("SkyPlot", "E"),
                               QT_TRANSLATE_NOOP("SkyPlot", "S"),
                               QT_TRANSLATE_NOOP("SkyPlot", "W")};

QString compass(int i)
{
    return QCoreApplication::translate("SkyPlot", Compass[i]);
}

QFont sized(const QFont &base, qreal pixels, bool bold)
{
    QFont font = base;
    font.setPixelSize(std::max(7, qRound(pixels)));
    font.setBold(bold);
    return font;
}

// Draws `text` so that its ink fills `rect`, as measured by tightBoundingRect.
void drawInk(QPainter &p, const QRectF &rect, const QString &text)
{
    const QRectF ink = QFontMetricsF(p.font()).tightBoundingRect(text);
    p.drawText(rect.topLeft() - ink.topLeft(), text);
}

QSizeF inkSize(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).tightBoundingRect(text).size();
}

QString ringText(int elevation)
{
    return QStringLiteral("%1\u00b0").arg(elevation);
}

} // namespace

SkyPlot::SkyPlot(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Sky plot"));
    setAccessibleDescription(tr("No satellites reported"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void SkyPlot::setSatellites(const std::vector<SkySatellite> &satellites)
{
    if (satellites == m_satellites)
        return;
    m_satellites = satellites;
    m_laidOut = false;
    const int used = int(std::count_if(satellites.begin(), satellites.end(),
                                       [](const SkySatellite &s) { return s.used; }));
    int best = -1;
    for (const SkySatellite &s : satellites)
        best = std::max(best, s.snr);
    QString description = tr("%1 satellites in view, %2 used").arg(satellites.size()).arg(used);
    if (best >= 0)
        description += tr(", strongest %1 dB-Hz").arg(best);
    setAccessibleDescription(description);
    update();
}

bool SkyPlot::hasPlace(const SkySatellite &s)
{
    return s.elevation >= 0 && s.azimuth >= 0 && (s.elevation != 0 || s.azimuth != 0);
}

// A disc's radius: a 28th of the plot's side, not so small that its number
// cannot be read, nor so large that a crowded sky is one blot.
qreal SkyPlot::discRadius() const
{
    return std::clamp(std::min(width(), height()) / 28.0, 8.0, 18.0);
}

SkyPlot::Fonts SkyPlot::fonts() const
{
    const qreal r = discRadius();
    return {sized(font(), r * 0.95, true), sized(font(), r * 0.95, false),
            sized(font(), std::max(10.0, r * 1.1), true),
            sized(font(), std::max(8.0, r * 0.8), false)};
}

// Room around the horizon for a disc on it and the compass letter beyond.
qreal SkyPlot::margin() const
{
    const QFont letters = fonts().compass;
    qreal extent = 0;
    for (int i = 0; i < 4; ++i) {
        const QSizeF ink = inkSize(letters, compass(i));
        extent = std::max({extent, ink.width(), ink.height()});
    }
    return discRadius() + CompassGap + extent + 2;
}

QRectF SkyPlot::horizon() const
{
    const qreal side = std::max<qreal>(0, std::min(width(), height()) - 2 * margin());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

// The radius shrinks linearly from the horizon to 0 at the zenith. With a side of 256 centred on
// (150, 150), elevation 30 and azimuth 90 give r = 128 * 60 / 90 = 85.3, so the place is about
// (235.3, 150). The cosine is subtracted because y grows downwards, which puts north at the top.
QPointF SkyPlot::place(int elevation, int azimuth) const
{
    const QRectF h = horizon();
    const qreal r = h.width() / 2 * (90 - elevation) / 90.0;
    const qreal a = qDegreesToRadians(qreal(azimuth));
    return {h.center().x() + r * std::sin(a), h.center().y() - r * std::cos(a)};
}

const SkyPlot::Layout &SkyPlot::layout() const
{
    if (!m_laidOut)
        layOut();
    return m_layout;
}

// The compass letters beyond the discs on the horizon, each disc at its
// place, the rings' labels beside an axis where no disc covers them, and
// each letter where SkyLabels finds room for it.
void SkyPlot::layOut() const
{
    const Fonts f = fonts();
    const QRectF h = horizon();
    const QPointF c = h.center();
    Layout layout;
    layout.radius = discRadius();
    const qreal out = layout.radius + CompassGap;
    const QSizeF n = inkSize(f.compass, compass(0)), e = inkSize(f.compass, compass(1)),
                 s = inkSize(f.compass, compass(2)), w = inkSize(f.compass, compass(3));
    layout.compass = {QRectF(QPointF(c.x() - n.width() / 2, h.top() - out - n.height()), n),
                      QRectF(QPointF(h.right() + out, c.y() - e.height() / 2), e),
                      QRectF(QPointF(c.x() - s.width() / 2, h.bottom() + out), s),
                      QRectF(QPointF(h.left() - out - w.width(), c.y() - w.height() / 2), w)};
    // Low satellites first, so that a high one is never hidden under them.
    for (const SkySatellite &sat : m_satellites)
        if (hasPlace(sat))
            layout.discs.push_back({sat, place(sat.elevation, sat.azimuth), QRectF()});
    std::stable_sort(layout.discs.begin(), layout.discs.end(), [](const Drawn &a, const Drawn &b) {
        return a.satellite.elevation < b.satellite.elevation;
    });
    std::vector<QPointF> centres;
    std::vector<QSizeF> sizes;
    for (const Drawn &d : layout.discs) {
        centres.push_back(d.centre);
        sizes.push_back(inkSize(f.letter, QString(SkyPalette::systemLetter(d.satellite.system))));
    }

    // The rings' labels inside their rings beside an axis: the north one
    // unless discs cover them there, then the south, east or west one, then
    // between two axes, or else where the fewest discs cover them.
    int fewest = -1;
    for (int side = 0; side < 8; ++side) {
        std::vector<QRectF> rings;
        for (int elevation : {30, 60}) {
            const qreal r = h.width() / 2 * (90 - elevation) / 90.0;
            const QSizeF ink = inkSize(f.ring, ringText(elevation));
            QPointF at;
            if (side == 0) // north
                at = QPointF(c.x() + 3, c.y() - r + 3);
            else if (side == 1) // south
                at = QPointF(c.x() + 3, c.y() + r - 3 - ink.height());
            else if (side == 2) // east
                at = QPointF(c.x() + r - 3 - ink.width(), c.y() - 3 - ink.height());
            else if (side == 3) // west
                at = QPointF(c.x() - r + 3, c.y() - 3 - ink.height());
            else { // north-east, south-east, south-west, north-west: just inside the ring
                const qreal a = qDegreesToRadians(45.0 + 90 * (side - 4));
                const QPointF u(std::sin(a), -std::cos(a));
                const qreal half =
                    std::abs(u.x()) * ink.width() / 2 + std::abs(u.y()) * ink.height() / 2;
                const QPointF centre = c + u * (r - 3 - half);
                at = centre - QPointF(ink.width() / 2, ink.height() / 2);
            }
            rings.push_back(QRectF(at, ink));
        }
        int covered = 0;
        for (const QRectF &ring : rings)
            for (const QPointF &centre : centres)
                covered += SkyLabels::covers(ring, centre, layout.radius + 1);
        if (fewest < 0 || covered < fewest) {
            fewest = covered;
            layout.rings = rings;
            layout.ringSide = side;
        }
        if (covered == 0)
            break;
    }
    std::vector<QRectF> fixed = layout.compass;
    fixed.insert(fixed.end(), layout.rings.begin(), layout.rings.end());
    const std::vector<QRectF> letters =
        SkyLabels::place(centres, layout.radius, sizes, fixed, QRectF(rect()));
    for (std::size_t i = 0; i < letters.size(); ++i)
        layout.discs[i].letter = letters[i];
    m_layout = std::move(layout);
    m_laidOut = true;
}

void SkyPlot::resizeEvent(QResizeEvent *event)
{
    m_laidOut = false;
    QWidget::resizeEvent(event);
}

void SkyPlot::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_laidOut = false;
    QWidget::changeEvent(event);
}

// Rings at 0, 30 and 60 degrees, the two axes, the compass letters: drawn
// once for a size, font and palette, then copied under the satellites.
void SkyPlot::paintBackground(QPainter &p) const
{
    const Layout &l = layout();
    const Fonts f = fonts();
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
    p.setPen(palette().color(QPalette::Text));
    p.setFont(f.ring);
    drawInk(p, l.rings[0], ringText(30));
    drawInk(p, l.rings[1], ringText(60));
    p.setFont(f.compass);
    for (int i = 0; i < 4; ++i)
        drawInk(p, l.compass[std::size_t(i)], compass(i));
}

void SkyPlot::paintEvent(QPaintEvent *)
{
    const QString look = font().key() + palette().color(QPalette::Base).name()
        + palette().color(QPalette::Mid).name() + palette().color(QPalette::Text).name()
        + QString::number(devicePixelRatioF()) + QLatin1Char(' ')
        + QString::number(discRadius(), 'f', 2);
    const Layout &l = layout();
    const QString background = look + QLatin1Char(' ') + QString::number(l.ringSide);
    QPainter p(this);
    p.drawPixmap(0, 0, m_background.get(*this, background, [this](QPainter &b) {
        b.setRenderHint(QPainter::Antialiasing);
        paintBackground(b);
    }));

    if (m_spritesLook != look || m_discs.size() > MaxDiscs) {
        m_discs.clear();
        m_letters.clear();
        m_spritesLook = look;
    }
    for (const Drawn &d : l.discs) {
        const QPixmap &sprite = disc(d.satellite);
        const int half = int(sprite.width() / sprite.devicePixelRatio()) / 2;
        p.drawPixmap(QPoint(qRound(d.centre.x()) - half, qRound(d.centre.y()) - half), sprite);
    }
    // The letters over all the discs: their places cover none.
    for (const Drawn &d : l.discs)
        if (!d.letter.isNull())
            p.drawPixmap(QPoint(qRound(d.letter.left()) - 1, qRound(d.letter.top()) - 1),
                         letter(d.satellite.system));
}

// A satellite's disc with its number, centred in a transparent square; drawn
// once for each look of it and then copied, as text is the dearest thing the
// plot draws.
const QPixmap &SkyPlot::disc(const SkySatellite &s)
{
    const QColor colour = SkyPalette::signalColour(s.snr);
    const quint64 key = (quint64(colour.rgb()) << 32) | (quint64(s.system) << 17)
        | (quint64(s.used) << 16) | quint64(s.prn & 0xffff);
    auto found = m_discs.constFind(key);
    if (found != m_discs.constEnd())
        return *found;

    const qreal radius = discRadius();
    const int half = int(std::ceil(radius + 1.5));
    const qreal ratio = devicePixelRatioF();
    QPixmap sprite((QSizeF(2 * half, 2 * half) * ratio).toSize());
    sprite.setDevicePixelRatio(ratio);
    sprite.fill(Qt::transparent);

    QPainter p(&sprite);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF at(half, half);
    p.setPen(QPen(SkyPalette::outline(), 1));
    p.setBrush(s.used ? colour : palette().color(QPalette::Base));
    p.drawEllipse(at, radius, radius);
    if (!s.used) { // hollow: a thick ring of the signal's colour
        p.setPen(QPen(colour, std::max(2.0, radius / 4)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, radius - 2, radius - 2);
    }
    // The number fits inside the disc, three digits too.
    const QString number = QString::number(s.prn);
    QFont font = fonts().number;
    while (font.pixelSize() > 7 && QFontMetricsF(font).horizontalAdvance(number) > 2 * radius - 4)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(s.used ? SkyPalette::textOn(colour) : palette().color(QPalette::Text));
    p.drawText(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
               number);
    p.end();
    return *m_discs.insert(key, sprite);
}

// A system's letter, its ink a pixel in from the pixmap's top left corner.
const QPixmap &SkyPlot::letter(SatelliteSystem system)
{
    auto found = m_letters.constFind(int(system));
    if (found != m_letters.constEnd())
        return *found;
    const QFont font = fonts().letter;
    const QString text(SkyPalette::systemLetter(system));
    const QSizeF ink = inkSize(font, text);
    const qreal ratio = devicePixelRatioF();
    QPixmap sprite((QSizeF(ink.width() + 3, ink.height() + 3) * ratio).toSize());
    sprite.setDevicePixelRatio(ratio);
    sprite.fill(Qt::transparent);
    QPainter p(&sprite);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    p.setPen(palette().color(QPalette::Text));
    drawInk(p, QRectF(QPointF(1, 1), ink), text);
    p.end();
    return *m_letters.insert(int(system), sprite);
}
