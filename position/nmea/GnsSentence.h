// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "position/nmea/UtcTime.h"

#include <array>
#include <optional>
#include <string_view>

// One GNS sentence: the fix of a receiver that combines systems. Only what
// a receiver cycle needs of it is read: its time, which such receivers send
// here even while they search.
struct GnsSentence
{
    std::array<char, 2> talker {};
    std::optional<UtcTime> time;
};

// Decodes one sentence that begins with "$", e.g.
// $GNGNS,191503.010,4025.0166,N,00342.2168,W,AAN,07,1.1,656.0,51.0,,,V*6B
// Returns false, leaving `out` alone, for anything that is not a GNS
// sentence with a "*" and a time that reads when given, whose checksum (when
// two hex digits follow the "*") matches.
bool ParseGNS(std::string_view sentence, GnsSentence &out);
