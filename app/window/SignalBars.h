// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/CachedPicture.h"
#include "position/SkyState.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

// One bar per satellite, its height the signal in dB-Hz, in the colours of
// the sky plot (filled when used), its number under it; grouped by system
// with the system's name under each group.
class SignalBars : public QWidget
{
    Q_OBJECT

public:
    explicit SignalBars(QWidget *parent = nullptr);

    void setSatellites(const std::vector<SkySatellite> &satellites); // by system, then number

    QSize sizeHint() const override { return {420, 160}; }
    QSize minimumSizeHint() const override { return {200, 110}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Frame
    {
        QFont font;   // of the scale and the labels
        int line = 0; // the labels' line height
        int scaleWidth = 0;
        QRect area;     // of the bars
        qreal slot = 0; // a bar's share of the width
        int yOf(int db) const;
    };
    Frame frame() const;
    void paintBackground(QPainter &p, const Frame &f) const;

    std::vector<SkySatellite> m_satellites;
    CachedPicture m_background; // the scale and labels
};
