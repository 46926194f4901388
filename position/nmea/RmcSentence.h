// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "position/nmea/UtcTime.h"

#include <array>
#include <optional>
#include <string_view>

// One RMC sentence: the receiver's recommended minimum of time, date,
// position, speed and course.
struct RmcSentence
{
    std::array<char, 2> talker {}; // GP, GN, GL, ...
    bool valid = false;            // status A (true) or V, void (false)
    std::optional<UtcTime> time;
    std::optional<UtcDate> date;
    std::optional<long double> latitude;  // decimal degrees, negative in the south
    std::optional<long double> longitude; // decimal degrees, negative in the west
    std::optional<double> speedKnots;     // over ground
    std::optional<double> course;         // over ground, degrees true, 0 to 360

    // The speed in metres per second (a knot is 1852 m an hour).
    std::optional<double> speedMetresPerSecond() const
    {
        if (!speedKnots)
            return std::nullopt;
        return *speedKnots * 1852.0 / 3600.0;
    }
};

// Decodes one sentence that begins with "$", without its line end, e.g.
// $GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A
// Returns false, leaving `out` alone, for anything that is not an RMC
// sentence with a "*", status A or V and its fields up to the date, whose
// checksum (when two hex digits follow the "*") matches and whose given
// fields all read. Empty fields are allowed and stay unset; a position
// needs both of its halves.
bool ParseRMC(std::string_view sentence, RmcSentence &out);
