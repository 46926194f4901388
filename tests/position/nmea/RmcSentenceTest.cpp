// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/RmcSentence.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/WithChecksum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Checks that ParseRMC reads time, date, position, speed and course from an RMC sentence, and
// declines a sentence as a whole when one of those fields is malformed. The table gives exact
// expected values, with an empty optional for each field the sentence leaves out. The recorded
// logs then confirm that sound lines decode and that positions agree with a second, simpler
// reading of the same text. In both tests the result of ParseRMC is looked at before any field, as
// a declined sentence leaves the struct unchanged.
struct RmcCase
{
    const char *label;
    std::string sentence;
    // Rows that must be declined stop after the sentence; the members left out are
    // value-initialised, which makes this false and the optionals empty.
    bool decoded;
    // The status letter, A for true and V for false. A void sentence still decodes and may carry
    // time and date.
    bool valid;
    // Hour, minute, second and milliseconds: the fraction .71 is 710 ms and .802 is 802 ms. Second
    // 60 is accepted as a leap second.
    std::optional<UtcTime> time;
    // The sentence has a two-digit year: 94 and 99 are expected as 1994 and 1999, 00 and 20 as
    // 2000 and 2020.
    std::optional<UtcDate> date;
    // Decimal degrees, negative for south and west. Either both are set or neither: a sentence
    // with only one of them is declined.
    std::optional<long double> latitude, longitude;
    std::optional<double> knots, course;
};

const std::nullopt_t none = std::nullopt;

TEST(ParseRMC, SentenceTable)
{
    // Positions are degrees followed by minutes, so 4807.038 is 48 + 7.038 / 60 = 48.1173. The
    // limits themselves are allowed, as 9000.000,S, 18000.000,W and course 360 show, while
    // 9100.000, 18001.000, 360.1 and 60 minutes are declined.
    const RmcCase cases[] = {
        {"textbook example", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
         true, true, UtcTime {12, 35, 19, 0}, UtcDate {1994, 3, 23}, 48.1173L, 11.5166666666666667L,
         22.4, 84.4},
        {"module in a modem, fraction of a second",
         "$GPRMC,105153.71,A,5050.4122,N,00420.8266,E,0.14,303.60,120319,,,A*59", true, true,
         UtcTime {10, 51, 53, 710}, UtcDate {2019, 3, 12}, 50.84020333333333L, 4.347110000000000L,
         0.14, 303.6},
        {"south and milliseconds",
         "$GPRMC,095304.802,A,2712.6520,S,15303.1397,E,0.00,133.96,080407,,,A*78", true, true,
         UtcTime {9, 53, 4, 802}, UtcDate {2007, 4, 8}, -27.21086666666667L, 153.0523283333333L,
         0.0, 133.96},
        {"west", "$GPRMC,202640.000,A,4404.1306,N,12118.8515,W,0.03,225.97,130415,,,D*73", true,
         true, UtcTime {20, 26, 40, 0}, UtcDate {2015, 4, 13}, 44.06884333333333L,
         -121.3141916666667L, 0.03, 225.97},
        {"eight decimals of minutes",
         "$GPRMC,132820.60,A,4134.49821229,N,09345.03351845,W,3.252,92.308,180320,11.5985,E,D*1A",
         true, true, UtcTime {13, 28, 20, 600}, UtcDate {2020, 3, 18}, 41.5749702048333L,
         -93.7505586408333L, 3.252, 92.308},
        {"void and empty", "$GPRMC,,V,,,,,,,,,,N*53", true, false, none, none, none, none, none,
         none},
        {"void with time and date only", WithChecksum("GPRMC,235949.00,V,,,,,,,161206,,,N"), true,
         false, UtcTime {23, 59, 49, 0}, UtcDate {2006, 12, 16}, none, none, none, none},
        {"other talker, lower-case checksum",
         "$GNRMC,000000,A,0000.000,N,00000.000,E,,,080100,,*0a", true, true, UtcTime {0, 0, 0, 0},
         UtcDate {2000, 1, 8}, 0.0L, 0.0L, none, none},
        {"nothing after the star", "$GPRMC,120000,A,9000.000,S,18000.000,W,1,360,290200,,*", true,
         true, UtcTime {12, 0, 0, 0}, UtcDate {2000, 2, 29}, -90.0L, -180.0L, 1.0, 360.0},
        {"old NMEA: no fields after the date", WithChecksum("GPRMC,120000,V,,,,,,,220899"), true,
         false, UtcTime {12, 0, 0, 0}, UtcDate {1999, 8, 22}, none, none, none, none},
        {"leap second", WithChecksum("GPRMC,235960,A,,,,,,,311216,,"), true, true,
         UtcTime {23, 59, 60, 0}, UtcDate {2016, 12, 31}, none, none, none, none},

        {"wrong checksum", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B"},
        {"no star", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W"},
        {"cut short before the date",
         WithChecksum("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4")},
        {"status neither A nor V",
         WithChecksum("GPRMC,123519,X,4807.038,N,01131.000,E,022.4,084.4,230394,,")},
        {"no status", WithChecksum("GPRMC,123519,,4807.038,N,01131.000,E,022.4,084.4,230394,,")},
        {"hour 24", WithChecksum("GPRMC,240000,A,,,,,,,230394,,")},
        {"time too short", WithChecksum("GPRMC,12351,A,,,,,,,230394,,")},
        {"time with an empty fraction", WithChecksum("GPRMC,123519.,A,,,,,,,230394,,")},
        {"29 February of a common year", WithChecksum("GPRMC,123519,A,,,,,,,290201,,")},
        {"month 13", WithChecksum("GPRMC,123519,A,,,,,,,011394,,")},
        {"day 0", WithChecksum("GPRMC,123519,A,,,,,,,000394,,")},
        {"latitude without hemisphere",
         WithChecksum("GPRMC,123519,A,4807.038,,01131.000,E,,,230394,,")},
        {"longitude missing", WithChecksum("GPRMC,123519,A,4807.038,N,,,,,230394,,")},
        {"minutes 60", WithChecksum("GPRMC,123519,A,4860.000,N,01131.000,E,,,230394,,")},
        {"latitude beyond 90", WithChecksum("GPRMC,123519,A,9100.000,N,01131.000,E,,,230394,,")},
        {"longitude beyond 180", WithChecksum("GPRMC,123519,A,4807.038,N,18001.000,E,,,230394,,")},
        {"longitude with N", WithChecksum("GPRMC,123519,A,4807.038,N,01131.000,N,,,230394,,")},
        {"too many degree digits",
         WithChecksum("GPRMC,123519,A,004807.038,N,01131.000,E,,,230394,,")},
        {"negative speed", WithChecksum("GPRMC,123519,A,4807.038,N,01131.000,E,-1.0,,230394,,")},
        {"speed with an exponent",
         WithChecksum("GPRMC,123519,A,4807.038,N,01131.000,E,1e3,,230394,,")},
        {"course beyond 360",
         WithChecksum("GPRMC,123519,A,4807.038,N,01131.000,E,,360.1,230394,,")},
        {"another sentence", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47"},
        {"no dollar", "GPRMC,,V,,,,,,,,,,N*53"},
        {"garbage", "\x01\xff$GPRMC\x80,,*"},
        {"empty", ""},
    };
    for (const RmcCase &c : cases) {
        RmcSentence s;
        // A negative speed never decodes, so -7 can only be the value set here. In rows that
        // decode without a speed it also shows that the parser clears what was there.
        s.speedKnots = -7;
        ASSERT_EQ(ParseRMC(c.sentence, s), c.decoded) << c.label;
        if (!c.decoded) {
            EXPECT_EQ(s.speedKnots, -7) << c.label << ": left alone";
            continue;
        }
        EXPECT_EQ(std::string(s.talker.data(), 2), c.sentence.substr(1, 2)) << c.label;
        EXPECT_EQ(s.valid, c.valid) << c.label;
        EXPECT_EQ(s.time, c.time) << c.label;
        EXPECT_EQ(s.date, c.date) << c.label;
        // These two must stop the test on a mismatch, since the optionals are dereferenced below.
        ASSERT_EQ(s.latitude.has_value(), c.latitude.has_value()) << c.label;
        ASSERT_EQ(s.longitude.has_value(), c.longitude.has_value()) << c.label;
        // Testing the latitude covers both, because the rows give a position whole or not at all
        // and the longitude's presence was matched above.
        if (c.latitude) {
            EXPECT_NEAR(double(*s.latitude), double(*c.latitude), 1e-12) << c.label;
            EXPECT_NEAR(double(*s.longitude), double(*c.longitude), 1e-12) << c.label;
        }
        // Optionals compare equal when both are empty, so rows without speed or course need no
        // branch here.
        EXPECT_EQ(s.speedKnots, c.knots) << c.label;
        EXPECT_EQ(s.course, c.course) << c.label;
        ASSERT_EQ(s.speedMetresPerSecond().has_value(), c.knots.has_value()) << c.label;
        // A knot is 1852 metres an hour, and 1852 / 3600 = 0.51444..., so 22.4 knots are about
        // 11.52 metres per second.
        if (c.knots)
            EXPECT_DOUBLE_EQ(*s.speedMetresPerSecond(), *c.knots * 0.514444444444444444) << c.label;
    }
}

// Every RMC line of the recorded captures: those with a sound checksum
// decode, and their position agrees with a plain reading of the line.
TEST(ParseRMC, RecordedCaptures)
{
    struct Capture
    {
        const char *file;
        int decoded; // RMC lines with a sound checksum
        // How many of the decoded lines carry a position. It is lower than decoded where the
        // receiver had none to report, such as 187 of 224.
        int withPosition;
    };
    const Capture captures[] = {
        {"telit-he910.log", 224, 187},    {"quectel-eg25-g.log", 60, 23},
        {"haicom-305N.log", 74, 74},      {"mt3339.log", 30, 30},
        {"garmin25lp.log", 20, 20},       {"gp-320fw-2019-04-07-coldboot.log", 12, 12},
        {"nmea-fuzzy-cases.log", 14, 14},
    };
    for (const Capture &capture : captures) {
        const RecordedLog log(capture.file);
        // Reports an empty log by name before its counts are compared.
        ASSERT_FALSE(log.lines().empty()) << capture.file;
        int decoded = 0, withPosition = 0;
        for (const std::string &line : log.lines()) {
            RmcSentence s;
            if (!ParseRMC(line, s)) {
                // A declined line is fine unless it is an RMC whose checksum is right. To find
                // out, the text between dollar and star is given a new checksum and compared with
                // the line. The size test comes first, as it guards the index and substr() that
                // follow.
                EXPECT_FALSE(line.size() > 6 && line[0] == '$' && line.substr(3, 4) == "RMC,"
                             && WithChecksum(line.substr(1, line.find('*') - 1)) == line)
                    << capture.file << ": a sound RMC line declined: " << line;
                continue;
            }
            ++decoded;
            if (!s.latitude)
                continue;
            ++withPosition;
            // $GPRMC,time,status,ddmm.mmm,N,dddmm.mmm,E,...
            std::vector<std::string> f;
            for (std::size_t at = 0;;) {
                const std::size_t comma = line.find(',', at);
                // For the last field comma is npos, so the length is larger than what remains and
                // substr() takes the rest of the line. That field keeps its checksum but is not
                // used.
                f.push_back(line.substr(at, comma - at));
                if (comma == std::string::npos)
                    break;
                at = comma + 1;
            }
            // Latitude has two digits of degrees and longitude three; what follows is minutes.
            // 01131.000 is therefore 11 + 31 / 60.
            const double lat = std::stod(f[3].substr(0, 2)) + std::stod(f[3].substr(2)) / 60;
            const double lon = std::stod(f[5].substr(0, 3)) + std::stod(f[5].substr(3)) / 60;
            // The plain reading is done in double, and 1e-9 degrees leaves room for its rounding.
            EXPECT_NEAR(double(*s.latitude), f[4] == "S" ? -lat : lat, 1e-9) << line;
            EXPECT_NEAR(double(*s.longitude), f[6] == "W" ? -lon : lon, 1e-9) << line;
        }
        // The exact counts catch a parser that drops positions or takes extra lines, which the
        // checks on single lines would not notice.
        EXPECT_EQ(decoded, capture.decoded) << capture.file;
        EXPECT_EQ(withPosition, capture.withPosition) << capture.file;
    }
}

} // namespace
