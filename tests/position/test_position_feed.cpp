/*
 * Cuts NMEA text into chunks and checks that PositionFeed reports a fix at the chunk that
 * completes its line, however the cuts fall. Small hand-made cases cover line ends, noise,
 * overlong lines and reset. Recorded captures are then cut at random and must give the same first
 * fix as ParseNMEA does on whole lines.
 */
#include "position/PositionFeed.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// Has no line end, so each test decides when the line is complete.
const std::string Fix = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";
// A well-formed GGA with fix quality 0, which must not count as a fix.
const std::string NoFix = "$GPGGA,123518,,,,,0,00,,,M,,M,,*66";
const std::string Gsa = "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39";

// Feeds the chunks in order; the index of the chunk that gave a fix, or -1.
int firstFixChunk(PositionFeed &feed, const std::vector<std::string> &chunks, TGPSInfo &fix)
{
    // Stops at the first fix, so the chunks after it are never fed.
    for (std::size_t i = 0; i < chunks.size(); ++i)
        if (feed.feed(chunks[i], fix))
            return int(i);
    return -1;
}

} // namespace

TEST(PositionFeed, FindsTheFixWhereverTheChunksAreCut)
{
    const std::string big(1 << 20, 'x');
    struct Case { const char *label; std::vector<std::string> chunks; int fixChunk; };
    // A line counts once its line end arrives: the sentence alone gives -1, and with CR LF in a
    // second chunk it gives index 1. An overlong line is discarded whole, even when it ends in a
    // good sentence, and the line after it is read normally.
    const Case cases[] = {
        {"one sentence with its line end", {Fix + "\r\n"}, 0},
        {"line end arrives alone", {Fix, "\r\n"}, 1},
        {"CR LF alone changes nothing", {"\r\n"}, -1},
        {"GGA behind a GSA in one chunk", {Gsa + "\r\n" + Fix + "\r\n"}, 0},
        {"split before the star", {"\r\n" + Fix.substr(0, 40), Fix.substr(40) + "\r\n"}, 1},
        {"split after the star", {"\r\n" + Fix.substr(0, Fix.size() - 1), Fix.substr(Fix.size() - 1) + "\r\n"}, 1},
        {"no fix yet", {NoFix + "\r\n" + NoFix + "\r\n"}, -1},
        {"no fix, then a fix", {NoFix + "\r\n", Fix + "\r\n"}, 1},
        {"LF only line ends", {Gsa + "\n" + Fix + "\n"}, 0},
        {"partial line at the start is declined", {"4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"}, -1},
        {"noise then a fix", {"\x01\xff garbage \x80\r\n", Fix + "\r\n"}, 1},
        {"a 1 MB line without a break, then a fix", {big, big, "\r\n" + Fix + "\r\n"}, 2},
        {"an overlong line ending in a GGA is dropped", {big + Fix + "\r\n"}, -1},
        {"no line end yet", {Fix}, -1},
    };
    for (const Case &c : cases) {
        // A new feed for each case, so no unfinished line carries over.
        PositionFeed feed;
        TGPSInfo fix;
        EXPECT_EQ(firstFixChunk(feed, c.chunks, fix), c.fixChunk) << c.label;
        if (c.fixChunk >= 0) {
            EXPECT_EQ(fix.LatitudeText, "4807.038 N") << c.label;
            EXPECT_EQ(fix.Altitude, "545.4 M") << c.label;
        }
    }
}

TEST(PositionFeed, StopsAtTheFirstFixOfAChunk)
{
    // The bare star is enough for ParseNMEA, so this sentence would decode too if the feed went on
    // to it.
    const std::string second = "$GPGGA,123520,5000.000,N,00100.000,W,1,08,0.9,10.0,M,46.9,M,,*";
    PositionFeed feed;
    TGPSInfo fix;
    ASSERT_TRUE(feed.feed(Fix + "\r\n" + second + "\r\n", fix));
    EXPECT_EQ(fix.LatitudeText, "4807.038 N");
}

TEST(PositionFeed, ResetForgetsTheUnfinishedLine)
{
    PositionFeed feed;
    TGPSInfo fix;
    EXPECT_FALSE(feed.feed(Fix.substr(0, 30), fix));
    feed.reset();
    // Without the reset, this rest would join the first 30 characters into a complete fix.
    EXPECT_FALSE(feed.feed(Fix.substr(30) + "\r\n", fix));
    EXPECT_TRUE(feed.feed(Fix + "\r\n", fix));
}

// Every recorded capture, cut at random places with fixed seeds, gives the
// same first fix as decoding it line by line.
TEST(PositionFeed, RecordedCapturesCutAtRandomGiveTheirFirstFix)
{
    for (const char *name : {"telit-he910.log", "quectel-eg25-g.log", "haicom-305N.log", "mt3339.log",
                             "garmin25lp.log", "gp-320fw-2019-04-07-coldboot.log", "nmea-fuzzy-cases.log"}) {
        std::ifstream in(std::string(NMEA_DIR) + "/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::string text, line, expected;
        bool haveExpected = false;
        while (std::getline(in, line)) {
            // Lines starting with # are neither decoded nor fed.
            if (!line.empty() && line[0] == '#')
                continue;
            TGPSInfo f;
            // Testing haveExpected first keeps the first fix from being replaced by later ones.
            if (!haveExpected && ParseNMEA(line, f)) {
                haveExpected = true;
                expected = f.Position + "|" + f.Altitude;
            }
            text += line + "\r\n";
        }
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
            // The standard fixes the numbers mt19937 yields for a seed, so a failing cut can be
            // repeated anywhere.
            std::mt19937 random(seed);
            PositionFeed feed;
            TGPSInfo fix;
            bool found = false;
            for (std::size_t at = 0; at < text.size() && !found;) {
                // From 1 to 200 bytes; never 0, so the loop always moves on.
                const std::size_t length = 1 + random() % 200;
                found = feed.feed(std::string_view(text).substr(at, length), fix);
                at += length;
            }
            // A capture without a fix must not give one when cut up, either.
            EXPECT_EQ(found, haveExpected) << name << " seed " << seed;
            if (found)
                EXPECT_EQ(fix.Position + "|" + fix.Altitude, expected) << name << " seed " << seed;
        }
    }
}
