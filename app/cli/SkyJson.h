// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

class SkyState;

// What the receiver last said about its satellites, as fields of the JSON
// that --locate prints:
// {"fixType":3,"pdop":1.9,"vdop":1.5,
//  "sky":[{"system":"GPS","prn":5,"elevation":41,"azimuth":287,"snr":42,"used":true},...]}
// fixType is 1 (none), 2 (2D) or 3 (3D) from the latest GSA; it, the DOPs,
// elevation, azimuth and snr are null when the receiver has not given them.
QJsonObject SkyJson(const SkyState &sky);
