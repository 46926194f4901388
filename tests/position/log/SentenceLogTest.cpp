// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences kept for "Save NMEA sentences…": found in the data log
// where they lie, whole or cut in two by a chunk's end, and written out
// byte for byte.
#include "position/PositionFeed.h"
#include "position/log/SentenceLog.h"
#include "position/nmea/Trim.h"
#include "tests/support/WithChecksum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The chunks go to the data log as the window's pane keeps them (trimmed),
// and their sentences to the sentence log, as a session hands them on.
struct Window
{
    LogStore data;
    SentenceLog sentences {data};
    PositionFeed feed;

    Window()
    {
        feed.onSentences([this](std::string_view s) { sentences.add(s); });
    }
    void receive(const std::string &chunk)
    {
        data.append(TrimControl(chunk));
        feed.feed(chunk);
    }
    std::string saved() const
    {
        std::string file;
        sentences.forEachPiece(
            [&file](std::string_view piece) { file.append(piece.data(), piece.size()); });
        return file;
    }
};

const std::string A = WithChecksum("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
const std::string B = WithChecksum("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
const std::string C =
    WithChecksum("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");

} // namespace

TEST(SentenceLog, SavesEachSentenceOnceWithoutASecondCopy)
{
    const std::string stream = A + "\r\n" + B + "\r\n" + C + "\r\n";
    const std::string expected = stream;
    struct Case
    {
        const char *label;
        std::vector<std::string> chunks;
        std::size_t keptHere;
    };
    const Case cases[] = {
        {"one chunk", {stream}, 0},
        {"a chunk a sentence", {A + "\r\n", B + "\r\n", C + "\r\n"}, 0},
        {"cut inside a sentence", {stream.substr(0, 30), stream.substr(30)}, 0},
        {"cut in two places", {stream.substr(0, 30), stream.substr(30, 60), stream.substr(90)}, 0},
        {"a sentence in three chunks",
         {stream.substr(0, 10), stream.substr(10, 10), stream.substr(20)},
         1},
        {"cut just after a dollar", {A + "\r\n$", B.substr(1) + "\r\n" + C + "\r\n"}, 0},
        {"noise before a sentence", {"\x01junk" + A + "\r\n" + B + "\r\n" + C + "\r\n"}, 0},
    };
    for (const Case &c : cases) {
        Window window;
        for (const std::string &chunk : c.chunks)
            window.receive(chunk);
        EXPECT_EQ(window.saved(), expected) << c.label;
        EXPECT_EQ(window.sentences.count(), 3u) << c.label;
        EXPECT_EQ(window.sentences.keptHere(), c.keptHere) << c.label;
    }
}

// Every cut of the stream, one chunk boundary at each place: the saved file
// is the sentences, and none is copied.
TEST(SentenceLog, AnyCutIsFoundInTheDataLog)
{
    const std::string stream = A + "\r\n" + B + "\r\n" + C + "\r\n";
    for (std::size_t at = 1; at < stream.size(); ++at) {
        Window window;
        window.receive(stream.substr(0, at));
        window.receive(stream.substr(at));
        EXPECT_EQ(window.saved(), stream) << "cut at " << at;
        // A cut between CR and LF, or on a blank the trimming took, leaves
        // nothing to find in two pieces; every other cut is found.
        EXPECT_EQ(window.sentences.keptHere(), 0u) << "cut at " << at;
    }
}
