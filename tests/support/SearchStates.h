// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/session/SearchStatus.h"

#include <functional>

// A search state of `phase` with what `fill` sets, for tables of states.
inline SearchState searchState(SearchState::Phase phase,
                               const std::function<void(SearchState &)> &fill = {})
{
    SearchState s;
    s.phase = phase;
    if (fill)
        fill(s);
    return s;
}
