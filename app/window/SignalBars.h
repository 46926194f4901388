#pragma once

#include "position/SkyState.h"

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
    std::vector<SkySatellite> m_satellites;
};
