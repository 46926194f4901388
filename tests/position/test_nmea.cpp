/*
 * Feeds chunks of text to ParseNMEA and checks both outcomes: a decoded chunk fills the record as
 * its table row says, and a declined one leaves the record untouched. To see the difference, the
 * table test starts from a record with marks in every field. The rows run as separate tests named
 * after their labels. Two tests outside the table check one sentence against a degree value worked
 * out by hand, and the timestamp against the system clock.
 */
#include "position/nmea.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ctime>
#include <string>

namespace {

// A record with a mark in every field, to see what a decode wrote.
TGPSInfo MarkedRecord()
{
    // The values follow the order in which TGPSInfo declares its fields. Several neighbours share
    // a type, so swapping two of them would still compile.
    return TGPSInfo{"pos", "lat", "lon", 1.5L, 2.5L, 3.5, "q", "s", "h", "a"};
}

// Compares for exact equality, floating-point fields included: an untouched field still holds the
// very value it was given.
void ExpectUnchanged(const TGPSInfo &info)
{
    const TGPSInfo marked = MarkedRecord();
    EXPECT_EQ(info.Position, marked.Position);
    EXPECT_EQ(info.LatitudeText, marked.LatitudeText);
    EXPECT_EQ(info.LongitudeText, marked.LongitudeText);
    EXPECT_EQ(info.Latitude, marked.Latitude);
    EXPECT_EQ(info.Longitude, marked.Longitude);
    EXPECT_EQ(info.Timestamp, marked.Timestamp);
    EXPECT_EQ(info.FixQuality, marked.FixQuality);
    EXPECT_EQ(info.Satellites, marked.Satellites);
    EXPECT_EQ(info.HDOP, marked.HDOP);
    EXPECT_EQ(info.Altitude, marked.Altitude);
}

// What a decoded row expects. The timestamp is missing because it depends on when the test runs.
struct Decoded {
    // The hemisphere letter stands before the digits here and after them in the two texts below.
    // Letters keep their case, as in s4807.038,w01131.000.
    const char *position;
    const char *latitudeText;
    const char *longitudeText;
    // Signed decimal degrees: 4807.038 is 48 degrees and 7.038 minutes, so 48 + 7.038 / 60 =
    // 48.1173. Only the capitals S and W make a value negative.
    long double latitude;
    // Longitude has three digits of degrees where latitude has two: 01131.000 is 11 degrees and 31
    // minutes.
    long double longitude;
    // Never empty or 0 in a decoded row, since such a sentence counts as having no fix and is
    // declined.
    const char *fixQuality;
    // Kept as text, so the leading zero of 08 survives.
    const char *satellites;
    // May be empty: a missing value here does not make the sentence unusable, and the fields after
    // it keep their places.
    const char *hdop;
    // The number and its unit joined by a blank. With an unclosed quote before the unit, the unit
    // field runs on to the star, giving 545.4 'M,46.9,M,, as the text.
    const char *altitude;
};

struct Case {
    // Also becomes the test's name, so two labels must still differ once CaseName has replaced
    // their blanks and punctuation.
    const char *label;
    const char *chunk;
    bool decoded;
    Decoded expect; // only for decoded chunks
};

// The usual fix of the examples below.
const Decoded kMunich = {"N4807.038,E01131.000", "4807.038 N", "01131.000 E",
                         48 + 7.038L / 60, 11 + 31.0L / 60, "1", "08", "0.9", "545.4 M"};

// Only the first sentence of a chunk counts, and it must be a GPGGA in capitals with a star. The
// checksum is compared when two hex digits follow the star: *46 in place of *47 is declined, while
// a bare star, *4 and *XY pass. Commas inside quotes do not split fields. Minutes are whatever
// follows the degree digits, so 480.7038e1 reads as 48 degrees and 0.7038e1 = 7.038 minutes, and
// the unreadable 07.0x8 counts as zero. Both coordinates, their hemispheres and the altitude unit
// must be present.
const Case kCases[] = {
    // Decoded
    {"complete sentence",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", true, kMunich},
    {"blanks and line breaks around it",
     " \r\n\t$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47 \r\n", true,
     kMunich},
    {"south and west are negative",
     "$GPGGA,095305.802,2712.6547,S,15303.1350,E,1,04,21.1,3.0,M,42.2,M,,*75", true,
     {"S2712.6547,E15303.1350", "2712.6547 S", "15303.1350 E", -(27 + 12.6547L / 60),
      153 + 3.1350L / 60, "1", "04", "21.1", "3.0 M"}},
    {"west with differential fix",
     "$GPGGA,202640.000,4404.1306,N,12118.8515,W,2,10,0.98,1127.7,M,-19.6,M,0000,0000*6C", true,
     {"N4404.1306,W12118.8515", "4404.1306 N", "12118.8515 W", 44 + 4.1306L / 60,
      -(121 + 18.8515L / 60), "2", "10", "0.98", "1127.7 M"}},
    {"lower-case hemispheres stay positive",
     "$GPGGA,123519,4807.038,s,01131.000,w,1,08,0.9,545.4,M,46.9,M,,*48", true,
     {"s4807.038,w01131.000", "4807.038 s", "01131.000 w", 48 + 7.038L / 60, 11 + 31.0L / 60,
      "1", "08", "0.9", "545.4 M"}},
    {"eight decimals of minutes, lower-case checksum",
     "$GPGGA,132820.60,4134.49821229,N,09345.03351845,W,2,09,1.0,278.020,M,-31.442,M,7.6,0133*7e",
     true,
     {"N4134.49821229,W09345.03351845", "4134.49821229 N", "09345.03351845 W",
      41 + 34.49821229L / 60, -(93 + 45.03351845L / 60), "2", "09", "1.0", "278.020 M"}},
    {"empty field keeps its place",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,,545.4,M,46.9,M,,*60", true,
     {"N4807.038,E01131.000", "4807.038 N", "01131.000 E", 48 + 7.038L / 60, 11 + 31.0L / 60,
      "1", "08", "", "545.4 M"}},
    {"ends with the altitude unit", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M*1F",
     true, kMunich},
    {"nothing after the star", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*",
     true, kMunich},
    {"one checksum digit (chunk split between the digits)",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*4", true, kMunich},
    {"no hex digits after the star",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*XY", true, kMunich},
    {"later sentences of the chunk are ignored",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"
     "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
     true, kMunich},
    {"quoted comma does not split",
     "$GPGGA,'12,35',4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*63", true, kMunich},
    {"doubled quote keeps the stretch going",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,\"5\"\"4,5\",M,46.9,M,,*71", true,
     {"N4807.038,E01131.000", "4807.038 N", "01131.000 E", 48 + 7.038L / 60, 11 + 31.0L / 60,
      "1", "08", "0.9", "\"5\"\"4,5\" M"}},
    {"other quote inside a stretch",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,\"5',4\",M,46.9,M,,*63", true,
     {"N4807.038,E01131.000", "4807.038 N", "01131.000 E", 48 + 7.038L / 60, 11 + 31.0L / 60,
      "1", "08", "0.9", "\"5',4\" M"}},
    {"unclosed quote runs to the star",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,'M,46.9,M,,*60", true,
     {"N4807.038,E01131.000", "4807.038 N", "01131.000 E", 48 + 7.038L / 60, 11 + 31.0L / 60,
      "1", "08", "0.9", "545.4 'M,46.9,M,,"}},
    {"unreadable minutes count as zero",
     "$GPGGA,123519,4807.0x8,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*0C", true,
     {"N4807.0x8,E01131.000", "4807.0x8 N", "01131.000 E", 48, 11 + 31.0L / 60, "1", "08",
      "0.9", "545.4 M"}},
    {"minutes with an exponent",
     "$GPGGA,123519,480.7038e1,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*13", true,
     {"N480.7038e1,E01131.000", "480.7038e1 N", "01131.000 E", 48 + 7.038L / 60,
      11 + 31.0L / 60, "1", "08", "0.9", "545.4 M"}},

    // Declined
    {"empty chunk", "", false, {}},
    {"blanks and line breaks only", " \r\n \t\r\n", false, {}},
    {"shorter than the talker", "$G", false, {}},
    {"talker only", "$GP", false, {}},
    {"nothing between talker and star", "$GP*", false, {}},
    {"type only", "$GPGGA*56", false, {}},
    {"lower-case talker", "$gpGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
     false, {}},
    {"GNSS talker", "$GNGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*59", false,
     {}},
    {"GLONASS talker", "$GLGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*5B",
     false, {}},
    {"lower-case type", "$GPgga,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*67",
     false, {}},
    {"longer type", "$GPGGAX,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*1F", false,
     {}},
    {"no star", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", false, {}},
    {"first part of a sentence split before the star", "$GPGGA,123519,4807.038,N,01131.0",
     false, {}},
    {"second part of a sentence split before the star", "00,E,1,08,0.9,545.4,M,46.9,M,,*47",
     false, {}},
    {"RMC before a GGA",
     "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n"
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
     false, {}},
    {"GSA before a GGA",
     "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n"
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
     false, {}},
    {"GSV before a GGA",
     "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75\r\n"
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
     false, {}},
    {"wrong checksum", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*46",
     false, {}},
    {"checksum of one changed digit",
     "$GPGGA,123519,4807.039,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", false, {}},
    {"fix quality 0", "$GPGGA,123519,4807.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,*46",
     false, {}},
    {"fix quality empty", "$GPGGA,123519,4807.038,N,01131.000,E,,08,0.9,545.4,M,46.9,M,,*76",
     false, {}},
    {"latitude empty", "$GPGGA,123519,,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*59", false, {}},
    {"latitude hemisphere empty",
     "$GPGGA,123519,4807.038,,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*09", false, {}},
    {"longitude empty", "$GPGGA,123519,4807.038,N,,E,1,08,0.9,545.4,M,46.9,M,,*6B", false, {}},
    {"longitude hemisphere empty",
     "$GPGGA,123519,4807.038,N,01131.000,,1,08,0.9,545.4,M,46.9,M,,*02", false, {}},
    {"no altitude unit", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4*7E", false, {}},
    {"searching receiver", "$GPGGA,,,,,,0,,,,M,,M,,*66", false, {}},
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.label;
}

// Adds nothing of its own; it only carries the table row to the test body.
class ParseNMEACase : public testing::TestWithParam<Case> {};

TEST_P(ParseNMEACase, DecodesOrLeavesRecordAlone)
{
    const Case &c = GetParam();
    // Starting from marks shows up a decode that writes some fields and then declines.
    TGPSInfo info = MarkedRecord();
    // Stops here on a mismatch, because the comparisons below only make sense for the expected
    // outcome.
    ASSERT_EQ(ParseNMEA(std::string(c.chunk), info), c.decoded);
    // A declined row has null pointers for its expected texts, so the test must return before they
    // are read.
    if (!c.decoded) {
        ExpectUnchanged(info);
        return;
    }
    const Decoded &e = c.expect;
    EXPECT_EQ(info.Position, e.position);
    EXPECT_EQ(info.LatitudeText, e.latitudeText);
    EXPECT_EQ(info.LongitudeText, e.longitudeText);
    // The subtraction is done in long double and only the small difference is narrowed, so no
    // digits are lost first. A tolerance of 1e-12 degrees is about a ten-thousandth of a
    // millimetre on the ground.
    EXPECT_LT(std::fabs(static_cast<double>(info.Latitude - e.latitude)), 1e-12);
    EXPECT_LT(std::fabs(static_cast<double>(info.Longitude - e.longitude)), 1e-12);
    // Shows only that the mark was replaced; TimestampIsTheLocalClock checks the value.
    EXPECT_NE(info.Timestamp, MarkedRecord().Timestamp);
    EXPECT_EQ(info.FixQuality, e.fixQuality);
    EXPECT_EQ(info.Satellites, e.satellites);
    EXPECT_EQ(info.HDOP, e.hdop);
    EXPECT_EQ(info.Altitude, e.altitude);
}

// GoogleTest takes only letters, digits and underscores in these names, so "no star" becomes
// no_star.
std::string CaseName(const testing::TestParamInfo<Case> &info)
{
    std::string name;
    // The cast matters because isalnum() is undefined for negative values, which a plain char can
    // hold.
    for (const char *p = info.param.label; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// A single row can be run by its full name, such as
// Sentences/ParseNMEACase.DecodesOrLeavesRecordAlone/no_star.
INSTANTIATE_TEST_SUITE_P(Sentences, ParseNMEACase, testing::ValuesIn(kCases), CaseName);

TEST(ParseNMEA, WorkedExample)
{
    TGPSInfo info;
    ASSERT_TRUE(ParseNMEA(
        std::string("\r\n$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"),
        info));
    EXPECT_EQ(info.Position, "N4807.038,E01131.000");
    EXPECT_EQ(info.LatitudeText, "4807.038 N");
    EXPECT_EQ(info.LongitudeText, "01131.000 E");
    // Written out as a number instead of a formula, so it also checks the arithmetic the table
    // uses: 7.038 / 60 = 0.1173.
    EXPECT_LT(std::fabs(static_cast<double>(info.Latitude - 48.1173L)), 1e-12);
    EXPECT_LT(std::fabs(static_cast<double>(info.Longitude - (11 + 31.0L / 60))), 1e-12);
    EXPECT_EQ(info.FixQuality, "1");
    EXPECT_EQ(info.Satellites, "08");
    EXPECT_EQ(info.HDOP, "0.9");
    EXPECT_EQ(info.Altitude, "545.4 M");
}

// Local time now, in days since 1899-12-30, by way of the zone offset.
double LocalDaysNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the number of seconds east of UTC, and 25569 is the day number of 1970-01-01.
    // In a zone one hour ahead, Unix time 0 gives 3600 / 86400 + 25569, about 25569.0417.
    return (static_cast<double>(now) + local.tm_gmtoff) / 86400.0 + 25569.0;
}

TEST(ParseNMEA, TimestampIsTheLocalClock)
{
    // LocalDaysNow counts whole seconds, so a finer clock may read up to a second later than it;
    // the slack on both sides allows for that.
    const double oneSecond = 1.0 / 86400.0;
    const double before = LocalDaysNow();
    TGPSInfo info;
    // The sentence says 12:35:19, but the timestamp must lie between the two clock readings around
    // this call.
    ASSERT_TRUE(ParseNMEA("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
                          info));
    const double after = LocalDaysNow();
    EXPECT_GE(info.Timestamp, before - oneSecond);
    EXPECT_LE(info.Timestamp, after + oneSecond);
}

} // namespace
