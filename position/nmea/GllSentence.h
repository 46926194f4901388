// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "position/nmea/UtcTime.h"

#include <array>
#include <optional>
#include <string_view>

// One GLL sentence: the receiver's position with its time and status. Only
// what a receiver cycle needs of it is read: the time and whether it is valid.
struct GllSentence
{
    std::array<char, 2> talker {};
    std::optional<UtcTime> time;
    bool valid = false; // status A (true) or V, void (false)
};

// Decodes one sentence that begins with "$", e.g.
// $GPGLL,4916.45,N,12311.12,W,225444,A,A*5C
// Returns false, leaving `out` alone, for anything that is not a GLL
// sentence with a "*", a status A or V and a time that reads when given,
// whose checksum (when two hex digits follow the "*") matches.
bool ParseGLL(std::string_view sentence, GllSentence &out);
