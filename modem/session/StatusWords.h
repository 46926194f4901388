// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/session/SearchStatus.h"

#include <cstdint>
#include <string>

// The search status in the words that every front end shares (UTF-8):
//   Searching 1:42 · 9 satellites in view · best signal 38 dB-Hz
//   No NMEA from the data port for 0:10: are the two ports swapped?
//   The data port has been silent since 1:42
//   The control port does not answer, and no NMEA came from the data port for 0:10
//   Fix after 1:52 · 48.117300, 11.516667 · 8 satellites · HDOP 0.9
//   Stopped after 3:10 without a fix
//   Tracking 12:05 · 48.117300, 11.516667 · 8 satellites · HDOP 0.9 · last fix 1 s ago
//   Tracked for 12:07 · 48.117300, 11.516667 · 8 satellites · HDOP 0.9
//   The data port went away · waiting for the modem to come back, 4:59 left
// and empty while idle. A refusal and a lost port are said without what to
// do next ("The modem answered +CME ERROR: 3 to AT_OGPS=1", "The data port
// went away"): that depends on where the user reads it.
std::string StatusWords(const SearchState &state);

// 0:04, 1:42, 59:59, 1:00:00; negative durations read as 0:00.
std::string ElapsedText(std::int64_t seconds);
