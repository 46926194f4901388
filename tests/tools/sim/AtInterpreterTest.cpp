// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tools/sim/AtInterpreter.h"

namespace {

using sim::AtInterpreter;
using sim::ReceiverSwitch;
using Switches = std::vector<ReceiverSwitch>;
const ReceiverSwitch On = ReceiverSwitch::On;
const ReceiverSwitch Off = ReceiverSwitch::Off;

// One whole session with one interpreter. The replies to all pieces are joined before they are
// compared, so a row fixes the bytes and their order but not which piece brought which part of the
// reply.
struct Case
{
    const char *label;
    std::vector<std::string> pieces; // fed one after another to a fresh interpreter
    std::string reply;               // everything sent back, joined
    // The receiver switches expected over the whole session, in order. A refused command must add
    // none, as in the row with AT_OGPS=9 between two good commands, which expects just On and Off.
    Switches switches;
};

// The result code has its own CR LF on both sides, while the echo before it ends in the CR alone.
// A plain AT is therefore answered with "AT\r\r\nOK\r\n".
const std::string ok = "\r\nOK\r\n";
const std::string error = "\r\nERROR\r\n";

// The rows copy ok and error while the program starts up, so this table must stay below both:
// objects in one source file are initialised in the order of their definitions. In the replies a
// line feed from the input is never echoed, and a line that has not had its CR yet gives nothing
// at all, not even an echo.
const Case cases[] = {
    // Lines, echo and final result codes.
    {"plain AT", {"AT\r"}, "AT\r" + ok, {}},
    {"LF after the CR is ignored", {"AT\r\n"}, "AT\r" + ok, {}},
    {"LF before the CR is ignored", {"AT\n\r"}, "AT\r" + ok, {}},
    {"empty line: echo only", {"\r\n"}, "\r", {}},
    {"nothing without a CR", {"AT_OGPS=1\n"}, "", {}},
    {"receiver on", {"AT_OGPS=1\r\n"}, "AT_OGPS=1\r" + ok, {On}},
    {"receiver off", {"AT_OGPS=0\r\n"}, "AT_OGPS=0\r" + ok, {Off}},
    {"lower case, as typed in a terminal", {"at_ogps=1\r"}, "at_ogps=1\r" + ok, {On}},
    // Malformed commands.
    {"unknown command", {"AT+CGMI\r"}, "AT+CGMI\r" + error, {}},
    {"no AT prefix", {"_OGPS=1\r"}, "_OGPS=1\r" + error, {}},
    {"receiver state out of range", {"AT_OGPS=2\r"}, "AT_OGPS=2\r" + error, {}},
    {"receiver command without value", {"AT_OGPS\r"}, "AT_OGPS\r" + error, {}},
    {"echo setting out of range", {"ATE2\r"}, "ATE2\r" + error, {}},
    {"standalone mode", {"AT_OGPSP=7,1\r"}, "AT_OGPSP=7,1\r" + ok, {}},
    {"assisted mode", {"AT_OGPSP=7,2\r"}, "AT_OGPSP=7,2\r" + ok, {}},
    {"mode 3", {"AT_OGPSP=7,3\r"}, "AT_OGPSP=7,3\r" + error, {}},
    {"mode with a blank", {"AT_OGPSP=7, 1\r"}, "AT_OGPSP=7, 1\r" + ok, {}},
    {"mode missing", {"AT_OGPSP=7\r"}, "AT_OGPSP=7\r" + error, {}},
    {"clock", {"AT+CCLK=\"24/05/17,09:05:03\"\r"}, "AT+CCLK=\"24/05/17,09:05:03\"\r" + ok, {}},
    {"clock with time zone",
     {"AT+CCLK=\"24/05/17,09:05:03+08\"\r"},
     "AT+CCLK=\"24/05/17,09:05:03+08\"\r" + ok,
     {}},
    {"clock on 29 February of a leap year",
     {"AT+CCLK=\"24/02/29,00:00:00\"\r"},
     "AT+CCLK=\"24/02/29,00:00:00\"\r" + ok,
     {}},
    {"clock on 29 February otherwise",
     {"AT+CCLK=\"23/02/29,00:00:00\"\r"},
     "AT+CCLK=\"23/02/29,00:00:00\"\r" + error,
     {}},
    {"clock in month 13",
     {"AT+CCLK=\"24/13/01,00:00:00\"\r"},
     "AT+CCLK=\"24/13/01,00:00:00\"\r" + error,
     {}},
    {"clock at hour 24",
     {"AT+CCLK=\"24/05/17,24:00:00\"\r"},
     "AT+CCLK=\"24/05/17,24:00:00\"\r" + error,
     {}},
    {"clock with a one-digit day",
     {"AT+CCLK=\"24/05/7,09:05:03\"\r"},
     "AT+CCLK=\"24/05/7,09:05:03\"\r" + error,
     {}},
    {"clock with dots",
     {"AT+CCLK=\"24.05.17,09:05:03\"\r"},
     "AT+CCLK=\"24.05.17,09:05:03\"\r" + error,
     {}},
    {"clock without quotes",
     {"AT+CCLK=24/05/17,09:05:03\r"},
     "AT+CCLK=24/05/17,09:05:03\r" + error,
     {}},
    {"clock without closing quote",
     {"AT+CCLK=\"24/05/17,09:05:03\r"},
     "AT+CCLK=\"24/05/17,09:05:03\r" + error,
     {}},
    {"context as the program sends it",
     {"AT_OGPSCONT=1,\"IP\", \"prointernet\"\r"},
     "AT_OGPSCONT=1,\"IP\", \"prointernet\"\r" + ok,
     {}},
    {"context without the blank",
     {"AT_OGPSCONT=1,\"IP\",\"web\"\r"},
     "AT_OGPSCONT=1,\"IP\",\"web\"\r" + ok,
     {}},
    {"context with blanks in the APN",
     {"AT_OGPSCONT=1,\"IP\", \"  \"\r"},
     "AT_OGPSCONT=1,\"IP\", \"  \"\r" + ok,
     {}},
    {"context with a quote in the APN",
     {"AT_OGPSCONT=1,\"IP\", \"pro\"net\"\r"},
     "AT_OGPSCONT=1,\"IP\", \"pro\"net\"\r" + error,
     {}},
    {"context with the APN's quote missing",
     {"AT_OGPSCONT=1,\"IP\", \"prointernet\r"},
     "AT_OGPSCONT=1,\"IP\", \"prointernet\r" + error,
     {}},
    {"context for another profile",
     {"AT_OGPSCONT=2,\"IP\", \"web\"\r"},
     "AT_OGPSCONT=2,\"IP\", \"web\"\r" + error,
     {}},
    {"context without APN", {"AT_OGPSCONT=1,\"IP\"\r"}, "AT_OGPSCONT=1,\"IP\"\r" + error, {}},
    {"location server",
     {"AT_OGPSLS=1,\"supl.google.com:7275\"\r"},
     "AT_OGPSLS=1,\"supl.google.com:7275\"\r" + ok,
     {}},
    {"location server with a quote inside",
     {"AT_OGPSLS=1,\"su\"pl\"\r"},
     "AT_OGPSLS=1,\"su\"pl\"\r" + error,
     {}},
    {"location server without quotes", {"AT_OGPSLS=1,supl\r"}, "AT_OGPSLS=1,supl\r" + error, {}},
    // Commands in pieces, and several together.
    {"command in pieces", {"AT_OG", "PS", "=1", "\r", "\n"}, "AT_OGPS=1\r" + ok, {On}},
    {"CR and LF in separate pieces", {"AT\r", "\nAT\r", "\n"}, "AT\r" + ok + "AT\r" + ok, {}},
    {"several commands in one piece",
     {"AT_OGPSP=7,1\r\nAT_OGPS=1\r\nAT_OGPS=0\r\n"},
     "AT_OGPSP=7,1\r" + ok + "AT_OGPS=1\r" + ok + "AT_OGPS=0\r" + ok,
     {On, Off}},
    {"a bad command between good ones",
     {"AT_OGPS=1\rAT_OGPS=9\rAT_OGPS=0\r"},
     "AT_OGPS=1\r" + ok + "AT_OGPS=9\r" + error + "AT_OGPS=0\r" + ok,
     {On, Off}},
    {"pieces cutting across commands",
     {"AT_OGPS=1\rAT_OG", "PS=0\r\nA", "T\r"},
     "AT_OGPS=1\r" + ok + "AT_OGPS=0\r" + ok + "AT\r" + ok,
     {On, Off}},
    // Echo on and off.
    {"ATE0 is itself echoed", {"ATE0\r"}, "ATE0\r" + ok, {}},
    {"no echo after ATE0", {"ATE0\r", "AT_OGPS=1\r"}, "ATE0\r" + ok + ok, {On}},
    {"no echo of an error after ATE0", {"ATE0\r", "AT+FOO\r"}, "ATE0\r" + ok + error, {}},
    {"ATE1 brings echo back", {"ATE0\rATE1\rAT\r"}, "ATE0\r" + ok + ok + "AT\r" + ok, {}},
    {"failed echo command keeps echo", {"ATE2\rAT\r"}, "ATE2\r" + error + "AT\r" + ok, {}},
};

TEST(SimAtInterpreter, AnswersEachCase)
{
    // Each row gets its own interpreter, because ATE0 changes how later commands are answered and
    // would otherwise carry over into the next row. The checks are EXPECT rather than ASSERT, so
    // one failing row does not hide those after it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        AtInterpreter at;
        std::string reply;
        Switches switches;
        for (const std::string &piece : c.pieces) {
            const sim::AtOutput out = at.feed(piece);
            reply += out.reply;
            // Appending keeps the order across pieces, so {On, Off} also holds when the two
            // commands arrive in different calls of feed().
            switches.insert(switches.end(), out.switches.begin(), out.switches.end());
        }
        EXPECT_EQ(reply, c.reply);
        EXPECT_EQ(switches, c.switches);
    }
}

// ATI\r \r\nManufacturer: ...\r\n...\r\n \r\nOK\r\n
TEST(SimAtInterpreter, FramesInformationLinesBeforeTheResultCode)
{
    // The list holds plain C strings. Taking each one as a std::string is what makes the additions
    // of "\r\n" below possible.
    for (const std::string command : {"ATI", "AT_OIFACE?"}) {
        SCOPED_TRACE(command);
        AtInterpreter at;
        const std::string reply = at.feed(command + "\r\n").reply;
        // The echo with its CR, then the CR LF that opens the information. For ATI this is
        // "ATI\r\r\n".
        const std::string head = command + "\r\r\n";
        ASSERT_EQ(reply.compare(0, head.size(), head), 0) << reply;
        // The 3 stands for the shortest information there can be, one character and its CR LF.
        // This must be an ASSERT, because the lengths subtracted below are unsigned and would wrap
        // around on a shorter reply.
        ASSERT_GE(reply.size(), head.size() + ok.size() + 3);
        // The CR LF of the last information line stands directly before the one that ok begins
        // with, which shows as a blank line ahead of the result code.
        EXPECT_EQ(reply.substr(reply.size() - ok.size() - 2), "\r\n" + ok);

        // What is left between the head and the result code: the information lines, each still
        // with its own CR LF.
        const std::string block = reply.substr(head.size(), reply.size() - head.size() - ok.size());
        std::size_t lines = 0, start = 0;
        // Walks from one CR LF to the next. For "a\r\nb\r\n" the ends are found at 1 and 4 and
        // start moves to 3 and then 6. An end equal to start would be a line without text.
        for (std::size_t end; (end = block.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            EXPECT_GT(end, start) << "empty information line in " << reply;
            ++lines;
        }
        // After the loop, start is just past the last CR LF. It equals the size only when no text
        // follows that, so an unended last line is caught here although the loop never counts it.
        EXPECT_EQ(start, block.size()) << "information not ended by CR LF: " << reply;
        EXPECT_GE(lines, 2u);
    }
}

} // namespace
