// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

// Removes every character with a code from 0 to 32 from both ends.
inline std::string_view TrimControl(std::string_view s)
{
    auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!s.empty() && isTrimmed(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isTrimmed(s.back()))
        s.remove_suffix(1);
    return s;
}
