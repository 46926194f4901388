// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/nmea/SatelliteSystem.h"

#include <QColor>
#include <QFont>
#include <QString>

// The colours, marks and label font the satellites window draws with. The four signal
// colours come from the Okabe-Ito palette, which people with red-green
// colour blindness tell apart: grey, vermillion, yellow, blue, each also a
// step apart in lightness.
namespace SkyPalette {

QColor signalColour(int snr);      // -1 not tracked; below 20 weak; 20 to 35 fair; above 35 strong
QColor textOn(const QColor &fill); // black or white, whichever reads on `fill`
QColor outline();                  // around every disc and bar

QString systemName(SatelliteSystem system); // "GPS", "GLONASS", ...
QChar systemLetter(SatelliteSystem system); // G, R, E, C, J, S as in RINEX

// For numbers and labels inside a picture: a point smaller than the
// widget's font `font`, and never below 6 points.
QFont labelFont(const QFont &font);

} // namespace SkyPalette
