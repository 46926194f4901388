// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/PositionFeed.h"

#include <string_view>

// Feeds one chunk and takes the first fix of the GPS talker it brings, as
// the window's fields do. True with `fix` filled then; the rest of the
// chunk is not decoded.
inline bool FeedUntilFix(PositionFeed &feed, std::string_view chunk, TGPSInfo &fix)
{
    bool found = false;
    feed.onGpsFix([&](const TGPSInfo &first) {
        fix = first;
        found = true;
        return false;
    });
    feed.feed(chunk);
    feed.onGpsFix({});
    return found;
}
