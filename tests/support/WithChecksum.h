// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cctype>
#include <string>

// The NMEA checksum worked out here on its own rather than by the decoder's
// code, so that the tests do not take the decoder's word for it: the XOR of
// the characters between "$" and "*", as two hex digits.

// "$" + body + "*" + its checksum in upper-case digits.
inline std::string WithChecksum(const std::string &body)
{
    static const char Hex[] = "0123456789ABCDEF";
    unsigned sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    return "$" + body + "*" + Hex[sum >> 4] + Hex[sum & 15];
}

// Whether `sentence` is "$", a body, "*" and two hex digits (either case)
// that are the body's checksum, and nothing after them.
inline bool ChecksumValid(const std::string &sentence)
{
    const auto star = sentence.find('*');
    if (sentence.empty() || sentence[0] != '$' || star == std::string::npos
        || star + 3 != sentence.size())
        return false;
    const std::string digits = WithChecksum(sentence.substr(1, star - 1)).substr(star + 1);
    for (int i = 0; i < 2; ++i)
        if (std::toupper(static_cast<unsigned char>(sentence[star + 1 + i])) != digits[i])
            return false;
    return true;
}
