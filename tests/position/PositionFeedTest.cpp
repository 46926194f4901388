/*
 * Checks that PositionFeed finds the right fix in a byte stream whatever way the bytes are cut
 * into chunks. Most tests feed chunks to a fresh feed and look at which chunk gave a fix and what
 * the fix holds. A line counts only once its line end has come, so the feed carries an unfinished
 * line from one call to the next until reset() drops it. Other tests cover the line limit, junk
 * before a sentence, and the order in which fixes and satellite data become visible.
 */
#include "position/PositionFeed.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/WithChecksum.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// None of these sentences has a line end; each test adds its own, because where and when the line
// end arrives is part of what is tested.
const std::string Fix = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";
const std::string NoFix = "$GPGGA,123518,,,,,0,00,,,M,,M,,*66";
const std::string Gsa = "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39";

// Feeds the chunks in order; the index of the chunk that gave a fix, or -1.
int firstFixChunk(PositionFeed &feed, const std::vector<std::string> &chunks, TGPSInfo &fix)
{
    for (std::size_t i = 0; i < chunks.size(); ++i)
        if (feed.feed(chunks[i], fix))
            return int(i);
    return -1;
}

} // namespace

TEST(PositionFeed, FindsTheFixWhereverTheChunksAreCut)
{
    // 1 << 20 is 1,048,576 bytes with no line break in them.
    const std::string big(1 << 20, 'x');
    struct Case { const char *label; std::vector<std::string> chunks; int fixChunk; };
    // fixChunk is the index of the chunk that brings the line end, not the one that holds the
    // sentence: {Fix, "\r\n"} gives 1, and Fix alone gives -1. The rows with the 1 MB line show
    // that an overlong line is dropped up to its line break, even across chunks, and that reading
    // starts afresh after it.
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
        PositionFeed feed;
        TGPSInfo fix;
        EXPECT_EQ(firstFixChunk(feed, c.chunks, fix), c.fixChunk) << c.label;
        // The contents of `fix` are compared just for rows that expect one; the other rows check
        // only that no chunk gave a fix.
        if (c.fixChunk >= 0) {
            EXPECT_EQ(fix.LatitudeText, "4807.038 N") << c.label;
            EXPECT_EQ(fix.Altitude, "545.4 M") << c.label;
        }
    }
}

TEST(PositionFeed, StopsAtTheFirstFixOfAChunk)
{
    const std::string second = "$GPGGA,123520,5000.000,N,00100.000,W,1,08,0.9,10.0,M,46.9,M,,*";
    PositionFeed feed;
    TGPSInfo fix;
    ASSERT_TRUE(feed.feed(Fix + "\r\n" + second + "\r\n", fix));
    EXPECT_EQ(fix.LatitudeText, "4807.038 N");
}

// A fix is handed over once the lines after it in the chunk, up to the next
// fix, reached the satellites: each fix sees the GSA of its own cycle. When
// the taker stops, nothing more of the chunk is decoded.
TEST(PositionFeed, EachFixSeesTheSatellitesOfItsOwnCycle)
{
    const std::string second = WithChecksum("GPGGA,123520,5000.000,N,00100.000,W,1,08,0.9,10.0,M,46.9,M,,");
    const std::string usesFive = WithChecksum("GPGSA,A,2,05,,,,,,,,,,,,2.5,1.3,2.1");
    const std::string usesTwelve = WithChecksum("GPGSA,A,3,12,,,,,,,,,,,,1.9,1.1,1.5");
    // The GSA sentences around the two fixes carry fix types 3, 2 and 3 in that order, so the type
    // seen at a fix tells how far the chunk had been read.
    const std::string chunk = Gsa + "\r\n" + Fix + "\r\n" + usesFive + "\r\n" + second + "\r\n" + usesTwelve + "\r\n";
    struct Case { const char *label; int taken; std::vector<std::string> seen; int fixTypeAfter; };
    // The first fix is handed over after usesFive, so it sees type 2 and not the 3 of the GSA
    // before it. The second waits for usesTwelve at the end of the chunk and sees 3. If the taker
    // stops at the first, usesTwelve is not read and the type stays 2.
    const Case cases[] = {
        {"every fix taken", 2, {"4807.038 N: fix type 2", "5000.000 N: fix type 3"}, 3},
        {"stopped at the first", 1, {"4807.038 N: fix type 2"}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        PositionFeed feed;
        std::vector<std::string> seen;
        feed.feed(chunk, [&](const TGPSInfo &fix) {
            seen.push_back(fix.LatitudeText + ": fix type " + std::to_string(feed.skyState().fixType()));
            // True asks for more fixes. With taken = 2 the first call returns 1 < 2, true, and the
            // second 2 < 2, false; with taken = 1 the first call already stops the feed.
            return int(seen.size()) < c.taken;
        });
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(feed.skyState().fixType(), c.fixTypeAfter);
    }
    // The overload that fills a TGPSInfo must behave like a taker that stops at the first fix,
    // including the satellites read before it: type 2.
    PositionFeed feed;
    TGPSInfo fix;
    ASSERT_TRUE(feed.feed(chunk, fix));
    EXPECT_EQ(fix.LatitudeText, "4807.038 N");
    EXPECT_EQ(feed.skyState().fixType(), 2);
}

TEST(PositionFeed, ResetForgetsTheUnfinishedLine)
{
    PositionFeed feed;
    TGPSInfo fix;
    EXPECT_FALSE(feed.feed(Fix.substr(0, 30), fix));
    feed.reset();
    // Without the reset, this would complete the 30 bytes held from before and give a fix. On its
    // own the rest has no "$" and is declined.
    EXPECT_FALSE(feed.feed(Fix.substr(30) + "\r\n", fix));
    EXPECT_TRUE(feed.feed(Fix + "\r\n", fix));
}

// Every recorded capture, cut at random places with fixed seeds, gives the
// same first fix as decoding it line by line.
TEST(PositionFeed, RecordedCapturesCutAtRandomGiveTheirFirstFix)
{
    for (const char *name : {"telit-he910.log", "quectel-eg25-g.log", "haicom-305N.log", "mt3339.log",
                             "garmin25lp.log", "gp-320fw-2019-04-07-coldboot.log", "nmea-fuzzy-cases.log"}) {
        const RecordedLog log(name);
        // An empty capture would let the loops below pass without testing anything.
        ASSERT_FALSE(log.lines().empty()) << name;
        const std::string text = log.bytes();
        std::string expected;
        bool haveExpected = false;
        for (const std::string &line : log.lines()) {
            TGPSInfo f;
            // Only the first line that parses sets the expectation, as the feed stops at its first
            // fix. A capture without a fix is checked too: then no seed may find one.
            if (!haveExpected && ParseNMEA(line, f)) {
                haveExpected = true;
                expected = f.Position + "|" + f.Altitude;
            }
        }
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
            std::mt19937 random(seed);
            PositionFeed feed;
            TGPSInfo fix;
            bool found = false;
            for (std::size_t at = 0; at < text.size() && !found;) {
                // The length is 1 to 200, so each step moves forward. The output of std::mt19937
                // is fixed by the standard and no distribution is used, so a seed gives the same
                // cuts with every standard library.
                const std::size_t length = 1 + random() % 200;
                // substr() shortens the last piece to what is left. The loop condition keeps `at`
                // below the size, beyond which substr() would throw.
                found = feed.feed(std::string_view(text).substr(at, length), fix);
                at += length;
            }
            EXPECT_EQ(found, haveExpected) << name << " seed " << seed;
            if (found)
                EXPECT_EQ(fix.Position + "|" + fix.Altitude, expected) << name << " seed " << seed;
        }
    }
}

namespace {

// The chunks a line may come in: whole, cut in two, and byte by byte.
std::vector<std::vector<std::string>> Cuttings(const std::string &text)
{
    std::vector<std::string> bytes;
    for (char c : text)
        bytes.emplace_back(1, c);
    // The order must match CuttingNames, since the tests use one index for both. A text of 67
    // bytes is cut into 33 and 34.
    return {{text}, {text.substr(0, text.size() / 2), text.substr(text.size() / 2)}, bytes};
}

const char *const CuttingNames[] = {"in one chunk", "in two chunks", "byte by byte"};

} // namespace

// No line longer than MaxLine is decoded, however it arrives; up to
// MaxLine it is.
TEST(PositionFeed, TheLineLimitHoldsHoweverTheLineIsCut)
{
    // The limit counts the line without its line end: the rows are padded to the limit first, and
    // "\r\n" is added when the line is cut.
    const std::size_t limit = PositionFeed::MaxLine;
    struct Case { const char *label; std::string line; bool decoded; };
    // Fix is 65 bytes long, so limit - 65 bytes of padding make a line of exactly MaxLine. The
    // extra bytes stand once behind and once before the sentence, because an overlong line must be
    // refused even when the sentence itself was complete long before the limit.
    const Case cases[] = {
        {"fix then padding, at the limit", Fix + std::string(limit - Fix.size(), ' '), true},
        {"fix then padding, one byte over", Fix + std::string(limit + 1 - Fix.size(), ' '), false},
        {"noise then fix, at the limit", std::string(limit - Fix.size(), 'x') + Fix, true},
        {"noise then fix, one byte over", std::string(limit + 1 - Fix.size(), 'x') + Fix, false},
        {"noise then fix, far over", std::string(5 * limit, 'x') + Fix, false},
    };
    for (const Case &c : cases) {
        const std::vector<std::vector<std::string>> cuttings = Cuttings(c.line + "\r\n");
        for (std::size_t k = 0; k < cuttings.size(); ++k) {
            PositionFeed feed;
            TGPSInfo fix;
            // The index of the chunk depends on the cutting, so only whether there was a fix is
            // compared.
            EXPECT_EQ(firstFixChunk(feed, cuttings[k], fix) >= 0, c.decoded) << c.label << ", " << CuttingNames[k];
            // Whatever happened, the next line is read on its own.
            if (!c.decoded)
                EXPECT_TRUE(feed.feed(Fix + "\r\n", fix)) << c.label << ", " << CuttingNames[k];
        }
    }
}

// A line is read from its last "$": junk that runs into a sentence without
// a line break does not hide it, and the checksum turns away a false one.
TEST(PositionFeed, ReadsASentenceBehindLineNoise)
{
    // Replaces the two checksum digits: "*47" becomes "*00", and the rest of the sentence stays
    // valid.
    const std::string badChecksum = Fix.substr(0, Fix.size() - 2) + "00";
    struct Case { const char *label; std::string line; bool decoded; };
    // The binary junk has a zero byte in it, so its length of 15 is given; built from the literal
    // alone, the string would end at that byte. The row with a real GGA followed by junk with a
    // "$" expects no fix: reading starts at the last "$", which here lies behind the sentence.
    const Case cases[] = {
        {"binary junk", std::string("\xfej\x12\x83/\x8b\xad[\x04\xb6\x13\x00\xfesv", 15) + Fix, true},
        {"junk with a stray $", "\x01\x80$\x7f junk $$" + Fix, true},
        {"$GP junk", "$GP" + Fix, true},
        {"the start of a GGA, cut off", "$GPGGA,1235" + Fix, true},
        {"a dollar alone", "$" + Fix, true},
        {"a false GGA in junk, checksum wrong", "\x93\x11" + badChecksum, false},
        {"a real GGA, then junk with a $", Fix + "\x02$\x99", false},
        {"junk only", "\x01\x80$\x7f junk", false},
        {"no fix behind junk", "\xff\xfe" + NoFix, false},
    };
    for (const Case &c : cases) {
        const std::vector<std::vector<std::string>> cuttings = Cuttings(c.line + "\r\n");
        for (std::size_t k = 0; k < cuttings.size(); ++k) {
            PositionFeed feed;
            TGPSInfo fix;
            EXPECT_EQ(firstFixChunk(feed, cuttings[k], fix) >= 0, c.decoded) << c.label << ", " << CuttingNames[k];
            if (c.decoded)
                EXPECT_EQ(fix.Position, "N4807.038,E01131.000") << c.label;
        }
    }
}
