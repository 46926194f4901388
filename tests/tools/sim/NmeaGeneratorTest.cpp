#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "tools/sim/NmeaGenerator.h"
#include "tests/support/SplitText.h"
#include "tests/support/WithChecksum.h"

namespace {

using sim::GeoPosition;
using sim::NmeaGenerator;
using sim::UtcTime;

const UtcTime someTime{2024, 5, 17, 9, 5, 3, 25};

// The sentences of a burst, each checked for its frame and its checksum.
std::vector<std::string> sentencesOf(const std::string &burst)
{
    std::vector<std::string> lines = splitText(burst, "\r\n");
    EXPECT_EQ(lines.back(), "") << "burst does not end with CR LF";
    lines.pop_back();
    for (const std::string &line : lines) {
        EXPECT_LE(line.size() + 2, 82u) << line;
        const auto star = line.find('*');
        EXPECT_EQ(line[0], '$') << line;
        EXPECT_EQ(star + 3, line.size()) << line;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        if (star == std::string::npos)
            continue;
        EXPECT_EQ(line, WithChecksum(line.substr(1, star - 1))) << "checksum in upper-case digits";
    }
    return lines;
}

// The fields of a sentence, without "$" and checksum: [0] is "GPGGA".
std::vector<std::string> fieldsOf(const std::string &sentence)
{
    return splitText(sentence.substr(1, sentence.find('*') - 1), ",");
}

double degreesOf(const std::string &dm, int degreeDigits, const std::string &hemisphere)
{
    const double value = std::atoi(dm.substr(0, degreeDigits).c_str()) + std::atof(dm.substr(degreeDigits).c_str()) / 60;
    return hemisphere == "S" || hemisphere == "W" ? -value : value;
}

TEST(SimNmeaGenerator, SearchesUntilTheTimeToFirstFix)
{
    NmeaGenerator generator({52.5163, 13.3777, 34}, 3.0, 1);
    for (double t : {0.0, 1.0, 2.0, 2.99}) {
        SCOPED_TRACE(t);
        const auto sentences = sentencesOf(generator.burst(t, someTime));
        ASSERT_GE(sentences.size(), 4u);
        // $GPGGA,090503.25,,,,,0,,,,M,,M,,*hh
        const auto gga = fieldsOf(sentences.front());
        ASSERT_EQ(gga.size(), 15u);
        EXPECT_EQ(gga[0], "GPGGA");
        EXPECT_EQ(gga[1], "090503.25");
        for (int i : {2, 3, 4, 5, 7, 8, 9})
            EXPECT_EQ(gga[i], "") << "field " << i;
        EXPECT_EQ(gga[6], "0");
        EXPECT_EQ(fieldsOf(sentences[1])[2], "1") << "GSA without a fix";
        const auto rmc = fieldsOf(sentences.back());
        EXPECT_EQ(rmc[0], "GPRMC");
        EXPECT_EQ(rmc[2], "V");
        EXPECT_EQ(rmc[9], "170524");
    }
}

TEST(SimNmeaGenerator, FixesAroundThePositionInEachHemisphere)
{
    const struct {
        const char *label;
        GeoPosition centre;
        const char *ns, *ew;
    } places[] = {
        {"Berlin", {52.5163, 13.3777, 34}, "N", "E"},
        {"Madrid", {40.41694, -3.70361, 657}, "N", "W"},
        {"Sydney", {-33.8568, 151.2153, 5}, "S", "E"},
        {"Buenos Aires", {-34.6037, -58.3816, 25}, "S", "W"},
        {"near the date line", {-17.7134, 178.065, 10}, "S", "E"},
    };
    for (const auto &p : places) {
        SCOPED_TRACE(p.label);
        NmeaGenerator generator(p.centre, 3.0, 7);
        for (double t : {3.0, 4.0, 60.0}) {
            const auto sentences = sentencesOf(generator.burst(t, someTime));
            ASSERT_GE(sentences.size(), 4u);
            // $GPGGA,090503.25,5230.9780,N,01322.6620,E,1,07,1.1,34.2,M,51.6,M,,*hh
            const auto gga = fieldsOf(sentences.front());
            ASSERT_EQ(gga.size(), 15u);
            EXPECT_EQ(gga[0], "GPGGA");
            EXPECT_EQ(gga[1], "090503.25");
            EXPECT_EQ(gga[3], p.ns);
            EXPECT_EQ(gga[5], p.ew);
            EXPECT_NEAR(degreesOf(gga[2], 2, gga[3]), p.centre.latitude, 0.001);
            EXPECT_NEAR(degreesOf(gga[4], 3, gga[5]), p.centre.longitude, 0.001);
            EXPECT_EQ(gga[2].size(), 9u);
            EXPECT_EQ(gga[4].size(), 10u);
            EXPECT_EQ(gga[6], "1");
            const int satellites = std::atoi(gga[7].c_str());
            EXPECT_GE(satellites, 4);
            EXPECT_LE(satellites, 12);
            EXPECT_FALSE(gga[8].empty());
            EXPECT_NEAR(std::atof(gga[9].c_str()), p.centre.altitude, 10);
            EXPECT_EQ(gga[10], "M");
            EXPECT_FALSE(gga[11].empty());
            EXPECT_EQ(gga[12], "M");

            const auto gsa = fieldsOf(sentences[1]);
            EXPECT_EQ(gsa[2], "3");
            EXPECT_EQ(gsa[16], gga[8]) << "the same HDOP in GSA and GGA";
            const auto rmc = fieldsOf(sentences.back());
            EXPECT_EQ(rmc[2], "A");
            EXPECT_EQ(rmc[3], gga[2]);
            EXPECT_EQ(rmc[5], gga[4]);
        }
    }
}

TEST(SimNmeaGenerator, FixJittersFromBurstToBurst)
{
    NmeaGenerator generator({52.5163, 13.3777, 34}, 0.0, 3);
    const std::string first = fieldsOf(sentencesOf(generator.burst(0, someTime)).front())[2];
    bool moved = false;
    for (int i = 0; i < 10 && !moved; ++i)
        moved = fieldsOf(sentencesOf(generator.burst(i, someTime)).front())[2] != first;
    EXPECT_TRUE(moved);
}

TEST(SimNmeaGenerator, SatellitesInViewAddUp)
{
    NmeaGenerator generator({52.5163, 13.3777, 34}, 3.0, 1);
    for (double t : {0.0, 1.5, 5.0}) {
        SCOPED_TRACE(t);
        std::vector<std::vector<std::string>> gsv;
        for (const std::string &s : sentencesOf(generator.burst(t, someTime)))
            if (s.rfind("$GPGSV,", 0) == 0)
                gsv.push_back(fieldsOf(s));
        ASSERT_FALSE(gsv.empty());
        int listed = 0;
        for (std::size_t i = 0; i < gsv.size(); ++i) {
            EXPECT_EQ(std::atoi(gsv[i][1].c_str()), static_cast<int>(gsv.size()));
            EXPECT_EQ(std::atoi(gsv[i][2].c_str()), static_cast<int>(i + 1));
            EXPECT_EQ((gsv[i].size() - 4) % 4, 0u);
            listed += static_cast<int>(gsv[i].size() - 4) / 4;
        }
        EXPECT_EQ(listed, std::atoi(gsv[0][3].c_str()));
    }
}

// One GSV cycle of a burst, checked for its frame: the sentences follow one
// another, each says how many there are and which one it is, all give the
// same count, at most four satellites each and only the last one short.
struct SkySeen {
    int inView = 0;
    int bestSnr = -1;
    int tracked = 0;
};

SkySeen gsvCycleOf(const std::string &burst)
{
    std::vector<std::vector<std::string>> gsv;
    bool ended = false;
    for (const std::string &s : sentencesOf(burst)) {
        if (s.rfind("$GPGSV,", 0) == 0) {
            EXPECT_FALSE(ended) << "GSV sentences apart: " << s;
            gsv.push_back(fieldsOf(s));
        } else if (!gsv.empty()) {
            ended = true;
        }
    }
    SkySeen seen;
    EXPECT_FALSE(gsv.empty()) << "no GSV in\n" << burst;
    if (gsv.empty())
        return seen;
    seen.inView = std::atoi(gsv[0][3].c_str());
    EXPECT_EQ(gsv.size(), std::size_t(std::max(1, (seen.inView + 3) / 4))) << "sentences for " << seen.inView;
    int listed = 0;
    for (std::size_t i = 0; i < gsv.size(); ++i) {
        const auto &f = gsv[i];
        EXPECT_EQ(f[1], std::to_string(gsv.size()));
        EXPECT_EQ(f[2], std::to_string(i + 1));
        EXPECT_EQ(f[3].size(), 2u);
        EXPECT_EQ(std::atoi(f[3].c_str()), seen.inView);
        EXPECT_EQ((f.size() - 4) % 4, 0u) << "a satellite has four fields";
        const int here = static_cast<int>(f.size() - 4) / 4;
        EXPECT_LE(here, 4);
        if (i + 1 < gsv.size())
            EXPECT_EQ(here, 4) << "only the last sentence is short";
        for (int k = 0; k < here; ++k) {
            const std::string &prn = f[4 + 4 * k], &snr = f[7 + 4 * k];
            EXPECT_EQ(prn.size(), 2u);
            if (snr.empty())
                continue;
            EXPECT_EQ(snr.size(), 2u) << snr;
            ++seen.tracked;
            seen.bestSnr = std::max(seen.bestSnr, std::atoi(snr.c_str()));
        }
        listed += here;
    }
    EXPECT_EQ(listed, seen.inView);
    return seen;
}

TEST(SimNmeaGenerator, SkyFillsAndSignalsGrowWhileSearching)
{
    for (double ttff : {3.0, 40.0, 600.0}) {
        for (std::uint32_t seed : {1u, 4242u}) {
            SCOPED_TRACE("ttff " + std::to_string(ttff) + ", seed " + std::to_string(seed));
            NmeaGenerator generator({52.5163, 13.3777, 34}, ttff, seed);
            std::vector<SkySeen> search;
            const int steps = 12;
            for (int k = 0; k < steps; ++k) {
                const double t = ttff * k / steps;
                ASSERT_FALSE(generator.hasFix(t));
                search.push_back(gsvCycleOf(generator.burst(t, someTime)));
            }
            for (std::size_t k = 1; k < search.size(); ++k) {
                EXPECT_GE(search[k].inView, search[k - 1].inView) << "step " << k;
                EXPECT_GE(search[k].tracked, search[k - 1].tracked) << "step " << k;
                // A signal may flicker by a decibel or two, never fall back further.
                EXPECT_GE(search[k].bestSnr, search[k - 1].bestSnr - 2) << "step " << k;
            }
            EXPECT_EQ(search.front().inView, 0);
            EXPECT_EQ(search.front().bestSnr, -1);
            EXPECT_LT(search[2].inView, search.back().inView);
            EXPECT_LT(search[3].bestSnr + 5, search.back().bestSnr);
            EXPECT_EQ(search.back().inView, 9);

            // After the fix every satellite is tracked at full strength, burst after burst.
            for (double t : {ttff, ttff + 1, ttff + 30}) {
                const SkySeen fixed = gsvCycleOf(generator.burst(t, someTime));
                EXPECT_EQ(fixed.inView, 9);
                EXPECT_EQ(fixed.tracked, 9);
                EXPECT_EQ(fixed.bestSnr, 45);
            }
        }
    }
}

TEST(SimNmeaGenerator, SameSeedSameSky)
{
    auto searchBursts = [](std::uint32_t seed) {
        NmeaGenerator generator({52.5163, 13.3777, 34}, 60.0, seed);
        std::string all;
        for (int t = 0; t < 60; ++t)
            all += generator.burst(t, someTime);
        return all;
    };
    EXPECT_EQ(searchBursts(7), searchBursts(7));
    EXPECT_NE(searchBursts(7), searchBursts(8)) << "the seed plays no part";
}

TEST(SimNmeaSentence, WritesCoordinatesAsDegreesAndMinutes)
{
    const struct {
        double degrees;
        const char *latitude, *longitude;
    } cases[] = {
        {40.41694, "4025.0164", "04025.0164"},
        {-3.70361, "0342.2166", "00342.2166"},
        {0.0, "0000.0000", "00000.0000"},
        {59.99999999, "6000.0000", "06000.0000"}, // minutes round up into the next degree
        {179.5, "17930.0000", "17930.0000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.degrees);
        if (std::fabs(c.degrees) <= 90) {
            EXPECT_EQ(sim::nmeaLatitude(c.degrees), c.latitude);
        }
        EXPECT_EQ(sim::nmeaLongitude(c.degrees), c.longitude);
    }
    EXPECT_EQ(sim::hemisphereNS(-0.5), 'S');
    EXPECT_EQ(sim::hemisphereEW(-0.5), 'W');
}

TEST(SimNmeaSentence, FramesWithTheChecksumOfTheBody)
{
    // Sentences as real receivers sent them (see the captures in tests/data/nmea).
    EXPECT_EQ(sim::nmeaSentence("GPGGA,,,,,,0,,,,M,,M,,"), "$GPGGA,,,,,,0,,,,M,,M,,*66\r\n");
    EXPECT_EQ(sim::nmeaSentence("GPGSA,A,1,,,,,,,,,,,,,,,"), "$GPGSA,A,1,,,,,,,,,,,,,,,*1E\r\n");
    EXPECT_EQ(sim::nmeaSentence("GPGGA,105153.71,5050.4122,N,00420.8266,E,1,04,2.25,109.44,M,,M,,"),
              "$GPGGA,105153.71,5050.4122,N,00420.8266,E,1,04,2.25,109.44,M,,M,,*77\r\n");
    EXPECT_EQ(sim::nmeaTime({2024, 5, 17, 0, 0, 9, 5}), "000009.05");
    EXPECT_EQ(sim::nmeaDate({2009, 1, 2, 0, 0, 0, 0}), "020109");
}

} // namespace
