// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/Noise.h"

namespace sim {

std::string noise(std::mt19937 &random)
{
    std::uniform_int_distribution<int> length(1, 32), byte(0, 255);
    std::string bytes;
    for (int n = length(random); n > 0; --n) {
        const char c = static_cast<char>(byte(random));
        // Replaced rather than drawn again, so the length stays as drawn and "#" comes up twice as
        // often.
        bytes += c == '$' ? '#' : c;
    }
    return bytes;
}

} // namespace sim
