// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

// One GSA sentence: the satellites used in the fix, its kind and its
// dilutions of precision.
struct GsaSentence
{
    std::array<char, 2> talker {}; // GP, GL, GA, GB, GN, ...
    char selection = 0;            // 'A' automatic 2D/3D, 'M' manual; 0 when empty
    int fixType = 0;               // 1 none, 2 2D, 3 3D
    std::array<int, 12> used {};   // the numbers of the satellites used, in order
    int usedCount = 0;
    std::optional<double> pdop, hdop, vdop; // empty when the receiver left them out
    int systemId = -1; // NMEA 4.10: 1 GPS, 2 GLONASS, 3 Galileo, 4 BeiDou, 5 QZSS; -1 when absent
};

// Decodes one sentence that begins with "$", e.g.
// $GNGSA,A,3,13,15,17,19,,,,,,,,,2.7,1.1,2.4,1*3A
// Returns false, leaving `out` alone, for anything that is not a GSA
// sentence of twelve satellite fields and three DOPs (and, NMEA 4.10, a
// system id) with a "*", whose fields read and whose checksum (when two hex
// digits follow the "*") matches.
bool ParseGSA(std::string_view sentence, GsaSentence &out);
