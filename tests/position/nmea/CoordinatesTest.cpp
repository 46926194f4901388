// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/Coordinates.h"
#include "position/nmea/TGPSInfo.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

// Checks how positions in signed degrees are rounded, written and judged valid. The table pairs
// each position with its decimal and hemisphere texts, and is run twice: once in the locale the
// tests start with and once in one that writes a decimal comma. Between those runs come the
// rounded number, the map address, a position decoded from a sentence, and values off the globe.
// The locale is shared by the whole process, so the last test sets the numeric part back to "C"
// after its comparisons.
struct Case
{
    const char *label;
    long double lat, lon;
    const char *decimal, *hemisphere;
};

// The sign and the letter follow the rounded value, not the one passed in: -0.0000004 rounds to
// zero and is written without a minus, as N, while -0.0000006 becomes -0.000001 and S. The two
// rows about a half lie 1e-10 to either side of it, so they do not depend on how an exact tie is
// rounded.
const Case cases[] = {
    {"north east", 48.1173L, 11.0L + 31.0L / 60, "48.117300, 11.516667",
     "48.117300° N, 11.516667° E"},
    {"north west", 40.0L + 25.016L / 60, -(3.0L + 42.2164L / 60), "40.416933, -3.703607",
     "40.416933° N, 3.703607° W"},
    {"south east", -33.8568L, 151.2153L, "-33.856800, 151.215300", "33.856800° S, 151.215300° E"},
    {"south west", -34.6037L, -58.3816L, "-34.603700, -58.381600", "34.603700° S, 58.381600° W"},
    {"rounds down below half", 1.0000004999L, 2.0000004999L, "1.000000, 2.000000",
     "1.000000° N, 2.000000° E"},
    {"rounds up above half", 1.0000005001L, -2.0000005001L, "1.000001, -2.000001",
     "1.000001° N, 2.000001° W"},
    {"carries into the degrees", 9.9999996L, -179.9999996L, "10.000000, -180.000000",
     "10.000000° N, 180.000000° W"},
    {"tiny negatives round to an unsigned zero", -0.0000004L, -0.0000001L, "0.000000, 0.000000",
     "0.000000° N, 0.000000° E"},
    {"negative zero", -0.0L, -0.0L, "0.000000, 0.000000", "0.000000° N, 0.000000° E"},
    {"just south and west of zero", -0.0000006L, -0.0000006L, "-0.000001, -0.000001",
     "0.000001° S, 0.000001° W"},
    {"north pole, date line east", 90.0L, 180.0L, "90.000000, 180.000000",
     "90.000000° N, 180.000000° E"},
    {"south pole, date line west", -90.0L, -180.0L, "-90.000000, -180.000000",
     "90.000000° S, 180.000000° W"},
};

TEST(Coordinates, DecimalAndHemisphereForms)
{
    for (const Case &c : cases) {
        EXPECT_EQ(DecimalPosition(c.lat, c.lon), c.decimal) << c.label;
        EXPECT_EQ(HemispherePosition(c.lat, c.lon), c.hemisphere) << c.label;
        // Ties the single-number form to the pair: a position is its two numbers joined by a comma
        // and a blank.
        EXPECT_EQ(DecimalDegrees(c.lat) + ", " + DecimalDegrees(c.lon), c.decimal) << c.label;
    }
}

// The rounded number is the written coordinate read back, to the bit, and
// has no sign when the text has none.
TEST(Coordinates, RoundedDegreesIsTheWrittenOne)
{
    std::vector<long double> values = {48.1173L,
                                       11.0L + 31.0L / 60,
                                       -3.7036066L,
                                       1.0000005001L,
                                       -0.0000004L,
                                       -0.0L,
                                       9.9999996L,
                                       -180.0L,
                                       9.0e9L,
                                       -9.1e9L,
                                       123456789012.3456789L,
                                       9.99e11L,
                                       1e12L,
                                       -7.5e15L};
    // The step has ten decimals, so nearly all of these roughly 29,000 values need real rounding
    // to six.
    for (long double v = -180; v <= 180; v += 0.0123456789L)
        values.push_back(v);
    for (const long double v : values) {
        const std::string text = DecimalDegrees(v);
        const double rounded = RoundedDegrees(v);
        // An exact comparison is meant, with no tolerance. strtod reads by the current numeric
        // locale, so this test needs one with a decimal point.
        EXPECT_EQ(rounded, std::strtod(text.c_str(), nullptr)) << text;
        // 0.0 and -0.0 compare equal, so the line above cannot see a stray sign; signbit can.
        EXPECT_EQ(std::signbit(rounded), text[0] == '-') << text;
    }
    EXPECT_TRUE(std::isnan(RoundedDegrees(std::numeric_limits<long double>::quiet_NaN())));
    EXPECT_EQ(RoundedDegrees(-std::numeric_limits<long double>::infinity()), -HUGE_VAL);
}

TEST(Coordinates, MapUrlCarriesTheDecimalPosition)
{
    // The position stands in the address twice, before and after the "#", and both places must
    // carry the same six-decimal text.
    EXPECT_EQ(
        MapUrl(48.1173L, 11.0L + 31.0L / 60),
        "https://www.openstreetmap.org/?mlat=48.117300&mlon=11.516667#map=17/48.117300/11.516667");
    EXPECT_EQ(MapUrl(-34.6037L, -58.3816L),
              "https://www.openstreetmap.org/?mlat=-34.603700&mlon=-58.381600#map=17/-34.603700/"
              "-58.381600");
    EXPECT_EQ(
        MapUrl(-0.0000004L, -0.0L),
        "https://www.openstreetmap.org/?mlat=0.000000&mlon=0.000000#map=17/0.000000/0.000000");
}

TEST(Coordinates, FromADecodedFix)
{
    TGPSInfo fix;
    // South and west must come out negative: 4807.038 S is -(48 + 7.038 / 60) = -48.1173. The
    // checksum is 48 because changing N to S and E to W alters the 47 of the northern, eastern
    // sentence.
    ASSERT_TRUE(
        ParseNMEA("$GPGGA,123519,4807.038,S,01131.000,W,1,08,0.9,545.4,M,46.9,M,,*48", fix));
    EXPECT_EQ(DecimalPosition(fix.Latitude, fix.Longitude), "-48.117300, -11.516667");
    EXPECT_EQ(HemispherePosition(fix.Latitude, fix.Longitude), "48.117300° S, 11.516667° W");
}

TEST(Coordinates, OnlyPositionsOnTheGlobeAreValid)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // The limits themselves belong to the globe. The value just past 90 below would be written as
    // 90.000000, so validity has to be judged before rounding.
    EXPECT_TRUE(ValidPosition(90, 180));
    EXPECT_TRUE(ValidPosition(-90, -180));
    EXPECT_FALSE(ValidPosition(90.0000001L, 0));
    EXPECT_FALSE(ValidPosition(0, -180.0000001L));
    EXPECT_FALSE(ValidPosition(nan, 0));
    EXPECT_FALSE(ValidPosition(0, inf));
    // A garbled sentence can carry any number; formatting it must still be safe.
    EXPECT_EQ(DecimalPosition(1714.5L, -1e300L).substr(0, 15), "1714.500000, -1");
    EXPECT_EQ(DecimalPosition(inf, nan), "inf, nan");
    EXPECT_EQ(HemispherePosition(-inf, 1e13L), "inf° S, 10000000000000.000000° E");
}

// A locale whose decimal separator is a comma, made with localedef when the
// machine has none installed. Empty when neither works.
std::string commaLocale()
{
    // A successful setlocale has already switched the process to that locale, so this function
    // selects as well as finds. A failed call returns null and changes nothing.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name))
            return name;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "quarlen-comma-locale";
    std::filesystem::create_directories(dir);
    // The directory's name is fixed, so a locale made by an earlier run is used again.
    if (!std::filesystem::exists(dir / "de_DE.utf8")) {
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.utf8").string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return {};
    }
    // glibc looks for locales under LOCPATH, so it must be set before the next call. glibc also
    // tries the codeset in its normalized spelling, which is how "de_DE.UTF-8" finds the directory
    // "de_DE.utf8".
    setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") ? "de_DE.UTF-8" : "";
}

TEST(Coordinates, DecimalPointWhateverTheLocale)
{
    const std::string locale = commaLocale();
    if (locale.empty())
        GTEST_SKIP() << "no locale with a decimal comma could be made (localedef missing?)";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    // Proves that the C library really writes a comma now. Otherwise the comparisons below would
    // pass without testing anything.
    ASSERT_STREQ(probe, "1,5") << locale << " does not write a decimal comma";
    for (const Case &c : cases) {
        EXPECT_EQ(DecimalPosition(c.lat, c.lon), c.decimal) << c.label << " in " << locale;
        EXPECT_EQ(HemispherePosition(c.lat, c.lon), c.hemisphere) << c.label << " in " << locale;
    }
    // 22 characters take in 14 digits, the point, six decimals and the comma between the two
    // numbers.
    EXPECT_EQ(DecimalPosition(1e13L, 0).substr(0, 22), "10000000000000.000000,") << locale;
    // Tests that run later in the same process would otherwise format and read numbers with a
    // comma.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace
