// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/StatusWords.h"
#include "tests/support/SearchStates.h"

#include <gtest/gtest.h>

namespace {

using Phase = SearchState::Phase;

// The cases sit on both sides of each change of format. Below an hour the minutes stand unpadded
// and only the seconds get two digits, so 599 is 9:59 and 600 is 10:00. From 3600 on an hour part
// appears and the minutes are padded too: 3661 is 3600 + 60 + 1 and reads 1:01:01. A negative time
// is shown as 0:00, not with a minus sign.
TEST(StatusWords, ElapsedTime)
{
    const struct
    {
        std::int64_t seconds;
        const char *text;
    } cases[] = {
        {0, "0:00"},     {4, "0:04"},       {102, "1:42"},     {599, "9:59"},        {600, "10:00"},
        {3599, "59:59"}, {3600, "1:00:00"}, {3661, "1:01:01"}, {36'000, "10:00:00"}, {-5, "0:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ElapsedText(c.seconds), c.text) << c.seconds;
}

// Every phase in the words both front ends share; what to do about a refusal
// or a lost port is left to them.
TEST(StatusWords, EveryPhase)
{
    // Each row sets only the fields its sentence depends on and leaves the rest at their defaults,
    // so a row also checks that an unset field adds no words. A changed default in SearchState can
    // therefore break rows that never name the field.
    const struct
    {
        const char *label;
        SearchState state;
        // The exact sentence, separators included. Control characters in a refusal are expected as
        // visible text, which is why the backslashes are doubled here: the single escape byte \x1b
        // in the state must come out as the four characters \\x1b.
        const char *words;
    } cases[] = {
        {"idle", SearchState(), ""},
        {"waiting for data",
         searchState(Phase::Searching, [](SearchState &s) { s.searchSeconds = 4; }),
         "Searching 0:04 · waiting for data"},
        {"data, no sky yet",
         searchState(Phase::Searching,
                     [](SearchState &s) {
                         s.searchSeconds = 5;
                         // This flag alone takes away "waiting for data", as the row before shows.
                         // The satellite count is still unset, so nothing follows the time.
                         s.dataSeen = true;
                     }),
         "Searching 0:05"},
        {"full sky",
         searchState(Phase::Searching,
                     [](SearchState &s) {
                         s.searchSeconds = 102;
                         s.dataSeen = true;
                         s.satellitesInView = 9;
                         // The signal part appears only when a value is set; the next row leaves
                         // it out and its sentence ends after the satellite count.
                         s.bestSnr = 38;
                     }),
         "Searching 1:42 · 9 satellites in view · best signal 38 dB-Hz"},
        {"one in view, signal unknown",
         searchState(Phase::Searching,
                     [](SearchState &s) {
                         // Past the hour while searching: 3700 is 3600 + 60 + 40, so 1:01:40.
                         s.searchSeconds = 3700;
                         s.dataSeen = true;
                         // Exactly one takes the singular "satellite".
                         s.satellitesInView = 1;
                     }),
         "Searching 1:01:40 · 1 satellite in view"},
        {"silent from the start, the control port answered",
         searchState(Phase::Silent,
                     [](SearchState &s) {
                         s.silentSeconds = 10;
                         // Without any data, this flag picks the sentence: set, only the data port
                         // is named; unset, as in the next row, the words say that neither port
                         // gave anything.
                         s.controlAnswered = true;
                     }),
         "No NMEA from the data port for 0:10"},
        {"silent from the start, nothing on the control port either",
         searchState(Phase::Silent, [](SearchState &s) { s.silentSeconds = 12; }),
         "No answer and no NMEA from the ports for 0:12"},
        {"silent after data: the ports are not swapped",
         searchState(Phase::Silent,
                     [](SearchState &s) {
                         s.dataSeen = true;
                         s.silentSeconds = 15;
                         // Once data has been seen, the sentence names the moment of the last
                         // data, 102 s or 1:42 into the search, and not the length of the silence.
                         // The 15 above must not show up in the words.
                         s.lastDataSeconds = 102;
                         // Has no effect after data was seen: the sentence still speaks of the
                         // data port only.
                         s.controlAnswered = false;
                     }),
         "The data port has been silent since 1:42"},
        {"refused, in the modem's own words",
         searchState(Phase::Refused, [](SearchState &s) { s.refusal = "+CME ERROR: 3"; }),
         "The modem answered +CME ERROR: 3 to AT_OGPS=1"},
        {"refused with plain ERROR",
         searchState(Phase::Refused, [](SearchState &s) { s.refusal = "ERROR"; }),
         "The modem answered ERROR to AT_OGPS=1"},
        {"refused with control characters",
         searchState(Phase::Refused, [](SearchState &s) { s.refusal = "ERROR\x1b[2J\x07"; }),
         "The modem answered ERROR\\x1b[2J\\x07 to AT_OGPS=1"},
        {"fix",
         searchState(Phase::Fixed,
                     [](SearchState &s) {
                         s.timeToFixSeconds = 112;
                         s.latitude = 48.1173L;
                         // Seven decimals on purpose: coordinates are written with six, so this
                         // rounds to 11.516667, while 48.1173 is filled up to 48.117300.
                         s.longitude = 11.5166667L;
                         s.satellites = 8;
                         // Kept as text and shown as it came; "01.3" further down keeps its
                         // leading zero.
                         s.hdop = "0.9";
                     }),
         "Fix after 1:52 · 48.117300, 11.516667 · 8 satellites · HDOP 0.9"},
        {"fix outside a session, one satellite",
         searchState(Phase::Fixed,
                     [](SearchState &s) {
                         // The time to fix stays unset here, so "after" is dropped altogether.
                         s.latitude = -33.8568L;
                         s.longitude = 151.2153L;
                         s.satellites = 1;
                     }),
         "Fix · -33.856800, 151.215300 · 1 satellite"},
        {"fix off the globe",
         searchState(Phase::Fixed,
                     [](SearchState &s) {
                         // Zero is a real time and gives "after 0:00", unlike the unset time in
                         // the row before.
                         s.timeToFixSeconds = 0;
                         // Far beyond 90 degrees, so the position is left out while the time and
                         // HDOP remain.
                         s.latitude = 4807.038L;
                         s.hdop = "01.3";
                     }),
         "Fix after 0:00 · HDOP 01.3"},
        {"stopped", searchState(Phase::Stopped, [](SearchState &s) { s.searchSeconds = 190; }),
         "Stopped after 3:10 without a fix"},
        {"data port lost",
         searchState(Phase::Lost, [](SearchState &s) { s.lostPort = ModemPort::Data; }),
         "The data port went away"},
        {"control port lost",
         searchState(Phase::Lost, [](SearchState &s) { s.lostPort = ModemPort::Control; }),
         "The control port went away"},
        {"waiting for the modem",
         searchState(Phase::Waiting,
                     [](SearchState &s) {
                         s.lostPort = ModemPort::Control;
                         // 299 is 4 * 60 + 59, shown as 4:59 left.
                         s.waitLeftSeconds = 299;
                     }),
         "The control port went away · waiting for the modem to come back, 4:59 left"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StatusWords(c.state), c.words) << c.label;
}

// Why there is no fix yet, for how long, and what to try; after a stop, why
// there was none.
TEST(StatusWords, EveryDiagnosis)
{
    using Diagnosis = SearchState::Diagnosis;
    // Builds a searching state for one diagnosis. In these rows -1 stands for a value that is not
    // known, which differs from 0: with -1 as the best signal the words say "none heard".
    auto sky = [](Diagnosis d, int inView, int best, int strong, int used) {
        return searchState(Phase::Searching, [=](SearchState &s) {
            s.searchSeconds = 102;
            s.dataSeen = true;
            s.diagnosis = d;
            // Differs from the search time so that a mix-up shows: 72 s is the 1:12 of the
            // diagnosis, 102 s the 1:42 of the search.
            s.diagnosisSeconds = 72;
            s.satellitesInView = inView;
            s.bestSnr = best;
            s.strongSatellites = strong;
            // Shown only for orbit data, and only when known: 2 gives "2 used", -1 drops that
            // part.
            s.satellitesUsed = used;
        });
    };
    // The sentence after a stop gives the whole search, 48 s, and not the 38 s of the diagnosis.
    auto stopped = [](Diagnosis d, const std::function<void(SearchState &)> &fill = {}) {
        return searchState(Phase::Stopped, [=](SearchState &s) {
            s.searchSeconds = 48;
            s.diagnosis = d;
            s.diagnosisSeconds = 38;
            // Most rows pass no function, and calling an empty std::function throws. It runs last,
            // so a row can add to or override the values above.
            if (fill)
                fill(s);
        });
    };
    // A lost fix is a tracking state: 725 s is 12 * 60 + 5, so "tracking 12:05". The position and
    // satellite count of the old fix are filled in but must stay out of the words.
    auto lost = [](int inView, int best, int strong) {
        return searchState(Phase::Tracking, [=](SearchState &s) {
            s.searchSeconds = 725;
            s.latitude = 48.1173L;
            s.longitude = 11.516667L;
            s.satellites = 8;
            s.lastFixSeconds = 20;
            s.diagnosis = Diagnosis::FixLost;
            s.diagnosisSeconds = 20;
            s.satellitesInView = inView;
            s.bestSnr = best;
            // Decides the advice: with 0 strong satellites something blocks the sky, with 8 the
            // receiver is only waited for. With all three sky values at -1 the satellite part goes
            // and the waiting text stays.
            s.strongSatellites = strong;
        });
    };
    const struct
    {
        const char *label;
        SearchState state;
        // Neighbouring literals are joined without a space or line break, so each piece must carry
        // its own space at the split.
        const char *words;
    } cases[] = {
        {"no satellites", sky(Diagnosis::NoSatellites, 0, -1, 0, -1),
         "No satellites in view for 1:12 (searching 1:42): the antenna has no view of the sky; go "
         "outside or near a window"},
        {"weak", sky(Diagnosis::WeakSignals, 9, 18, 0, 0),
         "Signals too weak for 1:12 (9 satellites in view, best 18 dB-Hz; searching 1:42): a fix "
         "needs about "
         "25 dB-Hz; go outside or near a window"},
        {"none heard", sky(Diagnosis::WeakSignals, 1, -1, 0, -1),
         "No signals for 1:12 (1 satellite in view, none heard; searching 1:42): a fix needs about "
         "25 dB-Hz; "
         "go outside or near a window"},
        {"few strong", sky(Diagnosis::FewStrong, 9, 41, 2, 0),
         "Only 2 usable signals for 1:12 (9 satellites in view, best 41 dB-Hz; searching 1:42): a "
         "fix needs 4 at "
         "25 dB-Hz or more; go where more of the sky is open"},
        {"one strong", sky(Diagnosis::FewStrong, 3, 30, 1, -1),
         "Only 1 usable signal for 1:12 (3 satellites in view, best 30 dB-Hz; searching 1:42): a "
         "fix needs 4 at "
         "25 dB-Hz or more; go where more of the sky is open"},
        {"orbit data", sky(Diagnosis::OrbitData, 14, 44, 9, 2),
         "Collecting orbit data for 1:12 (9 usable signals, 2 used; searching 1:42): a cold start "
         "can take up to 15 minutes"},
        {"orbit data, no GSA", sky(Diagnosis::OrbitData, 14, 44, 9, -1),
         "Collecting orbit data for 1:12 (9 usable signals; searching 1:42): a cold start can take "
         "up to 15 minutes"},
        {"fix lost under a blocked sky", lost(5, 21, 0),
         "Fix lost for 0:20 (5 satellites in view, best 21 dB-Hz; tracking 12:05): something "
         "blocks the view of the sky "
         "(indoors, a tunnel, tall buildings)"},
        {"fix lost under an open sky", lost(12, 45, 8),
         "Fix lost for 0:20 (12 satellites in view, best 45 dB-Hz; tracking 12:05): waiting for "
         "the receiver to fix again"},
        {"fix lost, sky not known", lost(-1, -1, -1),
         "Fix lost for 0:20 (tracking 12:05): waiting for the receiver to fix again"},
        {"stopped early", stopped(Diagnosis::None), "Stopped after 0:48 without a fix"},
        {"stopped, control port mute", stopped(Diagnosis::NoAnswer),
         "Stopped after 0:48 without a fix: the control port did not answer and no NMEA came"},
        {"stopped, no NMEA", stopped(Diagnosis::NoNmea),
         "Stopped after 0:48 without a fix: no NMEA came from the data port"},
        {"stopped, data stopped", stopped(Diagnosis::DataStopped),
         "Stopped after 0:48 without a fix: the data port had fallen silent"},
        {"stopped, refused",
         stopped(Diagnosis::Refused, [](SearchState &s) { s.refusal = "+CME ERROR: 3\x1b"; }),
         "Stopped after 0:48 without a fix: the modem had answered +CME ERROR: 3\\x1b to "
         "AT_OGPS=1"},
        {"stopped, no satellites", stopped(Diagnosis::NoSatellites),
         "Stopped after 0:48 without a fix: no satellites were in view"},
        {"stopped, weak", stopped(Diagnosis::WeakSignals, [](SearchState &s) { s.bestSnr = 19; }),
         "Stopped after 0:48 without a fix: the signals were too weak (best 19 dB-Hz)"},
        {"stopped, none heard", stopped(Diagnosis::WeakSignals),
         "Stopped after 0:48 without a fix: no signal was heard"},
        {"stopped, few strong",
         stopped(Diagnosis::FewStrong, [](SearchState &s) { s.strongSatellites = 3; }),
         "Stopped after 0:48 without a fix: only 3 signals were usable"},
        {"stopped, orbit data", stopped(Diagnosis::OrbitData),
         "Stopped after 0:48 without a fix: the receiver was still collecting orbit data"},
    };
    // EXPECT lets the loop go on after a failed row, and the label tells which one it was.
    for (const auto &c : cases)
        EXPECT_EQ(StatusWords(c.state), c.words) << c.label;
}

} // namespace
