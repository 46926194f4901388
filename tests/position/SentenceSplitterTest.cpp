// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/SentenceSplitter.h"

#include "tests/support/RecordedLog.h"
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks that the splitter cuts a byte stream into sentences the same way however the bytes are
// divided. Split feeds the chunks in order and copies each sentence it is handed into a string.
// The splitter belongs to the caller and holds the unfinished line, so a second call to Split goes
// on where the first stopped. One test runs a table of small cases, one resets in the middle of a
// line, and one compares random cuts of recorded captures with a simple splitter written in the
// test.
std::vector<std::string> Split(SentenceSplitter &splitter, const std::vector<std::string> &chunks)
{
    std::vector<std::string> out;
    for (const std::string &chunk : chunks)
        splitter.feed(chunk, [&](std::string_view s) { out.emplace_back(s); });
    return out;
}

// The two kinds of sentence: one starts with "$", the other with "!".
const std::string Gga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";
const std::string Ais = "!AIVDM,1,1,,A,13aEOK?P00PD2wVMdLDRhgvL289?,0*26";

TEST(SentenceSplitter, ChunkTable)
{
    // One byte short of the limit, so "$" + most just fits and a further "y" makes it too long.
    const std::string most(SentenceSplitter::LongestLine - 1, 'x');
    struct Case
    {
        const char *label;
        std::vector<std::string> chunks;
        std::vector<std::string> sentences;
    };
    // Only framing is checked here: "$GPTXT" with its 00 is handed on although the checksum does
    // not match. The LF after a CR ends an empty line, which gives nothing, so CR LF yields one
    // sentence even when cut between the two. An overlong line is dropped up to its line end, and
    // the sentence after it is whole again.
    const Case cases[] = {
        {"CR LF", {Gga + "\r\n"}, {Gga}},
        {"LF only", {Gga + "\n" + Gga + "\n"}, {Gga, Gga}},
        {"CR only", {Gga + "\r" + Ais + "\r"}, {Gga, Ais}},
        {"a line not yet ended is held", {Gga}, {}},
        {"ended by the next chunk", {Gga.substr(0, 20), Gga.substr(20), "\r\n"}, {Gga}},
        {"CR and LF in different chunks", {Gga + "\r", "\n" + Ais + "\r", "\n"}, {Gga, Ais}},
        {"one byte at a time",
         [] {
             std::vector<std::string> bytes;
             for (char c : Gga + "\r\n")
                 bytes.emplace_back(1, c);
             return bytes;
         }(),
         {Gga}},
        {"AIS sentence", {Ais + "\r\n"}, {Ais}},
        {"noise line dropped", {"\x01\xff garbage\r\n" + Gga + "\r\n"}, {Gga}},
        {"modem text dropped", {"OK\r\n+CME ERROR: 3\r\n"}, {}},
        {"start of a sentence lost", {Gga.substr(10) + "\r\n" + Gga + "\r\n"}, {Gga}},
        {"read from the last dollar", {" " + Gga + "\r\n", "noise$GP" + Gga + "\n"}, {Gga, Gga}},
        {"a line without a dollar is not a sentence", {"GPGGA,123519*00\r\n"}, {}},
        {"bytes kept as received", {"$GPTXT,\x01\xfe,*00\r\n"}, {"$GPTXT,\x01\xfe,*00"}},
        {"two sentences run together stay one line", {Gga + Ais + "\r\n"}, {Gga + Ais}},
        {"longest line kept", {"$" + most.substr(0, 500), most.substr(500) + "\n"}, {"$" + most}},
        {"one byte longer dropped", {"$" + most + "y\n" + Gga + "\n"}, {Gga}},
        {"one byte longer, across chunks",
         {"$" + most.substr(0, 600), most.substr(600) + "y", "\n" + Gga + "\n"},
         {Gga}},
        {"garbage without line ends dropped to its end",
         {"$" + std::string(3000, 'z'), std::string(5000, 'z'), "zz\r\n" + Gga + "\r\n"},
         {Gga}},
    };
    for (const Case &c : cases) {
        SentenceSplitter splitter;
        std::vector<std::string> expected;
        for (const std::string &s : c.sentences)
            if (!s.empty())
                expected.push_back(s);
        EXPECT_EQ(Split(splitter, c.chunks), expected) << c.label;
    }
}

// The first 30 bytes are held, then forgotten. Had they been kept, the second call would return
// the whole GGA; as it is, the rest has no "$" and is dropped.
TEST(SentenceSplitter, ResetForgetsTheOpenLine)
{
    SentenceSplitter splitter;
    EXPECT_TRUE(Split(splitter, {Gga.substr(0, 30)}).empty());
    splitter.reset();
    EXPECT_TRUE(Split(splitter, {Gga.substr(30) + "\r\n"}).empty());
    EXPECT_EQ(Split(splitter, {Gga + "\r\n"}), std::vector<std::string> {Gga});
}

// The recorded captures (noise, cut lines, CR LF and LF line ends) in chunks
// of random sizes give the same sentences as the whole text cut at once.
TEST(SentenceSplitter, RandomChunksOfCaptures)
{
    for (const char *file : {"telit-he910.log", "gp-320fw-2019-04-07-coldboot.log", "mt3339.log",
                             "quectel-eg25-g.log"}) {
        const std::string text = RecordedLog(file).bytes();
        ASSERT_FALSE(text.empty()) << file;

        // The expected list comes from a second, simpler splitter that sees the whole text at
        // once. It has no length limit, so the comparison relies on captures whose sentences stay
        // within LongestLine.
        std::vector<std::string> expected;
        std::string line;
        // The added line end closes a last line that has none; after a text that ends in one it
        // only closes an empty line.
        for (char c : text + "\n") {
            if (c != '\r' && c != '\n') {
                line += c;
                continue;
            }
            // A "$" anywhere in the line wins, and the last one counts; "!" is accepted only as
            // the first byte.
            const std::size_t dollar = line.rfind('$');
            if (dollar != std::string::npos)
                expected.push_back(line.substr(dollar));
            else if (!line.empty() && line[0] == '!')
                expected.push_back(line);
            line.clear();
        }
        // Guards against a capture that yields hardly any sentences, where equal lists would prove
        // little.
        ASSERT_GT(expected.size(), 20u) << file;
        // The last line of a file ends with its line end.
        ASSERT_TRUE(text.back() == '\n') << file;

        for (unsigned seed = 1; seed <= 20; ++seed) {
            std::mt19937 random(seed);
            // From 0 to 300, so empty chunks occur too and must change nothing. With n = 0 the
            // position stays and the next draw moves it on.
            std::uniform_int_distribution<std::size_t> size(0, 300);
            std::vector<std::string> chunks;
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t n = size(random);
                chunks.push_back(text.substr(at, n));
                at += n;
            }
            SentenceSplitter splitter;
            ASSERT_EQ(Split(splitter, chunks), expected) << file << ", seed " << seed;
        }
    }
}

} // namespace
