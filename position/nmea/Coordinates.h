// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// A position in decimal degrees as people paste it into maps. Six decimals
// (about 0.1 m), rounded half away from zero; the decimal point is always
// "." whatever the locale, and a value that rounds to zero has no sign.

// True for a latitude within ±90 and a longitude within ±180 (and neither
// one infinite or not a number): a position a map can show.
bool ValidPosition(long double latitude, long double longitude);

// 11.5166667 -> "11.516667", -3.703607 -> "-3.703607": one coordinate.
std::string DecimalDegrees(long double degrees);

// 11.5166667 -> 11.516667: the coordinate that DecimalDegrees() writes, as
// the double nearest to it; not finite when `degrees` is not.
double RoundedDegrees(long double degrees);

// 48.1173, 11.5166667 -> "48.117300, 11.516667"; negative in the south and west.
std::string DecimalPosition(long double latitude, long double longitude);

// 48.1173, -11.5166667 -> "48.117300° N, 11.516667° W" (UTF-8 degree sign).
std::string HemispherePosition(long double latitude, long double longitude);

// 48.1173, 11.5166667 ->
// "https://www.openstreetmap.org/?mlat=48.117300&mlon=11.516667#map=17/48.117300/11.516667"
std::string MapUrl(long double latitude, long double longitude);
