// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/PositionFeed.h"
#include "tests/support/FeedFix.h"
#include "position/SkyState.h"
#include "position/nmea/GsaSentence.h"
#include "position/nmea/GsvSentence.h"
#include "tests/support/FeedSky.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/WithChecksum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using S = SatelliteSystem;

// "G5 45/120 38 used" per satellite: system letter, number, elevation/azimuth, SNR.
std::string Describe(const SkyState &sky)
{
    std::ostringstream out;
    for (const SkySatellite &s : sky.satellites()) {
        // The letter is picked by the numeric value of the system, so the string must follow the
        // order of the enumerators. A missing SNR prints as -1.
        out << "GRECJS?"[int(s.system)] << s.prn << ' ' << s.elevation << '/' << s.azimuth << ' '
            << s.snr << (s.used ? " used" : "") << "; ";
    }
    return out.str();
}

// Sentence 1 of 2 with four of the five satellites; GP2 brings the fifth and completes the cycle.
// Satellite 17 has an empty SNR field, and number 46 from the GP talker counts as SBAS, shown as
// S46.
const std::string GP1 =
    WithChecksum("GPGSV,2,1,05,05,45,120,38,12,80,010,44,17,10,300,,25,30,200,21");
const std::string GP2 = WithChecksum("GPGSV,2,2,05,46,20,150,30");
// Satellites 05 and 12 again, with other values, so the list shows which cycle it came from.
const std::string GPLater = WithChecksum("GPGSV,1,1,02,05,46,121,40,12,81,011,43");
const std::string GL1 = WithChecksum("GLGSV,1,1,02,65,50,090,35,72,05,270,15");
// One Galileo satellite on two signals; the last field is the signal id, and the SNR is 30 on
// signal 1 and 36 on signal 7.
const std::string GaSignal1 = WithChecksum("GAGSV,1,1,01,04,52,298,30,1");
const std::string GaSignal7 = WithChecksum("GAGSV,1,1,01,04,52,298,36,7");
const std::string GsaGps = WithChecksum("GPGSA,A,3,05,12,46,,,,,,,,,,1.8,1.0,1.5");
// A GN talker does not name a system, so the last field does: 2 for GLONASS here, 1 for GPS below.
const std::string GsaGlonassById = WithChecksum("GNGSA,A,3,65,,,,,,,,,,,,1.9,1.1,1.6,2");
const std::string GsaGpsById = WithChecksum("GNGSA,A,3,12,,,,,,,,,,,,1.9,1.1,1.6,1");
// Fix type 1 with neither satellites nor a system id.
const std::string GsaNoFix = WithChecksum("GNGSA,A,1,,,,,,,,,,,,,,,");

TEST(SkyState, CycleAndUseTable)
{
    struct Case
    {
        const char *label;
        std::vector<std::string> lines;
        std::vector<int> changing; // lines for which feed() says true
        std::string satellites;
        int fixType = 0;
    };
    const Case cases[] = {
        {"nothing yet", {}, {}, ""},
        {"a complete cycle",
         {GP1, GP2},
         {1},
         "G5 45/120 38; G12 80/10 44; G17 10/300 -1; G25 30/200 21; S46 20/150 30; "},
        {"a cycle cut short changes nothing", {GP1}, {}, ""},
        {"a new sentence 1 cuts the cycle",
         {GP1, GP1, GP2},
         {2},
         "G5 45/120 38; G12 80/10 44; G17 10/300 -1; G25 30/200 21; S46 20/150 30; "},
        {"a later cycle replaces the list",
         {GP1, GP2, GPLater},
         {1, 2},
         "G5 46/121 40; G12 81/11 43; "},
        {"a later cycle cut short keeps the list",
         {GPLater, GP1},
         {0},
         "G5 46/121 40; G12 81/11 43; "},
        {"the same cycle again changes nothing",
         {GPLater, GPLater},
         {0},
         "G5 46/121 40; G12 81/11 43; "},
        {"GLONASS beside GPS",
         {GPLater, GL1},
         {0, 1},
         "G5 46/121 40; G12 81/11 43; R65 50/90 35; R72 5/270 15; "},
        {"a new GPS cycle keeps GLONASS",
         {GP1, GP2, GL1, GPLater},
         {1, 2, 3},
         "G5 46/121 40; G12 81/11 43; R65 50/90 35; R72 5/270 15; "},
        {"two signals: the strongest", {GaSignal1, GaSignal7}, {0, 1}, "E4 52/298 36; "},
        {"one signal's new cycle keeps the other",
         {GaSignal7, GaSignal1, WithChecksum("GAGSV,1,1,00,7")},
         {0, 2},
         "E4 52/298 30; "},
        {"GSA marks the used ones, SBAS too",
         {GP1, GP2, GsaGps},
         {1, 2},
         "G5 45/120 38 used; G12 80/10 44 used; G17 10/300 -1; G25 30/200 21; S46 20/150 30 used; ",
         3},
        {"GSA before the cycle",
         {GsaGps, GPLater},
         {0, 1},
         "G5 46/121 40 used; G12 81/11 43 used; ",
         3},
        {"GN GSA by system id",
         {GPLater, GL1, GsaGps, GsaGlonassById},
         {0, 1, 2, 3},
         "G5 46/121 40 used; G12 81/11 43 used; R65 50/90 35 used; R72 5/270 15; ",
         3},
        {"the next GSA of a system replaces its use",
         {GPLater, GL1, GsaGps, GsaGlonassById, GsaGpsById},
         {0, 1, 2, 3, 4},
         "G5 46/121 40; G12 81/11 43 used; R65 50/90 35 used; R72 5/270 15; ",
         3},
        {"GN GSA without id: by number",
         {GPLater, GL1, WithChecksum("GNGSA,A,3,05,72,,,,,,,,,,,2.0,1.0,1.7")},
         {0, 1, 2},
         "G5 46/121 40 used; G12 81/11 43; R65 50/90 35; R72 5/270 15 used; ",
         3},
        {"an empty GN GSA without a fix: none used",
         {GPLater, GL1, GsaGps, GsaGlonassById, GsaNoFix},
         {0, 1, 2, 3, 4},
         "G5 46/121 40; G12 81/11 43; R65 50/90 35; R72 5/270 15; ",
         1},
        {"GN GSV by number",
         {WithChecksum("GNGSV,1,1,03,05,40,100,30,70,20,200,25,305,10,300,20")},
         {0},
         "G5 40/100 30; R70 20/200 25; E305 10/300 20; "},
        {"vendor lists do not count", {WithChecksum("PQGSV,1,1,01,05,40,100,30")}, {}, ""},
        {"QZSS and BeiDou talkers",
         {WithChecksum("GQGSV,1,1,01,02,40,100,30"), WithChecksum("BDGSV,1,1,01,11,20,200,"),
          WithChecksum("GBGSV,1,1,01,12,20,210,22")},
         {0, 1, 2},
         "C11 20/200 -1; C12 20/210 22; J2 40/100 30; "},
    };
    for (const Case &c : cases) {
        SkyState sky;
        std::vector<int> changing;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            if (FeedSky(sky, c.lines[i]))
                changing.push_back(int(i));
        // Tells a line that changed nothing from one that was undone later, which the final list
        // alone cannot.
        EXPECT_EQ(changing, c.changing) << c.label;
        EXPECT_EQ(Describe(sky), c.satellites) << c.label;
        EXPECT_EQ(sky.fixType(), c.fixType) << c.label;
        // Reset has to clear the satellites and the fix type, which come from different sentences.
        sky.reset();
        EXPECT_EQ(Describe(sky), "") << c.label << " after reset";
        EXPECT_EQ(sky.fixType(), 0) << c.label << " after reset";
    }
}

TEST(SkyState, SignalsAndDops)
{
    SkyState sky;
    // Before any GSV or GSA the signal values are -1 and the DOPs are empty; they may be
    // dereferenced only after a GSA has given them, as below.
    EXPECT_EQ(sky.bestSnr(), -1);
    EXPECT_EQ(sky.averageUsedSnr(), -1);
    EXPECT_FALSE(sky.pdop());
    for (const std::string &line : {GP1, GP2, GsaGps})
        FeedSky(sky, line);
    EXPECT_EQ(sky.usedCount(), 3);
    EXPECT_EQ(sky.bestSnr(), 44);
    EXPECT_EQ(sky.averageUsedSnr(), 37); // (38 + 44 + 30) / 3 = 37.3
    EXPECT_DOUBLE_EQ(*sky.pdop(), 1.8);
    EXPECT_DOUBLE_EQ(*sky.hdop(), 1.0);
    EXPECT_DOUBLE_EQ(*sky.vdop(), 1.5);
    // Only the PDOP moves, from 1.8 to 1.9, which must count as a change; the same line again must
    // not.
    EXPECT_TRUE(FeedSky(sky, WithChecksum("GPGSA,A,3,05,12,46,,,,,,,,,,1.9,1.0,1.5")))
        << "a DOP alone changed";
    EXPECT_FALSE(FeedSky(sky, WithChecksum("GPGSA,A,3,05,12,46,,,,,,,,,,1.9,1.0,1.5")))
        << "nothing changed";
}

std::vector<std::string> CaptureLines(const std::string &name)
{
    std::vector<std::string> lines;
    for (const std::string &line : RecordedLog(name).lines()) {
        // For an empty line, line[0] is the terminating null, so the line is left out without a
        // check of its own.
        if (line[0] == '$')
            lines.push_back(line);
    }
    return lines;
}

// The quectel capture sends GP, GL and GA cycles and one GN GSA per system:
// after each line the sky lists exactly the satellites of the latest
// complete cycle of each talker, used as the latest GSA of each system says.
TEST(SkyState, RecordedCaptureOfThreeSystems)
{
    SkyState sky;
    // reading collects the cycle under way, and latest is replaced only when that cycle is
    // complete, so a cycle cut short never reaches the comparison.
    std::map<std::string, std::vector<std::string>> reading, latest; // talker: "prn el az snr"
    std::map<int, std::vector<std::string>> usedBySystem;            // GSA system id: numbers
    int lines = 0;
    for (const std::string &line : CaptureLines("quectel-eg25-g.log")) {
        // Starts with one empty field so that back() is valid; every comma opens another, which
        // keeps empty fields and their positions.
        std::vector<std::string> f(1);
        for (char c : line.substr(0, line.find('*')))
            if (c == ',')
                f.emplace_back();
            else
                f.back().push_back(c);
        // "$GPGSV" gives talker "GP" and type "GSV".
        const std::string talker = f[0].substr(1, 2), type = f[0].substr(3);
        if (type == "GSV" && talker != "PQ") {
            if (f[2] == "1")
                reading[talker].clear();
            // Satellites are groups of four fields from field 4 on. The condition leaves out a
            // single signal id at the end: with one satellite and an id there are 9 fields, and
            // the next group at 8 would need field 11.
            for (std::size_t i = 4; i + 3 < f.size(); i += 4)
                if (!f[i].empty()) // a satellite without a number is left out
                    reading[talker].push_back(f[i] + ' ' + f[i + 1] + ' ' + f[i + 2] + ' '
                                              + f[i + 3]);
            // Sentence number equal to the number of sentences: the cycle is complete.
            if (f[1] == f[2])
                latest[talker] = reading[talker];
        } else if (type == "GSA") {
            // GNGSA,A,1 with neither system id nor satellites: none used.
            const int id = f.size() == 19 && !f[18].empty() ? std::stoi(f[18])
                : talker == "GP"                            ? 1
                                                            : 0;
            // Id 0 stands for a GSA that names no system and sets all three. Fields 3 to 14 are
            // the twelve satellite numbers; empty ones are copied too and match no satellite.
            for (int system = 1; system <= 3; ++system)
                if (id == system || id == 0)
                    usedBySystem[system].assign(f.begin() + 3, f.begin() + 15);
        } else {
            continue;
        }
        FeedSky(sky, line);
        ++lines;

        std::map<std::string, std::vector<std::string>> shown;
        int used = 0;
        for (const SkySatellite &s : sky.satellites()) {
            // Whatever is neither GPS nor GLONASS is taken for Galileo, which holds for this
            // capture of three systems.
            const std::string talker = s.system == S::Gps ? "GP"
                : s.system == S::Glonass                  ? "GL"
                                                          : "GA";
            // Writes a number back as the sentence had it: two digits at least, and nothing for a
            // missing value, held as -1. Azimuth needs three digits, 50 as "050", and is padded
            // separately.
            auto text = [](int v) {
                return v < 0 ? std::string() : (v < 10 ? "0" : "") + std::to_string(v);
            };
            shown[talker].push_back(text(s.prn) + ' ' + text(s.elevation) + ' '
                                    + (s.azimuth < 0         ? ""
                                           : s.azimuth < 10  ? "00"
                                           : s.azimuth < 100 ? "0"
                                                             : "")
                                    + (s.azimuth < 0 ? "" : std::to_string(s.azimuth)) + ' '
                                    + text(s.snr));
            const int id = s.system == S::Gps ? 1 : s.system == S::Glonass ? 2 : 3;
            const std::vector<std::string> &u = usedBySystem[id];
            // Compares in both directions: a satellite named in the GSA must be marked used, and
            // one not named must not be.
            EXPECT_EQ(s.used, std::find(u.begin(), u.end(), text(s.prn)) != u.end()) << line;
            used += s.used;
        }
        // Goes through the talkers with a complete cycle. If the sky shows none for one of them,
        // shown[t] is an empty list and differs from any that has entries.
        for (auto &[t, list] : latest) {
            // Both sides are sorted as copies, since the sky's order need not be that of the
            // sentences.
            std::vector<std::string> sorted = list;
            std::sort(sorted.begin(), sorted.end());
            std::vector<std::string> got = shown[t];
            std::sort(got.begin(), got.end());
            ASSERT_EQ(got, sorted) << t << " after " << line;
        }
    }
    // Makes sure that the loop really compared lines and did not skip most of the capture.
    EXPECT_GT(lines, 400);
    EXPECT_GT(sky.usedCount(), 0);
    EXPECT_EQ(sky.fixType(), 3);
}

// The feed decodes each GSV and GSA line once, into the sky of the cycle
// it reads, whatever the chunks.
TEST(SkyState, FilledByThePositionFeed)
{
    PositionFeed feed;
    // GP1 is complete but only the first of two, and GP2 stops after 10 bytes, so the view is not
    // known yet. The next chunk ends that line and with it the cycle.
    feed.feed(GP1 + "\r\n" + GP2.substr(0, 10));
    EXPECT_FALSE(feed.current().sky.viewKnown());
    feed.feed(GP2.substr(10) + "\r\n" + GsaGps + "\r\n");
    EXPECT_TRUE(feed.current().sky.viewKnown());
    EXPECT_EQ(feed.current().sky.satellites().size(), 5u);
    EXPECT_EQ(feed.current().sky.usedCount(), 3);
    // The sky belongs to the feed's open cycle, so resetting the feed empties it too.
    feed.reset();
    EXPECT_TRUE(feed.current().sky.satellites().empty());
    EXPECT_FALSE(feed.current().sky.viewKnown());
}

} // namespace
