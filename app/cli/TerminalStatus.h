// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/session/SearchStatus.h"

#include <QString>

// The search status as the progress line of --locate says it: the shared
// words, and where something needs doing, what to do from the command line
// ("The data port went away: reconnect the modem, then run the command
// again"). `verbose`: the dialogue with the modem is shown above the line.
QString TerminalStatus(const SearchState &state, bool verbose);
