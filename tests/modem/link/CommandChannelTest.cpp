// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/CommandChannel.h"
#include "modem/link/SerialPort.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A modem that takes the given commands in silence: the test sends every
// answer byte itself.
struct QuietModem : ScriptedModem
{
    explicit QuietModem(const std::vector<QByteArray> &commands)
    {
        // Echo is off too: a case that wants an echo puts it into its own chunks, where it can be
        // cut at will.
        echo = false;
        for (const QByteArray &command : commands)
            answers[command] = "";
    }
};

// The channel on a port to `modem`, and every pairing it tells.
struct Channel
{
    explicit Channel(FakeDevice &modem)
        : control(modem.path())
        , channel(&control)
    {
        QObject::connect(&channel, &CommandChannel::commandAnswered,
                         [this](const QByteArray &command, const QByteArray &code) {
                             // Command and code are joined into one string, so that a whole
                             // session can be compared with a plain list, order included.
                             answered << command + " -> " + code;
                         });
        QObject::connect(&channel, &CommandChannel::answerReceived,
                         [this](const QByteArray &chunk) { heard += chunk.size(); });
    }

    void send(ScriptedModem &modem, const std::vector<QByteArray> &commands)
    {
        // Counts from what the modem already had, so that the helper can be used again in one
        // test: after three commands, two more are awaited as five. Waiting here keeps an answer
        // from being sent before the modem has its question.
        const qsizetype before = modem.commands.size();
        for (const QByteArray &command : commands)
            channel.SendCommand(command);
        EXPECT_TRUE(WaitUntil(
            [&] { return modem.commands.size() == before + qsizetype(commands.size()); }));
    }

    // Each chunk reaches the channel before the next is sent.
    void answer(FakeDevice &modem, const std::vector<QByteArray> &chunks)
    {
        for (const QByteArray &chunk : chunks) {
            // The target is worked out before sending, from the running total: with 10 bytes heard
            // and a chunk of 4, the wait is for 14. Without the wait two chunks could arrive as
            // one, and the cuts under test would be lost.
            const qint64 expected = heard + chunk.size();
            modem.send(chunk);
            EXPECT_TRUE(WaitUntil([&] { return heard >= expected; })) << chunk.toStdString();
        }
    }

    // Declared before `channel`, which is built with its address. Members are created in this
    // order and destroyed in reverse, so the port outlives the channel.
    SerialPort control;
    CommandChannel channel;
    QStringList answered;
    qint64 heard = 0;
};

} // namespace

// The final result code of each command is found among the answers to the
// commands sent before and after it, however the modem's text is cut.
TEST(CommandChannelPairing, EachFinalResultCodeGoesToItsCommand)
{
    const QByteArray ccl = "AT+CCLK=\"24/05/17,09:05:03\"";
    const QByteArray cont = "AT_OGPSCONT=1,\"IP\", \"internet\"";
    const QByteArray ls = "AT_OGPSLS=1,\"supl.example.net:7275\"";
    // The pair used by most rows: the mode command, then the one that switches the receiver on.
    const std::vector<QByteArray> standalone = {"AT_OGPSP=7,1", "AT_OGPS=1"};
    const struct
    {
        const char *label;
        // All of a row's commands are sent before its first chunk, so several questions are open
        // at once and the pairing has real work to do.
        std::vector<QByteArray> commands;
        // The cuts are part of the test. One row splits "OK" after the O and a line end between CR
        // and LF, and has to give the same pairs as the row with a single chunk.
        std::vector<QByteArray> chunks;
        // A command without a final code has no entry here. In the overlong row the first OK ends
        // a line of 1500 other characters and is ignored; the second goes to ATI, and AT_OGPS=1
        // stays open.
        QStringList answered;
    } cases[] = {
        {"echo, one chunk",
         standalone,
         {"AT_OGPSP=7,1\r\r\nOK\r\nAT_OGPS=1\r\r\nERROR\r\n"},
         {"AT_OGPSP=7,1 -> OK", "AT_OGPS=1 -> ERROR"}},
        {"split inside the lines",
         standalone,
         {"AT_OGPSP=7,1\r\r\nO", "K\r\nAT_OG", "PS=1\r\r\nERR", "OR", "\r", "\n"},
         {"AT_OGPSP=7,1 -> OK", "AT_OGPS=1 -> ERROR"}},
        {"no echo",
         standalone,
         {"\r\nOK\r\n\r\nERROR\r\n"},
         {"AT_OGPSP=7,1 -> OK", "AT_OGPS=1 -> ERROR"}},
        {"+CME ERROR",
         standalone,
         {"AT_OGPSP=7,1\r\r\nOK\r\n", "AT_OGPS=1\r\r\n+CME ERROR: 3\r\n"},
         {"AT_OGPSP=7,1 -> OK", "AT_OGPS=1 -> +CME ERROR: 3"}},
        {"assisted",
         {ccl, "AT_OGPSP=7,2", cont, ls, "AT_OGPS=1"},
         {"\r\nOK\r\n\r\nOK\r\n\r\nOK\r\n\r\nOK\r\n", "\r\nERROR\r\n"},
         {ccl + " -> OK", "AT_OGPSP=7,2 -> OK", cont + " -> OK", ls + " -> OK",
          "AT_OGPS=1 -> ERROR"}},
        {"the mode command's answer never came",
         standalone,
         {"AT_OGPS=1\r\r\nERROR\r\n"},
         {"AT_OGPS=1 -> ERROR"}},
        {"echoed ahead of the answers",
         standalone,
         {"AT_OGPSP=7,1\r\r\n", "AT_OGPS=1\r\r\n", "\r\nOK\r\n", "\r\nERROR\r\n"},
         {"AT_OGPSP=7,1 -> OK", "AT_OGPS=1 -> ERROR"}},
        {"switched on",
         standalone,
         {"AT_OGPSP=7,1\r\r\nOK\r\nAT_OGPS=1\r\r\nOK\r\n"},
         {"AT_OGPSP=7,1 -> OK", "AT_OGPS=1 -> OK"}},
        {"ERROR to the mode command",
         standalone,
         {"AT_OGPSP=7,1\r\r\nERROR\r\nAT_OGPS=1\r\r\nOK\r\n"},
         {"AT_OGPSP=7,1 -> ERROR", "AT_OGPS=1 -> OK"}},
        {"ERROR to the mode command, no echo",
         standalone,
         {"\r\nERROR\r\n", "\r\nOK\r\n"},
         {"AT_OGPSP=7,1 -> ERROR", "AT_OGPS=1 -> OK"}},
        {"ERROR to a query after it",
         {"AT_OGPSP=7,1", "AT_OGPS=1", "AT_OIFACE?"},
         {"\r\nOK\r\n\r\nOK\r\n", "AT_OIFACE?\r\r\nERROR\r\n"},
         {"AT_OGPSP=7,1 -> OK", "AT_OGPS=1 -> OK", "AT_OIFACE? -> ERROR"}},
        {"ERROR in the text of an answer",
         standalone,
         {"AT_OGPSP=7,1\r\r\nOK\r\nAT_OGPS=1\r\r\nERROR LOG EMPTY\r\nOK\r\n"},
         {"AT_OGPSP=7,1 -> OK", "AT_OGPS=1 -> OK"}},
        {"every answer twice",
         standalone,
         {"AT_OGPSP=7,1\r\r\nOK\r\n\r\nOK\r\nAT_OGPS=1\r\r\nERROR\r\n\r\nERROR\r\n"},
         {"AT_OGPSP=7,1 -> OK", "AT_OGPS=1 -> ERROR"}},
        {"every answer twice, one by one",
         standalone,
         {"AT_OGPSP=7,1\r\r\nOK\r\n", "\r\nOK\r\n", "AT_OGPS=1\r\r\n+CME ERROR: 3\r\n",
          "\r\n+CME ERROR: 3\r\n"},
         {"AT_OGPSP=7,1 -> OK", "AT_OGPS=1 -> +CME ERROR: 3"}},
        {"no answer yet",
         standalone,
         {"AT_OGPSP=7,1\r\r\nOK\r\nAT_OGPS=1\r"},
         {"AT_OGPSP=7,1 -> OK"}},
        {"an overlong line that ends in OK is noise",
         {"ATI", "AT_OGPS=1"},
         {QByteArray(1500, 'x'), "OK\r\nOK\r\n"},
         {"ATI -> OK"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // A new modem and channel for each row, so that commands left open in one cannot shift the
        // pairs of the next.
        QuietModem modem(c.commands);
        Channel channel(modem);
        channel.control.setActive(true);
        channel.send(modem, c.commands);
        channel.answer(modem, c.chunks);
        EXPECT_EQ(channel.answered, c.answered);
    }
}

// Stop closes the port right after "AT_OGPS=0", whose answer is never read;
// a port that went away took its questions with it. Neither shifts the
// pairing of the next session.
TEST(CommandChannelPairing, CommandsLeftUnansweredByAClosedPortDoNotCount)
{
    const std::vector<QByteArray> standalone = {"AT_OGPSP=7,1", "AT_OGPS=1"};
    QuietModem modem({"AT_OGPSP=7,1", "AT_OGPS=1", "AT_OGPS=0"});
    Channel channel(modem);
    channel.control.setActive(true);
    channel.send(modem, standalone);
    channel.answer(modem, {"\r\nOK\r\n\r\nOK\r\n"});
    // Returns once the modem has the command. The port is then closed with that question still
    // open.
    channel.send(modem, {"AT_OGPS=0"});
    channel.control.setActive(false);

    // Drops the first session's pairs, so that the next comparison sees the second session alone.
    channel.answered.clear();
    channel.control.setActive(true);
    channel.send(modem, standalone);
    // If "AT_OGPS=0" still counted as open, this OK would go to it and the ERROR to
    // "AT_OGPSP=7,1".
    channel.answer(modem, {"\r\nOK\r\n\r\nERROR\r\n"});
    EXPECT_EQ(channel.answered, QStringList({"AT_OGPSP=7,1 -> OK", "AT_OGPS=1 -> ERROR"}))
        << "after Stop";

    // The control port goes away before the answer to "AT_OGPS=1".
    channel.send(modem, standalone);
    // Only the mode command is answered, which leaves "AT_OGPS=1" open when the port goes.
    channel.answer(modem, {"\r\nOK\r\n"});
    bool lost = false;
    QObject::connect(&channel.control, &SerialPort::deviceLost, [&] { lost = true; });
    modem.hangUp();
    // The loss is noticed through the event loop, so the test waits for the signal before it gives
    // the port another device.
    ASSERT_TRUE(WaitUntil([&] { return lost; }));

    // The modem comes back as a new device with a path of its own, while port and channel stay the
    // same objects and could still carry the old question.
    QuietModem replugged(standalone);
    channel.control.setDevice(replugged.path());
    channel.answered.clear();
    channel.control.setActive(true);
    channel.send(replugged, standalone);
    // An "AT_OGPS=1" left over from the lost port would take this OK and move both answers on by
    // one command.
    channel.answer(replugged, {"\r\nOK\r\n\r\nERROR\r\n"});
    EXPECT_EQ(channel.answered, QStringList({"AT_OGPSP=7,1 -> OK", "AT_OGPS=1 -> ERROR"}))
        << "after a lost control port";
}
