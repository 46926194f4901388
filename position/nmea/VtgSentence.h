// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>
#include <string_view>

// One VTG sentence: course and speed over ground.
struct VtgSentence
{
    std::array<char, 2> talker {};
    std::optional<double> course;     // degrees true, 0 to 360
    std::optional<double> speedKnots; // over ground
};

// Decodes one sentence that begins with "$", in the NMEA 2.3 form with unit
// letters, e.g. $GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A*25, or the older
// form without them, $GPVTG,054.7,034.4,005.5,010.2*4B. Returns false,
// leaving `out` alone, for anything that is not a VTG sentence with a "*"
// whose given numbers read and whose checksum (when two hex digits follow
// the "*") matches. Empty fields stay unset.
bool ParseVTG(std::string_view sentence, VtgSentence &out);
