// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SkyPalette.h"

#include <algorithm>

namespace SkyPalette {

// Maps a signal strength, a satellite system or a font to what the pictures draw with, keeping no
// state.
QColor signalColour(int snr)
{
    if (snr < 0)
        return QColor(0x99, 0x99, 0x99); // not tracked: grey
    if (snr < 20)
        return QColor(0xD5, 0x5E, 0x00); // weak: vermillion
    if (snr <= 35)
        return QColor(0xF0, 0xE4, 0x42); // fair: yellow
    return QColor(0x00, 0x72, 0xB2);     // strong: blue
}

QColor textOn(const QColor &fill)
{
    // Lightness runs from 0 to 255: the yellow and grey fills give 153 and take black, vermillion
    // 106 and blue 89 take white.
    return fill.lightness() > 140 ? Qt::black : Qt::white;
}

QColor outline()
{
    return QColor(0x33, 0x33, 0x33);
}

QString systemName(SatelliteSystem system)
{
    const char *name = SatelliteSystemName(system);
    return *name ? QString::fromLatin1(name) : QStringLiteral("?");
}

QChar systemLetter(SatelliteSystem system)
{
    static const char letters[] = "GRECJS?";
    // The enum's value is the index, so the letters must keep the enumerators' order.
    return QLatin1Char(letters[int(system)]);
}

QFont labelFont(const QFont &font)
{
    QFont small = font;
    // A font sized in pixels reports -1 points, so it gets 6 too.
    small.setPointSizeF(std::max(6.0, font.pointSizeF() - 1));
    return small;
}

} // namespace SkyPalette
