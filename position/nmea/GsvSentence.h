// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string_view>

// One satellite of a GSV sentence. Numbers the sentence leaves empty (or
// gives out of range) are -1.
struct GsvSatellite
{
    int prn = 0;        // the satellite's number, as the talker counts them
    int elevation = -1; // degrees above the horizon, 0 to 90
    int azimuth = -1;   // degrees clockwise from true north, 0 to 359
    int snr = -1;       // dB-Hz; -1 when not tracked
};

// One GSV sentence: a part of the receiver's list of satellites in view.
struct GsvSentence
{
    std::array<char, 2> talker {}; // GP, GL, GA, GB, GN, ...
    int total = 0;                 // sentences in the cycle
    int number = 0;                // this one's place in it, 1 to total
    int inView = 0;                // satellites in view, over the whole cycle
    int bestSnr = -1; // strongest SNR of this sentence's satellites in dB-Hz; -1 when none given
    // The satellites listed, in order; those without a readable number are
    // left out.
    std::array<GsvSatellite, 4> satellites {};
    int satelliteCount = 0;
    int signalId = -1; // NMEA 4.10: the signal (1 to 15) after the last satellite; -1 when absent
};

// Decodes one sentence that begins with "$", e.g.
// $GPGSV,3,1,12,2,15,123,,5,45,347,45,6,58,198,,7,45,212,*77
// Returns false, leaving `out` alone, for anything that is not a GSV
// sentence with a "*", whose counts read and whose checksum (when two hex
// digits follow the "*") matches. An unreadable satellite number, elevation,
// azimuth or SNR (NMEA allows 0 to 99 dB-Hz) only drops that value.
bool ParseGSV(std::string_view sentence, GsvSentence &out);
