// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real quarlen-modem-sim through its pseudo-terminals, as the
// program does: raw, non-blocking devices, commands ended by CR LF.

#include <gtest/gtest.h>

#include <QFile>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/ModemSimulator.h"
#include "tests/support/RawDevice.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/SplitText.h"
#include "tests/support/WithChecksum.h"

namespace {

const QStringList fastReceiver {"--interval", "0.2", "--ttff", "0.4", "--seed", "11"};

// The CR LF in front of the code is part of the match, so an echoed or informational text that
// merely ends in OK does not count as the end of an answer.
bool endsWithFinalCode(const std::string &text)
{
    // The size test comes first because text.size() - tail.size() would wrap round for a text
    // shorter than the tail.
    auto endsWith = [&](const std::string &tail) {
        return text.size() >= tail.size()
            && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    return endsWith("\r\nOK\r\n") || endsWith("\r\nERROR\r\n");
}

// Sends a command line and returns the answer up to its final result code.
std::string ask(RawDevice &control, const std::string &line)
{
    // Meant for one command at a time: with two in `line`, reading could stop at the first final
    // code and leave the second answer to be taken for that of the next command.
    control.write(line);
    return control.readUntil(endsWithFinalCode);
}

// The complete lines of `text`, each without its CR LF.
std::vector<std::string> completeLines(const std::string &text)
{
    std::vector<std::string> lines = splitText(text, "\r\n");
    lines.pop_back(); // what follows the last CR LF
    return lines;
}

// "$GPGGA,hhmmss.ss,lat,N,lon,E,1,..." : field 6 is the fix quality.
std::string ggaQuality(const std::string &line)
{
    if (line.rfind("$GPGGA,", 0) != 0)
        return {};
    // Steps from comma to comma. After six rounds `at` is on the comma in front of field 6: in
    // "$GPGGA,105153.71,5050.4122,N,00420.8266,E,1,04" that is the one after E, and the result is
    // "1". A line with fewer commas ends the loop with npos.
    std::size_t at = 0;
    for (int field = 0; field < 6 && at != std::string::npos; ++field)
        at = line.find(',', at + 1);
    // If no comma follows field 6, the length becomes huge and substr cuts it to the end of the
    // line.
    return at == std::string::npos ? std::string()
                                   : line.substr(at + 1, line.find(',', at + 1) - at - 1);
}

// Looks at complete lines only, so a GGA that has arrived in part cannot end a read too early.
bool hasFixGga(const std::string &text)
{
    for (const std::string &line : completeLines(text))
        if (ggaQuality(line) == "1")
            return true;
    return false;
}

std::string readLink(const std::string &path)
{
    // readlink adds no terminating zero, so the string is built from the returned length. A
    // failure, such as a path that is no link, gives an empty string.
    char target[256] = {};
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

// lstat looks at the link itself. With stat, a link left behind would seem to be gone as soon as
// the device it points to had vanished, and the test for removed links would pass wrongly.
bool exists(const std::string &path)
{
    struct stat st
    { };
    return lstat(path.c_str(), &st) == 0;
}

// Runs one conversation over a single open port, so the rows from "echo off" to "echo back" must
// stay in this order. A row's pieces are written one after another, which shows that a command may
// be split anywhere, even between its CR and LF.
TEST(SimProtocol, ControlPortAnswersLikeAModem)
{
    ModemSimulator sim(fastReceiver);
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    RawDevice control(sim.control());
    ASSERT_TRUE(control.isOpen());

    // In order: the echo setting carries from one exchange to the next.
    const struct
    {
        const char *label;
        std::vector<std::string> pieces;
        // The exact bytes: "AT\r" is the echo with its CR, and "\r\nOK\r\n" is the framed result
        // code. With echo off only the second part is left.
        std::string answer;
    } exchanges[] = {
        {"plain AT", {"AT\r\n"}, "AT\r\r\nOK\r\n"},
        {"standalone mode", {"AT_OGPSP=7,1\r\n"}, "AT_OGPSP=7,1\r\r\nOK\r\n"},
        {"unknown mode", {"AT_OGPSP=7,3\r\n"}, "AT_OGPSP=7,3\r\r\nERROR\r\n"},
        {"unknown command", {"AT+XYZ\r\n"}, "AT+XYZ\r\r\nERROR\r\n"},
        {"no AT prefix", {"OGPS=1\r\n"}, "OGPS=1\r\r\nERROR\r\n"},
        {"clock",
         {"AT+CCLK=\"24/05/17,09:05:03\"\r\n"},
         "AT+CCLK=\"24/05/17,09:05:03\"\r\r\nOK\r\n"},
        {"clock on 31 April",
         {"AT+CCLK=\"24/04/31,09:05:03\"\r\n"},
         "AT+CCLK=\"24/04/31,09:05:03\"\r\r\nERROR\r\n"},
        {"context",
         {"AT_OGPSCONT=1,\"IP\", \"prointernet\"\r\n"},
         "AT_OGPSCONT=1,\"IP\", \"prointernet\"\r\r\nOK\r\n"},
        {"server with its closing quote missing",
         {"AT_OGPSLS=1,\"supl.example.com\r\n"},
         "AT_OGPSLS=1,\"supl.example.com\r\r\nERROR\r\n"},
        {"command in pieces", {"AT_OG", "PSP=7", ",2\r", "\n"}, "AT_OGPSP=7,2\r\r\nOK\r\n"},
        {"several commands in one write",
         {"AT\r\nAT_OGPSP=8,1\r\nAT_OGPSP=7,1\r\n"},
         "AT\r\r\nOK\r\nAT_OGPSP=8,1\r\r\nERROR\r\nAT_OGPSP=7,1\r\r\nOK\r\n"},
        {"echo off", {"ATE0\r\n"}, "ATE0\r\r\nOK\r\n"},
        {"answer without echo", {"AT_OGPSP=7,1\r\n"}, "\r\nOK\r\n"},
        {"error without echo", {"AT_OGPSP=\r\n"}, "\r\nERROR\r\n"},
        {"echo on", {"ATE1\r\n"}, "\r\nOK\r\n"},
        {"echo back", {"AT\r\n"}, "AT\r\r\nOK\r\n"},
    };
    for (const auto &e : exchanges) {
        SCOPED_TRACE(e.label);
        for (const std::string &piece : e.pieces)
            control.write(piece);
        // The length test is needed for the row with several commands: its first "\r\nOK\r\n"
        // already looks like the end of an answer, while two more are still to come.
        const std::string answer = control.readUntil([&](const std::string &text) {
            return text.size() >= e.answer.size() && endsWithFinalCode(text);
        });
        EXPECT_EQ(answer, e.answer);
    }
}

// Follows the receiver from on to off. The text is read up to the first GGA with a fix, so it
// covers the bursts without one before it, and its lines must have valid checksums.
TEST(SimProtocol, ReceiverSendsNmeaFromOnUntilOff)
{
    ModemSimulator sim(fastReceiver);
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    RawDevice control(sim.control());
    RawDevice data(sim.data());
    ASSERT_TRUE(control.isOpen() && data.isOpen());

    ASSERT_EQ(ask(control, "AT_OGPS=1\r\n"), "AT_OGPS=1\r\r\nOK\r\n");
    const std::string nmea = data.readUntil(hasFixGga);
    ASSERT_TRUE(hasFixGga(nmea)) << nmea;

    const auto lines = completeLines(nmea);
    std::vector<std::string> qualities;
    for (const std::string &line : lines) {
        EXPECT_TRUE(ChecksumValid(line)) << line;
        if (line.rfind("$GPGGA,", 0) == 0)
            qualities.push_back(ggaQuality(line));
    }
    // The time to first fix is two intervals: the first burst has no fix.
    ASSERT_FALSE(qualities.empty());
    // Quality 0 is a GGA without a fix.
    EXPECT_EQ(qualities.front(), "0");
    EXPECT_EQ(lines.front().rfind("$GPGGA,", 0), 0u) << "a burst starts with its GGA";

    ASSERT_EQ(ask(control, "AT_OGPS=0\r\n"), "AT_OGPS=0\r\r\nOK\r\n");
    // What was already on its way may still come; no new burst may start.
    // Five intervals of silence are enough to see a receiver that stayed on.
    const auto never = [](const std::string &) { return false; };
    // The condition is never met, so both reads last their full time. The first takes in what was
    // under way and is thrown away; only the second is checked.
    data.readUntil(never, std::chrono::milliseconds(500));
    const std::string after = data.readUntil(never, std::chrono::seconds(1));
    EXPECT_EQ(after.find("$GPGGA"), std::string::npos) << after;
}

TEST(SimProtocol, ProgramCanCloseAndOpenThePortsAgain)
{
    ModemSimulator sim(fastReceiver);
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();

    // A session after another, the ports closed as soon as the last answer
    // is in; each round must find the simulator as ready as the first.
    for (int round = 1; round <= 5; ++round) {
        // The devices are locals of the loop body, so both ports close at the end of a round and
        // are opened anew in the next.
        SCOPED_TRACE("round " + std::to_string(round));
        RawDevice control(sim.control());
        RawDevice data(sim.data());
        ASSERT_TRUE(control.isOpen() && data.isOpen());
        ASSERT_EQ(ask(control, "AT\r\n"), "AT\r\r\nOK\r\n");
        ASSERT_EQ(ask(control, "AT_OGPS=1\r\n"), "AT_OGPS=1\r\r\nOK\r\n");
        // Reading can also end without the text having come, so the result is searched again.
        ASSERT_NE(data.readUntilContains("$GPGGA").find("$GPGGA"), std::string::npos);
        ASSERT_EQ(ask(control, "AT_OGPS=0\r\n"), "AT_OGPS=0\r\r\nOK\r\n");
    }
}

// Like a real port, a closed one keeps nothing for the next program. The
// simulator drops what was left unread once it sees the close, opening the
// device for a moment to do so; inotify shows when that is done.
TEST(SimProtocol, AnswerLeftUnreadIsGoneAfterClose)
{
    ModemSimulator sim(fastReceiver);
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    {
        RawDevice control(sim.control());
        ASSERT_TRUE(control.isOpen());
        // Added after the port was opened, so that our own open is not among the events. The first
        // event is then our close.
        ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(sim.control()).constData(),
                                    IN_OPEN | IN_CLOSE),
                  0);
        control.write("ATI\r\n");
        // Waits until part of the answer is there to be read, but does not read it: this is what
        // the close has to make disappear.
        pollfd p {control.fd(), POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 10000), 1);
    }
    // Our close, then the simulator's open and close.
    std::vector<std::uint32_t> events;
    // One read may bring several events or just one, so the loop counts events and not reads.
    while (events.size() < 3) {
        pollfd p {watch, POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 10000), 1) << "the simulator did not tidy up after the close";
        // The bytes are read through inotify_event pointers below, so the buffer needs that type's
        // alignment.
        alignas(inotify_event) char buffer[4096];
        const ssize_t n = read(watch, buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        for (char *at = buffer; at < buffer + n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            events.push_back(event->mask);
            // Records vary in size: the fixed part is followed by `len` bytes of name.
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    // IN_CLOSE covers two bits, closed after writing and closed without, so the masks are tested
    // with & and not compared.
    EXPECT_TRUE(events[0] & IN_CLOSE);
    EXPECT_TRUE(events[1] & IN_OPEN);
    EXPECT_TRUE(events[2] & IN_CLOSE);

    RawDevice control(sim.control());
    ASSERT_TRUE(control.isOpen());
    // The whole answer is compared, so any rest of the ATI answer in front of it would show.
    EXPECT_EQ(ask(control, "AT\r\n"), "AT\r\r\nOK\r\n");
}

// Pulls the plug while the receiver is on and both ports are open, and expects a hang-up on both,
// not just on the one in use.
TEST(SimProtocol, UnplugHangsUpBothPorts)
{
    ModemSimulator sim(fastReceiver + QStringList {"--unplug-after", "0.5"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    RawDevice control(sim.control());
    RawDevice data(sim.data());
    ASSERT_TRUE(control.isOpen() && data.isOpen());
    ASSERT_EQ(ask(control, "AT_OGPS=1\r\n"), "AT_OGPS=1\r\r\nOK\r\n");

    EXPECT_TRUE(control.waitForHangUp());
    EXPECT_TRUE(data.waitForHangUp());
    // Unplugged is not ended: the simulator still goes when told to.
    sim.closeStdin();
    EXPECT_EQ(sim.waitForExit(), 0);
}

TEST(SimProtocol, EndsWhenStandardInputClosesAndRemovesItsLinks)
{
    char pattern[] = "/tmp/quarlen-sim-test-XXXXXX";
    // Gives the simulator an empty directory of its own, so links of another run cannot be
    // mistaken for its links.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;

    ModemSimulator sim(fastReceiver + QStringList {"--link-dir", QString::fromStdString(dir)});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    EXPECT_EQ(readLink(dir + "/control"), sim.control().toStdString());
    EXPECT_EQ(readLink(dir + "/data"), sim.data().toStdString());
    {
        // Opens the device through the link, to show that a program can use the fixed name. The
        // inner block closes it again before the simulator is told to end.
        RawDevice control(QString::fromStdString(dir + "/control"));
        ASSERT_TRUE(control.isOpen());
        EXPECT_EQ(ask(control, "AT\r\n"), "AT\r\r\nOK\r\n");
    }

    sim.closeStdin();
    EXPECT_EQ(sim.waitForExit(), 0);
    EXPECT_FALSE(exists(dir + "/control"));
    EXPECT_FALSE(exists(dir + "/data"));
    // rmdir removes only an empty directory, so it works once both links are gone.
    rmdir(dir.c_str());
}

TEST(SimProtocol, SilentModemNeverAnswersButStillObeys)
{
    ModemSimulator sim(fastReceiver + QStringList {"--silent"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    RawDevice control(sim.control());
    RawDevice data(sim.data());
    ASSERT_TRUE(control.isOpen() && data.isOpen());

    // ATI would normally bring several lines of answer, so a reply that slipped through would be
    // easy to see. Both commands go out in one write.
    control.write("ATI\r\nAT_OGPS=1\r\n");
    ASSERT_TRUE(hasFixGga(data.readUntil(hasFixGga)));
    // No waiting is needed: the fix on the data port shows that the second command was carried
    // out, and ATI came before it.
    EXPECT_EQ(control.readUntil([](const std::string &text) { return !text.empty(); },
                                std::chrono::milliseconds(0)),
              "");
}

// Checks that cutting the output into random chunks loses, adds and swaps no bytes. The short
// interval of 0.02 s brings the 37 bursts before the first fix in under a second.
TEST(SimProtocol, ReplaySendsTheCaptureLineForLine)
{
    const std::string capture = "telit-he910.log";
    ModemSimulator sim({"--replay", QString::fromStdString(RecordedLog::path(capture)),
                        "--interval", "0.02", "--chunking", "random", "--seed", "5"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    RawDevice control(sim.control());
    RawDevice data(sim.data());
    ASSERT_TRUE(control.isOpen() && data.isOpen());

    const std::string expected = RecordedLog(capture).bytes();
    // The capture's first fix comes after 37 bursts without one.
    const std::string firstFix =
        "$GPGGA,105153.71,5050.4122,N,00420.8266,E,1,04,2.25,109.44,M,,M,,*77\r\n";
    // The sum means something only if the line was found; the next statement ends the test if it
    // was not.
    const std::size_t upToFirstFix = expected.find(firstFix) + firstFix.size();
    ASSERT_NE(expected.find(firstFix), std::string::npos);

    ASSERT_EQ(ask(control, "AT_OGPS=1\r\n"), "AT_OGPS=1\r\r\nOK\r\n");
    const std::string received =
        data.readUntil([&](const std::string &text) { return text.size() >= upToFirstFix; });
    // More than the wanted part may have arrived, so only the first upToFirstFix bytes are
    // compared.
    ASSERT_GE(received.size(), upToFirstFix);
    EXPECT_EQ(received.substr(0, upToFirstFix), expected.substr(0, upToFirstFix));
}

TEST(SimProtocol, NoiseLiesBetweenIntactBursts)
{
    ModemSimulator sim(fastReceiver + QStringList {"--noise", "--chunking", "burst"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    RawDevice control(sim.control());
    RawDevice data(sim.data());
    ASSERT_TRUE(control.isOpen() && data.isOpen());

    ASSERT_EQ(ask(control, "AT_OGPS=1\r\n"), "AT_OGPS=1\r\r\nOK\r\n");
    // Three bursts: noise follows the first two.
    const std::string text = data.readUntil([](const std::string &t) {
        std::size_t count = 0;
        for (auto at = t.find("$GPGGA"); at != std::string::npos; at = t.find("$GPGGA", at + 1))
            ++count;
        return count >= 3;
    });
    std::size_t sentences = 0, noiseBytes = 0;
    // Goes from '$' to '$'. A sentence counts when its CR LF comes before the next '$'; otherwise
    // this '$' starts something incomplete and is passed over.
    for (std::size_t at = text.find('$'); at != std::string::npos;) {
        const std::size_t end = text.find("\r\n", at);
        const std::size_t next = text.find('$', at + 1);
        if (end != std::string::npos && (next == std::string::npos || end < next)) {
            EXPECT_TRUE(ChecksumValid(text.substr(at, end - at))) << text.substr(at, end - at);
            ++sentences;
            // Counts the bytes between the CR LF of one sentence and the next '$'. Sentences that
            // follow directly have next == end + 2 and add 0, so a sum above 0 shows noise.
            noiseBytes += next == std::string::npos ? 0 : next - (end + 2);
        }
        at = next;
    }
    // Reading may stop right after the third "$GPGGA", so only the first two bursts are sure to be
    // complete.
    EXPECT_GE(sentences, 12u);
    EXPECT_GT(noiseBytes, 0u);
}

// Bad options must end the program with exit code 2 before it offers any ports, unlike the 0 of an
// ordinary end.
TEST(SimProtocol, RefusesBadOptionsPlainly)
{
    ModemSimulator sim({"--interval", "soon"});
    EXPECT_FALSE(sim.started());
    EXPECT_EQ(sim.waitForExit(), 2);
}

} // namespace
