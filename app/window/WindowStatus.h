// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/session/SearchStatus.h"

#include <QString>

// The search status as the window's status label says it: the shared words,
// and where something needs doing, what to do in the window ("The data port
// went away: reconnect the modem, then press Start").
QString WindowStatus(const SearchState &state);
