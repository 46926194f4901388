// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/SkyState.h"
#include "position/nmea/TGPSInfo.h"
#include "position/nmea/UtcTime.h"

#include <array>
#include <optional>
#include <string>

// One receiver cycle: what the receiver said about one moment, handed on
// once the cycle has ended.
struct Epoch
{
    // The cycle's first GGA with a fix, of any talker, and that talker
    // ("GP", "GN", ...).
    std::optional<TGPSInfo> fix;
    std::array<char, 2> fixTalker {};
    // The time of fix (GGA, RMC, GLL, GNS or GST) and its date: the cycle's valid
    // RMC's, or else the date of the cycle before, moved on by a day when the
    // time of day has wrapped past midnight since (never back).
    std::optional<UtcTime> time;
    std::optional<UtcDate> date;
    // Over ground, from the cycle's valid RMC or its VTG.
    std::optional<double> speed;  // m/s
    std::optional<double> course; // degrees true
    // The receiver's own estimate of its error, one standard deviation in
    // metres, from the cycle's GST.
    std::optional<double> horizontalError;
    std::optional<double> verticalError;
    // The satellites in view and used, the fix type and the DOPs, as they
    // stand at the cycle's end.
    SkyState sky;
    // The cycle's whole sentences, each followed by CR LF.
    std::string sentences;

    bool hasFix() const { return fix.has_value(); }
};
