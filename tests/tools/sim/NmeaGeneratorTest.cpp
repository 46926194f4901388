// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <cstdlib>

#include "tools/sim/NmeaGenerator.h"
#include "tools/sim/SimulatedSky.h"
#include "tests/support/SplitText.h"
#include "tests/support/WithChecksum.h"

namespace {

using sim::GeoPosition;
using sim::NmeaGenerator;
using sim::UtcTime;

// 17 May 2024, 09:05:03.25. The last number is in hundredths of a second, so the sentences show
// the time as 090503.25 and the date as 170524.
const UtcTime someTime {2024, 5, 17, 9, 5, 3, 25};

// The sentences of a burst, each checked for its frame and its checksum.
std::vector<std::string> sentencesOf(const std::string &burst)
{
    // A burst that ends in CR LF leaves one empty piece after its last separator. That piece is
    // checked and then dropped, so the callers get sentences only.
    std::vector<std::string> lines = splitText(burst, "\r\n");
    EXPECT_EQ(lines.back(), "") << "burst does not end with CR LF";
    lines.pop_back();
    for (const std::string &line : lines) {
        // NMEA 0183 allows 82 characters to a sentence, from "$" to the CR LF. The two that
        // splitting removed are added back.
        EXPECT_LE(line.size() + 2, 82u) << line;
        const auto star = line.find('*');
        EXPECT_EQ(line[0], '$') << line;
        EXPECT_EQ(star + 3, line.size()) << line;
        // Splitting looks for the pair CR LF, so a lone CR or LF would still be inside a line and
        // is caught here.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        // Without a "*" the check of its place has already failed, and there is no body to work
        // out a checksum from.
        if (star == std::string::npos)
            continue;
        EXPECT_EQ(line, WithChecksum(line.substr(1, star - 1))) << "checksum in upper-case digits";
    }
    return lines;
}

// The fields of a sentence, without "$" and checksum: [0] is "GPGGA".
std::vector<std::string> fieldsOf(const std::string &sentence)
{
    // The length is one less than the position of "*", because the "$" is skipped. Empty fields
    // are kept, so a field has the same index whether or not those before it are filled.
    return splitText(sentence.substr(1, sentence.find('*') - 1), ",");
}

// Turns the NMEA form back into signed degrees. `degreeDigits` is 2 for a latitude and 3 for a
// longitude, and the rest is minutes: "5230.9780" with "N" gives 52 + 30.9780 / 60 = 52.5163.
// South and west come out negative.
double degreesOf(const std::string &dm, int degreeDigits, const std::string &hemisphere)
{
    const double value = std::atoi(dm.substr(0, degreeDigits).c_str())
        + std::atof(dm.substr(degreeDigits).c_str()) / 60;
    return hemisphere == "S" || hemisphere == "W" ? -value : value;
}

TEST(SimNmeaGenerator, SearchesUntilTheTimeToFirstFix)
{
    NmeaGenerator generator({52.5163, 13.3777, 34}, 3.0, 1);
    // The fix is due at 3.0 s, so 2.99 checks that it does not come early. The next test begins at
    // exactly 3.0, where it must be there.
    for (double t : {0.0, 1.0, 2.0, 2.99}) {
        SCOPED_TRACE(t);
        const auto sentences = sentencesOf(generator.burst(t, someTime));
        // The checks below go by place: GGA first, a GSA second and RMC last. The ASSERT keeps
        // those accesses within the list.
        ASSERT_GE(sentences.size(), 4u);
        // $GPGGA,090503.25,,,,,0,,,,M,,M,,*hh
        const auto gga = fieldsOf(sentences.front());
        ASSERT_EQ(gga.size(), 15u);
        EXPECT_EQ(gga[0], "GPGGA");
        EXPECT_EQ(gga[1], "090503.25");
        // Without a fix the position with its hemispheres (2 to 5), the satellite count (7), the
        // HDOP (8) and the altitude (9) stay empty. Field 6 is filled even so, with 0 for no fix.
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
    const struct
    {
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
            // The fix is scattered around the centre, so the comparison needs some room: 0.001
            // degrees of latitude is about 111 m.
            EXPECT_NEAR(degreesOf(gga[2], 2, gga[3]), p.centre.latitude, 0.001);
            EXPECT_NEAR(degreesOf(gga[4], 3, gga[5]), p.centre.longitude, 0.001);
            // The widths are fixed, ddmm.mmmm and dddmm.mmmm. A small value such as Madrid's
            // 3.70361 degrees west needs leading zeros to become 00342.2166.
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
            // In a GSA sentence fields 3 to 14 are the satellites used, 15 is the PDOP and 16 the
            // HDOP.
            EXPECT_EQ(gsa[16], gga[8]) << "the same HDOP in GSA and GGA";
            const auto rmc = fieldsOf(sentences.back());
            EXPECT_EQ(rmc[2], "A");
            // Comparing the texts exactly shows that GGA and RMC give one and the same scattered
            // position, not one drawn for each sentence.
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
    // Two scattered positions may round to the same text, so a single comparison could fail by
    // chance. The loop ends at the first latitude that differs, and the test fails only if ten
    // bursts in a row repeat the first one.
    for (int i = 0; i < 10 && !moved; ++i)
        moved = fieldsOf(sentencesOf(generator.burst(i, someTime)).front())[2] != first;
    EXPECT_TRUE(moved);
}

// One GSV cycle of a burst, checked for its frame: the sentences follow one
// another, each says how many there are and which one it is, all give the
// same count, at most four satellites each and only the last one short.
struct SkySeen
{
    int inView = 0;
    // Stays at -1 when no satellite has a signal, the same number that stands for a missing signal
    // in `satellites`.
    int bestSnr = -1;
    int tracked = 0;
    std::vector<std::string> satellites; // "prn elevation azimuth snr"
};

SkySeen gsvCycleOf(const std::string &burst, const std::string &talker)
{
    std::vector<std::vector<std::string>> gsv;
    // Set by the first other sentence after the talker's GSV sentences began. One more GSV of that
    // talker after it means that the cycle was interrupted.
    bool ended = false;
    for (const std::string &s : sentencesOf(burst)) {
        if (s.rfind("$" + talker + "GSV,", 0) == 0) {
            EXPECT_FALSE(ended) << "GSV sentences apart: " << s;
            gsv.push_back(fieldsOf(s));
        } else if (!gsv.empty()) {
            ended = true;
        }
    }
    SkySeen seen;
    EXPECT_FALSE(gsv.empty()) << "no " << talker << "GSV in\n" << burst;
    if (gsv.empty())
        return seen;
    seen.inView = std::atoi(gsv[0][3].c_str());
    // The number of satellites divided by four, rounded up, but at least one: 4 in view need one
    // sentence, 5 need (5 + 3) / 4 = 2, and an empty sky is still reported with one sentence.
    EXPECT_EQ(gsv.size(), std::size_t(std::max(1, (seen.inView + 3) / 4)))
        << "sentences for " << seen.inView;
    int listed = 0;
    for (std::size_t i = 0; i < gsv.size(); ++i) {
        const auto &f = gsv[i];
        EXPECT_EQ(f[1], std::to_string(gsv.size()));
        EXPECT_EQ(f[2], std::to_string(i + 1));
        EXPECT_EQ(f[3].size(), 2u);
        EXPECT_EQ(std::atoi(f[3].c_str()), seen.inView);
        // Four fields come first: the name, the number of sentences, the number of this one and
        // the satellites in view. All the others must be groups of four.
        EXPECT_EQ((f.size() - 4) % 4, 0u) << "a satellite has four fields";
        const int here = static_cast<int>(f.size() - 4) / 4;
        EXPECT_LE(here, 4);
        if (i + 1 < gsv.size())
            EXPECT_EQ(here, 4) << "only the last sentence is short";
        for (int k = 0; k < here; ++k) {
            const std::string &prn = f[4 + 4 * k], &snr = f[7 + 4 * k];
            EXPECT_EQ(prn.size(), 2u);
            // Goes through numbers to drop leading zeros, and writes -1 for an empty signal field.
            // The text can then be compared directly with that of modelOf(): "05" in the sentence
            // and 5 in the model both become "5".
            seen.satellites.push_back(
                std::to_string(std::atoi(prn.c_str())) + ' '
                + std::to_string(std::atoi(f[5 + 4 * k].c_str())) + ' '
                + std::to_string(std::atoi(f[6 + 4 * k].c_str())) + ' '
                + (snr.empty() ? "-1" : std::to_string(std::atoi(snr.c_str()))));
            // An empty signal field means in view but not tracked, so the satellite is listed but
            // does not count as tracked.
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

// The order matters. An index here is also the number that modelOf() compares with the satellite's
// system, and the GSA sentences after the fix follow in the same order, with the index plus one as
// their system id.
const char *const Talkers[] = {"GP", "GL", "GA"};

// The GSV cycles of all three systems together.
SkySeen skyOf(const std::string &burst)
{
    // Only the totals are added up. `satellites` stays empty, so single satellites have to be
    // looked up through gsvCycleOf().
    SkySeen all;
    for (const char *talker : Talkers) {
        const SkySeen one = gsvCycleOf(burst, talker);
        all.inView += one.inView;
        all.tracked += one.tracked;
        all.bestSnr = std::max(all.bestSnr, one.bestSnr);
    }
    return all;
}

// What the sky model says for one system, as gsvCycleOf() lists it.
std::vector<std::string> modelOf(const std::vector<sim::SimulatedSky::Satellite> &above, int system)
{
    // Keeps the order in which the model gives its satellites, so comparing with a GSV cycle
    // checks the order as well as the values.
    std::vector<std::string> listed;
    for (const auto &s : above)
        if (static_cast<int>(s.system) == system)
            listed.push_back(std::to_string(s.prn) + ' ' + std::to_string(s.elevation) + ' '
                             + std::to_string(s.azimuth) + ' ' + std::to_string(s.snr));
    return listed;
}

// How many satellites above the horizon at `from` have set by `to`, or
// (`signals`) how many that could be tracked then cannot any more.
int lostBetween(const sim::SimulatedSky &sky, double from, double to, bool signals)
{
    // Looks at the two moments only: a satellite that sets and rises again in between is not
    // counted. With `signals`, one that had no signal at `from` is left out, as it has none to
    // lose.
    int lost = 0;
    const auto later = sky.above(to);
    for (const auto &s : sky.above(from))
        lost += (!signals || s.snr >= 0)
            && std::none_of(later.begin(), later.end(), [&](const auto &l) {
                    // The number alone is not enough, the system must match too, since different
                    // systems may use the same numbers.
                    return l.system == s.system && l.prn == s.prn && (!signals || l.snr >= 0);
                });
    return lost;
}

TEST(SimNmeaGenerator, SatellitesInViewAddUp)
{
    NmeaGenerator generator({52.5163, 13.3777, 34}, 3.0, 1);
    // Two moments of the search and one after the fix at 3.0 s, because the totals must agree in
    // both phases.
    for (double t : {0.0, 1.5, 5.0}) {
        for (const char *talker : Talkers) {
            SCOPED_TRACE(std::to_string(t) + " " + talker);
            std::vector<std::vector<std::string>> gsv;
            for (const std::string &s : sentencesOf(generator.burst(t, someTime)))
                if (s.rfind(std::string("$") + talker + "GSV,", 0) == 0)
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
}

TEST(SimNmeaGenerator, SkyFillsAndSignalsGrowWhileSearching)
{
    // The search is looked at in relation to its length, so a time to first fix of 3 s has to show
    // the same growth as one of ten minutes.
    for (double ttff : {3.0, 40.0, 600.0}) {
        for (std::uint32_t seed : {1u, 4242u}) {
            SCOPED_TRACE("ttff " + std::to_string(ttff) + ", seed " + std::to_string(seed));
            NmeaGenerator generator({52.5163, 13.3777, 34}, ttff, seed);
            // A second sky from the generator's seed serves as the reference. The limits below
            // hold only as long as both turn the same seed into the same satellites.
            const sim::SimulatedSky sky(seed);
            std::vector<SkySeen> search;
            const int steps = 12;
            for (int k = 0; k < steps; ++k) {
                // Twelve even steps that stop short of the fix: with 600 s the last burst is at
                // 600 * 11 / 12 = 550 s.
                const double t = ttff * k / steps;
                ASSERT_FALSE(generator.hasFix(t));
                search.push_back(skyOf(generator.burst(t, someTime)));
            }
            for (int k = 1; k < steps; ++k) {
                // Only a satellite that sets meanwhile leaves the list, only
                // one that sets or goes behind something loses its signal.
                const double from = ttff * (k - 1) / steps, to = ttff * k / steps;
                // The count may shrink by as many satellites as really set in this step, and by no
                // more: with 10 in view before and 2 of them gone, at least 8 must remain.
                EXPECT_GE(search[k].inView,
                          search[k - 1].inView - lostBetween(sky, from, to, false))
                    << "step " << k;
                EXPECT_GE(search[k].tracked,
                          search[k - 1].tracked - lostBetween(sky, from, to, true))
                    << "step " << k;
                // A signal may flicker and follow its satellite's elevation, never fall back
                // further.
                EXPECT_GE(search[k].bestSnr, search[k - 1].bestSnr - 4) << "step " << k;
            }
            // At time 0 the search has found nothing yet, though the model may well have
            // satellites above the horizon.
            EXPECT_EQ(search.front().inView, 0);
            EXPECT_EQ(search.front().bestSnr, -1);
            EXPECT_LT(search[2].inView, search.back().inView);
            // Compares a quarter of the search with its last step. The gain has to be more than 5,
            // which is above the 4 by which the best signal may drop from one step to the next.
            EXPECT_LT(search[3].bestSnr + 5, search.back().bestSnr);
            // By the last step, still before the fix, the list must have caught up with the model
            // completely, in view as well as tracked.
            const auto above = sky.above(ttff * (steps - 1) / steps);
            EXPECT_EQ(search.back().inView, static_cast<int>(above.size()));
            EXPECT_EQ(search.back().tracked,
                      std::count_if(above.begin(), above.end(),
                                    [](const auto &s) { return s.snr >= 0; }));
        }
    }
}

// After the fix each system's GSV lists its part of the sky as it stands,
// and its GNGSA the tracked satellites 15 degrees up or higher.
TEST(SimNmeaGenerator, AfterTheFixTheSkyMovesAndTheUsedAreListed)
{
    const std::uint32_t seed = 5;
    NmeaGenerator generator({40.41694, -3.70361, 657}, 2.0, seed);
    const sim::SimulatedSky sky(seed);
    std::set<std::string> everInView[3], risen[3], set[3];
    std::vector<std::string> before[3];
    int untracked = 0, inViewUnused = 0;
    // An hour in steps of 30 s, starting at the very moment of the fix.
    for (double t = 2; t < 2 + 3600; t += 30) {
        SCOPED_TRACE(t);
        const std::string burst = generator.burst(t, someTime);
        const auto sentences = sentencesOf(burst);
        const auto above = sky.above(t);
        int usedInAll = 0;
        for (int system = 0; system < 3; ++system) {
            const SkySeen seen = gsvCycleOf(burst, Talkers[system]);
            EXPECT_EQ(seen.satellites, modelOf(above, system));
            // GGA is sentence 0, and the GSA sentences of the three systems follow it directly.
            const auto gsa = fieldsOf(sentences[1 + system]);
            // 19 fields: the name, two for the modes, twelve places for satellites, three for the
            // dilutions and the system id at the end.
            ASSERT_EQ(gsa.size(), 19u) << sentences[1 + system];
            EXPECT_EQ(gsa[0], "GNGSA");
            EXPECT_EQ(gsa[2], "3");
            EXPECT_EQ(gsa[18], std::to_string(system + 1)) << "the system id";
            std::vector<std::string> used;
            for (int i = 3; i < 15; ++i)
                if (!gsa[i].empty())
                    used.push_back(std::to_string(std::atoi(gsa[i].c_str())));
            std::vector<std::string> expected;
            for (const std::string &s : seen.satellites) {
                int prn, elevation, azimuth, snr;
                std::sscanf(s.c_str(), "%d %d %d %d", &prn, &elevation, &azimuth, &snr);
                EXPECT_LE(elevation, 90);
                EXPECT_LT(azimuth, 360);
                untracked += snr < 0;
                // Built in the order of the GSV list, so the GSA sentence must name its satellites
                // in that order too. Exactly 15 degrees counts as used, while a high satellite
                // without a signal does not.
                if (snr >= 0 && elevation >= 15)
                    expected.push_back(std::to_string(prn));
                else
                    ++inViewUnused;
            }
            EXPECT_EQ(used, expected);
            usedInAll += static_cast<int>(used.size());

            std::set<std::string> now;
            for (const std::string &s : seen.satellites)
                now.insert(s.substr(0, s.find(' ')));
            // An empty `before` marks the first round, where satellites that are already up must
            // not count as risen.
            for (const std::string &prn : now)
                if (!before[system].empty()
                    && !std::count(before[system].begin(), before[system].end(), prn))
                    risen[system].insert(prn);
            for (const std::string &prn : before[system])
                if (!now.count(prn))
                    set[system].insert(prn);
            before[system].assign(now.begin(), now.end());
            everInView[system].insert(now.begin(), now.end());
        }
        // GGA gives the sum over all systems in two digits and stops at 12: 7 used satellites are
        // written as "07", and 15 as "12".
        EXPECT_EQ(fieldsOf(sentences[0])[7],
                  (usedInAll < 10 ? "0" : "") + std::to_string(std::min(usedInAll, 12)));
        EXPECT_GE(usedInAll, 4) << "enough for a fix at any time";
    }
    for (int system = 0; system < 3; ++system) {
        SCOPED_TRACE(Talkers[system]);
        // Twelve different numbers for each system. This also means that the twelve places of a
        // GSA sentence are enough for one system.
        EXPECT_EQ(everInView[system].size(), 12u) << "every satellite comes up within the hour";
        EXPECT_GE(risen[system].size(), 3u);
        EXPECT_GE(set[system].size(), 3u);
    }
    EXPECT_GT(untracked, 0) << "some in view without a signal";
    EXPECT_GT(inViewUnused, 0);
}

TEST(SimNmeaGenerator, SameSeedSameSky)
{
    // Each call builds a new generator, so nothing is carried over between the runs. All 60 bursts
    // lie before the fix at 60 s, where no position is sent, so a difference between seeds has to
    // come from the satellites.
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
    // The sign is not part of the text: -3.70361 is written as 3 degrees and 0.70361 * 60 =
    // 42.2166 minutes, and the hemisphere letter carries the direction.
    const struct
    {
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
        // 179.5 is a longitude only, so the latitude is left out for that row.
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
    // The expected checksums are written out here, so this test depends neither on the generator's
    // sum nor on that of WithChecksum().
    EXPECT_EQ(sim::nmeaSentence("GPGSA,A,1,,,,,,,,,,,,,,,"), "$GPGSA,A,1,,,,,,,,,,,,,,,*1E\r\n");
    EXPECT_EQ(sim::nmeaSentence("GPGGA,105153.71,5050.4122,N,00420.8266,E,1,04,2.25,109.44,M,,M,,"),
              "$GPGGA,105153.71,5050.4122,N,00420.8266,E,1,04,2.25,109.44,M,,M,,*77\r\n");
    // 5 hundredths must become ".05"; without the padding they would read as half a second.
    EXPECT_EQ(sim::nmeaTime({2024, 5, 17, 0, 0, 9, 5}), "000009.05");
    // Day, month and the last two digits of the year, each filled up to two digits.
    EXPECT_EQ(sim::nmeaDate({2009, 1, 2, 0, 0, 0, 0}), "020109");
}

} // namespace
