// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/TGPSInfo.h"
#include "tests/support/WithChecksum.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <cctype>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A record with a mark in every field, to see what a decode wrote.
TGPSInfo MarkedRecord()
{
    // Each mark is something the sentences in these tests do not yield, so a field that was
    // written shows up as changed. The values are positional: a member added to TGPSInfo or moved
    // within it shifts the marks, and ExpectUnchanged then needs a matching line. The
    // floating-point marks, such as 1.5 and 777.5, are exact in binary, so plain equality can test
    // them.
    TGPSInfo info {"pos", "lat", "lon", 1.5L, 2.5L, 3.5, "q", "s", "h", "a", {}};
    info.values = {7, 77, 7.5, 777.5, "a", "u"};
    return info;
}

// Holds a declined decode to its contract, that the record is left exactly as it was handed in. It
// compares with a freshly built MarkedRecord, so it only works on a record that started out as
// one. The checks are EXPECT and not ASSERT, so a partial write reports each field it touched.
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
    EXPECT_EQ(info.values.quality, marked.values.quality);
    EXPECT_EQ(info.values.satellites, marked.values.satellites);
    EXPECT_EQ(info.values.hdop, marked.values.hdop);
    EXPECT_EQ(info.values.altitude, marked.values.altitude);
    EXPECT_EQ(info.values.altitudeText, marked.values.altitudeText);
    EXPECT_EQ(info.values.altitudeUnit, marked.values.altitudeUnit);
}

// The texts and angles a decoded chunk must give. Angles are signed degrees, negative for south
// and west. The timestamp is left out because it depends on the clock, and the numeric `values`
// have a test of their own further down.
struct Decoded
{
    const char *position;
    const char *latitudeText;
    const char *longitudeText;
    long double latitude;
    long double longitude;
    const char *fixQuality;
    const char *satellites;
    const char *hdop;
    const char *altitude;
};

struct Case
{
    // Also becomes the test's name through CaseName, so two labels must still differ once blanks
    // and punctuation have turned into underscores.
    const char *label;
    // Turned into a std::string from a plain pointer, so a chunk ends at its first zero byte and
    // cannot contain one.
    const char *chunk;
    bool decoded;
    Decoded expect; // only for decoded chunks
};

// The usual fix of the examples below.
const Decoded Munich = {"N4807.038,E01131.000",
                        "4807.038 N",
                        "01131.000 E",
                        48 + 7.038L / 60,
                        11 + 31.0L / 60,
                        "1",
                        "08",
                        "0.9",
                        "545.4 M"};

// The two digits after the star are the XOR of the bytes between dollar and star, so an edited row
// needs new ones or it is declined for the wrong reason. Fix quality 0 instead of 1 flips one bit
// and turns 47 into 46. The lower-case talker keeps 47, because two letters flip the same bit and
// cancel out, while three lower-case letters in the type give 67. Line breaks between fields count
// as bytes too: three commas replaced by CR, LF and CR make 61.
const Case Cases[] = {
    // Decoded
    {"complete sentence", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", true,
     Munich},
    {"blanks and line breaks around it",
     " \r\n\t$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47 \r\n", true, Munich},
    {"south and west are negative",
     "$GPGGA,095305.802,2712.6547,S,15303.1350,E,1,04,21.1,3.0,M,42.2,M,,*75",
     true,
     {"S2712.6547,E15303.1350", "2712.6547 S", "15303.1350 E", -(27 + 12.6547L / 60),
      153 + 3.1350L / 60, "1", "04", "21.1", "3.0 M"}},
    {"west with differential fix",
     "$GPGGA,202640.000,4404.1306,N,12118.8515,W,2,10,0.98,1127.7,M,-19.6,M,0000,0000*6C",
     true,
     {"N4404.1306,W12118.8515", "4404.1306 N", "12118.8515 W", 44 + 4.1306L / 60,
      -(121 + 18.8515L / 60), "2", "10", "0.98", "1127.7 M"}},
    {"eight decimals of minutes, lower-case checksum",
     "$GPGGA,132820.60,4134.49821229,N,09345.03351845,W,2,09,1.0,278.020,M,-31.442,M,7.6,0133*7e",
     true,
     {"N4134.49821229,W09345.03351845", "4134.49821229 N", "09345.03351845 W",
      41 + 34.49821229L / 60, -(93 + 45.03351845L / 60), "2", "09", "1.0", "278.020 M"}},
    {"empty field keeps its place",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,,545.4,M,46.9,M,,*60",
     true,
     {"N4807.038,E01131.000", "4807.038 N", "01131.000 E", 48 + 7.038L / 60, 11 + 31.0L / 60, "1",
      "08", "", "545.4 M"}},
    {"ends with the altitude unit", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M*1F",
     true, Munich},
    {"later sentences of the chunk are ignored",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"
     "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
     true, Munich},
    {"line breaks between the position fields",
     "$GPGGA,123519,4807.038\rN\n01131.000\rE,1,08,0.9,545.4,M,46.9,M,,*61", true, Munich},
    {"unreadable minutes count as zero",
     "$GPGGA,123519,4807.0x8,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*0C",
     true,
     {"N4807.0x8,E01131.000", "4807.0x8 N", "01131.000 E", 48, 11 + 31.0L / 60, "1", "08", "0.9",
      "545.4 M"}},
    {"minutes with an exponent",
     "$GPGGA,123519,480.7038e1,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*13",
     true,
     {"N480.7038e1,E01131.000", "480.7038e1 N", "01131.000 E", 48 + 7.038L / 60, 11 + 31.0L / 60,
      "1", "08", "0.9", "545.4 M"}},

    // Declined
    {"empty chunk", "", false, {}},
    {"blanks and line breaks only", " \r\n \t\r\n", false, {}},
    {"shorter than the talker", "$G", false, {}},
    {"talker only", "$GP", false, {}},
    {"nothing between talker and star", "$GP*", false, {}},
    {"type only", "$GPGGA*56", false, {}},
    {"lower-case talker",
     "$gpGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
     false,
     {}},
    {"GNSS talker", "$GNGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*59", false, {}},
    {"GLONASS talker",
     "$GLGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*5B",
     false,
     {}},
    {"lower-case type",
     "$GPgga,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*67",
     false,
     {}},
    {"longer type",
     "$GPGGAX,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*1F",
     false,
     {}},
    {"no star", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", false, {}},
    {"first part of a sentence split before the star",
     "$GPGGA,123519,4807.038,N,01131.0",
     false,
     {}},
    {"second part of a sentence split before the star",
     "00,E,1,08,0.9,545.4,M,46.9,M,,*47",
     false,
     {}},
    {"RMC before a GGA",
     "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n"
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
     false,
     {}},
    {"GSA before a GGA",
     "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n"
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
     false,
     {}},
    {"GSV before a GGA",
     "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75\r\n"
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
     false,
     {}},
    {"wrong checksum",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*46",
     false,
     {}},
    {"checksum of one changed digit",
     "$GPGGA,123519,4807.039,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
     false,
     {}},
    {"fix quality 0",
     "$GPGGA,123519,4807.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,*46",
     false,
     {}},
    {"fix quality empty",
     "$GPGGA,123519,4807.038,N,01131.000,E,,08,0.9,545.4,M,46.9,M,,*76",
     false,
     {}},
    {"latitude empty", "$GPGGA,123519,,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*59", false, {}},
    {"latitude hemisphere empty",
     "$GPGGA,123519,4807.038,,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*09",
     false,
     {}},
    {"longitude empty", "$GPGGA,123519,4807.038,N,,E,1,08,0.9,545.4,M,46.9,M,,*6B", false, {}},
    {"longitude hemisphere empty",
     "$GPGGA,123519,4807.038,N,01131.000,,1,08,0.9,545.4,M,46.9,M,,*02",
     false,
     {}},
    {"no altitude unit", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4*7E", false, {}},
    {"searching receiver", "$GPGGA,,,,,,0,,,,M,,M,,*66", false, {}},
    // A sentence no receiver means: declined as one without a fix.
    {"lower-case hemispheres",
     "$GPGGA,123519,4807.038,s,01131.000,w,1,08,0.9,545.4,M,46.9,M,,*48",
     false,
     {}},
    {"hemispheres spelt out",
     "$GPGGA,123519,4807.038,North,01131.000,West,1,08,0.9,545.4,M,46.9,M,,*36",
     false,
     {}},
    {"nothing after the star",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*",
     false,
     {}},
    {"one checksum digit (chunk split between the digits)",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*4",
     false,
     {}},
    {"no hex digits after the star",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*XY",
     false,
     {}},
    {"three checksum digits",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*470",
     false,
     {}},
    {"quoted comma",
     "$GPGGA,'12,35',4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*63",
     false,
     {}},
    {"doubled quote in a quoted stretch",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,\"5\"\"4,5\",M,46.9,M,,*71",
     false,
     {}},
    {"other quote inside a stretch",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,\"5',4\",M,46.9,M,,*63",
     false,
     {}},
    {"unclosed quote",
     "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,'M,46.9,M,,*60",
     false,
     {}},
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.label;
}

// Carries no state of its own; it exists to tie the table to TEST_P, which runs every row as a
// separate test.
class ParseNMEACase : public testing::TestWithParam<Case>
{ };

// Starts from a marked record, so both outcomes can be judged: a declined chunk must leave all the
// marks in place, and a decoded one must have replaced them with the row's values.
TEST_P(ParseNMEACase, DecodesOrLeavesRecordAlone)
{
    const Case &c = GetParam();
    TGPSInfo info = MarkedRecord();
    // An ASSERT, because the branch below is picked by the expected outcome and would compare the
    // wrong things if the actual one differed.
    ASSERT_EQ(ParseNMEA(std::string(c.chunk), info), c.decoded);
    // Declined rows have an empty `expect` whose text pointers are null, so they must return
    // before the string comparisons below.
    if (!c.decoded) {
        ExpectUnchanged(info);
        return;
    }
    const Decoded &e = c.expect;
    EXPECT_EQ(info.Position, e.position);
    EXPECT_EQ(info.LatitudeText, e.latitudeText);
    EXPECT_EQ(info.LongitudeText, e.longitudeText);
    // The difference is taken in long double and only then narrowed, so the narrowing costs
    // nothing that matters. The allowance of 1e-12 degrees is far above rounding error at these
    // sizes and is about a tenth of a micrometre on the ground.
    EXPECT_LT(std::fabs(static_cast<double>(info.Latitude - e.latitude)), 1e-12);
    EXPECT_LT(std::fabs(static_cast<double>(info.Longitude - e.longitude)), 1e-12);
    // Only shows that the time was written: the mark 3.5 is a day in January 1900, which no
    // present clock gives. How close the time is to the clock is checked by ExpectTimestampNow.
    EXPECT_NE(info.Timestamp, MarkedRecord().Timestamp);
    EXPECT_EQ(info.FixQuality, e.fixQuality);
    EXPECT_EQ(info.Satellites, e.satellites);
    EXPECT_EQ(info.HDOP, e.hdop);
    EXPECT_EQ(info.Altitude, e.altitude);
}

// GoogleTest takes only letters, digits and underscores in the name of a parameterised test and
// insists on unique ones. "fix quality 0" becomes "fix_quality_0".
std::string CaseName(const testing::TestParamInfo<Case> &info)
{
    std::string name;
    // The cast in the loop is needed because isalnum is undefined for negative values, which a
    // plain char can hold for bytes beyond ASCII.
    for (const char *p = info.param.label; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// ValuesIn copies the rows, but their pointers lead to string literals, which last as long as the
// program. A test is then called, for example,
// Sentences/ParseNMEACase.DecodesOrLeavesRecordAlone/complete_sentence.
INSTANTIATE_TEST_SUITE_P(Sentences, ParseNMEACase, testing::ValuesIn(Cases), CaseName);

// Beside the texts, the same pass gives the numbers: a field that is empty or
// no number has none, whatever it held before.
TEST(ParseNMEA, NumbersBesideTheTexts)
{
    // An empty optional equals only another empty one, so a parser that reported 0 for a field
    // without a number would fail the row.
    const std::optional<int> noCount;
    const std::optional<double> noNumber;
    const struct
    {
        const char *label;
        // Must hold exactly five fields, hence four commas even when they are empty, as in
        // "1,,,,". The rest of the sentence is added behind them, and a missing comma would shift
        // it into the altitude.
        const char *fields; // quality to altitude unit
        // Quality can be without a number in a decoded record: "x" is accepted as text, whereas
        // the table above shows "0" and an empty quality being declined.
        std::optional<int> quality, satellites;
        std::optional<double> hdop, altitude;
        const char *altitudeText, *altitudeUnit;
    } cases[] = {
        {"the worked example", "1,08,0.9,545.4,M", 1, 8, 0.9, 545.4, "545.4", "M"},
        {"leading zeros as some receivers send them", "2,09,01.1,00459.9,M", 2, 9, 1.1, 459.9,
         "00459.9", "M"},
        {"below the sea, whole numbers", "6,12,1,-12,M", 6, 12, 1.0, -12.0, "-12", "M"},
        {"a full stop at either end", "1,00,.5,7.,F", 1, 0, 0.5, 7.0, "7.", "F"},
        {"empty fields", "1,,,,", 1, noCount, noNumber, noNumber, "", ""},
        {"no numbers", "x,8x,0.9.1,high,M", noCount, noCount, noNumber, noNumber, "high", "M"},
        {"no sign where none belongs", "1,-8,-0.9,+545.4,M", 1, noCount, noNumber, noNumber,
         "+545.4", "M"},
        {"a blank is no number", "1, 8,0.9 , 545.4,M", 1, noCount, noNumber, noNumber, " 545.4",
         "M"},
        {"only a full stop or a sign", "1,0,.,-,M", 1, 0, noNumber, noNumber, "-", "M"},
        {"ten digits are no count", "1,1234567890,0.9,545.4,M", 1, noCount, 0.9, 545.4, "545.4",
         "M"},
        {"sixteen digits, beyond 2^53", "1,08,9007199254740993,9007199254740993,M", 1, 8,
         9007199254740993.0, 9007199254740993.0, "9007199254740993", "M"},
        {"more digits than a double holds", "1,08,0.12345678901234567890123,123456789012345678.5,M",
         1, 8, 0.12345678901234567890123, 123456789012345678.5, "123456789012345678.5", "M"},
    };
    for (const auto &c : cases) {
        const std::string gga = WithChecksum(std::string("GPGGA,123519,4807.038,N,01131.000,E,")
                                             + c.fields + ",46.9,M,,");
        // The marks 7, 77, 7.5 and 777.5 stand in for an earlier decode; a field without a number
        // must clear them and not let them through.
        TGPSInfo info = MarkedRecord();
        ASSERT_TRUE(ParseNMEA(gga, info)) << c.label;
        EXPECT_EQ(info.values.quality, c.quality) << c.label;
        EXPECT_EQ(info.values.satellites, c.satellites) << c.label;
        // Exact equality is intended here and for the altitude: the parser must round as the
        // compiler rounds the literal. 9007199254740993 is 2^53 + 1, which a double cannot hold,
        // so both sides have to arrive at 9007199254740992.
        EXPECT_EQ(info.values.hdop, c.hdop) << c.label;
        EXPECT_EQ(info.values.altitude, c.altitude) << c.label;
        EXPECT_EQ(info.values.altitudeText, c.altitudeText) << c.label;
        EXPECT_EQ(info.values.altitudeUnit, c.altitudeUnit) << c.label;
    }
}

// Every decimal the receivers write is read as the nearest double, as the
// C library reads it.
TEST(ParseNMEA, DecimalsAreTheNearestDouble)
{
    // Covers -500.0 to 9999.3 in steps of 0.7. Since 7 and 10 share no factor, the last digit runs
    // through all ten values instead of repeating a few.
    for (int tenths = -5000; tenths <= 99999; tenths += 7) {
        // The same value plain, padded with zeros and with a trailing zero: -5000 gives "-500.0",
        // "-0500.0" and "-500.00".
        for (const char *format : {"%d.%d", "%05d.%d", "%d.%d0"}) {
            char number[32];
            // Integer division cuts towards zero and leaves the sign on the whole part, so the
            // remainder must lose its own. -4993 splits into -499 and 3 and prints "-499.3".
            std::snprintf(number, sizeof number, format, tenths / 10, std::abs(tenths % 10));
            // Here the whole part is 0 and prints no minus, so -9 would come out as "0.9". With
            // this step only -9 and -2 are left out.
            if (tenths < 0 && tenths > -10)
                continue; // "-0.5" would need its own sign
            TGPSInfo info;
            ASSERT_TRUE(ParseNMEA(WithChecksum(std::string("GPGGA,1,4807.038,N,01131.000,E,1,08,")
                                               + number + "," + number + ",M,,,,"),
                                  info));
            // strtod takes its decimal separator from LC_NUMERIC, so this reference is right only
            // while the locale uses a full stop. A test that changes the locale has to put it
            // back.
            const double expected = std::strtod(number, nullptr);
            EXPECT_EQ(info.values.altitude, expected) << number;
            // A negative HDOP counts as no number, so only the altitude is compared below zero.
            if (expected >= 0)
                EXPECT_EQ(info.values.hdop, expected) << number;
        }
    }
}

TEST(ParseNMEA, WorkedExample)
{
    TGPSInfo info;
    ASSERT_TRUE(ParseNMEA(
        std::string("\r\n$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"),
        info));
    EXPECT_EQ(info.Position, "N4807.038,E01131.000");
    EXPECT_EQ(info.LatitudeText, "4807.038 N");
    EXPECT_EQ(info.LongitudeText, "01131.000 E");
    // 7.038 minutes / 60 is exactly 0.1173 degrees in decimal, so the latitude can be written out.
    // 31 / 60 does not end, which is why the longitude stays a quotient.
    EXPECT_LT(std::fabs(static_cast<double>(info.Latitude - 48.1173L)), 1e-12);
    EXPECT_LT(std::fabs(static_cast<double>(info.Longitude - (11 + 31.0L / 60))), 1e-12);
    EXPECT_EQ(info.FixQuality, "1");
    EXPECT_EQ(info.Satellites, "08");
    EXPECT_EQ(info.HDOP, "0.9");
    EXPECT_EQ(info.Altitude, "545.4 M");
    EXPECT_EQ(info.values.quality, 1);
    EXPECT_EQ(info.values.satellites, 8);
    EXPECT_EQ(info.values.hdop, 0.9);
    EXPECT_EQ(info.values.altitude, 545.4);
    EXPECT_EQ(info.values.altitudeUnit, "M");
}

// Sets LC_NUMERIC to a locale whose decimal separator is a comma for as long
// as it lives. Where the system has none installed, one is made from the
// system's locale sources with localedef into a folder of its own.
class CommaLocale
{
public:
    // Tries the installed locales first and builds one only when none of them has a comma. Failure
    // is not reported here: the constructor just returns with active() still false, so callers
    // must ask before they rely on the comma.
    CommaLocale()
    {
        // With a null name setlocale only asks. The text it returns may be overwritten by the next
        // call, so it is copied before Use changes the locale.
        const char *old = std::setlocale(LC_NUMERIC, nullptr);
        m_old = old ? old : "C";
        for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (Use(name))
                return;
        // An array and not a pointer to a literal, because mkdtemp writes the folder's real name
        // over the six X characters.
        char folder[] = "/tmp/quarlen-locale-XXXXXX";
        if (!mkdtemp(folder))
            return;
        // Set only once the folder exists, as the destructor takes a non-empty name to mean there
        // is a folder to delete.
        m_folder = folder;
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + m_folder + "/de_DE.UTF-8' >/dev/null 2>&1";
        // system returns a wait status and not the exit code itself, so it has to be unpacked. A
        // shell that cannot find localedef exits with 127 and ends the attempt.
        const int status = std::system(command.c_str());
        // localedef warns with exit status 1 yet writes the locale.
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
            return;
        const char *oldPath = std::getenv("LOCPATH");
        m_hadPath = oldPath != nullptr;
        m_oldPath = m_hadPath ? oldPath : "";
        // The C library searches the LOCPATH folder for a locale by name, so the name passed to
        // Use must match the one localedef wrote.
        setenv("LOCPATH", m_folder.c_str(), 1);
        Use("de_DE.UTF-8");
    }
    ~CommaLocale()
    {
        // The locale goes back first, so the generated one is no longer selected when its files
        // are deleted.
        std::setlocale(LC_NUMERIC, m_old.c_str());
        if (!m_folder.empty()) {
            if (m_hadPath)
                setenv("LOCPATH", m_oldPath.c_str(), 1);
            else
                unsetenv("LOCPATH");
            // Passing an error_code makes remove_all report a failed deletion through it instead
            // of throwing; an exception leaving a destructor would end the program.
            std::error_code ignored; // a folder left in /tmp harms nothing
            std::filesystem::remove_all(m_folder, ignored);
        }
    }
    bool active() const { return m_active; }

private:
    // A locale that loads is not enough: its separator must really be a comma, otherwise the tests
    // would pass without having tested anything. One that loads without a comma stays set until
    // the next try or the destructor replaces it.
    bool Use(const char *name)
    {
        m_active = std::setlocale(LC_NUMERIC, name) != nullptr
            && std::string(std::localeconv()->decimal_point) == ",";
        return m_active;
    }

    std::string m_old;
    std::string m_folder;
    // Tells an unset LOCPATH from one set to an empty text, as m_oldPath is empty for both.
    bool m_hadPath = false;
    std::string m_oldPath;
    bool m_active = false;
};

// Degrees and minutes as a receiver (or line noise) may write them. The
// degrees are the first two characters of the latitude, the first three of
// the longitude: an integer after optional blanks, anything else reads as
// 0. The rest is the minutes: trimmed, digits, a full stop and digits, an
// exponent; anything else reads as 0. (A sign on either declines the
// sentence: see ImpossibleFixesAreDeclined.)
struct AngleCase
{
    const char *label;
    const char *field; // the latitude field, or the longitude field when `longitude`
    bool longitude;
    long double degrees; // what it reads as
};

const AngleCase Angles[] = {
    {"plain", "4807.038", false, 48 + 7.038L / 60},
    {"plain longitude", "01131.000", true, 11 + 31.0L / 60},
    {"blank before the degrees", " 807.038", false, 8 + 7.038L / 60},
    {"blanks before longitude degrees", "  131.000", true, 1 + 31.0L / 60},
    {"blank after the degrees", "4 07.038", false, 7.038L / 60},
    {"letter in the degrees", "4x07.038", false, 7.038L / 60},
    {"degrees only", "48", false, 48},
    {"shorter than the degrees", "4", false, 4},
    {"blanks around the minutes", "48 07.038 ", false, 48 + 7.038L / 60},
    {"blanks only as minutes", "48   ", false, 48},
    {"exponent", "480.7038e1", false, 48 + 7.038L / 60},
    {"capital exponent with a sign", "4870.38E-1", false, 48 + 7.038L / 60},
    {"exponent without digits (5e)", "485e", false, 48},
    {"exponent sign without digits", "485e+", false, 48},
    {"full stop alone", "48.", false, 48},
    {"two full stops", "4807.03.8", false, 48},
    {"more digits than 64 bits hold", "4807.0380000000000000000000000001", false, 48 + 7.038L / 60},
    {"minutes beyond any float", "481e99999", false, 48},
    {"huge exponent on zero", "480e99999", false, 48},
    {"hexadecimal minutes", "480x1A", false, 48},
    {"infinity", "48inf", false, 48},
    {"not a number", "48nan", false, 48},
    {"blank inside the minutes", "4807. 038", false, 48},
};

TEST(ParseNMEA, DegreeAndMinuteTextsInAnyLocale)
{
    const std::string lat = "4807.038", lon = "01131.000";
    // Run once in each locale. Only one of the two angles comes from the row; the other keeps its
    // usual value, so a wrong reading points at one field.
    auto check = [&](const char *where) {
        for (const AngleCase &c : Angles) {
            const std::string sentence = WithChecksum(
                "GPGGA,123519," + (c.longitude ? lat : std::string(c.field)) + ",N,"
                + (c.longitude ? std::string(c.field) : lon) + ",E,1,08,0.9,545.4,M,46.9,M,,");
            TGPSInfo info;
            ASSERT_TRUE(ParseNMEA(sentence, info)) << c.label << " " << where;
            const long double got = c.longitude ? info.Longitude : info.Latitude;
            EXPECT_LT(std::fabs(static_cast<double>(got - c.degrees)), 1e-12)
                << c.label << " " << where << ": read " << static_cast<double>(got);
        }
    };
    check("(C locale)");
    // Must stay in scope until the second check is done, as its destructor puts the old locale
    // back.
    CommaLocale comma;
    // Comes after the first check on purpose, so a system without such a locale still gets the
    // full-stop half tested.
    if (!comma.active())
        GTEST_SKIP() << "No locale with a decimal comma, and localedef could not make one "
                        "(install the 'locales' package)";
    // A locale-bound reading would stop at the full stop and take 7 minutes for 7.038. That is
    // 48.11667 degrees instead of 48.1173, far outside the allowance.
    check("(decimal comma locale)");
}

// A corrupted or hostile GGA sentence must not give a position that no
// receiver meant. Each one here has a checksum that fits, so only the named
// fault can decline it; the record stays as it was.
TEST(ParseNMEA, ImpossibleFixesAreDeclined)
{
    const std::string time = "GPGGA,123519,", rest = ",1,08,0.9,545.4,M,46.9,M,,";
    // `position` is four fields, both angles with their hemispheres, and goes between the time and
    // the fix quality. The rows on bad checksums write dollar and star by hand, since this helper
    // supplies a checksum that fits.
    auto gga = [&](const std::string &position) { return WithChecksum(time + position + rest); };
    // The limit rows sit just past the edge: 9000.0001 is 90 degrees and a ten-thousandth of a
    // minute. "480.6e2" looks harmless but is 48 degrees and 0.6e2 = 60 minutes, so the limit has
    // to apply to the value and not to the digits.
    const struct
    {
        const char *label;
        std::string chunk;
    } cases[] = {
        {"latitude over 90 degrees", gga("9930.0000,N,01131.000,E")},
        {"latitude a little over 90", gga("9000.0001,N,01131.000,E")},
        {"longitude over 180 degrees", gga("4807.038,N,18075.0000,W")},
        {"longitude a little over 180", gga("4807.038,N,18000.0001,E")},
        {"latitude minutes of 60", gga("4860.0000,N,01131.000,E")},
        {"longitude minutes of 60 and more", gga("4807.038,N,01175.000,E")},
        {"minutes of 60 written with an exponent", gga("480.6e2,N,01131.000,E")},
        {"sign on the latitude degrees", gga("-4025.0166,N,01131.000,E")},
        {"plus sign on the latitude degrees", gga("+407.038,N,01131.000,E")},
        {"sign on the longitude degrees", gga("4807.038,N,-0731.000,E")},
        {"sign on the minutes", gga("48-07.038,N,01131.000,E")},
        {"plus sign on the minutes", gga("48+07.038,N,01131.000,E")},
        {"two signs", gga("48--7.038,N,01131.000,E")},
        {"hemisphere WEST", gga("4807.038,N,01131.000,WEST")},
        {"hemisphere X", gga("4807.038,N,01131.000,X")},
        {"hemisphere Q", gga("4807.038,Q,01131.000,E")},
        {"lower-case n", gga("4807.038,n,01131.000,E")},
        {"hemisphere with a blank", gga("4807.038,N ,01131.000,E")},
        {"quotes move the fields",
         WithChecksum(time + "4807.038,N,01131.000,E,1,\"08,1.1\",545.4,M,46.9,M,,")},
        {"quote in the minutes", gga("48'07,038',N,01131.000,E")},
        {"tab in the degrees", gga("\t807.038,N,01131.000,E")},
        {"escape character", gga("4807.038,N,01131.000,E\x1b[2J")},
        {"byte beyond ASCII", gga("4807.038,N,01131.000\xc2\xb0,E")},
        {"dollar in a field", gga("4807.038,N,01131.000,E$")},
        {"backslash in a later field", WithChecksum(time + "4807.038,N,01131.000,E" + rest + "\\")},
        {"checksum ZZ", "$" + time + "4807.038,N,01131.000,E" + rest + "*ZZ"},
        {"bare star", "$" + time + "4807.038,N,01131.000,E" + rest + "*"},
        {"checksum followed by text", gga("4807.038,N,01131.000,E") + "X"},
    };
    for (const auto &c : cases) {
        // A new record for every row, so one that was wrongly written to cannot make the next rows
        // fail as well.
        TGPSInfo info = MarkedRecord();
        EXPECT_FALSE(ParseNMEA(c.chunk, info)) << c.label;
        ExpectUnchanged(info);
    }
}

// The edges of what may be: the poles, the date line, minutes just under 60,
// a sentence followed by the next one.
TEST(ParseNMEA, AnglesAtTheirLimitsAreDecoded)
{
    const std::string time = "GPGGA,123519,", rest = ",1,08,0.9,545.4,M,46.9,M,,";
    const struct
    {
        const char *position;
        // The date line keeps the sign of its hemisphere: 180 W is -180 and 180 E is 180, with no
        // folding of one into the other.
        long double latitude, longitude;
        // Put straight behind the checksum. A line break and another sentence may follow there,
        // whereas the bare "X" in the test above makes the chunk invalid.
        std::string after;
    } cases[] = {
        {"9000.0000,N,18000.0000,W", 90, -180, ""},
        {"9000.0000,S,18000.0000,E", -90, 180, ""},
        {"0000.0000,N,00000.0000,E", 0, 0, ""},
        {"4859.9999,N,17959.9999,W", 48 + 59.9999L / 60, -(179 + 59.9999L / 60), ""},
        {"4807.038,N,01131.000,E", 48 + 7.038L / 60, 11 + 31.0L / 60, "\r\n$GPGSA,A,3*2A"},
    };
    for (const auto &c : cases) {
        TGPSInfo info;
        ASSERT_TRUE(ParseNMEA(WithChecksum(time + c.position + rest) + c.after, info))
            << c.position;
        EXPECT_LT(std::fabs(static_cast<double>(info.Latitude - c.latitude)), 1e-12) << c.position;
        EXPECT_LT(std::fabs(static_cast<double>(info.Longitude - c.longitude)), 1e-12)
            << c.position;
    }
}

// Local time now, in days since 1899-12-30, to the nanosecond, in the zone
// TZ names now.
double LocalDaysNow()
{
    std::timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local {};
    localtime_r(&now.tv_sec, &local);
    return (static_cast<double>(now.tv_sec + local.tm_gmtoff) + now.tv_nsec / 1e9) / 86400.0
        + 25569.0;
}

// In days, like Timestamp: about 1.2e-8. A double near 45000 moves in steps of about 7e-12, so
// rounding is far too small to upset a comparison at this scale.
const double Millisecond = 1.0 / 86400e3;

// Decodes the worked example and checks its time against the clock read
// just before and just after, to the millisecond.
void ExpectTimestampNow(const char *where)
{
    const double before = LocalDaysNow();
    TGPSInfo info;
    ASSERT_TRUE(
        ParseNMEA("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", info));
    const double after = LocalDaysNow();
    // The millisecond of slack lets a time cut to whole milliseconds pass: .1234 s before the call
    // and .123 s in the record are both right.
    EXPECT_GE(info.Timestamp, before - Millisecond) << where;
    EXPECT_LE(info.Timestamp, after + Millisecond) << where;
}

// Sets TZ for as long as it lives.
class Zone
{
public:
    explicit Zone(const std::string &tz)
    {
        // Copied into m_old before Set runs, because setenv may invalidate the pointer getenv
        // returned.
        const char *old = std::getenv("TZ");
        m_had = old != nullptr;
        m_old = m_had ? old : "";
        Set(tz);
    }
    // An unset TZ means the system's own zone and differs from an empty one, so it is removed
    // again and not set to an empty text.
    ~Zone()
    {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Can be called repeatedly while the object lives. It leaves the saved value alone, so the
    // destructor still returns to the zone from before the constructor.
    void Set(const std::string &tz)
    {
        setenv("TZ", tz.c_str(), 1);
        // localtime_r is not obliged to look at TZ again, so without this call the old zone could
        // stay in force after the change.
        tzset();
    }

private:
    bool m_had = false;
    std::string m_old;
};

// A coarse check with a second of slack: if it fails, the zone or the day count is wrong, not just
// the clock's resolution, which the next test looks at.
TEST(ParseNMEA, TimestampIsTheLocalClock)
{
    const double oneSecond = 1.0 / 86400.0;
    const double before = LocalDaysNow();
    TGPSInfo info;
    ASSERT_TRUE(
        ParseNMEA("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", info));
    const double after = LocalDaysNow();
    EXPECT_GE(info.Timestamp, before - oneSecond);
    EXPECT_LE(info.Timestamp, after + oneSecond);
}

TEST(ParseNMEA, TimestampIsTheLocalClockToTheMillisecond)
{
    // Many calls, so that a clock that only moves every few milliseconds
    // shows.
    for (int i = 0; i < 200; ++i)
        ExpectTimestampNow("in the machine's zone");
}

TEST(ParseNMEA, TimestampFollowsAChangeOfZoneAtOnce)
{
    // POSIX writes the offset as what must be added to local time to reach UTC, so its sign is
    // reversed: "-14" is UTC+14. The change to "+12" below moves local time by 26 hours, so an
    // offset kept from the first call would be more than a day out.
    Zone zone("<+14>-14");
    ExpectTimestampNow("UTC+14");
    // Within the same second as the call before.
    zone.Set("<-12>+12");
    ExpectTimestampNow("UTC-12 right after");
    // Summer time runs from the last Sunday in March at 02:00 to the last Sunday in October at
    // 03:00, so the offset here depends on the date the test runs.
    zone.Set("CET-1CEST,M3.5.0,M10.5.0/3");
    ExpectTimestampNow("Central Europe");
    zone.Set("UTC0");
    ExpectTimestampNow("UTC");
}

// A zone chosen so that local midnight comes within the next second: the
// date turns over between two calls.
TEST(ParseNMEA, TimestampTurnsOverAtLocalMidnight)
{
    std::timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    // At 10:00:00 UTC this gives 86399 - 36000 = 50399 seconds. That is over half a day, so it is
    // folded to -36001, and ten hours and one second behind UTC it is 23:59:59.
    long offset = (86399 - now.tv_sec % 86400) % 86400; // local time 23:59:59.x now
    if (offset > 43200)
        offset -= 86400;
    const long size = offset < 0 ? -offset : offset;
    char tz[64];
    // The sign is turned round for POSIX: the offset -36001 prints as "<ZZZ>+10:00:01".
    std::snprintf(tz, sizeof tz, "<ZZZ>%c%02ld:%02ld:%02ld", offset < 0 ? '+' : '-', size / 3600,
                  size / 60 % 60, size % 60);
    Zone zone(tz);
    // Confirms that the zone was understood and the local day is within 2.5 seconds of its end.
    // Otherwise the loop below would simply run into its time limit.
    ASSERT_NEAR(std::fmod(LocalDaysNow(), 1.0), 1.0, 2.5 / 86400) << tz;

    // 0 in `first` means no reading yet; a real timestamp is in the tens of thousands. Both start
    // equal, which lets the loop begin.
    double first = 0, last = 0;
    // The steady clock is unaffected by changes to the system time, so the loop ends after five
    // seconds even if midnight does not come.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::floor(last) <= std::floor(first) && std::chrono::steady_clock::now() < limit) {
        const double before = LocalDaysNow();
        TGPSInfo info;
        ASSERT_TRUE(
            ParseNMEA("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", info));
        const double after = LocalDaysNow();
        // Checked on every pass, including the one that straddles midnight, where a new date
        // joined to an old time of day would be almost a day out.
        ASSERT_GE(info.Timestamp, before - Millisecond);
        ASSERT_LE(info.Timestamp, after + Millisecond);
        if (first == 0)
            first = info.Timestamp;
        last = info.Timestamp;
    }
    // Exactly one day further: this fails both when the loop ran out of time and when the date
    // jumped by more than one.
    EXPECT_EQ(std::floor(last), std::floor(first) + 1) << "the date turned over";
    // The loop stops at the first reading of the new day, so its fraction must be tiny. A date
    // that turned over ahead of the time of day would show a fraction close to 1.
    EXPECT_LT(std::fmod(last, 1.0), 0.5 / 86400) << "just after midnight";
}

} // namespace
