// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/SkyState.h"
#include "position/nmea/GsaSentence.h"
#include "position/nmea/GsvSentence.h"

#include <gtest/gtest.h>

#include <string>

// Feeds one GSV or GSA sentence to the sky as the position feed does;
// returns what SkyState::feed() said. Any other line is a failure of the test.
inline bool FeedSky(SkyState &sky, const std::string &sentence)
{
    GsvSentence gsv;
    if (ParseGSV(sentence, gsv))
        return sky.feed(gsv);
    GsaSentence gsa;
    if (ParseGSA(sentence, gsa))
        return sky.feed(gsa);
    ADD_FAILURE() << "not decoded: " << sentence;
    return false;
}
