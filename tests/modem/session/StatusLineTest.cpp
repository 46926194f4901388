// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/StatusLine.h"
#include "modem/session/StatusWords.h"
#include "position/nmea/TGPSInfo.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Holds the full sentence expected for a refusal given as "+CME ERROR: 3"; the words around the
// modem's answer come from StatusWords.
const QString refused = "The modem answered +CME ERROR: 3 to AT_OGPS=1";

TGPSInfo madridFix()
{
    TGPSInfo fix;
    EXPECT_TRUE(
        ParseNMEA("$GPGGA,064753.89,4025.0160,N,00342.2164,W,1,08,0.9,656.2,M,51.6,M,,*78", fix));
    return fix;
}

QString words(const SearchState &state)
{
    return StatusWords(state);
}

// A status line on a clock the test moves; every state it says is kept, in
// the words both front ends share.
class StatusLineTest : public ::testing::Test
{
protected:
    StatusLineTest()
    {
        line.setClock([this] { return now; });
        QObject::connect(&line, &StatusLine::stateChanged,
                         [this](const SearchState &state) { said << words(state); });
    }

    // Moves the clock to `seconds` (and `ms`) after the session started and
    // lets the line look at it.
    void at(int seconds, int ms = 0)
    {
        // at(4, 999) sets 9,876,543 + 4,999 = 9,881,542. Times count from `start`, not from the
        // previous call, so a test may also go backwards.
        now = start + seconds * 1000 + ms;
        line.refresh();
    }

    void startSession()
    {
        now = start;
        line.sessionStarted();
    }

    QString text() const { return words(line.state()); }

    // Not a whole number of seconds, so the shown time is right only if it is counted from the
    // session start and not from the clock's own seconds.
    const qint64 start = 9'876'543;
    qint64 now = 1000;
    StatusLine line;
    QStringList said;
};

TEST_F(StatusLineTest, SearchingWithAGrowingTimeAndTheSkyView)
{
    EXPECT_EQ(text(), "");
    startSession();
    at(4, 999);
    line.dataReceived();
    at(5);
    line.skyChanged(3, -1);
    now = start + 22'000;
    line.dataReceived(); // after a long gap: said at once
    line.skyChanged(9, 38);
    EXPECT_EQ(said,
              QStringList({
                  "Searching 0:00 · waiting for data",
                  "Searching 0:04 · waiting for data",
                  "Searching 0:04",
                  "Searching 0:05",
                  "Searching 0:05 · 3 satellites in view",
                  "Searching 0:22 · 3 satellites in view",
                  "Searching 0:22 · 9 satellites in view · best signal 38 dB-Hz",
              }));
    EXPECT_EQ(text(), said.last());
    EXPECT_TRUE(line.ticking());
}

TEST_F(StatusLineTest, SaysNothingWhenTheTextStaysTheSame)
{
    line.refresh();
    line.dataReceived();
    line.stopped();
    EXPECT_TRUE(said.isEmpty()) << "idle: nothing to say";
    EXPECT_FALSE(line.ticking());

    startSession();
    line.dataReceived();
    line.skyChanged(7, 30);
    ASSERT_EQ(said.size(), 3);
    // Twenty rounds from 0 to 950 ms all fall in second 0:00 with the same sky, so none of these
    // calls may emit a state.
    for (int ms = 0; ms < 1000; ms += 50) {
        at(0, ms);
        line.dataReceived();
        line.skyChanged(7, 30);
    }
    EXPECT_EQ(said.size(), 3) << said.last().toStdString();
    at(1);
    EXPECT_EQ(said.size(), 4);

    // The first stop adds the fifth entry; the second stop and the refresh at 50 s must add
    // nothing, and the time stays at the 0:01 of the stop.
    line.stopped();
    line.stopped();
    at(50);
    EXPECT_EQ(said.mid(4), QStringList({"Stopped after 0:01 without a fix"}));
}

TEST_F(StatusLineTest, SilentDataPortAfterTenSeconds)
{
    startSession();
    at(1);
    line.dataReceived();
    at(10, 999);
    EXPECT_EQ(text(), "Searching 0:10");
    at(11);
    EXPECT_EQ(text(), "The data port has been silent since 0:01");
    at(75);
    EXPECT_EQ(text(), "The data port has been silent since 0:01");
    line.dataReceived();
    EXPECT_EQ(text(), "Searching 1:15") << "data again: said at once";

    // Never any data, but the control port answered: silent ten seconds
    // after the start.
    line.starting();
    line.controlAnswered();
    startSession();
    at(9, 999);
    EXPECT_EQ(text(), "Searching 0:09 · waiting for data");
    at(10);
    EXPECT_EQ(text(), "No NMEA from the data port for 0:10");

    // Nothing on either port.
    line.starting();
    startSession();
    at(10);
    EXPECT_EQ(text(), "No answer and no NMEA from the ports for 0:10");
}

// Told that the modem refused "AT_OGPS=1", the line says so instead of
// waiting for data, until data comes after all.
TEST_F(StatusLineTest, SaysTheRefusalUntilDataComes)
{
    startSession();
    line.receiverRefused("+CME ERROR: 3");
    EXPECT_EQ(said.last(), refused);
    EXPECT_EQ(line.state().refusal, "+CME ERROR: 3") << "the modem's own words go with the state";
    // Thirty seconds without data would normally count as silence; the refusal takes precedence
    // over that.
    at(30);
    EXPECT_EQ(text(), refused);
    line.dataReceived();
    EXPECT_EQ(text(), "Searching 0:30");
    line.sessionStarted();
    EXPECT_EQ(text(), "Searching 0:00 · waiting for data") << "a new session forgets it";
}

TEST_F(StatusLineTest, FixStopAndLoss)
{
    startSession();
    line.dataReceived();
    line.skyChanged(9, 38);
    at(112, 400);
    line.fixFound(madridFix());
    const QString fixed = "Fix after 1:52 · 40.416933, -3.703607 · 8 satellites · HDOP 0.9";
    EXPECT_EQ(said.last(), fixed);
    EXPECT_FALSE(line.ticking());
    const int afterFix = said.size();
    at(200);
    line.stopped();
    line.portLost(ModemPort::Data);
    EXPECT_EQ(said.size(), afterFix) << "the fix stays on show";

    const struct
    {
        const char *label;
        std::function<void()> end;
        const char *text;
    } ends[] = {
        {"Stop",
         [this] {
             at(9, 700);
             line.stopped();
         },
         "Stopped after 0:09 without a fix"},
        {"data port lost", [this] { line.portLost(ModemPort::Data); }, "The data port went away"},
        {"control port lost", [this] { line.portLost(ModemPort::Control); },
         "The control port went away"},
    };
    for (const auto &e : ends) {
        startSession();
        line.dataReceived();
        at(5);
        e.end();
        EXPECT_EQ(said.last(), e.text) << e.label;
        EXPECT_FALSE(line.ticking()) << e.label;
        const int count = said.size();
        at(900);
        line.stopped();
        EXPECT_EQ(said.size(), count) << e.label << ": said again as " << said.last().toStdString();
    }
}

// The line's own timer brings the new time without anyone calling refresh().
TEST_F(StatusLineTest, TimerSaysTheTimeAsItPasses)
{
    startSession();
    line.dataReceived();
    ASSERT_TRUE(line.ticking());
    now = start + 1000;
    EXPECT_TRUE(WaitUntil([&] { return text() == "Searching 0:01"; }, 5000))
        << text().toStdString();
    now = start + 12'000;
    EXPECT_TRUE(WaitUntil([&] { return line.state().silentSeconds == 12; }, 5000))
        << text().toStdString();
    EXPECT_EQ(text(), "The data port has been silent since 0:00");

    line.dataReceived();
    line.stopped();
    const int count = said.size();
    now = start + 60'000;
    // Longer than the longest tick: a timer left running would have said something.
    WaitUntil([&] { return said.size() > count; }, 1500);
    EXPECT_EQ(said.size(), count) << said.last().toStdString();
}

} // namespace

namespace {

// Without ticks (no one reads the time), the line still says a port's
// silence when it comes, and only what changes the state.
TEST_F(StatusLineTest, WithoutTicksTheSilenceIsStillSaid)
{
    line.setTicking(false);
    line.starting();
    startSession();
    EXPECT_TRUE(line.ticking()) << "a timer waits for the silence";
    // The timer, not a refresh, says it: the clock is moved, the timer runs out.
    now = start + 10'000;
    ASSERT_TRUE(WaitUntil([&] { return line.state().phase == SearchState::Phase::Silent; }, 15000));
    EXPECT_EQ(said,
              QStringList({"Searching 0:00 · waiting for data",
                           "No answer and no NMEA from the ports for 0:10"}))
        << "nothing said in between";
    EXPECT_FALSE(line.ticking()) << "silent: the next change comes with data";
}

} // namespace
