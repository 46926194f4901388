// SPDX-License-Identifier: GPL-3.0-or-later
// The feed against the modem simulator's data port, with the simulator's
// line noise switched on: junk runs straight into the sentences.
#include "position/PositionFeed.h"
#include "tests/support/FeedFix.h"
#include "tests/support/ModemSimulator.h"
#include "tests/support/RawDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

TEST(PositionFeedSim, FindsTheFixBehindTheSimulatorsLineNoise)
{
    ModemSimulator sim({"--ttff", "1", "--interval", "0.2", "--noise", "--seed", "11"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    RawDevice control(sim.control());
    RawDevice data(sim.data());
    ASSERT_TRUE(control.isOpen() && data.isOpen());
    control.write("AT_OGPS=1\r\n");

    PositionFeed feed;
    TGPSInfo fix;
    std::size_t fed = 0;
    bool found = false;
    const std::string text = data.readUntil(
        [&](const std::string &received) {
            found = found || FeedUntilFix(feed, std::string_view(received).substr(fed), fix);
            fed = received.size();
            return found;
        },
        std::chrono::seconds(30));
    ASSERT_TRUE(found) << "no fix in " << text.size() << " bytes";
    EXPECT_FALSE(fix.LatitudeText.empty());
    EXPECT_TRUE(feed.current().sky.viewKnown()) << "the simulator's GSV cycles";

    // The line that gave the fix had junk before its "$" (the simulator puts
    // noise before each burst, and each burst starts with its GGA).
    std::size_t start = 0;
    bool junkBeforeFix = false;
    std::string firstFix;
    for (std::size_t end; (end = text.find_first_of("\r\n", start)) != std::string::npos;
         start = end + 1) {
        const std::string line = text.substr(start, end - start);
        const std::size_t dollar = line.rfind('$');
        TGPSInfo f;
        if (dollar != std::string::npos && ParseNMEA(line.substr(dollar), f)) {
            junkBeforeFix = dollar > 0;
            firstFix = f.Position;
            break;
        }
    }
    EXPECT_TRUE(junkBeforeFix) << "the seed no longer puts noise before the first fix";
    EXPECT_EQ(fix.Position, firstFix) << "the feed passed over the first fix";
}
