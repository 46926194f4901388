// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/CachedPicture.h"
#include "position/SkyState.h"

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <vector>

// The sky as seen from the antenna: north up, azimuth clockwise, the zenith
// in the centre and the horizon at the edge, rings at 0, 30 and 60 degrees
// of elevation. Each satellite is a disc at its place with its number in it,
// coloured by its signal, filled when used, and its system's letter beside
// it where the letter covers nothing else (see SkyLabels). Discs, letters
// and fonts grow with the plot. Satellites without a known place are left
// out (see hasPlace).
class SkyPlot : public QWidget
{
    Q_OBJECT

public:
    explicit SkyPlot(QWidget *parent = nullptr);

    void setSatellites(const std::vector<SkySatellite> &satellites);

    // Whether the receiver gave the satellite's place: no elevation or
    // azimuth (-1), or both 0 as some receivers send before they know it,
    // is no place, and drawn it would sit due north on the horizon.
    static bool hasPlace(const SkySatellite &s);

    // The horizon circle's bounding square.
    QRectF horizon() const;
    // Where a satellite at `elevation` and `azimuth` (degrees) is drawn.
    QPointF place(int elevation, int azimuth) const;

    // The picture as laid out for the plot's size and satellites.
    struct Drawn
    {
        SkySatellite satellite;
        QPointF centre; // of its disc
        QRectF letter;  // of its system letter; null when there was no room for it
    };
    struct Layout
    {
        qreal radius = 0;            // of every disc
        std::vector<Drawn> discs;    // low ones first, as they are drawn
        std::vector<QRectF> compass; // N, E, S, W
        std::vector<QRectF> rings;   // the labels "30°" and "60°"
        int ringSide = 0; // where they are: by the north, south, east, west axis, or between two
    };
    const Layout &layout() const;

    QSize sizeHint() const override { return {300, 300}; }
    QSize minimumSizeHint() const override { return {160, 160}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Fonts
    {
        QFont number, letter, compass, ring;
    };
    qreal discRadius() const;
    qreal margin() const;
    Fonts fonts() const;
    void layOut() const;
    void paintBackground(QPainter &p) const;
    const QPixmap &disc(const SkySatellite &s);
    const QPixmap &letter(SatelliteSystem system);

    std::vector<SkySatellite> m_satellites;
    mutable Layout m_layout;
    mutable bool m_laidOut = false;
    CachedPicture m_background; // the rings and letters
    QHash<quint64, QPixmap>
        m_discs;                   // each satellite's disc as drawn, for the look in m_spritesLook
    QHash<int, QPixmap> m_letters; // each system's letter, for the same look
    QString m_spritesLook;
};
