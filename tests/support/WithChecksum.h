#pragma once

#include <string>

// "$" + body + "*" + its checksum, worked out here on its own rather than by
// the decoder's code, so that the tests do not take the decoder's word for it.
inline std::string WithChecksum(const std::string &body)
{
    static const char kHex[] = "0123456789ABCDEF";
    unsigned sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    return "$" + body + "*" + kHex[sum >> 4] + kHex[sum & 15];
}
