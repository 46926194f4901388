// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/GgaTime.h"
#include "position/nmea/TGPSInfo.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/WithChecksum.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace {

// Checks that ReadGgaTime takes the time from a GGA sentence whether or not it has a fix, and
// leaves the caller's value alone when it declines. The table covers accepted and declined
// sentences, and the capture test then asks for a time from each line that ParseNMEA decodes.
TEST(ReadGgaTime, SentenceTable)
{
    struct Case
    {
        const char *label;
        std::string sentence;
        std::optional<UtcTime> time;
    };
    // The last number is milliseconds: ".71" gives 710, and ".0009" is cut to 0.
    const Case cases[] = {
        {"fix", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
         UtcTime {12, 35, 19, 0}},
        {"fraction", WithChecksum("GPGGA,105153.71,5050.4122,N,00420.8266,E,1,07,1.2,120.2,M,,M,,"),
         UtcTime {10, 51, 53, 710}},
        {"four decimals, other talker", WithChecksum("GNGGA,000000.0009,,,,,0,00,,,M,,M,,"),
         UtcTime {0, 0, 0, 0}},
        {"no fix yet but a time", WithChecksum("GPGGA,123518,,,,,0,00,,,M,,M,,"),
         UtcTime {12, 35, 18, 0}},
        {"no time", "$GPGGA,,,,,,0,,,,M,,M,,*66", std::nullopt},
        {"wrong checksum", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*48",
         std::nullopt},
        {"no star", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", std::nullopt},
        {"minute 60", WithChecksum("GPGGA,126019,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"),
         std::nullopt},
        {"letters", WithChecksum("GPGGA,12a519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"),
         std::nullopt},
        {"another sentence", WithChecksum("GPRMC,123519,A,,,,,,,230394,,"), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case &c : cases) {
        // No row expects hour 99, so finding it again after a declined sentence shows that nothing
        // was written.
        UtcTime t {99, 0, 0, 0};
        ASSERT_EQ(ReadGgaTime(c.sentence, t), c.time.has_value()) << c.label;
        EXPECT_EQ(t, c.time.value_or(UtcTime {99, 0, 0, 0})) << c.label;
    }
}

// Each fix of the module in a modem carries its time.
TEST(ReadGgaTime, EveryFixOfACaptureHasATime)
{
    int fixes = 0;
    for (const std::string &line : RecordedLog("telit-he910.log").lines()) {
        TGPSInfo info;
        if (!ParseNMEA(line, info))
            continue;
        ++fixes;
        UtcTime t;
        EXPECT_TRUE(ReadGgaTime(line, t)) << line;
    }
    // If the log could not be read, the loop might check nothing and still pass; the count rules
    // that out. It is the same number CapturesTest keeps for this file.
    EXPECT_EQ(fixes, 187);
}

} // namespace
