// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The checksum of an NMEA sentence: "*" and two hex digits, the exclusive-or
// of every byte between "$" and "*".
//
//   $GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47
//
// Inline: the decoders run it on every sentence of the data port.

inline int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Exclusive-or of all bytes, eight at a time.
inline unsigned XorOf(std::string_view s)
{
    std::uint64_t word = 0;
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t next;
        std::memcpy(&next, s.data() + i, 8);
        word ^= next;
    }
    if (s.size() >= 8) {
        // The last eight bytes, less those already taken: no loop whose
        // length changes from one sentence to the next.
        static const unsigned char New[16] = {0,    0,    0,    0,    0,    0,    0,    0,
                                              0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
        std::uint64_t last, isNew;
        std::memcpy(&last, s.data() + s.size() - 8, 8);
        std::memcpy(&isNew, New + (s.size() - i), 8);
        word ^= last & isNew;
    } else {
        for (; i < s.size(); ++i)
            word ^= static_cast<unsigned char>(s[i]);
    }
    word ^= word >> 32;
    word ^= word >> 16;
    word ^= word >> 8;
    return static_cast<unsigned>(word & 0xff);
}

// `sentence` starts with "$" and has its first "*" at `star`. When two hex
// digits follow the "*" they must match; a sentence without them passes.
inline bool ChecksumHolds(std::string_view sentence, std::size_t star)
{
    if (sentence.size() - star <= 2)
        return true;
    const int high = HexValue(sentence[star + 1]);
    const int low = HexValue(sentence[star + 2]);
    return high < 0 || low < 0
        || static_cast<unsigned>(high * 16 + low) == XorOf(sentence.substr(1, star - 1));
}
