// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/SearchStatus.h"
#include "tests/support/SearchStates.h"
#include "modem/session/StatusWords.h"
#include "position/nmea/TGPSInfo.h"
#include "tests/support/WithChecksum.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

// Enough of a state to see what differs.
void PrintTo(const SearchState &s, std::ostream *out)
{
    *out << "{phase " << int(s.phase) << ", search " << s.searchSeconds << " s, data " << s.dataSeen
         << ", silent " << s.silentSeconds << " s since " << s.lastDataSeconds << " s, control "
         << s.controlAnswered << ", sky " << s.satellitesInView << '/' << s.bestSnr
         << ", refusal \"" << s.refusal << "\", fix after "
         << (s.timeToFixSeconds ? std::to_string(*s.timeToFixSeconds) : "-") << " s at "
         << double(s.latitude) << ',' << double(s.longitude) << " with "
         << (s.satellites ? std::to_string(*s.satellites) : "-") << " HDOP \"" << s.hdop
         << "\", lost " << (s.lostPort == ModemPort::Data ? "data" : "control") << ", last fix "
         << s.lastFixSeconds << " s}";
}

namespace {

using Phase = SearchState::Phase;

// Sessions start at an arbitrary point of the monotonic clock.
const std::int64_t t0 = 7'654'321;

// Gives a point of the test clock in milliseconds, counted from t0: at(1, 42, 500) is t0 + (60 +
// 42) * 1000 + 500 = t0 + 102500. The events and the questions take their time from here, so no
// test has to sleep.
std::int64_t at(int minutes, int seconds, int ms = 0)
{
    return t0 + (minutes * 60 + seconds) * 1000 + ms;
}

// The fix used all through these tests. 4025.0160,N is 40 degrees and 25.0160 minutes, 40 +
// 25.0160 / 60 = 40.416933; 00342.2164,W gives -3.703607 the same way. The expected texts repeat
// these numbers with the 8 satellites and HDOP 0.9, so a change to the sentence has to be made
// there too, and in its checksum.
TGPSInfo madridFix()
{
    TGPSInfo fix;
    // EXPECT_TRUE, as ASSERT_TRUE returns without a value and does not compile in a function that
    // returns one. After a failed parse the caller still gets the struct and goes on.
    EXPECT_TRUE(
        ParseNMEA("$GPGGA,064753.89,4025.0160,N,00342.2164,W,1,08,0.9,656.2,M,51.6,M,,*78", fix));
    return fix;
}

// What the status says, in the words both front ends share.
std::string words(const SearchStatus &status, std::int64_t now)
{
    return StatusWords(status.state(now)).toStdString();
}

const std::string refused = "The modem answered ERROR to AT_OGPS=1";
const std::string refusedCme = "The modem answered +CME ERROR: 3 to AT_OGPS=1";

// After the events, the state holds the phase and what that phase says, and
// nothing of what it does not say.
TEST(SearchStatus, StateAfterEvents)
{
    // One row: the events run on a fresh SearchStatus, which is then asked for its state at the
    // given time. The whole state is compared, so a field that the row does not expect to be set
    // fails it as well.
    struct Case
    {
        const char *label;
        std::function<void(SearchStatus &)> events;
        std::int64_t now;
        SearchState expected;
    };
    // Starts a plain session at t0, without the second argument that makes it a tracking one. The
    // rows that capture by reference call it while this test still runs, so the reference holds.
    const auto started = [](SearchStatus &s) { s.sessionStarted(t0); };
    const auto noAnswer = SearchState::Diagnosis::NoAnswer, noNmea = SearchState::Diagnosis::NoNmea;
    const Case cases[] = {
        {"before any session",
         [](SearchStatus &s) {
             // Neither data nor a sky view opens a session: the state stays equal to a default
             // one.
             s.dataReceived(t0);
             s.skyChanged(9, 38);
         },
         at(0, 30), SearchState()},
        {"waiting for data; the sky is not told without data",
         [&](SearchStatus &s) {
             // 4.999 seconds count as 4, since times are cut to whole seconds. The view of 4
             // satellites stays out of the state until a chunk of data has come.
             started(s);
             s.skyChanged(4, 20);
         },
         at(0, 4, 999), searchState(Phase::Searching, [](SearchState &e) { e.searchSeconds = 4; })},
        {"searching with a sky view",
         [&](SearchStatus &s) {
             // 102.5 seconds after the start give 102. The last chunk is just 2.5 seconds old, so
             // the silence rule does not step in.
             started(s);
             s.dataReceived(at(1, 40));
             s.skyChanged(9, 38);
         },
         at(1, 42, 500),
         searchState(Phase::Searching,
                     [](SearchState &e) {
                         e.searchSeconds = 102;
                         e.dataSeen = true;
                         e.satellitesInView = 9;
                         e.bestSnr = 38;
                     })},
        {"silent since the last chunk",
         [&](SearchStatus &s) {
             // From 0:05 to 0:20 are 15 seconds, more than the 10 that make a silence.
             // lastDataSeconds is the chunk's time within the session, 5, while silentSeconds is
             // how long ago that was. The sky view is dropped from a silent state.
             started(s);
             s.dataReceived(at(0, 5));
             s.skyChanged(3, 9);
         },
         at(0, 20),
         searchState(Phase::Silent,
                     [](SearchState &e) {
                         e.dataSeen = true;
                         e.silentSeconds = 15;
                         e.lastDataSeconds = 5;
                         e.diagnosis = SearchState::Diagnosis::DataStopped;
                         e.diagnosisSeconds = 15;
                     })},
        {"silent since the start, the control port mute", started, at(0, 10),
         searchState(Phase::Silent,
                     [](SearchState &e) {
                         // Exactly 10 seconds are enough for a silence. With no data ever seen, it
                         // is counted from the start of the session.
                         e.silentSeconds = 10;
                         e.diagnosis = noAnswer;
                         e.diagnosisSeconds = 10;
                     })},
        {"silent since the start, the control port answered during Start",
         [&](SearchStatus &s) {
             // The order matters: an answer that comes between starting() and sessionStarted()
             // counts, so sessionStarted() must not clear it. It turns the diagnosis from NoAnswer
             // into NoNmea.
             s.starting();
             s.controlAnswered();
             started(s);
         },
         at(0, 10),
         searchState(Phase::Silent,
                     [](SearchState &e) {
                         e.silentSeconds = 10;
                         e.controlAnswered = true;
                         e.diagnosis = noNmea;
                         e.diagnosisSeconds = 10;
                     })},
        {"silent since the start, the control port answered after Start",
         [&](SearchStatus &s) {
             s.starting();
             started(s);
             s.controlAnswered();
         },
         at(0, 10),
         searchState(Phase::Silent,
                     [](SearchState &e) {
                         e.silentSeconds = 10;
                         e.controlAnswered = true;
                         e.diagnosis = noNmea;
                         e.diagnosisSeconds = 10;
                     })},
        {"an answer before the previous Start does not count",
         [&](SearchStatus &s) {
             // It is starting() that forgets earlier answers. Were the flag kept, this row would
             // read NoNmea and put the blame on the data port alone.
             s.controlAnswered();
             s.starting();
             started(s);
         },
         at(0, 10),
         searchState(Phase::Silent,
                     [](SearchState &e) {
                         e.silentSeconds = 10;
                         e.diagnosis = noAnswer;
                         e.diagnosisSeconds = 10;
                     })},
        {"refused, with the modem's own words",
         [&](SearchStatus &s) {
             // At 0:30 the 10 seconds of silence are long over, yet the refusal comes first. The
             // modem's text is passed on unchanged.
             started(s);
             s.receiverRefused("+CME ERROR: 3");
         },
         at(0, 30),
         searchState(Phase::Refused,
                     [](SearchState &e) {
                         e.refusal = "+CME ERROR: 3";
                         e.diagnosis = SearchState::Diagnosis::Refused;
                     })},
        {"refused, but data flows",
         [&](SearchStatus &s) {
             // The chunk is one second old, so the session searches and the refusal is left out of
             // the state. The search time still runs from t0, 30 seconds, not from the chunk.
             started(s);
             s.receiverRefused("ERROR");
             s.dataReceived(at(0, 29));
         },
         at(0, 30),
         searchState(Phase::Searching,
                     [](SearchState &e) {
                         e.searchSeconds = 30;
                         e.dataSeen = true;
                     })},
        {"refused, and data stopped",
         [&](SearchStatus &s) {
             // The same refusal with a chunk 29 seconds old: it was kept, not erased, while data
             // flowed, and comes back instead of DataStopped.
             started(s);
             s.receiverRefused("ERROR");
             s.dataReceived(at(0, 1));
         },
         at(0, 30),
         searchState(Phase::Refused,
                     [](SearchState &e) {
                         e.refusal = "ERROR";
                         e.diagnosis = SearchState::Diagnosis::Refused;
                     })},
        {"fixed",
         [&](SearchStatus &s) {
             // The time to the fix is 112.4 seconds, cut to 112. The question comes at 5:00, more
             // than three minutes after the last chunk, and still gets the fix and no silence.
             started(s);
             s.dataReceived(at(1, 50));
             s.skyChanged(9, 38);
             s.fixFound(madridFix(), at(1, 52, 400));
         },
         at(5, 0),
         searchState(Phase::Fixed,
                     [](SearchState &e) {
                         e.timeToFixSeconds = 112;
                         e.latitude = madridFix().Latitude;
                         e.longitude = madridFix().Longitude;
                         e.satellites = 8;
                         e.hdop = "0.9";
                     })},
        {"a fix outside a session has no time to first fix",
         [](SearchStatus &s) { s.fixFound(madridFix(), at(0, 1)); }, at(0, 2),
         searchState(Phase::Fixed,
                     [](SearchState &e) {
                         // Without a session there is no start to count from, so timeToFixSeconds
                         // stays empty rather than 0.
                         e.latitude = madridFix().Latitude;
                         e.longitude = madridFix().Longitude;
                         e.satellites = 8;
                         e.hdop = "0.9";
                     })},
        {"stopped",
         [&](SearchStatus &s) {
             // The search time is frozen at the stop: 3:10.7 is 190 seconds, however late the
             // question comes. The last chunk was 5.7 seconds old then, too fresh for a silence,
             // so no diagnosis is expected.
             started(s);
             s.dataReceived(at(3, 5));
             s.stopped(at(3, 10, 700));
         },
         at(9, 0), searchState(Phase::Stopped, [](SearchState &e) { e.searchSeconds = 190; })},
        {"control port lost",
         [&](SearchStatus &s) {
             // The stop that follows a loss must not replace it, or the reason for the end would
             // be gone.
             started(s);
             s.portLost(ModemPort::Control);
             s.stopped(at(0, 3));
         },
         at(0, 4),
         searchState(Phase::Lost, [](SearchState &e) { e.lostPort = ModemPort::Control; })},
        {"data port lost",
         [&](SearchStatus &s) {
             // Of two losses the first one counts: the control port's later loss does not
             // overwrite the data port's.
             started(s);
             s.portLost(ModemPort::Data);
             s.portLost(ModemPort::Control);
         },
         at(0, 4), searchState(Phase::Lost, [](SearchState &e) { e.lostPort = ModemPort::Data; })},
    };
    for (const Case &c : cases) {
        // A new object for each row, so nothing of one row's events reaches the next.
        SearchStatus status;
        c.events(status);
        EXPECT_EQ(status.state(c.now), c.expected) << c.label;
    }
}

// A tracking session that lost its modem counts down the wait; once the
// modem is back it tracks (or searches) on, timed from its start. Stopped or
// run out meanwhile, it ends as without the wait.
TEST(SearchStatus, AWaitForTheModemCountsDownThenTheSessionGoesOn)
{
    SearchStatus status;
    status.sessionStarted(t0, true);
    status.fixFound(madridFix(), at(0, 10));
    // The wait is 300 seconds from 0:20, so it runs out at 5:20.
    status.reconnecting(ModemPort::Data, 300, at(0, 20));
    EXPECT_EQ(words(status, at(0, 20)),
              "The data port went away · waiting for the modem to come back, 5:00 left");
    // 65.5 seconds of the wait are gone and 234.5 are left, shown as 3:55. What is left is rounded
    // up, unlike the elapsed times, which are cut.
    EXPECT_EQ(words(status, at(1, 25, 500)),
              "The data port went away · waiting for the modem to come back, 3:55 left");
    // At 1:26 just 234 seconds are left and the text turns to 3:54, half a second from now.
    EXPECT_EQ(status.msUntilChange(at(1, 25, 500)), 500);
    status.reconnected(at(1, 30));
    // The wait does not reset the session's clocks: 1:31 counts from t0, and the latest fix, at
    // 0:10, is 81 seconds old, which is 1:21.
    EXPECT_EQ(words(status, at(1, 31)),
              "Tracking 1:31 · 40.416933, -3.703607 · 8 satellites · HDOP 0.9 · last fix 1:21 ago");

    status.reconnecting(ModemPort::Control, 300, at(2, 0));
    // A stop during the wait ends the session as tracked, as it had a fix. Its length runs to the
    // stop, 2:30 or 150 seconds, with the time spent waiting included.
    status.stopped(at(2, 30));
    EXPECT_EQ(status.state(at(3, 0)).phase, Phase::Tracked);
    EXPECT_EQ(status.state(at(3, 0)).searchSeconds, 150);

    // Before the first fix: back to the search, not silent at once.
    status.sessionStarted(t0, true);
    status.dataReceived(at(0, 1));
    status.reconnecting(ModemPort::Data, 60, at(0, 2));
    // The wait of 60 seconds from 0:02 is used up at 1:02. The countdown stays at 0:00 and
    // msUntilChange() gives -1: from here an event has to end it, not the clock.
    EXPECT_EQ(words(status, at(1, 2)),
              "The data port went away · waiting for the modem to come back, 0:00 left");
    EXPECT_EQ(status.msUntilChange(at(1, 2)), -1);
    // This goes back to 0:40, before the time asked about above. That works because the answers
    // depend on the time passed in and asking leaves no trace.
    status.reconnected(at(0, 40));
    // The last chunk came at 0:01, 40 seconds ago. Counted from there the port would be silent at
    // once, so the silence has to be counted from the reconnect.
    EXPECT_EQ(status.state(at(0, 41)).phase, Phase::Searching);

    status.reconnecting(ModemPort::Data, 60, at(1, 0));
    // The loss reported during the wait ends it: the text keeps the port and drops the countdown.
    status.portLost(ModemPort::Data);
    EXPECT_EQ(words(status, at(2, 1)), "The data port went away");
}

TEST(SearchStatus, SaysNothingBeforeTheFirstSession)
{
    SearchStatus status;
    EXPECT_EQ(words(status, t0), "");
    // -1 means that no change is due by the clock alone, so a caller needs no timer.
    EXPECT_EQ(status.msUntilChange(t0), -1);
    // None of these three opens a session, not even the stop, which has nothing to end.
    status.dataReceived(t0);
    status.skyChanged(9, 38);
    status.stopped(t0);
    EXPECT_EQ(words(status, at(0, 30)), "");
}

TEST(SearchStatus, SearchingShowsTimeAndWhatTheReceiverSaid)
{
    SearchStatus status;
    status.sessionStarted(t0);
    EXPECT_EQ(words(status, t0), "Searching 0:00 · waiting for data");
    EXPECT_EQ(words(status, at(0, 4, 999)), "Searching 0:04 · waiting for data");
    status.dataReceived(at(0, 5));
    EXPECT_EQ(words(status, at(0, 5)), "Searching 0:05");

    // -1 stands for a value that is not known and is left out of the text. 0 is a real value and
    // is told, for the count as for the signal.
    const struct
    {
        const char *label;
        int inView, snr;
        const char *tail;
    } sky[] = {
        {"in view, no signal yet", 4, -1, " · 4 satellites in view"},
        {"one satellite", 1, -1, " · 1 satellite in view"},
        {"none in view", 0, -1, " · 0 satellites in view"},
        {"full view", 9, 38, " · 9 satellites in view · best signal 38 dB-Hz"},
        {"signal without a count", -1, 20, " · best signal 20 dB-Hz"},
        {"zero signal", 12, 0, " · 12 satellites in view · best signal 0 dB-Hz"},
    };
    // One status goes through all the rows, so each view has to replace the one before it
    // completely. The question at 0:22 comes before the half minute after which a view is judged,
    // so the plain text is expected.
    for (const auto &s : sky) {
        status.skyChanged(s.inView, s.snr);
        status.dataReceived(at(0, 21));
        EXPECT_EQ(words(status, at(0, 22)), std::string("Searching 0:22") + s.tail) << s.label;
    }
    // Half a minute on, what it sees is judged (see SkyDiagnoses).
    status.dataReceived(at(72, 0));
    // The view is the last row's, 12 satellites and 0 dB-Hz. It is dated by the chunk at 0:21, and
    // 1:12:03 less 0:21 is 1:11:42. The chunk at 72:00 is there to keep the silence text away.
    EXPECT_EQ(words(status, at(72, 3)),
              "Signals too weak for 1:11:42 (12 satellites in view, best 0 dB-Hz; "
              "searching 1:12:03): a fix needs about 25 dB-Hz; go outside or near a window");
}

TEST(SearchStatus, SilentDataPortAfterTenSeconds)
{
    SearchStatus status;
    status.starting();
    // With this answer the silence text blames the data port alone; without it, the control port
    // would be named too.
    status.controlAnswered();
    status.sessionStarted(t0);
    EXPECT_EQ(words(status, at(0, 9, 999)), "Searching 0:09 · waiting for data");
    EXPECT_EQ(words(status, at(0, 10)), "No NMEA from the data port for 0:10");
    EXPECT_EQ(words(status, at(1, 15)), "No NMEA from the data port for 1:15");

    // Data comes, then stops: counted from the last chunk.
    status.dataReceived(at(1, 20));
    status.skyChanged(5, 30);
    // 9.999 seconds after the chunk at 1:20 the search still shows; at 1:30 the silence does. The
    // view is more than half a minute into the session but gets no judgement, as skyChanged() was
    // not told how many signals are strong.
    EXPECT_EQ(words(status, at(1, 29, 999)),
              "Searching 1:29 · 5 satellites in view · best signal 30 dB-Hz");
    EXPECT_EQ(words(status, at(1, 30)), "The data port has been silent since 1:20")
        << "data came, so the ports are not swapped";
    // This text names the time of the last chunk, not the length of the silence, so it stays the
    // same while the silence grows.
    EXPECT_EQ(words(status, at(1, 59)), "The data port has been silent since 1:20");
    status.dataReceived(at(2, 0));
    EXPECT_EQ(words(status, at(2, 1)),
              "Searching 2:01 · 5 satellites in view · best signal 30 dB-Hz");
}

TEST(SearchStatus, ErrorToSwitchingOnIsSaidUntilDataFlows)
{
    SearchStatus status;
    status.sessionStarted(t0);
    status.receiverRefused("ERROR");
    // A refusal is told at once, without waiting for the 10 seconds of silence.
    EXPECT_EQ(words(status, at(0, 1)), refused);
    EXPECT_EQ(words(status, at(0, 30)), refused) << "takes the place of the silence text";
    EXPECT_EQ(status.msUntilChange(at(0, 30)), -1) << "the clock alone does not change it";
    // Some modems say ERROR when the receiver already runs: then the search counts.
    status.dataReceived(at(0, 31));
    EXPECT_EQ(words(status, at(0, 32)), "Searching 0:32");
    EXPECT_EQ(status.msUntilChange(at(0, 32)), 1000);
    // Ten seconds after the chunk at 0:31 the data port counts as silent, and the refusal, kept
    // all along, is told again.
    EXPECT_EQ(words(status, at(0, 41)), refused);
    // A new session forgets it.
    status.sessionStarted(at(5, 0));
    EXPECT_EQ(words(status, at(5, 1)), "Searching 0:01 · waiting for data");
}

TEST(SearchStatus, FixShowsTimeToFirstFixAndStays)
{
    SearchStatus status;
    status.sessionStarted(t0);
    status.dataReceived(at(1, 50));
    status.skyChanged(9, 38);
    status.fixFound(madridFix(), at(1, 52, 400));
    const std::string fixed = "Fix after 1:52 · 40.416933, -3.703607 · 8 satellites · HDOP 0.9";
    EXPECT_EQ(words(status, at(1, 52, 400)), fixed);
    // The last chunk is more than 28 minutes old by then.
    EXPECT_EQ(words(status, at(30, 0)), fixed) << "no silence warning after the fix";
    EXPECT_EQ(status.msUntilChange(at(2, 0)), -1);
    // The session ends by itself after the fix; a late fix or a lost port changes nothing.
    status.stopped(at(1, 53));
    status.fixFound(madridFix(), at(1, 54));
    status.portLost(ModemPort::Data);
    EXPECT_EQ(words(status, at(2, 0)), fixed);

    // The next session starts from scratch.
    status.sessionStarted(at(10, 0));
    status.dataReceived(at(10, 1));
    // The sky view of 9 satellites from the first session is gone as well, or it would follow the
    // time here.
    EXPECT_EQ(words(status, at(10, 2)), "Searching 0:02");
}

// A tracking session searches as any other, then shows each fix with the
// time tracked and since the latest fix, ticking, until it is stopped.
TEST(SearchStatus, TrackingShowsEveryFixUntilStopped)
{
    SearchStatus status;
    status.sessionStarted(t0, true);
    status.dataReceived(at(0, 5));
    EXPECT_EQ(words(status, at(0, 6)), "Searching 0:06");
    status.fixFound(madridFix(), at(0, 20, 500));
    EXPECT_EQ(words(status, at(0, 21)),
              "Tracking 0:21 · 40.416933, -3.703607 · 8 satellites · HDOP 0.9 · last fix 0 s ago");
    // Two clocks tick in this text. The fix at 0:20.5 turns one second old at 0:21.5, before the
    // session reaches 0:22, so the nearer one gives 500.
    EXPECT_EQ(status.msUntilChange(at(0, 21)), 500) << "the time since the fix ticks too";

    TGPSInfo moved;
    ASSERT_TRUE(
        ParseNMEA("$GPGGA,064800.00,4025.0200,N,00342.2100,W,1,09,1.1,656.0,M,51.6,M,,*7D", moved));
    status.fixFound(moved, at(0, 30));
    const std::string latest = "40.417000, -3.703500 · 9 satellites · HDOP 1.1";
    // The fix is 2.1 seconds old, cut to 2. Ages under a minute are told in seconds; the 90
    // seconds below become 1:30.
    EXPECT_EQ(words(status, at(0, 32, 100)), "Tracking 0:32 · " + latest + " · last fix 2 s ago");
    EXPECT_EQ(words(status, at(2, 0)), "Tracking 2:00 · " + latest + " · last fix 1:30 ago")
        << "no silence warning";
    // The latest fix, at 0:30, and t0 both lie on a full second, so both clocks tick together, 900
    // ms after 2:00.1.
    EXPECT_EQ(status.msUntilChange(at(2, 0, 100)), 900);

    status.stopped(at(2, 5));
    // The length is frozen at the stop, and the age of the last fix is dropped, so nothing is left
    // to tick.
    EXPECT_EQ(words(status, at(9, 0)), "Tracked for 2:05 · " + latest);
    EXPECT_EQ(status.msUntilChange(at(9, 0)), -1);
    status.fixFound(madridFix(), at(9, 1));
    status.portLost(ModemPort::Data);
    EXPECT_EQ(words(status, at(9, 2)), "Tracked for 2:05 · " + latest)
        << "after the stop nothing changes it";

    // A port lost while tracking is said; a tracking session stopped before
    // a fix reads as any other.
    status.sessionStarted(at(10, 0), true);
    status.fixFound(madridFix(), at(10, 1));
    status.portLost(ModemPort::Data);
    // Here the loss replaces the fix, unlike in a session that ends with its first fix, where the
    // fix text stays.
    EXPECT_EQ(words(status, at(10, 2)), "The data port went away");
    status.sessionStarted(at(11, 0), true);
    status.stopped(at(11, 3));
    EXPECT_EQ(words(status, at(11, 4)), "Stopped after 0:03 without a fix");
}

// The fix is told from the decoder's numbers; the HDOP as the receiver wrote it.
TEST(SearchStatus, FixLeavesOutWhatTheSentenceLeftEmpty)
{
    // satellitesAndHdop holds two neighbouring fields of the sentence with their comma, so a row
    // can empty, shift or spoil either one. An empty count is left out of the text while 00 is
    // told as 0 satellites, and a count such as 0.9 or x8 is dropped.
    const struct
    {
        const char *label;
        const char *satellitesAndHdop, *latitude;
        const char *text;
    } cases[] = {
        {"everything", "08,0.9", "3351.408,S",
         "Fix after 0:03 · -33.856800, 151.215300 · 8 satellites · HDOP 0.9"},
        {"one satellite", "01,9.9", "0100.000,N",
         "Fix after 0:03 · 1.000000, 151.215300 · 1 satellite · HDOP 9.9"},
        {"zero satellites", "00,", "0100.000,N",
         "Fix after 0:03 · 1.000000, 151.215300 · 0 satellites"},
        {"twelve", "12,1", "0100.000,N",
         "Fix after 0:03 · 1.000000, 151.215300 · 12 satellites · HDOP 1"},
        {"HDOP with a leading zero", "07,01.3", "0100.000,N",
         "Fix after 0:03 · 1.000000, 151.215300 · 7 satellites · HDOP 01.3"},
        {"no count, no HDOP", ",", "0100.000,N", "Fix after 0:03 · 1.000000, 151.215300"},
        {"fields moved down", "0.9,545.4", "0100.000,N",
         "Fix after 0:03 · 1.000000, 151.215300 · HDOP 545.4"},
        {"garbage", "x8,M", "0100.000,N", "Fix after 0:03 · 1.000000, 151.215300"},
    };
    for (const auto &c : cases) {
        TGPSInfo fix;
        // Built from the row's fields, so the checksum has to be computed for each one. The
        // longitude is the same in all rows: 15112.918,E is 151 + 12.918 / 60 = 151.215300.
        const std::string gga =
            WithChecksum(std::string("GPGGA,123519,") + c.latitude + ",15112.918,E,1,"
                         + c.satellitesAndHdop + ",545.4,M,46.9,M,,");
        ASSERT_TRUE(ParseNMEA(gga, fix)) << gga;
        SearchStatus status;
        status.sessionStarted(t0);
        status.fixFound(fix, at(0, 3));
        EXPECT_EQ(words(status, at(0, 4)), c.text) << c.label;
    }
}

TEST(SearchStatus, StopAndLostDevices)
{
    SearchStatus status;
    status.sessionStarted(t0);
    status.dataReceived(at(3, 0));
    status.stopped(at(3, 9, 700));
    // 3:09.7 is cut to 3:09. The later question gets the same text, as the search time ended with
    // the stop.
    EXPECT_EQ(words(status, at(3, 11)), "Stopped after 3:09 without a fix");
    EXPECT_EQ(words(status, at(9, 0)), "Stopped after 3:09 without a fix");
    EXPECT_EQ(status.msUntilChange(at(9, 0)), -1);

    const struct
    {
        ModemPort port;
        const char *text;
    } lost[] = {
        {ModemPort::Data, "The data port went away"},
        {ModemPort::Control, "The control port went away"},
    };
    for (const auto &l : lost) {
        // Each pass starts a new session on the same object, which has to clear the stop and the
        // loss of the one before.
        status.sessionStarted(at(10, 0));
        status.dataReceived(at(10, 1));
        status.portLost(l.port);
        EXPECT_EQ(words(status, at(10, 2)), l.text);
        // Closing the session after the loss keeps saying why.
        status.stopped(at(10, 3));
        // The other port goes away after the stop; the port lost first must stay in the text.
        status.portLost(ModemPort::Data == l.port ? ModemPort::Control : ModemPort::Data);
        EXPECT_EQ(words(status, at(11, 0)), l.text);
    }
}

// Asked again after msUntilChange(), a caller never misses a change of state.
TEST(SearchStatus, NextChangeIsNeverMissed)
{
    SearchStatus status;
    status.sessionStarted(t0);
    EXPECT_EQ(status.msUntilChange(t0), 1000);
    // 37 ms does not divide a second, so the questions fall on many different offsets within it.
    // The minute takes in the silence from 0:10, data again from 0:21 to about 0:34, and a second
    // silence about ten seconds later.
    for (std::int64_t now = t0; now < at(1, 0); now += 37) {
        if (now > at(0, 20) && now < at(0, 35) && (now - t0) % 1500 < 37)
            status.dataReceived(now); // data now and then, off the second's beat
        // Something ticks during this whole minute, so the wait is never -1. A wait of 0 would
        // make the caller ask again without pause, and one above 1000 would skip a second.
        const std::int64_t wait = status.msUntilChange(now);
        ASSERT_GT(wait, 0);
        ASSERT_LE(wait, 1000);
        const SearchState state = status.state(now);
        // Each millisecond before the promised change must give an equal state. The promised one
        // itself is left out, as the state may differ there.
        for (std::int64_t later = now + 1; later < now + wait; ++later)
            ASSERT_EQ(status.state(later), state) << "changed " << later - now << " ms after "
                                                  << now - t0 << " ms, told to wait " << wait;
    }
}

} // namespace

namespace {

using Diagnosis = SearchState::Diagnosis;

// What the receiver's view says is judged half a minute after the start, and
// the time counts from when the view became what it is.
TEST(SearchStatus, SkyDiagnosesFromWhatTheReceiverSees)
{
    // The four numbers go to skyChanged() in this order: satellites in view, best signal, strong
    // signals and satellites used. -1 means not known.
    struct Case
    {
        const char *label;
        int inView, best, strong, used;
        Diagnosis diagnosis;
    };
    // The rows sit close to the limits: a best signal of 24 is weak where a fix needs about 25
    // dB-Hz, and three strong signals are too few where four lead on to OrbitData. An unknown
    // count of used satellites does not prevent that diagnosis; an unknown count of strong ones
    // prevents any.
    const Case cases[] = {
        {"nothing in view", 0, -1, 0, -1, Diagnosis::NoSatellites},
        {"in view, none heard", 6, -1, 0, -1, Diagnosis::WeakSignals},
        {"all weak", 9, 24, 0, 0, Diagnosis::WeakSignals},
        {"three strong", 9, 40, 3, 0, Diagnosis::FewStrong},
        {"four strong, two used", 9, 40, 4, 2, Diagnosis::OrbitData},
        {"strong, use not known", 9, 40, 7, -1, Diagnosis::OrbitData},
        {"strong count not known", 9, 40, -1, -1, Diagnosis::None},
        {"view not known", -1, 40, -1, -1, Diagnosis::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        SearchStatus status;
        status.sessionStarted(t0);
        status.dataReceived(at(0, 1));
        // A first view of another kind.
        if (c.diagnosis == Diagnosis::NoSatellites)
            status.skyChanged(9, 40, 8, 8);
        else
            status.skyChanged(0, -1, 0, -1);
        // skyChanged() takes no time of its own: the view is dated by the chunk before it, here
        // 0:12.3. The chunks that follow at 0:29.999 and 0:40 keep the silence diagnosis out of
        // the way.
        status.dataReceived(at(0, 12, 300));
        status.skyChanged(c.inView, c.best, c.strong, c.used);
        status.dataReceived(at(0, 29, 999));
        EXPECT_EQ(status.state(at(0, 29, 999)).diagnosis, Diagnosis::None) << "too early to judge";
        status.dataReceived(at(0, 40));
        const SearchState state = status.state(at(0, 40));
        ASSERT_EQ(state.phase, Phase::Searching);
        EXPECT_EQ(state.diagnosis, c.diagnosis);
        if (c.diagnosis == Diagnosis::None)
            continue;
        // 40 less 12.3 is 27.7 seconds, cut to 27. Counted from the start of the session it would
        // be 40, and from the moment the view could first be judged, 10.
        EXPECT_EQ(state.diagnosisSeconds, 27) << "since the chunk that brought the view";
        EXPECT_EQ(state.strongSatellites, c.strong);
        EXPECT_EQ(state.satellitesUsed, c.used);
        // The same view again changes nothing of its time.
        status.skyChanged(c.inView, c.best, c.strong, c.used);
        EXPECT_EQ(status.state(at(0, 41)).diagnosisSeconds, 28);
        // Stopped, the reason stays with the stop.
        status.stopped(at(0, 45));
        // Both times are frozen at 0:45 though the question comes at 5:00: 45 seconds of search,
        // and 45 less 12.3, cut to 32, for the diagnosis.
        const SearchState stopped = status.state(at(5, 0));
        EXPECT_EQ(stopped.phase, Phase::Stopped);
        EXPECT_EQ(stopped.diagnosis, c.diagnosis);
        EXPECT_EQ(stopped.searchSeconds, 45);
        EXPECT_EQ(stopped.diagnosisSeconds, 32);
    }
}

// The ports' diagnosis too stays readable after Stop.
TEST(SearchStatus, AStopKeepsThePortsDiagnosis)
{
    // Each row leads to another diagnosis by the time of the stop, and the stop adds it to its
    // text as the reason.
    const struct
    {
        const char *label;
        std::function<void(SearchStatus &)> events;
        std::string words;
    } cases[] = {
        {"nothing from either port",
         [](SearchStatus &s) {
             s.starting();
             s.sessionStarted(t0);
         },
         "Stopped after 0:48 without a fix: the control port did not answer and no NMEA came"},
        {"answers, no NMEA",
         [](SearchStatus &s) {
             s.starting();
             s.sessionStarted(t0);
             s.controlAnswered();
         },
         "Stopped after 0:48 without a fix: no NMEA came from the data port"},
        {"NMEA that stopped",
         [](SearchStatus &s) {
             // The last chunk is 45.5 seconds old at the stop, well past the limit for a silence.
             s.sessionStarted(t0);
             s.dataReceived(at(0, 3));
         },
         "Stopped after 0:48 without a fix: the data port had fallen silent"},
        {"refused",
         [](SearchStatus &s) {
             s.sessionStarted(t0);
             s.receiverRefused("ERROR");
         },
         "Stopped after 0:48 without a fix: the modem had answered ERROR to AT_OGPS=1"},
    };
    for (const auto &c : cases) {
        SearchStatus status;
        c.events(status);
        // 48.5 seconds, told as 0:48 in every row.
        status.stopped(at(0, 48, 500));
        EXPECT_EQ(words(status, at(1, 0)), c.words) << c.label;
    }
}

// While tracking, a fix is lost once a cycle without one has ended and
// three seconds have passed since the last; the next fix ends it.
TEST(SearchStatus, ALostFixWhileTracking)
{
    SearchStatus status;
    status.sessionStarted(t0, true);
    status.dataReceived(at(0, 5));
    status.fixFound(madridFix(), at(0, 10));
    status.cycleWithoutFix();
    // 2.999 seconds after the fix at 0:10. Both conditions are needed, and here the time is the
    // one missing.
    EXPECT_EQ(status.state(at(0, 12, 999)).diagnosis, Diagnosis::None)
        << "one cycle is no loss yet";
    // The loss is due at 0:13, three seconds after the fix, so the caller has to be woken in one
    // second.
    EXPECT_EQ(status.msUntilDiagnosisChange(at(0, 12)), 1000);
    status.dataReceived(at(0, 13));
    status.skyChanged(6, 20, 0, 0);
    const SearchState lost = status.state(at(0, 30));
    EXPECT_EQ(lost.phase, Phase::Tracking);
    EXPECT_EQ(lost.diagnosis, Diagnosis::FixLost);
    // Counted from the last fix at 0:10, not from 0:13, when the loss could first be told.
    EXPECT_EQ(lost.diagnosisSeconds, 20);
    EXPECT_EQ(words(status, at(0, 30)),
              "Fix lost for 0:20 (6 satellites in view, best 20 dB-Hz; tracking 0:30): "
              "something blocks the view of the sky (indoors, a tunnel, tall buildings)");
    status.fixFound(madridFix(), at(0, 31));
    // Nine seconds have passed since the new fix, but no cycle has ended without one, so the time
    // alone does not make it lost.
    EXPECT_EQ(status.state(at(0, 40)).diagnosis, Diagnosis::None);
    status.stopped(at(0, 41));
    EXPECT_EQ(status.state(at(0, 42)).phase, Phase::Tracked);
}

// After a reconnect, what the ports did before says nothing: ports that came
// back swapped, or a receiver that does not answer, are said as after Start.
TEST(SearchStatus, AfterAReconnectThePortsAreJudgedAfresh)
{
    // The events in a row's function come after reconnected(), so they are the only news from the
    // ports that may count.
    const struct
    {
        const char *label;
        bool fixBefore;
        std::function<void(SearchStatus &)> after;
        std::string words;
    } cases[] = {
        {"tracking, nothing comes back", true, [](SearchStatus &) {},
         "No answer and no NMEA from the ports for 0:10"},
        {"tracking, answers but no NMEA", true, [](SearchStatus &s) { s.controlAnswered(); },
         "No NMEA from the data port for 0:10"},
        {"tracking, the switch-on refused", true,
         [](SearchStatus &s) {
             s.controlAnswered();
             s.receiverRefused("ERROR");
         },
         "The modem answered ERROR to AT_OGPS=1"},
        {"searching, nothing comes back", false, [](SearchStatus &) {},
         "No answer and no NMEA from the ports for 0:10"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        SearchStatus status;
        // Before the wait all is well: the control port answers, data flows and 8 satellites are
        // used. If any of it were carried over, the first row would say that the control port had
        // answered.
        status.starting();
        status.controlAnswered();
        status.sessionStarted(t0, true);
        status.dataReceived(at(0, 5));
        status.skyChanged(9, 40, 8, 8);
        if (c.fixBefore)
            status.fixFound(madridFix(), at(0, 6));
        status.reconnecting(ModemPort::Data, 300, at(0, 20));
        status.reconnected(at(1, 0));
        c.after(status);
        // The silence is counted from the reconnect at 1:00, so 1:09.999 is just short of it and
        // 1:10 is the full ten seconds, also for a session that had a fix.
        EXPECT_NE(status.state(at(1, 9, 999)).phase, Phase::Silent);
        // rfind() with position 0 tests how the text begins, which picks out the refusal row. A
        // refusal does not change by the clock, so -1; the others turn silent at 1:10, 5000 ms
        // after 1:05.
        EXPECT_EQ(status.msUntilDiagnosisChange(at(1, 5)),
                  c.words.rfind("The modem", 0) == 0 ? -1 : 5000);
        EXPECT_EQ(words(status, at(1, 10)), c.words);
        // Data again: the session goes on as before.
        status.dataReceived(at(1, 11));
        // The fix from before the wait is remembered: with it the session tracks on, without it
        // the search goes on.
        EXPECT_EQ(status.state(at(1, 12)).phase, c.fixBefore ? Phase::Tracking : Phase::Searching);
    }
}

// Without the ticks, a front end is still woken for what changes the
// diagnosis by the clock alone: the silence, the sky judged.
TEST(SearchStatus, TheNextDiagnosisChangeIsNeverMissed)
{
    SearchStatus status;
    status.sessionStarted(t0);
    EXPECT_EQ(status.msUntilDiagnosisChange(t0), SearchStatus::silenceMs);
    status.dataReceived(at(0, 2));
    status.skyChanged(9, 10, 0, 0);
    // The silence is due at 0:12, ten seconds after the chunk, and the sky at 0:30. The nearer one
    // is 9 seconds away.
    EXPECT_EQ(status.msUntilDiagnosisChange(at(0, 3)), 9000) << "the silence first";
    status.dataReceived(at(0, 25));
    // The chunk at 0:25 moves the silence to 0:35, which leaves the sky at 0:30 as the next
    // change.
    EXPECT_EQ(status.msUntilDiagnosisChange(at(0, 26)), 4000) << "then the sky";
    status.dataReceived(at(0, 30));
    // The sky is judged by now, so what remains is the silence, ten seconds after this chunk.
    EXPECT_EQ(status.msUntilDiagnosisChange(at(0, 30)), 10000);
    status.fixFound(madridFix(), at(0, 31));
    // This session does not track, so after its fix the clock alone changes nothing more.
    EXPECT_EQ(status.msUntilDiagnosisChange(at(0, 32)), -1);
}

} // namespace
