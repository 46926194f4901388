// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/PositionFeed.h"
#include "position/SkyState.h"
#include "position/nmea/GsaSentence.h"
#include "position/nmea/GsvSentence.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/SplitText.h"
#include "position/nmea/SatelliteSystem.h"
#include "tests/support/WithChecksum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// Tests the path of satellite data from a single GSV sentence up to the sky that a position feed
// reports. ParseGSV is checked first, by table and by recorded logs, and the mapping of talker and
// satellite number to a system is checked on its own. Decoded sentences then go into SkyState,
// which publishes a talker's satellites only once sentences 1 to total have arrived in order, and
// keeps the former list until then. The last tests push a byte stream through PositionFeed and
// compare its sky with one filled line by line through FeedLine. The sentence constants in the
// middle are shared by the cycle tests, and their counts and SNRs are what the expected numbers
// are built from.
struct GsvCase
{
    const char *label;
    std::string sentence;
    bool decoded;
    const char *talker;
    // bestSnr is -1 when no satellite has a usable SNR; 0 is a real reading, as the row with SNR
    // 00 shows. Declined rows fill these with zeros that are not compared.
    int total, number, inView, bestSnr;
};

TEST(ParseGSV, SentenceTable)
{
    // The rows fix where a fault stops: a bad SNR costs only that satellite's SNR, while a bad
    // header field (total, number or in-view count) declines the sentence. A sentence number above
    // the total, or a total of 0, counts as a bad header.
    const GsvCase cases[] = {
        {"four satellites", "$GPGSV,1,1,04,15,00,000,44,17,00,000,37,24,00,000,40,28,00,000,46*71",
         true, "GP", 1, 1, 4, 46},
        {"empty SNRs among others", "$GPGSV,3,1,12,2,15,123,,5,45,347,45,6,58,198,,7,45,212,*77",
         true, "GP", 3, 1, 12, 45},
        {"no SNR at all", WithChecksum("GPGSV,3,3,12,24,58,220,,26,17,053,,29,20,063,,30,60,311,"),
         true, "GP", 3, 3, 12, -1},
        {"no satellites listed", "$GPGSV,1,1,00*79", true, "GP", 1, 1, 0, -1},
        {"empty satellite fields", "$GPGSV,1,1,00,,,,,,,,,,,,,,,,*79", true, "GP", 1, 1, 0, -1},
        {"fewer than four satellites", WithChecksum("GLGSV,2,2,05,78,12,301,33"), true, "GL", 2, 2,
         5, 33},
        {"signal field after the last satellite",
         WithChecksum("GAGSV,1,1,02,05,40,290,38,09,20,110,41,7"), true, "GA", 1, 1, 2, 41},
        {"SNR 00 is reported", WithChecksum("GBGSV,1,1,01,11,40,290,00"), true, "GB", 1, 1, 1, 0},
        {"lower-case checksum",
         "$GPGSV,1,1,04,15,00,000,44,17,00,000,37,24,00,000,40,28,00,000,47*70", true, "GP", 1, 1,
         4, 47},
        {"nothing after the star",
         "$GPGSV,1,1,04,15,00,000,44,17,00,000,37,24,00,000,40,28,00,000,46*", true, "GP", 1, 1, 4,
         46},
        {"other talker", WithChecksum("PQGSV,1,1,01,11,40,290,30"), true, "PQ", 1, 1, 1, 30},
        // An SNR NMEA does not allow (0 to 99) is that satellite's alone: unknown.
        {"SNR not a number", WithChecksum("GPGSV,1,1,02,78,12,301,3x,79,20,100,31"), true, "GP", 1,
         1, 2, 31},
        {"SNR above 99", WithChecksum("GPGSV,1,1,02,78,12,301,150,79,20,100,31"), true, "GP", 1, 1,
         2, 31},
        {"negative SNR", WithChecksum("GPGSV,1,1,02,78,12,301,-5,79,20,100,31"), true, "GP", 1, 1,
         2, 31},

        {"wrong checksum", "$GPGSV,1,1,04,15,00,000,44,17,00,000,37,24,00,000,40,28,00,000,46*70",
         false, "", 0, 0, 0, 0},
        {"no star", "$GPGSV,1,1,04,15,00,000,44,17,00,000,37,24,00,000,40,28,00,000,46", false, "",
         0, 0, 0, 0},
        {"another sentence", WithChecksum("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1"), false, "",
         0, 0, 0, 0},
        {"GSV without fields", WithChecksum("GPGSV"), false, "", 0, 0, 0, 0},
        {"number beyond total", WithChecksum("GPGSV,2,3,05,78,12,301,33"), false, "", 0, 0, 0, 0},
        {"total 0", WithChecksum("GPGSV,0,0,05"), false, "", 0, 0, 0, 0},
        {"empty in-view count", WithChecksum("GPGSV,1,1,,78,12,301,33"), false, "", 0, 0, 0, 0},
        {"negative count", WithChecksum("GPGSV,1,1,-5,78,12,301,33"), false, "", 0, 0, 0, 0},
        {"garbage", "\x01\xff$GPGSV\x80,,*", false, "", 0, 0, 0, 0},
        {"no dollar", "GPGSV,1,1,00*79", false, "", 0, 0, 0, 0},
        {"empty", "", false, "", 0, 0, 0, 0},
    };
    for (const GsvCase &c : cases) {
        GsvSentence s;
        // No row expects a total of 99, so the value survives only if a declined sentence leaves
        // the struct untouched.
        s.total = 99;
        ASSERT_EQ(ParseGSV(c.sentence, s), c.decoded) << c.label;
        if (!c.decoded) {
            EXPECT_EQ(s.total, 99) << c.label << ": left alone";
            continue;
        }
        EXPECT_EQ(std::string(s.talker.data(), 2), c.talker) << c.label;
        EXPECT_EQ(s.total, c.total) << c.label;
        EXPECT_EQ(s.number, c.number) << c.label;
        EXPECT_EQ(s.inView, c.inView) << c.label;
        // The best is taken over the usable SNRs only: with 150 and 31 it is 31, not 150.
        EXPECT_EQ(s.bestSnr, c.bestSnr) << c.label;
    }
}

// Each satellite of a sentence: number, elevation, azimuth and SNR, -1 for
// what is empty or out of range; and the NMEA 4.10 signal id.
TEST(ParseGSV, SatellitesTable)
{
    struct Case
    {
        const char *label;
        std::string sentence;
        // One entry per satellite in the order number, elevation, azimuth, SNR. A satellite with
        // an unreadable number is left out altogether, while a bad elevation or azimuth only turns
        // into -1: 05,91,360,38 is expected as 5, -1, -1, 38.
        std::vector<std::array<int, 4>> satellites;
        // The signal id is the single field left over after the groups of four. Three left over
        // are a satellite without its SNR, and two left over, as in the PQ row ending in 0,4, give
        // no signal id.
        int signalId;
    };
    const Case cases[] = {
        {"four with SNRs",
         "$GPGSV,1,1,04,15,00,000,44,17,00,000,37,24,00,000,40,28,00,000,46*71",
         {{15, 0, 0, 44}, {17, 0, 0, 37}, {24, 0, 0, 40}, {28, 0, 0, 46}},
         -1},
        {"not tracked, one-digit numbers",
         "$GPGSV,3,1,12,2,15,123,,5,45,347,45,6,58,198,,7,45,212,*77",
         {{2, 15, 123, -1}, {5, 45, 347, 45}, {6, 58, 198, -1}, {7, 45, 212, -1}},
         -1},
        {"signal id after an empty SNR",
         "$GPGSV,2,2,06,07,05,097,,13,80,264,,1*64",
         {{7, 5, 97, -1}, {13, 80, 264, -1}},
         1},
        {"Galileo signal 7",
         WithChecksum("GAGSV,1,1,02,05,40,290,38,09,20,110,41,7"),
         {{5, 40, 290, 38}, {9, 20, 110, 41}},
         7},
        {"hex signal id", WithChecksum("GPGSV,1,1,01,05,40,290,38,B"), {{5, 40, 290, 38}}, 11},
        {"no position yet",
         WithChecksum("PQGSV,2,1,08,02,20,116,,03,,,,05,34,137,,07,06,045,,0,4"),
         {{2, 20, 116, -1}, {3, -1, -1, -1}, {5, 34, 137, -1}, {7, 6, 45, -1}},
         -1},
        {"out of range place",
         WithChecksum("GPGSV,1,1,02,05,91,360,38,06,-5,10,20"),
         {{5, -1, -1, 38}, {6, -1, 10, 20}},
         -1},
        {"last satellite without its SNR field",
         WithChecksum("GPGSV,1,1,02,05,40,290,38,06,10,20"),
         {{5, 40, 290, 38}, {6, 10, 20, -1}},
         -1},
        {"three-digit numbers",
         WithChecksum("GNGSV,1,1,02,305,40,290,38,412,10,20,30"),
         {{305, 40, 290, 38}, {412, 10, 20, 30}},
         -1},
        {"empty satellite fields", "$GPGSV,1,1,00,,,,,,,,,,,,,,,,*79", {}, -1},
        {"number unreadable",
         WithChecksum("GPGSV,1,1,02,x5,40,290,38,06,10,020,31"),
         {{6, 10, 20, 31}},
         -1},
    };
    for (const Case &c : cases) {
        GsvSentence s;
        // Each row here must decode, even the ones with damaged satellites, so a decline is itself
        // a failure.
        ASSERT_TRUE(ParseGSV(c.sentence, s)) << c.label;
        std::vector<std::array<int, 4>> read;
        // satelliteCount is the number of satellites read from this sentence, not the in-view
        // count, which covers the whole cycle: the row with 12 in view lists four.
        for (int i = 0; i < s.satelliteCount; ++i) {
            const GsvSatellite &sat = s.satellites[std::size_t(i)];
            read.push_back({sat.prn, sat.elevation, sat.azimuth, sat.snr});
        }
        EXPECT_EQ(read, c.satellites) << c.label;
        EXPECT_EQ(s.signalId, c.signalId) << c.label;
    }
}

TEST(SatelliteSystem, ByTalkerAndNumber)
{
    struct Case
    {
        const char *talker;
        int prn;
        SatelliteSystem system;
    };
    using S = SatelliteSystem;
    // A GL, GA, GB, BD or GQ talker settles the system alone, so GL with 5 is GLONASS though 5
    // lies outside 65 to 96. With GN the number decides, and the rows sit on the edges of the
    // ranges: 32 is GPS, 33 SBAS, 64 SBAS, 65 GLONASS, 97 unknown. GP splits too, into GPS, SBAS
    // and QZSS. Other talkers, lower-case ones included, are unknown.
    const Case cases[] = {
        {"GP", 1, S::Gps},       {"GP", 32, S::Gps},      {"GP", 33, S::Sbas},
        {"GP", 64, S::Sbas},     {"GP", 193, S::Qzss},    {"GL", 65, S::Glonass},
        {"GL", 5, S::Glonass},   {"GA", 4, S::Galileo},   {"GB", 11, S::BeiDou},
        {"BD", 11, S::BeiDou},   {"GQ", 2, S::Qzss},      {"GN", 1, S::Gps},
        {"GN", 32, S::Gps},      {"GN", 33, S::Sbas},     {"GN", 64, S::Sbas},
        {"GN", 65, S::Glonass},  {"GN", 96, S::Glonass},  {"GN", 97, S::Unknown},
        {"GN", 193, S::Qzss},    {"GN", 201, S::BeiDou},  {"GN", 235, S::BeiDou},
        {"GN", 301, S::Galileo}, {"GN", 336, S::Galileo}, {"GN", 401, S::BeiDou},
        {"GN", 437, S::BeiDou},  {"GN", 0, S::Unknown},   {"PQ", 5, S::Unknown},
        {"GI", 5, S::Unknown},   {"gp", 5, S::Unknown},
    };
    // The talker is passed as its two characters, without the string's terminator.
    for (const Case &c : cases)
        EXPECT_EQ(SystemOfSatellite({c.talker[0], c.talker[1]}, c.prn), c.system)
            << c.talker << " " << c.prn;
    // System ids as a GSA sentence carries them, counted from 1. -1 is what ParseGSA gives when
    // there is none, so it must map to unknown and not to a system.
    EXPECT_EQ(SystemOfId(1), S::Gps);
    EXPECT_EQ(SystemOfId(2), S::Glonass);
    EXPECT_EQ(SystemOfId(3), S::Galileo);
    EXPECT_EQ(SystemOfId(4), S::BeiDou);
    EXPECT_EQ(SystemOfId(5), S::Qzss);
    EXPECT_EQ(SystemOfId(0), S::Unknown);
    EXPECT_EQ(SystemOfId(-1), S::Unknown);
}

// Three sentences of one GP cycle: 4 + 4 + 3 satellites make the 11 in view, and the strongest
// SNR, 48, is in the second. A sky that looked only at the first or last sentence would show 46 or
// 40.
const std::string GP1 =
    WithChecksum("GPGSV,3,1,11,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45");
const std::string GP2 =
    WithChecksum("GPGSV,3,2,11,15,10,100,30,17,30,200,,19,50,050,48,22,05,300,");
const std::string GP3 = WithChecksum("GPGSV,3,3,11,24,45,045,33,25,12,125,,31,80,080,40");
// A GL cycle of 4 + 2 satellites whose best SNR, 49, is in the first sentence. Together with the
// GP cycle it gives 17 satellites and a best of 49.
const std::string GL1 =
    WithChecksum("GLGSV,2,1,06,65,40,083,20,66,17,308,49,67,07,344,,68,22,228,");
const std::string GL2 = WithChecksum("GLGSV,2,2,06,75,10,100,30,76,30,200,");
// A whole cycle in one sentence, with three satellites and no SNR. It completes at once, which
// makes it the quick way to replace an older GP list.
const std::string GPNone = WithChecksum("GPGSV,1,1,03,01,40,083,,02,17,308,,12,07,344,");
const std::string GA1 = WithChecksum("GAGSV,1,1,02,05,40,290,38,09,20,110,41,7");
const std::string GN1 = WithChecksum("GNGSV,1,1,01,05,40,290,52");
const std::string GB1 = WithChecksum("GBGSV,1,1,03,05,40,290,,06,10,100,12,07,11,101,");
// Announces 9 in view but lists one satellite. The expected 4 for this and GPNone is 1 + 3, so the
// sky must count the satellites listed and not the announced number.
const std::string BD1 = WithChecksum("BDGSV,1,1,09,05,40,290,60");
// A sentence that neither parser takes; between two GSV sentences it must not disturb the cycle.
const std::string Gga = "$GPGGA,123518,,,,,0,00,,,M,,M,,*66";

// The sky as the feed fills it: each line read from its last "$", each GSV
// and GSA decoded and given to the sky. True when the sky changed.
bool FeedLine(SkyState &sky, const std::string &line)
{
    // The last dollar is used because a line may hold noise or the start of a cut sentence before
    // the whole one.
    const std::size_t dollar = line.rfind('$');
    // Without this return, substr() would throw on a line that has no dollar.
    if (dollar == std::string::npos)
        return false;
    GsvSentence gsv;
    GsaSentence gsa;
    // The && keeps a declined sentence away from the sky. If a GSV decodes but completes nothing,
    // the GSA half is tried as well and declines it, so the result stays false.
    return (ParseGSV(line.substr(dollar), gsv) && sky.feed(gsv))
        || (ParseGSA(line.substr(dollar), gsa) && sky.feed(gsa));
}

TEST(SkyState, GsvCycleTable)
{
    struct Case
    {
        const char *label;
        std::vector<std::string> lines;
        std::vector<int> completing; // indexes of the lines for which feed() says true
        // Whether the sky has a complete cycle at the end. It can be known with a best SNR of -1,
        // when no satellite listed has an SNR.
        bool known;
        int inView, bestSnr;
    };
    // Indexes in the third column count from 0 and include lines that are no GSV. Cycles run
    // separately for each talker, so GP1, GL1, GP2, GL2, GP3 completes GL at 3 and GP at 4. A
    // repeated or skipped sentence drops the cycle until the next sentence 1. A line that does not
    // decode never reaches the sky, so it does harm only if it stood in for a needed sentence.
    const Case cases[] = {
        {"nothing yet", {}, {}, false, 0, -1},
        {"complete cycle", {GP1, GP2, GP3}, {2}, true, 11, 48},
        {"cycle in progress", {GP1, GP2}, {}, false, 0, -1},
        {"sentence missing", {GP1, GP3}, {}, false, 0, -1},
        {"new sentence 1 before the end", {GP1, GP2, GP1, GP2, GP3}, {4}, true, 11, 48},
        {"starts in the middle of a cycle", {GP2, GP3, GP1, GP2, GP3}, {4}, true, 11, 48},
        {"sentence repeated", {GP1, GP2, GP2, GP3}, {}, false, 0, -1},
        {"other lines between sentences", {GP1, Gga, "junk", GP2, "", GP3}, {5}, true, 11, 48},
        {"wrong checksum drops the cycle",
         {GP1, GP2.substr(0, GP2.size() - 1) + (GP2.back() == '0' ? "1" : "0"), GP3},
         {},
         false,
         0,
         -1},
        {"garbage sentence drops nothing else",
         {GP1, "$GPGSV,3,2,1x*", GP2, GP3},
         {3},
         true,
         11,
         48},
        {"noise before the dollar",
         {"\xff\x01junk" + GP1, "x$" + GP2, "$GP" + GP3},
         {2},
         true,
         11,
         48},
        {"all SNRs empty", {GPNone}, {0}, true, 3, -1},
        {"two talkers add up", {GP1, GL1, GP2, GL2, GP3}, {3, 4}, true, 17, 49},
        {"one talker known, the other cut", {GL1, GL2, GP1, GP2}, {1}, true, 6, 49},
        {"GP, GL, GA, GB and GN all count",
         {GP1, GP2, GP3, GL1, GL2, GA1, GB1, GN1},
         {2, 4, 5, 6, 7},
         true,
         23,
         52},
        {"BD is BeiDou; a vendor's own list does not count",
         {BD1, WithChecksum("PQGSV,1,1,15,05,40,290,60"), GPNone},
         {0, 2},
         true,
         4,
         60},
        {"the latest cycle replaces the one before", {GP1, GP2, GP3, GPNone}, {2, 3}, true, 3, -1},
        {"a cut cycle keeps the one before", {GPNone, GP1, GP2}, {0}, true, 3, -1},
    };
    for (const Case &c : cases) {
        // A fresh sky for each row, as cycles would otherwise carry over from the row before.
        SkyState sky;
        std::vector<int> completing;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            if (FeedLine(sky, c.lines[i]))
                completing.push_back(int(i));
        EXPECT_EQ(completing, c.completing) << c.label;
        EXPECT_EQ(sky.viewKnown(), c.known) << c.label;
        // Counts the satellites held for all talkers together: 11 + 6 + 2 + 3 + 1 = 23 in the row
        // with five of them.
        EXPECT_EQ(int(sky.satellites().size()), c.inView) << c.label;
        EXPECT_EQ(sky.bestSnr(), c.bestSnr) << c.label;
        // Reset has to bring back the state of the "nothing yet" row, whatever the row left
        // behind, including a half-gathered cycle.
        sky.reset();
        EXPECT_FALSE(sky.viewKnown()) << c.label << " after reset";
        EXPECT_EQ(sky.satellites().size(), 0u) << c.label << " after reset";
        EXPECT_EQ(sky.bestSnr(), -1) << c.label << " after reset";
    }
}

// Every complete cycle of a recorded capture shows the in-view count the
// receiver wrote into it and the strongest SNR among its sentences.
TEST(SkyState, RecordedCapturesShowTheirOwnCounts)
{
    struct Capture
    {
        const char *name;
        int cycles;
    };
    for (const Capture capture :
         {Capture {"haicom-305N.log", 26}, Capture {"telit-he910.log", 224}}) {
        SkyState sky;
        // Both outlive a single line: bestSinceFirst gathers the SNRs of the sentences since the
        // last sentence 1, and cycles counts the comparisons made.
        int cycles = 0, bestSinceFirst = -1;
        for (const std::string &line : RecordedLog(capture.name).lines()) {
            const std::vector<std::string> f = splitText(line.substr(0, line.find('*')), ",");
            const bool gsv = f[0] == "$GPGSV";
            // Starts over with each cycle, as the sky's best belongs to the latest complete cycle
            // and not to the whole log.
            if (gsv && f[2] == "1")
                bestSinceFirst = -1;
            if (gsv)
                for (std::size_t i = 7; i < f.size(); i += 4)
                    if (!f[i].empty())
                        bestSinceFirst = std::max(bestSinceFirst, std::stoi(f[i]));
            GsvSentence read;
            if (!ParseGSV(line, read))
                continue;
            sky.feed(read);
            // In the middle of a cycle the sky still shows the one before, so the comparison waits
            // for the last sentence.
            if (read.number != read.total || !sky.viewKnown()) // the capture begins inside a cycle
                continue;
            ++cycles;
            EXPECT_EQ(int(sky.satellites().size()), std::stoi(f[3]))
                << capture.name << ": " << line;
            EXPECT_EQ(sky.bestSnr(), bestSinceFirst) << capture.name << ": " << line;
        }
        // Without the exact count, a sky that never became known would pass with no comparison
        // made.
        EXPECT_EQ(cycles, capture.cycles) << capture.name;
    }
}

// Every GSV sentence of the recorded captures that decodes lists the
// satellites its fields hold, read here the plain way.
TEST(ParseGSV, SatellitesOfRecordedCaptures)
{
    int sentences = 0;
    for (const char *name : {"telit-he910.log", "quectel-eg25-g.log", "haicom-305N.log",
                             "mt3339.log", "garmin25lp.log", "gp-320fw-2019-04-07-coldboot.log"}) {
        for (const std::string &line : RecordedLog(name).lines()) {
            GsvSentence s;
            const std::size_t dollar = line.rfind('$');
            if (dollar == std::string::npos || !ParseGSV(line.substr(dollar), s))
                continue;
            ++sentences;
            const std::string sentence = line.substr(dollar);
            const std::vector<std::string> f =
                splitText(sentence.substr(0, sentence.find('*')), ",");
            std::vector<std::array<int, 4>> expected;
            // Only whole groups of four are taken, which leaves a trailing signal id out of the
            // satellites.
            for (std::size_t i = 4; i + 3 < f.size(); i += 4) {
                // An empty number means an unused slot; the parser lists no satellite for it
                // either.
                if (f[i].empty())
                    continue;
                auto number = [](const std::string &t) { return t.empty() ? -1 : std::stoi(t); };
                expected.push_back(
                    {number(f[i]), number(f[i + 1]), number(f[i + 2]), number(f[i + 3])});
            }
            std::vector<std::array<int, 4>> read;
            for (int i = 0; i < s.satelliteCount; ++i) {
                const GsvSatellite &sat = s.satellites[std::size_t(i)];
                read.push_back({sat.prn, sat.elevation, sat.azimuth, sat.snr});
            }
            EXPECT_EQ(read, expected) << name << ": " << line;
            // After the four header fields, a remainder of 1 means a signal id. The sentence
            // $GPGSV,2,2,06,07,05,097,,13,80,264,,1 has 13 fields, and (13 - 4) % 4 is 1.
            EXPECT_EQ(s.signalId, (f.size() - 4) % 4 == 1 ? std::stoi(f.back()) : -1)
                << name << ": " << line;
        }
    }
    // A lower bound over all logs together, so that logs that yield no sentences cannot pass as
    // success.
    EXPECT_GT(sentences, 1000);
}

// The quectel capture holds GP, GL and GA cycles (and a vendor "PQ" one
// that does not count): the sky holds the latest of each, every satellite
// that has a number.
TEST(SkyState, SeveralTalkersOfARecordedCapture)
{
    SkyState sky;
    int cycles = 0;
    // numbered adds up the cycle now arriving, lastCycle keeps the total of the last complete one.
    // A talker that has not finished a cycle yet counts as 0.
    int numbered[3] = {}, lastCycle[3] = {}; // GP, GL, GA
    for (const std::string &line : RecordedLog("quectel-eg25-g.log").lines()) {
        GsvSentence read;
        // Leaves out talkers with no known system, whose satellites the sky does not count.
        if (!ParseGSV(line, read) || SystemOfTalker(read.talker) == SatelliteSystem::Unknown)
            continue;
        sky.feed(read);
        // The second letter is enough to tell the three apart; whatever is neither P nor L goes to
        // the GA slot.
        const int talker = read.talker[1] == 'P' ? 0 : read.talker[1] == 'L' ? 1 : 2;
        if (read.number == 1)
            numbered[talker] = 0;
        // Sums the satellites actually listed, which is what the sky holds, instead of trusting
        // the in-view field.
        numbered[talker] += read.satelliteCount;
        if (read.number != read.total)
            continue;
        ++cycles;
        lastCycle[talker] = numbered[talker];
        // One talker finishing must replace only its own list, so the total is always the sum of
        // the three latest cycles.
        EXPECT_EQ(int(sky.satellites().size()), lastCycle[0] + lastCycle[1] + lastCycle[2]) << line;
    }
    EXPECT_EQ(cycles, 60 + 60 + 39);
}

// The feed hands every whole sentence to the sky of its cycle, however the
// port cuts the stream, and forgets it all on reset.
TEST(PositionFeedSky, SeesTheCyclesOfAStreamCutAnywhere)
{
    const std::vector<std::string> lines = RecordedLog("quectel-eg25-g.log").lines();
    std::string text;
    SkyState expected;
    for (const std::string &line : lines) {
        // The lines are joined into one stream again, so the feed has to find the sentence ends
        // itself.
        text += line + "\r\n";
        FeedLine(expected, line);
    }
    // If the reference sky were empty, an idle feed would match it and the comparison below would
    // prove nothing.
    ASSERT_TRUE(expected.viewKnown());
    // Fixed seeds give the same cuts on each run, so a failure can be repeated from the seed
    // printed with it.
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        PositionFeed feed;
        int epochs = 0;
        feed.onEpoch([&](const Epoch &) { return ++epochs > 0; });
        // Pieces are 1 to 300 bytes long and so may split a sentence or hold several. The last one
        // is clamped to the text, while at may step past the end, which ends the loop.
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t length = 1 + random() % 300;
            feed.feed(std::string_view(text).substr(at, std::min(length, text.size() - at)));
            at += length;
        }
        EXPECT_GT(epochs, 10) << seed;
        EXPECT_TRUE(feed.current().sky.viewKnown()) << seed;
        // Compares the whole list and its order, not just the count.
        EXPECT_EQ(feed.current().sky.satellites(), expected.satellites()) << seed;
        feed.feed(GP1 + "\r\n"); // a cycle begun, then the port reopens
        feed.reset();
        EXPECT_FALSE(feed.current().sky.viewKnown());
        EXPECT_TRUE(feed.current().sky.satellites().empty());
    }
}

TEST(PositionFeedSky, ACycleCutByAReopenIsDropped)
{
    // If reset() kept the two sentences already gathered, the third would complete the cycle with
    // satellites from before the reopen.
    PositionFeed feed;
    feed.feed(GP1 + "\r\n" + GP2 + "\r\n");
    feed.reset();
    feed.feed(GP3 + "\r\n");
    EXPECT_FALSE(feed.current().sky.viewKnown());
    // A complete cycle afterwards must be taken as usual: the feed is usable again, and exactly
    // the three new satellites are there.
    feed.feed(GPNone + "\r\n");
    EXPECT_EQ(feed.current().sky.satellites().size(), 3u);
}

} // namespace
