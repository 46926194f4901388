// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>
#include <string>
#include <vector>

#include "tools/sim/Options.h"

namespace sim {

// Cuts what a burst writes into the pieces a device would hand over one by
// one: the whole burst, one piece per line (each ending with LF), or 1 to 4
// pieces cut at random byte positions. The pieces joined give the input back.
std::vector<std::string> chunk(const std::string &bytes, Chunking mode, std::mt19937 &random);

} // namespace sim
