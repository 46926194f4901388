// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace sim {

enum class AtEffect { None, EchoOn, EchoOff, ReceiverOn, ReceiverOff };

struct AtResult
{
    std::vector<std::string> information; // information lines, without framing
    bool ok = false;                      // final result code OK, else ERROR
    AtEffect effect = AtEffect::None;
};

// Runs one command line (without its CR) and says what to answer. Blanks
// outside quotes are ignored and letters outside quotes may be in either case,
// as on a real modem. The line must not be empty.
AtResult runAtCommand(const std::string &line);

} // namespace sim
