// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/PositionFeed.h"
#include "tests/support/FeedFix.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/WithChecksum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks how bytes that arrive in chunks of any size become fixes and epochs. Some tests go
// through firstFixChunk and FeedUntilFix, which report whether a chunk gave a fix; others register
// callbacks on the feed and record what they deliver and in which order. The feed keeps state from
// chunk to chunk, the unfinished line and the open cycle, so each table case gets a feed of its
// own. Expected values are written out, computed from sentence sizes or, for the recorded
// captures, found by decoding line by line.
const std::string Fix = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";
// A receiver still searching: the time is there, but the position fields are empty and the quality
// is 0, so this GGA gives no fix.
const std::string NoFix = "$GPGGA,123518,,,,,0,00,,,M,,M,,*66";
// Lists satellites and DOPs but no position. Put in front of Fix, it shows that the feed reads on
// past a sentence that cannot give a fix.
const std::string Gsa = "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39";

// Feeds the chunks in order; the index of the chunk that gave a fix, or -1.
int firstFixChunk(PositionFeed &feed, const std::vector<std::string> &chunks, TGPSInfo &fix)
{
    // Returns at the first hit, so later chunks are not fed and fix keeps the values of that
    // chunk. The feed belongs to the caller and can be fed again afterwards.
    for (std::size_t i = 0; i < chunks.size(); ++i)
        if (FeedUntilFix(feed, chunks[i], fix))
            return int(i);
    return -1;
}

} // namespace

// A line counts only once its line end has come, so the expected index is that of the chunk
// bringing the CR, not of the one holding the GGA. With {Fix, "\r\n"} chunk 0 gives nothing and
// chunk 1 gives the fix; with {Fix} alone the answer is -1.
TEST(PositionFeed, FindsTheFixWhereverTheChunksAreCut)
{
    // 1,048,576 bytes without a line end, far over the line limit. Such a line has to be dropped
    // up to its end: a fix stuck to its tail is lost, while one after the next line break is
    // found.
    const std::string big(1 << 20, 'x');
    struct Case
    {
        const char *label;
        std::vector<std::string> chunks;
        // Index into chunks of the one that completes the fix, or -1 when none may.
        int fixChunk;
    };
    const Case cases[] = {
        {"one sentence with its line end", {Fix + "\r\n"}, 0},
        {"line end arrives alone", {Fix, "\r\n"}, 1},
        {"CR LF alone changes nothing", {"\r\n"}, -1},
        {"GGA behind a GSA in one chunk", {Gsa + "\r\n" + Fix + "\r\n"}, 0},
        {"split before the star", {"\r\n" + Fix.substr(0, 40), Fix.substr(40) + "\r\n"}, 1},
        {"split after the star",
         {"\r\n" + Fix.substr(0, Fix.size() - 1), Fix.substr(Fix.size() - 1) + "\r\n"},
         1},
        {"no fix yet", {NoFix + "\r\n" + NoFix + "\r\n"}, -1},
        {"no fix, then a fix", {NoFix + "\r\n", Fix + "\r\n"}, 1},
        {"LF only line ends", {Gsa + "\n" + Fix + "\n"}, 0},
        {"partial line at the start is declined",
         {"4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"},
         -1},
        {"noise then a fix", {"\x01\xff garbage \x80\r\n", Fix + "\r\n"}, 1},
        {"a 1 MB line without a break, then a fix", {big, big, "\r\n" + Fix + "\r\n"}, 2},
        {"an overlong line ending in a GGA is dropped", {big + Fix + "\r\n"}, -1},
        {"no line end yet", {Fix}, -1},
    };
    for (const Case &c : cases) {
        // A new feed for each case, since an unfinished line left by one case, as in "no line end
        // yet", would run into the first chunk of the next.
        PositionFeed feed;
        TGPSInfo fix;
        EXPECT_EQ(firstFixChunk(feed, c.chunks, fix), c.fixChunk) << c.label;
        // Only a case that finds a fix has texts to compare. These cases all carry the same GGA,
        // so one pair of values serves them: number, a space, then hemisphere or unit.
        if (c.fixChunk >= 0) {
            EXPECT_EQ(fix.LatitudeText, "4807.038 N") << c.label;
            EXPECT_EQ(fix.Altitude, "545.4 M") << c.label;
        }
    }
}

// Both sentences come in one chunk, so the return value alone cannot tell which one filled fix.
// The latitudes differ, 4807.038 against 5000.000, and the text shows that the first was kept.
TEST(PositionFeed, StopsAtTheFirstFixOfAChunk)
{
    const std::string second = "$GPGGA,123520,5000.000,N,00100.000,W,1,08,0.9,10.0,M,46.9,M,,*";
    PositionFeed feed;
    TGPSInfo fix;
    ASSERT_TRUE(FeedUntilFix(feed, Fix + "\r\n" + second + "\r\n", fix));
    EXPECT_EQ(fix.LatitudeText, "4807.038 N");
}

namespace {

// An epoch in a few words: its time, fix, fix type, satellites in view,
// date, speed and how many sentences it holds.
std::string Summary(const Epoch &e)
{
    // Pads to two digits, so that 9 becomes "09" and times and dates have a fixed width: 12:35:19
    // gives "123519".
    auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    std::string s =
        e.time ? two(e.time->hour) + two(e.time->minute) + two(e.time->second) : std::string("-");
    // The talker is copied with an explicit length of 2, so no terminating null is needed behind
    // it. It tells a GN fix from a GP fix at the same position.
    s += " fix="
        + (e.fix ? e.fix->LatitudeText + "/" + std::string(e.fixTalker.data(), 2)
                 : std::string("-"));
    s += " type=" + std::to_string(e.sky.fixType());
    // "-" means that no view is known yet, which differs from a known view of 0 satellites.
    s += " view="
        + (e.sky.viewKnown() ? std::to_string(e.sky.satellites().size()) : std::string("-"));
    s += " date="
        + (e.date ? std::to_string(e.date->year) + "-" + two(e.date->month) + "-" + two(e.date->day)
                  : "-");
    // Hundredths as a whole number, which keeps floating point digits out of the expected strings.
    // The RMC's 22.4 knots are 11.5236 m/s and give 1152. Nothing is added when the epoch has no
    // speed.
    if (e.speed)
        s += " speed=" + std::to_string(int(std::lround(*e.speed * 100)));
    int sentences = 0;
    // Counts line ends, as each sentence in the epoch's text is followed by CR LF. Stepping on by
    // 2 passes the pair just found; without it the search would find the same one for ever.
    for (std::size_t at = 0; (at = e.sentences.find("\r\n", at)) != std::string::npos; at += 2)
        ++sentences;
    return s + " sentences=" + std::to_string(sentences);
}

// Feeds the steps in order, each a chunk or, for an empty one, a silence
// that ends the cycle; the epochs in a few words, and after which step each
// came.
std::vector<std::string> Epochs(const std::vector<std::string> &steps)
{
    PositionFeed feed;
    std::vector<std::string> epochs;
    // Declared before the callback, which captures it by reference and reads it while feed() or
    // endCycle() runs. The number in front of an epoch is therefore the step that ended it, not
    // the step that began it.
    std::size_t step = 0;
    feed.onEpoch([&](const Epoch &e) {
        epochs.push_back(std::to_string(step) + ": " + Summary(e));
        return true;
    });
    for (; step < steps.size(); ++step) {
        // An empty step is taken as the silence, so this helper never passes an empty chunk to
        // feed().
        if (steps[step].empty())
            feed.endCycle();
        else
            feed.feed(steps[step]);
    }
    return epochs;
}

// One string per byte, so that in Epochs a step number is also the offset of the byte in the text.
std::vector<std::string> ByteByByte(const std::string &text)
{
    std::vector<std::string> bytes;
    for (char c : text)
        bytes.emplace_back(1, c);
    return bytes;
}

const std::string Gga1 = Fix + "\r\n"; // 12:35:19
// Each GGA is one second and 0.002 minutes of latitude after the one before (.038, .040, .042), so
// a summary shows which of them its fix came from.
const std::string Gga2 =
    WithChecksum("GPGGA,123520,4807.040,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,") + "\r\n";
const std::string Gga3 =
    WithChecksum("GPGGA,123521,4807.042,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,") + "\r\n";
// The two GSA differ in fix type, 2 and 3, and the two GSV below in the satellites they list, 2
// and 3. A sentence counted into the wrong cycle thus changes type= or view=.
const std::string Gsa2d = WithChecksum("GPGSA,A,2,05,,,,,,,,,,,,2.5,1.3,2.1") + "\r\n";
const std::string Gsa3d = WithChecksum("GPGSA,A,3,05,12,,,,,,,,,,,1.9,1.1,1.5") + "\r\n";
const std::string GsvTwo = WithChecksum("GPGSV,1,1,02,05,40,290,41,12,20,100,35") + "\r\n";
const std::string GsvThree =
    WithChecksum("GPGSV,1,1,03,05,40,290,41,12,20,100,35,17,10,050,30") + "\r\n";
// Date field 230394 is day, month, year: 1994-03-23. Speed field 022.4 is in knots.
const std::string Rmc1 =
    WithChecksum("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W") + "\r\n";
const std::string Rmc2 =
    WithChecksum("GPRMC,123520,A,4807.040,N,01131.000,E,022.4,084.4,230394,003.1,W") + "\r\n";
// Same time and position as Gga1; only the talker differs, so both belong to one cycle.
const std::string GnGga =
    WithChecksum("GNGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,") + "\r\n";

} // namespace

// Where a receiver cycle ends: at a new time of fix, after the sentence
// that closed the cycles before, at a silence; never where a chunk ends.
TEST(PositionFeed, CycleEnds)
{
    // Gga2 brings a new time and so ends the first cycle, whose last sentence was a GSV. From then
    // on a GSV closes a cycle, and GsvThree ends the second one within the same chunk. That is why
    // both epochs of the first case carry step 0 and the silence in step 1 adds none.
    const std::string twoCycles = Gga1 + Gsa2d + GsvTwo + Gga2 + Gsa3d + GsvThree;
    struct Case
    {
        // Each expected epoch starts with the number of the step that ended it. In the midnight
        // case the GGA of step 0 was last before the silence, so the GGA of step 2 closes its own
        // cycle at once. The time 00:30 is earlier than 23:00, so the date moves from the 23rd to
        // the 24th.
        const char *label;
        std::vector<std::string> steps;
        std::vector<std::string> epochs;
    };
    const Case cases[] = {
        {"a new time ends the cycle; the silence the last",
         {twoCycles, ""},
         {"0: 123519 fix=4807.038 N/GP type=2 view=2 date=- sentences=3",
          "0: 123520 fix=4807.040 N/GP type=3 view=3 date=- sentences=3"}},
        {"GSA and GSV in later chunks, one byte a chunk",
         ByteByByte(twoCycles + Gga3),
         // each as the CR after the sentence that ends it comes
         {std::to_string(Gga1.size() + Gsa2d.size() + GsvTwo.size() + Gga2.size() - 2)
              + ": 123519 fix=4807.038 N/GP type=2 view=2 date=- sentences=3",
          // the GSV, which closed the cycle before, closes this one
          std::to_string(twoCycles.size() - 2)
              + ": 123520 fix=4807.040 N/GP type=3 view=3 date=- sentences=3"}},
        {"a cycle closed by silence, then by what closed it",
         {Gga1 + Gsa2d, "", Gga2 + Gsa3d},
         {"1: 123519 fix=4807.038 N/GP type=2 view=- date=- sentences=2",
          "2: 123520 fix=4807.040 N/GP type=3 view=- date=- sentences=2"}},
        {"nothing ends without a silence, a new time or a learnt end", {Gga1 + Gsa2d + GsvTwo}, {}},
        {"the RMC gives the date and speed; a cycle without one carries the date on",
         {Rmc1 + Gga1 + Gsa2d, "", Gga2 + Gsa3d},
         {"1: 123519 fix=4807.038 N/GP type=2 view=- date=1994-03-23 speed=1152 sentences=3",
          "2: 123520 fix=4807.040 N/GP type=3 view=- date=1994-03-23 sentences=2"}},
        {"the date moves on past midnight, never back, however long since the RMC",
         {WithChecksum("GPRMC,100000,A,4807.038,N,01131.000,E,,,230394,,") + "\r\n"
              + WithChecksum("GPGGA,100000,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
              + "\r\n",
          "",
          WithChecksum("GPGGA,230000,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,") + "\r\n",
          "",
          WithChecksum("GPGGA,003000,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,") + "\r\n",
          ""},
         {"1: 100000 fix=4807.038 N/GP type=0 view=- date=1994-03-23 sentences=2",
          "2: 230000 fix=4807.038 N/GP type=0 view=- date=1994-03-23 sentences=1",
          "4: 003000 fix=4807.038 N/GP type=0 view=- date=1994-03-24 sentences=1"}},
        {"a receiver that sends GSV before GGA, with a pause after each cycle",
         {GsvTwo + Gga1 + Rmc1, "", GsvThree + Gga2 + Rmc2},
         {"1: 123519 fix=4807.038 N/GP type=0 view=2 date=1994-03-23 speed=1152 sentences=3",
          "2: 123520 fix=4807.040 N/GP type=0 view=3 date=1994-03-23 speed=1152 sentences=3"}},
        {"a fix of another talker",
         {GnGga + Gsa3d, ""},
         {"1: 123519 fix=4807.038 N/GN type=3 view=- date=- sentences=2"}},
        {"sentences without times or pauses end in cycles of bounded size",
         {[] {
             // With "$", checksum and line end a line has 56 bytes, so the 586 sentences expected
             // make 32,816 bytes. The other 414 stay in the open cycle, as neither a silence nor
             // another size limit ends it.
             std::string many;
             for (int i = 0; i < 1000; ++i)
                 many +=
                     WithChecksum("GPTXT,01,01,02,a line of text that carries no time") + "\r\n";
             return many;
         }()},
         {"0: - fix=- type=0 view=- date=- sentences=586"}},
        {"a searching receiver: a cycle without a fix",
         {WithChecksum("GPGGA,123518,,,,,0,00,,,M,,M,,") + "\r\n" + GsvTwo, ""},
         {"1: 123518 fix=- type=0 view=2 date=- sentences=2"}},
    };
    // Whole lists are compared, so an epoch too many or one missing fails as well as a wrong one.
    for (const Case &c : cases)
        EXPECT_EQ(Epochs(c.steps), c.epochs) << c.label;
}

// The chunk's sentences are handed on first; the window's fields take the
// GPS talker's fix as its GGA is read; the epoch of its cycle comes when
// the cycle ends.
TEST(PositionFeed, GpsFixComesAtOnceTheEpochAtTheCycleEnd)
{
    // The three callbacks write into one list, which makes their order relative to each other part
    // of the check.
    PositionFeed feed;
    std::vector<std::string> events;
    feed.onGpsFix([&](const TGPSInfo &fix) {
        events.push_back("fix " + fix.LatitudeText);
        return true;
    });
    feed.onEpoch([&](const Epoch &e) {
        events.push_back("epoch " + Summary(e));
        return true;
    });
    feed.onSentences(
        [&](std::string_view s) { events.push_back("sentences " + std::to_string(s.size())); });
    // The GN fix comes first but raises no "fix" event; the GP fix behind it does. The epoch still
    // keeps the GN fix, the first of that time, and counts all three sentences.
    feed.feed(GnGga + Gga1 + Gsa2d);
    feed.endCycle();
    const std::vector<std::string> expected = {
        "sentences " + std::to_string(GnGga.size() + Gga1.size() + Gsa2d.size()),
        "fix 4807.038 N",
        "epoch 123519 fix=4807.038 N/GN type=2 view=- date=- sentences=3",
    };
    EXPECT_EQ(events, expected);
}

// Without the reset the two halves would join into a complete GGA with a matching checksum and
// give a fix. After it, the second half is a line without a "$" and is declined. The last check
// shows that the feed still works.
TEST(PositionFeed, ResetForgetsTheUnfinishedLine)
{
    PositionFeed feed;
    TGPSInfo fix;
    EXPECT_FALSE(FeedUntilFix(feed, Fix.substr(0, 30), fix));
    feed.reset();
    EXPECT_FALSE(FeedUntilFix(feed, Fix.substr(30) + "\r\n", fix));
    EXPECT_TRUE(FeedUntilFix(feed, Fix + "\r\n", fix));
}

// Every recorded capture, cut at random places with fixed seeds, gives the
// same first fix as decoding it line by line.
TEST(PositionFeed, RecordedCapturesCutAtRandomGiveTheirFirstFix)
{
    for (const char *name :
         {"telit-he910.log", "quectel-eg25-g.log", "haicom-305N.log", "mt3339.log",
          "garmin25lp.log", "gp-320fw-2019-04-07-coldboot.log", "nmea-fuzzy-cases.log"}) {
        const RecordedLog log(name);
        // An empty log would have no fix to expect and none to find, and the test would pass
        // without having checked a thing.
        ASSERT_FALSE(log.lines().empty()) << name;
        const std::string text = log.bytes();
        std::string expected;
        bool haveExpected = false;
        for (const std::string &line : log.lines()) {
            TGPSInfo f;
            // haveExpected is tested first, so after the first fix no later line can overwrite the
            // expected text.
            if (!haveExpected && ParseNMEA(line, f)) {
                haveExpected = true;
                expected = f.Position + "|" + f.Altitude;
            }
        }
        // std::mt19937 yields the same numbers for a seed on every platform, and the length is
        // taken from them with a plain remainder, so a failing seed can be repeated anywhere.
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
            std::mt19937 random(seed);
            PositionFeed feed;
            TGPSInfo fix;
            bool found = false;
            for (std::size_t at = 0; at < text.size() && !found;) {
                // Between 1 and 200 bytes. The 1 keeps a chunk from being empty, so the loop moves
                // on each time; at the end of the text substr shortens the last chunk.
                const std::size_t length = 1 + random() % 200;
                found = FeedUntilFix(feed, std::string_view(text).substr(at, length), fix);
                at += length;
            }
            // A capture without a fix is a valid case too: then the feed must find none.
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
    // For a text of 67 bytes, Fix with its CR LF, the halves have 33 and 34 bytes and the last
    // cutting has 67 chunks.
    std::vector<std::string> bytes;
    for (char c : text)
        bytes.emplace_back(1, c);
    return {{text}, {text.substr(0, text.size() / 2), text.substr(text.size() / 2)}, bytes};
}

// Labels for the cuttings, in the order Cuttings returns them; a cutting added there needs its
// name here, as both are read with the same index.
const char *const CuttingNames[] = {"in one chunk", "in two chunks", "byte by byte"};

} // namespace

// No line longer than MaxLine is decoded, however it arrives; up to
// MaxLine it is.
TEST(PositionFeed, TheLineLimitHoldsHoweverTheLineIsCut)
{
    const std::size_t limit = SentenceSplitter::LongestLine;
    struct Case
    {
        const char *label;
        std::string line;
        bool decoded;
    };
    // The limit counts the bytes before the line end. Fix has 65, so the padding is limit - 65 for
    // a line that just fits and one more for the first that does not. Padding behind the sentence
    // and junk before it count alike.
    const Case cases[] = {
        {"fix then padding, at the limit", Fix + std::string(limit - Fix.size(), ' '), true},
        {"fix then padding, one byte over", Fix + std::string(limit + 1 - Fix.size(), ' '), false},
        {"noise then fix, at the limit", std::string(limit - Fix.size(), 'x') + Fix, true},
        {"noise then fix, one byte over", std::string(limit + 1 - Fix.size(), 'x') + Fix, false},
        {"noise then fix, far over", std::string(5 * limit, 'x') + Fix, false},
    };
    for (const Case &c : cases) {
        // The line end is added before cutting, so byte by byte the CR and the LF come in chunks
        // of their own.
        const std::vector<std::vector<std::string>> cuttings = Cuttings(c.line + "\r\n");
        for (std::size_t k = 0; k < cuttings.size(); ++k) {
            PositionFeed feed;
            TGPSInfo fix;
            // Which chunk gives the fix depends on the cutting, so only whether there was one is
            // compared.
            EXPECT_EQ(firstFixChunk(feed, cuttings[k], fix) >= 0, c.decoded)
                << c.label << ", " << CuttingNames[k];
            // Whatever happened, the next line is read on its own.
            if (!c.decoded)
                EXPECT_TRUE(FeedUntilFix(feed, Fix + "\r\n", fix))
                    << c.label << ", " << CuttingNames[k];
        }
    }
}

// A line is read from its last "$": junk that runs into a sentence without
// a line break does not hide it, and the checksum turns away a false one.
TEST(PositionFeed, ReadsASentenceBehindLineNoise)
{
    // Replaces the checksum 47 by 00 and leaves the rest, so only the checksum can turn this GGA
    // away.
    const std::string badChecksum = Fix.substr(0, Fix.size() - 2) + "00";
    struct Case
    {
        const char *label;
        std::string line;
        bool decoded;
    };
    // The first junk string is built with its length, 15, because it contains a null byte; from
    // the bare literal the string would end there. In "a real GGA, then junk with a $" the last
    // "$" belongs to the junk, so the good sentence before it is not read.
    const Case cases[] = {
        {"binary junk", std::string("\xfej\x12\x83/\x8b\xad[\x04\xb6\x13\x00\xfesv", 15) + Fix,
         true},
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
            EXPECT_EQ(firstFixChunk(feed, cuttings[k], fix) >= 0, c.decoded)
                << c.label << ", " << CuttingNames[k];
            // Position puts the hemisphere before the number, unlike LatitudeText. Equal text
            // shows that no junk got into the fields.
            if (c.decoded)
                EXPECT_EQ(fix.Position, "N4807.038,E01131.000") << c.label;
        }
    }
}
