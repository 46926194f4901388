#pragma once
#include <array>
#include <string_view>

// One GSV sentence: a part of the receiver's list of satellites in view.
struct GsvSentence {
    std::array<char, 2> talker{}; // GP, GL, GA, GB, GN, ...
    int total = 0;                // sentences in the cycle
    int number = 0;               // this one's place in it, 1 to total
    int inView = 0;               // satellites in view, over the whole cycle
    int bestSnr = -1;             // strongest SNR of this sentence's satellites in dB-Hz; -1 when none given
};

// Decodes one sentence that begins with "$", e.g.
// $GPGSV,3,1,12,2,15,123,,5,45,347,45,6,58,198,,7,45,212,*77
// Returns false, leaving `out` alone, for anything that is not a GSV
// sentence with a "*", whose numbers read and whose checksum (when two hex
// digits follow the "*") matches. Empty SNR fields are allowed.
bool ParseGSV(std::string_view sentence, GsvSentence &out);
