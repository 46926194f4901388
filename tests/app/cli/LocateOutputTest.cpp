// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of --locate: its options, the fix it prints, the log lines of
// --verbose, the progress line and its words.

#include "app/cli/CommandLine.h"
#include "app/cli/FixOutput.h"
#include "app/cli/NonBlockingOutput.h"
#include "app/cli/PrefixedLines.h"
#include "app/cli/TerminalProgress.h"
#include "tests/support/Decoded.h"
#include "tests/support/FakeDevice.h"
#include "app/cli/TerminalStatus.h"
#include "tests/support/QtPrinters.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Everything that can be read from `fd` now.
QByteArray drain(int fd)
{
    // A read of 0 means the write end is closed, and -1 on a non-blocking descriptor with nothing
    // waiting means "not now"; both end the loop. On a blocking descriptor with the other end
    // still open, the last read would wait forever, which is why Pipe makes its read end
    // non-blocking.
    QByteArray bytes;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    return bytes;
}

// Owns both descriptors until it goes out of scope. The tests declare it before the object that
// writes to fds[1], so that writer is destroyed first and never holds a closed descriptor.
struct Pipe
{
    // With -1 in place, closing after a failed pipe() is a mere error return and cannot hit a
    // descriptor that belongs to something else.
    int fds[2] = {-1, -1};
    Pipe()
    {
        // O_NONBLOCK is added to the flags already there, and only on the read end. The write end
        // stays as pipe() made it, so whatever the code under test needs of it, it has to arrange
        // itself.
        if (::pipe(fds) == 0)
            ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    }
    ~Pipe()
    {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    // Takes the bytes out of the pipe: a second call returns only what has come since, or nothing.
    QByteArray read() { return drain(fds[0]); }
};

} // namespace

// Without options a locate runs as the window starts: standalone, on the
// window's devices; --assisted alone takes the window's APN and SUPL server.
TEST(LocateOptions, DefaultsAreTheWindows)
{
    CommandLine line;
    ASSERT_EQ(line.parse({"quarlen-gps", "--locate"}), CommandLine::Mode::Locate);
    ASSERT_FALSE(line.needsWindow());
    LocateOptions o = line.locateOptions();
    EXPECT_TRUE(o.controlPort.isEmpty()); // the Locator keeps COM5 and COM4
    EXPECT_TRUE(o.dataPort.isEmpty());
    EXPECT_EQ(o.settings.mode, SessionSettings::Mode::Standalone);
    EXPECT_EQ(o.timeoutSeconds, 600);
    EXPECT_EQ(o.format, LocateOptions::Format::Text);
    EXPECT_FALSE(o.verbose);

    // The same CommandLine parses again, so every option has to come from this call and none from
    // the one before. --apn and --supl-server are left out here, which is what makes --assisted
    // fall back on the defaults below.
    ASSERT_EQ(
        line.parse({"quarlen-gps", "--locate", "--assisted", "--timeout", "2.5", "--format", "json",
                    "--verbose", "--control-port", "ttyUSB2", "--data-port", "ttyUSB1"}),
        CommandLine::Mode::Locate);
    o = line.locateOptions();
    EXPECT_EQ(o.settings.mode, SessionSettings::Mode::Assisted);
    EXPECT_EQ(o.settings.apn, "prointernet");
    EXPECT_EQ(o.settings.suplServer, "http://supl.google.com:7276");
    // The time-out keeps its fraction. 2.5 is exact in binary, so comparing for equality is sound.
    EXPECT_EQ(o.timeoutSeconds, 2.5);
    EXPECT_EQ(o.format, LocateOptions::Format::Json);
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.controlPort, "ttyUSB2");
    EXPECT_EQ(o.dataPort, "ttyUSB1");

    // Taken as typed, blanks included, as the window sends its fields.
    ASSERT_EQ(line.parse({"quarlen-gps", "--locate", "--assisted", "--apn", " web ",
                          "--supl-server", "supl.example.org:7275"}),
              CommandLine::Mode::Locate);
    // Asked of the line again, because `o` still holds the options of the second parse.
    EXPECT_EQ(line.locateOptions().settings.apn, " web ");
    EXPECT_EQ(line.locateOptions().settings.suplServer, "supl.example.org:7275");
}

TEST(FixOutput, TextIsDecimalDegreesAndTheAltitudeAsSent)
{
    struct Case
    {
        const char *label;
        const char *gga;
        // The whole output, newline included.
        QByteArray line;
    };
    // The first two digits of a latitude and the first three of a longitude are degrees, the rest
    // minutes: 4807.038 is 48 + 7.038 / 60 = 48.1173, and 01131.000 is 11 + 31 / 60 = 11.516667.
    // South and west turn the sign. The altitude is copied as text, so -12.0 keeps its ".0"; when
    // it is empty or no number, it goes away together with the space before it.
    const Case cases[] = {
        {"north east", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
         "48.117300 11.516667 545.4\n"},
        {"south west, below sea level",
         "$GPGGA,123519,3351.408,S,15112.918,W,1,08,0.9,-12.0,M,46.9,M,,*",
         "-33.856800 -151.215300 -12.0\n"},
        {"no altitude", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,,M,46.9,M,,*",
         "48.117300 11.516667\n"},
        {"an altitude that is no number",
         "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,high,M,46.9,M,,*", "48.117300 11.516667\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FixText(decoded(c.gga)), c.line) << c.label;
}

TEST(FixOutput, JsonHasEveryFieldAndTheTimeWithItsOffset)
{
    const TGPSInfo fix =
        decoded("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47");
    // A fixed offset, in seconds east of UTC, keeps the expected time the same whatever zone the
    // test machine is in.
    const QDateTime at(QDate(2024, 5, 17), QTime(9, 5, 3, 120), QTimeZone(2 * 3600));
    // 3.21749 has to come out as 3.217. Rounding in two steps would give 3.2175 and then 3.218.
    const QByteArray json = FixJson(fix, 3.21749, at);
    EXPECT_TRUE(json.endsWith("}\n"));
    // Together with the check above, this proves that the object sits on a single line, so a
    // script can read one line per fix.
    EXPECT_EQ(json.count('\n'), 1);
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    // The whole objects are compared: an extra key fails as a missing one does, while the order of
    // keys does not matter. These are the keys for a lone GGA; a run against the simulator adds
    // others, such as "sky" and "fixType". The numbers must match exactly, which works because the
    // coordinates are rounded to six decimals, 11.516667 and not 11.51666...
    const QJsonObject expected {
        {"latitude", 48.1173},
        {"longitude", 11.516667},
        {"altitude", 545.4},
        {"altitudeUnit", "M"},
        {"position", "N4807.038,E01131.000"},
        {"latitudeText", "4807.038 N"},
        {"longitudeText", "01131.000 E"},
        {"fixQuality", 1},
        {"satellites", 8},
        {"hdop", 0.9},
        {"timeToFirstFix", 3.217},
        {"time", "2024-05-17T09:05:03.120+02:00"},
    };
    EXPECT_EQ(o, expected) << json.toStdString();

    struct Zone
    {
        const char *label;
        int offset;
        const char *time;
    };
    // -(3 * 3600 + 1800) is -12600 seconds, written as -03:30.
    const Zone zones[] = {
        {"UTC is +00:00, not Z", 0, "2024-05-17T09:05:03.120+00:00"},
        {"west of Greenwich, half hours", -(3 * 3600 + 1800), "2024-05-17T09:05:03.120-03:30"},
    };
    for (const Zone &z : zones) {
        // The wall clock is the same for each zone, so only the offset at the end of the text may
        // differ: the time is written as local time, not converted to UTC.
        const QDateTime local(QDate(2024, 5, 17), QTime(9, 5, 3, 120), QTimeZone(z.offset));
        EXPECT_EQ(QJsonDocument::fromJson(FixJson(fix, 1, local)).object()["time"].toString(),
                  z.time)
            << z.label;
    }

    // Fields the receiver left empty are null, not 0.
    const TGPSInfo sparse = decoded("$GPGGA,123519,4807.038,S,01131.000,W,1,,,,,,,,*");
    const QJsonObject s = QJsonDocument::fromJson(FixJson(sparse, 1, at)).object();
    // A missing key reads as undefined, for which isNull() is false. So the key must be there and
    // hold null.
    for (const char *name : {"satellites", "hdop", "altitude", "altitudeUnit"})
        EXPECT_TRUE(s[name].isNull()) << name;
    // The hemisphere still sets the sign when the later fields are empty.
    EXPECT_EQ(s["latitude"].toDouble(), -48.1173);
    EXPECT_EQ(s["longitude"].toDouble(), -11.516667);
}

// The bytes of both forms, for fixes as receivers send them: leading zeros,
// two decimals, below the sea, empty fields.
TEST(FixOutput, BytesOfBothForms)
{
    struct Case
    {
        const char *label;
        const char *gga;
        QByteArray text, json;
    };
    // The text form repeats the altitude as sent and pads coordinates to six decimals; JSON holds
    // numbers, so 00459.9 becomes 459.9, -6.505620 becomes -6.50562 and -12.0 becomes -12. Keys
    // stand in alphabetical order because QJsonObject keeps them sorted. The final "\n" is a
    // literal of its own, since in a raw string it would be a backslash and an n.
    const Case cases[] = {
        {"leading zeros",
         "$GPGGA,092750.000,5321.6802,N,00630.3372,W,1,08,01.1,00459.9,M,55.0,M,,*",
         "53.361337 -6.505620 00459.9\n",
         R"({"altitude":459.9,"altitudeUnit":"M","fixQuality":1,"hdop":1.1,"latitude":53.361337,)"
         R"("latitudeText":"5321.6802 N","longitude":-6.50562,"longitudeText":"00630.3372 W",)"
         R"("position":"N5321.6802,W00630.3372","satellites":8,"time":"2024-05-17T09:05:03.120+02:00",)"
         R"("timeToFirstFix":3.217})"
         "\n"},
        {"the worked example", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
         "48.117300 11.516667 545.4\n",
         R"({"altitude":545.4,"altitudeUnit":"M","fixQuality":1,"hdop":0.9,"latitude":48.1173,)"
         R"("latitudeText":"4807.038 N","longitude":11.516667,"longitudeText":"01131.000 E",)"
         R"("position":"N4807.038,E01131.000","satellites":8,"time":"2024-05-17T09:05:03.120+02:00",)"
         R"("timeToFirstFix":3.217})"
         "\n"},
        {"below the sea", "$GPGGA,123519,3351.408,S,15112.918,W,2,12,1.50,-12.0,M,46.9,M,,*",
         "-33.856800 -151.215300 -12.0\n",
         R"({"altitude":-12,"altitudeUnit":"M","fixQuality":2,"hdop":1.5,"latitude":-33.8568,)"
         R"("latitudeText":"3351.408 S","longitude":-151.2153,"longitudeText":"15112.918 W",)"
         R"("position":"S3351.408,W15112.918","satellites":12,"time":"2024-05-17T09:05:03.120+02:00",)"
         R"("timeToFirstFix":3.217})"
         "\n"},
        {"empty fields", "$GPGGA,123519,4807.038,S,01131.000,W,1,,,,,,,,*",
         "-48.117300 -11.516667\n",
         R"({"altitude":null,"altitudeUnit":null,"fixQuality":1,"hdop":null,"latitude":-48.1173,)"
         R"("latitudeText":"4807.038 S","longitude":-11.516667,"longitudeText":"01131.000 W",)"
         R"("position":"S4807.038,W01131.000","satellites":null,"time":"2024-05-17T09:05:03.120+02:00",)"
         R"("timeToFirstFix":3.217})"
         "\n"},
    };
    const QDateTime at(QDate(2024, 5, 17), QTime(9, 5, 3, 120), QTimeZone(2 * 3600));
    for (const Case &c : cases) {
        EXPECT_EQ(FixText(decoded(c.gga)), c.text) << c.label;
        // Compares bytes, not parsed objects as the test above does, so a change in key order,
        // spacing or number format shows here.
        EXPECT_EQ(FixJson(decoded(c.gga), 3.21749, at), c.json) << c.label;
    }
}

TEST(PrefixedLines, EveryLineCarriesThePrefixAndNothingControlsTheTerminal)
{
    struct Case
    {
        const char *label;
        // May hold NUL, so that row gives its length; built from a plain C string it would end at
        // the NUL.
        QByteArray entry;
        // Each line ends in a newline, also the last one, which has none in the entry.
        QByteArray lines;
    };
    // CR LF is one break, not two, or a blank line would follow "ATI". A control character below
    // 0x20 becomes the symbol at U+2400 plus its code, so ESC (0x1b) is U+241B, and DEL is U+2421.
    // C1 controls, which include a one-character form of "ESC [", and characters that change text
    // direction become U+FFFD, as does each byte that is not UTF-8. Some literals are split
    // because a \x escape would otherwise swallow the hex digits after it.
    const Case cases[] = {
        {"one line", "OK", "< OK\n"},
        {"CR LF, LF and CR between lines", "ATI\r\nManufacturer\nModel\rOK",
         "< ATI\n< Manufacturer\n< Model\n< OK\n"},
        {"blank line inside", "AT_OGPS=1\r\n\r\nOK", "< AT_OGPS=1\n< \n< OK\n"},
        {"empty entry", "", "< \n"},
        {"escape sequence", "\x1b[2J\x1b]0;title\x07OK", "< \u241b[2J\u241b]0;title\u2407OK\n"},
        {"refusal, then escape, bell, clear screen", "+CME ERROR: 3\x1b\x07\x1b[2J",
         "< +CME ERROR: 3\u241b\u2407\u241b[2J\n"},
        {"NUL and DEL", QByteArray("a\0b\x7f", 4), "< a\u2400b\u2421\n"},
        {"tab stays", "a\tb", "< a\tb\n"},
        {"bytes that are not UTF-8",
         "\xff\xfe"
         "ab",
         "< \ufffd\ufffdab\n"},
        {"UTF-8 stays", "Telit \xc3\xa9", "< Telit \xc3\xa9\n"},
        {"C1 control",
         "a\xc2\x9b"
         "31m",
         "< a\ufffd31m\n"},
        {"right-to-left override",
         "x\u202e"
         "cba",
         "< x\ufffdcba\n"},
        {"embedding, isolate, pop",
         "\u202a"
         "a\u2067"
         "b\u2069\u202c",
         "< \ufffda\ufffdb\ufffd\ufffd\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PrefixedLines("< ", c.entry), c.lines) << c.label;
}

// TERM for the life of one test.
struct TermIs
{
    // A null `value` removes TERM, which is not the same as setting it to "". The old state is
    // saved in the initialisers, before the body changes anything.
    explicit TermIs(const char *value)
        : m_old(qgetenv("TERM"))
        , m_was(qEnvironmentVariableIsSet("TERM"))
    {
        if (value)
            qputenv("TERM", value);
        else
            qunsetenv("TERM");
    }
    ~TermIs()
    {
        // qgetenv() returns an empty array both for an unset variable and for an empty one, so
        // m_was decides whether to set or to remove.
        if (m_was)
            qputenv("TERM", m_old);
        else
            qunsetenv("TERM");
    }
    QByteArray m_old;
    bool m_was;
};

// On a terminal the line redraws itself in place, and other lines pass it
// without being mixed into it.
TEST(TerminalProgress, RedrawsOneLineOnATerminal)
{
    // Declared before the TerminalProgress, and so also destroyed after it: TERM holds for the
    // whole of its life.
    const TermIs term("xterm-256color");
    FakeDevice terminal;
    terminal.setColumns(80);
    TerminalProgress progress(terminal.programHandle());
    ASSERT_TRUE(progress.isTerminal());

    progress.show("Searching 0:01 · waiting for data");
    // "\r" goes back to the first column, the text overwrites the old one, and "\x1b[K" erases
    // what a longer old status would leave to the right.
    EXPECT_EQ(terminal.takeReceived(), "\rSearching 0:01 · waiting for data\x1b[K");
    progress.show("Searching 0:01 · waiting for data"); // unchanged: nothing
    EXPECT_EQ(terminal.takeReceived(), "");
    progress.show("Searching 0:02 · 3 satellites in view");
    EXPECT_EQ(terminal.takeReceived(), "\rSearching 0:02 · 3 satellites in view\x1b[K");

    // The status is erased first, the line takes its place and moves the cursor down with its
    // newline, and the status is drawn again below. The caller's line must therefore end in a
    // newline.
    progress.write("> AT_OGPS=0\n");
    EXPECT_EQ(terminal.takeReceived(),
              "\r\x1b[K> AT_OGPS=0\n\rSearching 0:02 · 3 satellites in view\x1b[K");

    // The last status stays on the screen, ended; nothing is drawn after.
    progress.finish();
    EXPECT_EQ(terminal.takeReceived(), "\n");
    // After finish() a status is ignored, but write() still passes lines on, now without escape
    // codes since there is no status to go around.
    progress.show("Fix after 0:03");
    progress.write("quarlen-gps: done\n");
    EXPECT_EQ(terminal.takeReceived(), "quarlen-gps: done\n");
}

TEST(TerminalProgress, FitsTheTerminalsWidthAndShowsNoControlCharacters)
{
    const TermIs term("xterm");
    FakeDevice terminal;
    terminal.setColumns(20);
    TerminalProgress progress(terminal.programHandle());
    progress.show("Searching 1:42 · 9 satellites in view · best signal 38 dB-Hz");
    // One column less than the width of 20. The cut counts characters, not bytes: "·" is two bytes
    // in UTF-8 but one column.
    EXPECT_EQ(terminal.takeReceived(), "\rSearching 1:42 · 9 \x1b[K"); // 19 columns
    // ESC and the newline each become a space. A newline let through would move the cursor down,
    // and the next "\r" would no longer reach the start of the status.
    progress.show("a\x1b[2Jb\nc");
    EXPECT_EQ(terminal.takeReceived(), "\ra [2Jb c\x1b[K");
}

TEST(TerminalProgress, NothingOfItWhenNotATerminal)
{
    Pipe pipe;
    TerminalProgress progress(pipe.fds[1]);
    EXPECT_FALSE(progress.isTerminal());
    progress.show("Searching 0:01 · waiting for data");
    progress.write("> AT_OGPS=1\n");
    progress.show("Searching 0:02");
    progress.finish();
    progress.write("quarlen-gps: No fix\n");
    // Only what went through write() arrives, before and after finish(), with no "\r" and no empty
    // line for the ended status.
    EXPECT_EQ(pipe.read(), "> AT_OGPS=1\nquarlen-gps: No fix\n");
}

// A terminal that cannot erase a line (TERM dumb or not set) gets the lines
// alone, as a pipe does: no escape code shows as text.
TEST(TerminalProgress, NoEscapeCodesForADumbTerminal)
{
    // The cast gives the three values one type; a bare nullptr among string literals would not
    // compile in this list.
    for (const char *value : {"dumb", static_cast<const char *>(nullptr), ""}) {
        SCOPED_TRACE(value ? value : "unset");
        const TermIs term(value);
        FakeDevice terminal;
        terminal.setColumns(80);
        TerminalProgress progress(terminal.programHandle());
        // The device is a terminal here; TERM alone makes the answer false.
        EXPECT_FALSE(progress.isTerminal());
        progress.show("Searching 0:01 · waiting for data");
        progress.write("> AT_OGPS=1\n");
        progress.finish();
        EXPECT_EQ(terminal.takeReceived(), "> AT_OGPS=1\n");
    }
}

// A terminal that was never shown a status gets no empty line at the end.
TEST(TerminalProgress, FinishWithoutAStatusWritesNothing)
{
    const TermIs term("xterm");
    FakeDevice terminal;
    terminal.setColumns(80);
    TerminalProgress progress(terminal.programHandle());
    // With no status drawn there is nothing to erase, so the line goes out without "\r\x1b[K" in
    // front.
    progress.write("# Modem control and data ports opened.\n");
    progress.finish();
    EXPECT_EQ(terminal.takeReceived(), "# Modem control and data ports opened.\n");
}

// The progress line: the shared words, and where something needs doing, what
// to do from the command line.
TEST(TerminalStatus, EveryPhaseAsTheProgressLineSaysIt)
{
    using Phase = SearchState::Phase;
    // Starts from a default SearchState, so each row sets only the fields its text depends on, or
    // that should make no difference to it.
    auto state = [](Phase phase, const std::function<void(SearchState &)> &fill) {
        SearchState s;
        s.phase = phase;
        fill(s);
        return s;
    };
    const struct
    {
        const char *label;
        SearchState state;
        // Matters to a refusal: with --verbose the dialogue is already on the screen, so the text
        // points to it and does not suggest the option.
        bool verbose;
        QString text;
    } cases[] = {
        {"idle", SearchState(), false, ""},
        {"searching", state(Phase::Searching, [](SearchState &s) { s.searchSeconds = 1; }), false,
         "Searching 0:01 · waiting for data"},
        {"silent",
         state(Phase::Silent,
               [](SearchState &s) {
                   s.silentSeconds = 10;
                   // The modem has answered on the control port, so the suspicion falls on the
                   // data port. The row "nothing on either port" leaves this unset and gets advice
                   // about both.
                   s.controlAnswered = true;
               }),
         false,
         "No NMEA from the data port for 0:10: wrong port, or are the two swapped? Find them with "
         "--probe-ports"},
        {"orbit data",
         state(Phase::Searching,
               [](SearchState &s) {
                   // Two durations appear in one text: 130 seconds of searching is 2:10, and the
                   // 100 seconds since the diagnosis are 1:40. Of the signal fields only
                   // strongSatellites is shown, as the 9 usable signals.
                   s.searchSeconds = 130;
                   s.dataSeen = true;
                   s.diagnosis = SearchState::Diagnosis::OrbitData;
                   s.diagnosisSeconds = 100;
                   s.satellitesInView = 14;
                   s.bestSnr = 44;
                   s.strongSatellites = 9;
               }),
         false,
         "Collecting orbit data for 1:40 (9 usable signals; searching 2:10): a cold start can take "
         "up to 15 minutes; "
         "--assisted shortens it"},
        {"orbit data, assisted",
         state(Phase::Searching,
               [](SearchState &s) {
                   s.searchSeconds = 130;
                   s.dataSeen = true;
                   s.diagnosis = SearchState::Diagnosis::OrbitData;
                   // The one difference from the row above: advising --assisted makes no sense
                   // when it is in use, so the text names its two settings.
                   s.assisted = true;
                   s.diagnosisSeconds = 100;
                   s.satellitesInView = 14;
                   s.bestSnr = 44;
                   s.strongSatellites = 9;
               }),
         false,
         "Collecting orbit data for 1:40 (9 usable signals; searching 2:10): a cold start can take "
         "up to 15 minutes; "
         "if --assisted does not shorten it, check --apn and --supl-server"},
        {"silent after data",
         state(Phase::Silent,
               [](SearchState &s) {
                   s.silentSeconds = 10;
                   s.dataSeen = true;
                   // Once data has been seen, the text gives the moment of the last data, 0:42,
                   // and not the 10 seconds of silence.
                   s.lastDataSeconds = 42;
               }),
         false, "The data port has been silent since 0:42"},
        {"nothing on either port",
         state(Phase::Silent, [](SearchState &s) { s.silentSeconds = 10; }), false,
         "No answer and no NMEA from the ports for 0:10: "
         "find them with --probe-ports, then name them with --control-port and --data-port"},
        {"refused", state(Phase::Refused, [](SearchState &s) { s.refusal = "+CME ERROR: 3"; }),
         false,
         "The modem answered +CME ERROR: 3 to AT_OGPS=1: run with --verbose to see the dialogue"},
        {"refused, dialogue on show",
         state(Phase::Refused, [](SearchState &s) { s.refusal = "ERROR"; }), true,
         "The modem answered ERROR to AT_OGPS=1: see the dialogue above"},
        {"fix",
         state(Phase::Fixed,
               [](SearchState &s) {
                   s.timeToFixSeconds = 3;
                   s.latitude = 48.1173L;
                   // Shown with six decimals: 11.5166667 becomes 11.516667.
                   s.longitude = 11.5166667L;
                   s.satellites = 8;
                   s.hdop = "0.9";
               }),
         false, "Fix after 0:03 · 48.117300, 11.516667 · 8 satellites · HDOP 0.9"},
        {"stopped", state(Phase::Stopped, [](SearchState &s) { s.searchSeconds = 190; }), true,
         "Stopped after 3:10 without a fix"},
        {"data port lost", state(Phase::Lost, [](SearchState &s) { s.lostPort = ModemPort::Data; }),
         false, "The data port went away: reconnect the modem, then run the command again"},
        {"control port lost",
         state(Phase::Lost, [](SearchState &s) { s.lostPort = ModemPort::Control; }), true,
         "The control port went away: reconnect the modem, then run the command again"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TerminalStatus(c.state, c.verbose), c.text) << c.label;
}

// A reader that does not read never holds the writer: what the pipe does not
// take waits, up to a mebibyte; the rest is dropped, whole writes at a time,
// and a line says how much once the reader catches up.
TEST(NonBlockingOutput, KeepsAMebibyteAtMostAndSaysWhatItDropped)
{
    Pipe pipe;
    NonBlockingOutput out(pipe.fds[1]);
    // 1024 bytes with the newline, so the byte counts below are easy to check against the number
    // of lines.
    const QByteArray line = QByteArray(1023, 'x') + '\n';
    int accepted = 0;
    // Three mebibytes in all, well over the one that may wait plus what a pipe usually buffers, so
    // some writes have to be refused. Nobody reads during the loop; a write that blocked would
    // hang the test here.
    const int lines = 3 * 1024;
    for (int i = 0; i < lines; ++i)
        accepted += out.write(line) ? 1 : 0;
    EXPECT_LE(out.pending(), NonBlockingOutput::MaxPending);
    // A write is taken whole or refused whole. If part of a refused line were kept, the dropped
    // bytes would no longer be a multiple of 1024 that matches the refused lines.
    EXPECT_EQ(out.dropped(), qint64(lines - accepted) * line.size());
    EXPECT_GT(out.dropped(), 0);

    QByteArray read;
    EXPECT_TRUE(WaitUntil(
        [&] {
            // Collected over many reads, since the pipe hands over the waiting output in pieces
            // and the notice comes only after it.
            read += pipe.read();
            return read.contains("dropped");
        },
        20000));
    // 1023 for each accepted line: fewer would mean that accepted output was lost, more that part
    // of a refused line got through.
    EXPECT_EQ(read.count('x'), qsizetype(accepted) * 1023) << "nothing torn apart";
    // The notice is the last thing written, after all the kept lines, and dropped() still gives
    // the same total once it has been reported.
    EXPECT_TRUE(read.endsWith(
        QStringLiteral(": %1 bytes of output were dropped here: the reader did not keep up.\n")
            .arg(out.dropped())
            .toUtf8()))
        << read.right(200).toStdString();
    EXPECT_EQ(out.pending(), 0);
}
