// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/cli/LocateOptions.h"
#include "position/publish/PublishOptions.h"
#include "position/share/SharingOptions.h"

// What `quarlen-gps --track` was asked to do: --locate's options (its
// --timeout counts the whole run), and when to stop and where fixes go.
struct TrackOptions
{
    LocateOptions locate;
    bool timeoutGiven = false;      // otherwise it runs until stopped
    int count = 0;                  // stop after this many fixes; 0: no limit
    int reconnectWaitSeconds = 300; // 0: a lost modem ends the run
    SharingOptions sharing;
    PublishOptions publish; // --publish and its options
};
