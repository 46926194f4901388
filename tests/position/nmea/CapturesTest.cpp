// SPDX-License-Identifier: GPL-3.0-or-later
// Every line of the recorded receiver captures, decoded by ParseNMEA and
// compared with a plain reading of the same line.
#include "position/nmea/TGPSInfo.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/SplitText.h"
#include "tests/support/WithChecksum.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks ParseNMEA against a second, plain reading of the same recorded lines. For each capture
// the test loads the lines, lets Expect work out what should come of each one, runs ParseNMEA on
// it, and compares first whether it was decoded and then the texts and angles. Expect leans on
// Trimmed for the line's ends and on Angle and ReadNumber for the coordinates. The decoded lines
// are counted too, and the total must match the number kept beside the file name.
struct Expected
{
    bool decoded = false;
    std::string position, latitudeText, longitudeText;
    long double latitude = 0, longitude = 0;
    std::string fixQuality, satellites, hdop, altitude;
};

// Bytes up to and including the space count as blank. The cast matters where char is signed:
// without it a byte above 127 would compare as negative and be trimmed as well. A line of blanks
// alone gives an empty string.
std::string Trimmed(const std::string &s)
{
    std::size_t begin = 0, end = s.size();
    while (begin < end && static_cast<unsigned char>(s[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(s[end - 1]) <= ' ')
        --end;
    return s.substr(begin, end - begin);
}

// The classic locale keeps the point as decimal separator whatever the global locale is. The whole
// text must be a number: "12x" fails the test, but the value read so far is still returned,
// because EXPECT_TRUE does not stop.
long double ReadNumber(const std::string &text)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    long double value = 0;
    in >> value;
    EXPECT_TRUE(in && in.peek() == std::char_traits<char>::eof()) << "not a number: " << text;
    return value;
}

// Degrees and minutes are run together, so the caller says how many digits are degrees: "4807.038"
// with 2 gives 48 + 7.038 / 60 = 48.1173. A text shorter than that count makes substr throw.
long double Angle(const std::string &text, std::size_t degreeDigits, bool negative)
{
    const long double value =
        ReadNumber(text.substr(0, degreeDigits)) + ReadNumber(text.substr(degreeDigits)) / 60;
    return negative ? -value : value;
}

// What a GGA line with a fix and a sound checksum holds; anything else is
// expected to be declined.
Expected Expect(const std::string &line)
{
    Expected e;
    const std::string s = Trimmed(line);
    if (s.rfind("$GPGGA,", 0) != 0)
        return e;
    const std::size_t star = s.find('*');
    if (star == std::string::npos)
        return e;
    // Only a complete pair of hex digits can decline the line here. With a missing or garbled
    // checksum the line is still expected to decode.
    const std::string digits = s.substr(star + 1, 2);
    if (digits.size() == 2 && std::isxdigit(static_cast<unsigned char>(digits[0]))
        && std::isxdigit(static_cast<unsigned char>(digits[1]))
        && !ChecksumValid(s.substr(0, star + 3)))
        return e;
    // Skipping "$GP" makes f[0] "GGA", so f[1] is the time and f[2] the latitude. The prefix test
    // above puts the star at index 7 or later, so the length cannot wrap below zero.
    const std::vector<std::string> f = splitText(s.substr(3, star - 3), ",");
    // The size is tested first because f[10] is the last field read below. Satellites, HDOP and
    // altitude may be empty without declining the line.
    if (f.size() < 11 || f[6].empty() || f[6] == "0" || f[2].empty() || f[3].empty() || f[4].empty()
        || f[5].empty())
        return e;
    e.decoded = true;
    // The hemisphere letter goes in front here, as in "N4807.038,E01131.000", but after the number
    // in the two texts that follow.
    e.position = f[3] + f[2] + "," + f[5] + f[4];
    e.latitudeText = f[2] + " " + f[3];
    e.longitudeText = f[4] + " " + f[5];
    e.latitude = Angle(f[2], 2, f[3] == "S");
    e.longitude = Angle(f[4], 3, f[5] == "W");
    e.fixQuality = f[6];
    e.satellites = f[7];
    e.hdop = f[8];
    e.altitude = f[9] + " " + f[10];
    return e;
}

struct Capture
{
    const char *file;
    int fixes; // GGA lines with a fix and a sound checksum
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Capture.
void PrintTo(const Capture &c, std::ostream *os)
{
    *os << c.file;
}

class CaptureTest : public testing::TestWithParam<Capture>
{ };

TEST_P(CaptureTest, EveryLineDecodesAsExpected)
{
    const Capture &capture = GetParam();
    const std::vector<std::string> lines = RecordedLog(capture.file).lines();
    ASSERT_FALSE(lines.empty()) << "cannot read " << RecordedLog::path(capture.file);

    int fixes = 0;
    for (const std::string &line : lines) {
        SCOPED_TRACE(std::string(capture.file) + ": " + line);
        ASSERT_EQ(line.find_first_of("'\""), std::string::npos)
            << "the plain reading above does not know quotes";
        const Expected e = Expect(line);
        TGPSInfo info;
        ASSERT_EQ(ParseNMEA(line, info), e.decoded);
        if (!e.decoded)
            continue;
        ++fixes;
        EXPECT_EQ(info.Position, e.position);
        EXPECT_EQ(info.LatitudeText, e.latitudeText);
        EXPECT_EQ(info.LongitudeText, e.longitudeText);
        // Well below the last digit a receiver sends (1e-8 minutes is
        // 1.7e-10 degrees), so that a digit read wrong or lost shows.
        EXPECT_LT(std::fabs(static_cast<double>(info.Latitude - e.latitude)), 1e-12);
        EXPECT_LT(std::fabs(static_cast<double>(info.Longitude - e.longitude)), 1e-12);
        EXPECT_EQ(info.FixQuality, e.fixQuality);
        EXPECT_EQ(info.Satellites, e.satellites);
        EXPECT_EQ(info.HDOP, e.hdop);
        EXPECT_EQ(info.Altitude, e.altitude);
    }
    // Catches what the comparison alone cannot: both readings declining the same good line.
    EXPECT_EQ(fixes, capture.fixes);
}

const Capture Captures[] = {
    {"telit-he910.log", 187},    {"quectel-eg25-g.log", 23},
    {"haicom-305N.log", 68},     {"mt3339.log", 30},
    {"garmin25lp.log", 10},      {"gp-320fw-2019-04-07-coldboot.log", 2},
    {"nmea-fuzzy-cases.log", 7},
};

// Test names may not hold dashes or dots, so those become underscores: "telit-he910.log" gives
// "telit_he910". The names must also stay distinct after this.
std::string CaptureName(const testing::TestParamInfo<Capture> &info)
{
    std::string name;
    for (const char *p = info.param.file; *p && std::string(p) != ".log"; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Captures, CaptureTest, testing::ValuesIn(Captures), CaptureName);

} // namespace
