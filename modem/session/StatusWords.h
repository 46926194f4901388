// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/session/SearchStatus.h"

#include <QString>

#include <cstdint>

// The search status in the words that every front end shares:
//   Searching 1:42 · 9 satellites in view · best signal 38 dB-Hz
//   No NMEA from the data port for 0:10
//   The data port has been silent since 1:42
//   No answer and no NMEA from the ports for 0:10
//   No satellites in view for 0:40 (searching 0:45): the antenna has no view of the sky; go outside
//   or near a window Signals too weak for 1:12 (9 satellites in view, best 18 dB-Hz; searching
//   1:42): a fix needs about 25 dB-Hz; go outside or near a window Collecting orbit data for 1:40
//   (9 usable signals, 2 used; searching 2:10): a cold start can take up to 15 minutes Fix after
//   1:52 · 48.117300, 11.516667 · 8 satellites · HDOP 0.9 Stopped after 0:48 without a fix: the
//   control port did not answer and no NMEA came Tracking 12:05 · 48.117300, 11.516667 · 8
//   satellites · HDOP 0.9 · last fix 1 s ago Fix lost for 0:20 (5 satellites in view, best 21
//   dB-Hz; tracking 12:05): something blocks the view of the sky (indoors, a tunnel, tall
//   buildings) Tracked for 12:07 · 48.117300, 11.516667 · 8 satellites · HDOP 0.9 The data port
//   went away · waiting for the modem to come back, 4:59 left
// and empty while idle. Where what to try depends on where the user reads it
// (a refusal, a lost port, the ports to choose, Assisted mode), the words
// stop before it and each front end adds its own.
QString StatusWords(const SearchState &state);

// 0:04, 1:42, 59:59, 1:00:00; negative durations read as 0:00.
QString ElapsedText(std::int64_t seconds);
