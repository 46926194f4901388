// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>
#include <string>

namespace sim {

// 1 to 32 random bytes that cannot start a sentence (never "$"), the kind
// of rubbish a receiver sends after a reset or a line glitch.
std::string noise(std::mt19937 &random);

} // namespace sim
