// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "position/nmea/UtcTime.h"

#include <string_view>

// The UTC time of one GGA sentence that begins with "$", without its line
// end, e.g. "123519" in
// $GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47
// Any talker. Returns false, leaving `out` alone, when the sentence is not
// GGA, has no "*" or a checksum that does not match, or its time field is
// empty or does not read.
bool ReadGgaTime(std::string_view sentence, UtcTime &out);
