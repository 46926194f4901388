// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Publisher;
class Sharing;

// What the program shares, as the Satellites window says it: "Serving NMEA
// on 127.0.0.1:10110 to 2 clients · track.gpx: 123 points · session.nmea:
// 4,512 sentences · publishing to mqtt://broker/owntracks/anna/van: 3 points
// waiting" (the server names its socket file too). Either may be null; empty
// when nothing is shared.
QString SharingLine(const Sharing *sharing, const Publisher *publisher);
// The files' whole paths, for the line's tooltip.
QString SharingTip(const Sharing *sharing, const Publisher *publisher);
