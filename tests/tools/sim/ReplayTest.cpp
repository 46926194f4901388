// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "tools/sim/Replay.h"
#include "tests/support/RecordedLog.h"

namespace {

// Checks how sim::loadReplay turns a capture file into bursts. Small files are written to /tmp
// with writeTemporary, which returns the path and leaves it to the caller to unlink the file; the
// recorded captures are read where they lie. The result holds either bursts with an empty error or
// an error that says what is wrong, and the tests look at both. The bursts are compared with exact
// bytes, line ends included.
std::string writeTemporary(const std::string &content)
{
    char name[] = "/tmp/quarlen-replay-XXXXXX";
    // Fills in the X characters in place and creates the file, so the name must be a writable
    // array and not a pointer to a literal.
    const int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    close(fd);
    return name;
}

// A GGA line opens a new burst, and lines ahead of the first GGA form a burst of their own.
// Whatever the line ends in the file, the bursts come out with CR LF, even for a last line that
// had no end.
TEST(SimReplay, GroupsLinesIntoBurstsFromGgaToGga)
{
    const struct
    {
        const char *label;
        std::string file;
        std::vector<std::string> bursts;
    } cases[] = {
        {"notes skipped",
         "# Name: x\n#\n$GPGGA,1*00\n$GPRMC,1*00\n$GPGGA,2*00\n",
         {"$GPGGA,1*00\r\n$GPRMC,1*00\r\n", "$GPGGA,2*00\r\n"}},
        {"lines before the first GGA",
         "$GPGSV,1*00\n$GPGGA,1*00\n",
         {"$GPGSV,1*00\r\n", "$GPGGA,1*00\r\n"}},
        {"CR LF line ends", "$GPGGA,1*00\r\n$GPGSA,1*00\r\n", {"$GPGGA,1*00\r\n$GPGSA,1*00\r\n"}},
        {"last line unended", "$GPGGA,1*00\n$GPGSA", {"$GPGGA,1*00\r\n$GPGSA\r\n"}},
        {"other talkers",
         "$GNGGA,1*00\n$GNRMC,1*00\n$GPGGA,2*00\n",
         {"$GNGGA,1*00\r\n$GNRMC,1*00\r\n", "$GPGGA,2*00\r\n"}},
        {"GGA in a sentence name only",
         "$GPGGA,1*00\n$PGGAX,1*00\n",
         {"$GPGGA,1*00\r\n$PGGAX,1*00\r\n"}},
        {"empty lines dropped",
         "$GPGGA,1*00\n\n\r\n$GPGGA,2*00\n",
         {"$GPGGA,1*00\r\n", "$GPGGA,2*00\r\n"}},
        {"rubbish kept as it is", "$GPGGA,1*00\n\x01\xff$GP\n", {"$GPGGA,1*00\r\n\x01\xff$GP\r\n"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = writeTemporary(c.file);
        const sim::ReplayCapture capture = sim::loadReplay(path);
        // The checks below use just the returned capture, so the file can go before them.
        unlink(path.c_str());
        EXPECT_EQ(capture.error, "");
        EXPECT_EQ(capture.bursts, c.bursts);
    }
}

TEST(SimReplay, ReadsTheRecordedCaptures)
{
    const struct
    {
        const char *file;
        // 0 means that the count is not fixed for this file, not that it holds no GGA.
        std::size_t ggaCount;
    } captures[] = {
        {"telit-he910.log", 37 + 187},
        {"mt3339.log", 0},
        {"quectel-eg25-g.log", 0},
        {"gp-320fw-2019-04-07-coldboot.log", 0},
    };
    for (const auto &c : captures) {
        SCOPED_TRACE(c.file);
        const sim::ReplayCapture capture = sim::loadReplay(RecordedLog::path(c.file));
        // Stops at a failed load, because front() further down needs at least one burst.
        ASSERT_EQ(capture.error, "");

        // Together the bursts are the file without its notes, every line ended by CR LF.
        const RecordedLog log(c.file);
        const std::string expected = log.bytes();
        std::string replayed;
        std::size_t ggaLines = 0;
        for (const std::string &line : log.lines())
            ggaLines += sim::isGgaLine(line);
        for (const std::string &b : capture.bursts)
            replayed += b;
        EXPECT_EQ(replayed, expected);
        // A doubled CR would mean that a line ending in CR LF kept its CR and was given another.
        EXPECT_EQ(replayed.find("\r\r\n"), std::string::npos);

        const bool startsWithGga = sim::isGgaLine(capture.bursts.front());
        // One burst for each GGA line, plus one for lines ahead of the first GGA. A file that
        // starts with a GGA and has 37 + 187 = 224 of them must give 224 bursts.
        EXPECT_EQ(capture.bursts.size(), ggaLines + (startsWithGga ? 0 : 1));
        // Starts at 1 because the first burst may be the one without a GGA.
        for (std::size_t i = 1; i < capture.bursts.size(); ++i)
            ASSERT_TRUE(sim::isGgaLine(capture.bursts[i])) << capture.bursts[i];
        if (c.ggaCount) {
            EXPECT_EQ(ggaLines, c.ggaCount);
            EXPECT_TRUE(startsWithGga);
        }
    }
}

TEST(SimReplay, SaysWhatIsWrongWithTheFile)
{
    const sim::ReplayCapture missing = sim::loadReplay(RecordedLog::path("no-such.log"));
    EXPECT_TRUE(missing.bursts.empty());
    EXPECT_NE(missing.error.find("no-such.log"), std::string::npos) << missing.error;
    // The system's own text for a missing file, so the reason for the failure has to reach the
    // message along with the name.
    EXPECT_NE(missing.error.find("No such file"), std::string::npos) << missing.error;

    // A readable file can still be useless: once the notes are skipped nothing is left to send,
    // and that has to be an error rather than an empty capture.
    const std::string path = writeTemporary("# only notes\n#\n");
    const sim::ReplayCapture notesOnly = sim::loadReplay(path);
    unlink(path.c_str());
    EXPECT_NE(notesOnly.error.find("holds no NMEA lines"), std::string::npos) << notesOnly.error;
}

} // namespace
