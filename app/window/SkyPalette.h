#pragma once

#include "position/nmea/SatelliteSystem.h"

#include <QColor>
#include <QString>

// The colours and marks the satellites window draws with. The four signal
// colours come from the Okabe-Ito palette, which people with red-green
// colour blindness tell apart: grey, vermillion, yellow, blue, each also a
// step apart in lightness.
namespace SkyPalette {

QColor signalColour(int snr);   // -1 not tracked; below 20 weak; 20 to 35 fair; above 35 strong
QColor textOn(const QColor &fill); // black or white, whichever reads on `fill`
QColor outline();                  // around every disc and bar

QString systemName(SatelliteSystem system);  // "GPS", "GLONASS", ...
QChar systemLetter(SatelliteSystem system);  // G, R, E, C, J, S as in RINEX

} // namespace SkyPalette
