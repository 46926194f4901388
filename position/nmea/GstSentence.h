// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "position/nmea/UtcTime.h"

#include <array>
#include <optional>
#include <string_view>

// One GST sentence: the receiver's own estimate of its position's error, as
// standard deviations in metres.
struct GstSentence
{
    std::array<char, 2> talker {};
    std::optional<UtcTime> time;
    std::optional<double> latitudeError; // 1 sigma, metres
    std::optional<double> longitudeError;
    std::optional<double> altitudeError;
};

// Decodes one sentence that begins with "$", e.g.
// $GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031*6A
// Returns false, leaving `out` alone, for anything that is not a GST
// sentence with a "*" whose given fields read and whose checksum (when two
// hex digits follow the "*") matches. Empty fields stay unset.
bool ParseGST(std::string_view sentence, GstSentence &out);
