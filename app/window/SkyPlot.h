// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/CachedPicture.h"
#include "position/SkyState.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <vector>

// The sky as seen from the antenna: north up, azimuth clockwise, the zenith
// in the centre and the horizon at the edge, rings at 0, 30 and 60 degrees
// of elevation. Each satellite is a disc at its place, labelled with its
// number and its system's letter, coloured by its signal, filled when used.
// Satellites without a known place are left out (see hasPlace).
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

    QSize sizeHint() const override { return {300, 300}; }
    QSize minimumSizeHint() const override { return {160, 160}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintBackground(QPainter &p) const;
    const QPixmap &disc(const SkySatellite &s);

    std::vector<SkySatellite> m_satellites;
    CachedPicture m_background; // the rings and letters
    QHash<quint64, QPixmap> m_discs; // each satellite's disc as drawn, for the look in m_discsLook
    QString m_discsLook;
};
