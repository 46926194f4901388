// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Sharing;

// What the program shares, as the Satellites window says it: "Serving NMEA
// on 127.0.0.1:10110 to 2 clients · track.gpx: 123 points · session.nmea:
// 4,512 sentences" (the server names its socket file too). Empty when
// nothing is shared.
QString SharingLine(const Sharing &sharing);
// The files' whole paths, for the line's tooltip.
QString SharingTip(const Sharing &sharing);
