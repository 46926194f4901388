// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/WindowStatus.h"
#include "tests/support/SearchStates.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Phase = SearchState::Phase;

// The window's status label: the shared words, and where something needs
// doing, what to do in the window.
TEST(WindowStatus, EveryPhaseAsTheLabelSaysIt)
{
    // Each row names a case, builds a state and gives the label's full text. The lambdas set just
    // the fields that matter to their row, so a field that is not set belongs to the case as much
    // as one that is.
    const struct
    {
        const char *label;
        SearchState state;
        QString text;
    } cases[] = {
        {"idle", SearchState(), ""},
        {"searching",
         searchState(Phase::Searching,
                     [](SearchState &s) {
                         // 102 s is one minute and 42 s, shown as 1:42.
                         s.searchSeconds = 102;
                         s.dataSeen = true;
                         s.satellitesInView = 9;
                         // With data seen and no diagnosis, the text reports the sky as it is and
                         // gives no advice.
                         s.bestSnr = 38;
                     }),
         "Searching 1:42 · 9 satellites in view · best signal 38 dB-Hz"},
        {"silent",
         searchState(Phase::Silent,
                     [](SearchState &s) {
                         // 75 s of silence is shown as 1:15.
                         s.silentSeconds = 75;
                         // The control port has answered, so only the data port is in question.
                         // Without this field the text doubts both ports, as the row "nothing on
                         // either port" shows.
                         s.controlAnswered = true;
                     }),
         "No NMEA from the data port for 1:15: wrong port, or are the two swapped? Press Stop, "
         "then use the Modem ports button"},
        {"silent after data",
         searchState(Phase::Silent,
                     [](SearchState &s) {
                         // Data has come before, so the ports were the right ones, and the advice
                         // is about a reset instead of a swap.
                         s.dataSeen = true;
                         // The 20 s of silence do not appear in the text. It names the moment of
                         // the last data instead, 63 s into the search, as 1:03.
                         s.silentSeconds = 20;
                         s.lastDataSeconds = 63;
                     }),
         "The data port has been silent since 1:03: if the modem was reset, press Stop, then "
         "Start"},
        {"nothing on either port",
         searchState(Phase::Silent, [](SearchState &s) { s.silentSeconds = 10; }),
         "No answer and no NMEA from the ports for 0:10: "
         "swapped or wrong? Press Stop, then use the Modem ports button"},
        {"orbit data, standalone",
         searchState(Phase::Searching,
                     [](SearchState &s) {
                         // Two times appear in this text: the whole search of 130 s as 2:10, and
                         // the 100 s that the diagnosis has held as 1:40.
                         s.searchSeconds = 130;
                         s.dataSeen = true;
                         s.diagnosis = SearchState::Diagnosis::OrbitData;
                         s.diagnosisSeconds = 100;
                         // Satellites in view and best signal are set but not shown. For this
                         // diagnosis the text counts the usable signals, 9, and the satellites
                         // used, 2.
                         s.satellitesInView = 14;
                         s.bestSnr = 44;
                         s.strongSatellites = 9;
                         s.satellitesUsed = 2;
                     }),
         "Collecting orbit data for 1:40 (9 usable signals, 2 used; searching 2:10): a cold start "
         "can take up to "
         "15 minutes; Assisted GPS shortens it"},
        {"orbit data, assisted",
         searchState(Phase::Searching,
                     [](SearchState &s) {
                         s.searchSeconds = 130;
                         s.dataSeen = true;
                         s.diagnosis = SearchState::Diagnosis::OrbitData;
                         // The one difference from the row before. Assisted GPS is already on, so
                         // the advice turns to its settings instead of recommending it.
                         s.assisted = true;
                         s.diagnosisSeconds = 100;
                         s.satellitesInView = 14;
                         s.bestSnr = 44;
                         s.strongSatellites = 9;
                         s.satellitesUsed = 2;
                     }),
         "Collecting orbit data for 1:40 (9 usable signals, 2 used; searching 2:10): a cold start "
         "can take up to "
         "15 minutes; if Assisted GPS does not shorten it, check the APN and the SUPL server"},
        {"weak: nothing of the window to add",
         searchState(Phase::Searching,
                     [](SearchState &s) {
                         s.searchSeconds = 40;
                         s.dataSeen = true;
                         s.diagnosis = SearchState::Diagnosis::WeakSignals;
                         // The same 40 s as the search itself, so the signals have been weak from
                         // the start, and the text shows 0:40 twice.
                         s.diagnosisSeconds = 40;
                         s.satellitesInView = 6;
                         // The best signal, 20, lies below the 25 dB-Hz that the text says a fix
                         // needs, which agrees with no strong satellites.
                         s.bestSnr = 20;
                         s.strongSatellites = 0;
                     }),
         "Signals too weak for 0:40 (6 satellites in view, best 20 dB-Hz; searching 0:40): a fix "
         "needs about "
         "25 dB-Hz; go outside or near a window"},
        {"stopped, nothing on either port: the button is free now",
         searchState(Phase::Stopped,
                     [](SearchState &s) {
                         s.searchSeconds = 48;
                         // The search is over, so the diagnosis is told in the past tense and
                         // "Press Stop" is left out before the mention of the button.
                         s.diagnosis = SearchState::Diagnosis::NoAnswer;
                     }),
         "Stopped after 0:48 without a fix: the control port did not answer and no NMEA came; "
         "choose the modem's ports with the Modem ports button"},
        {"stopped collecting orbit data",
         searchState(Phase::Stopped,
                     [](SearchState &s) {
                         // 300 s is exactly five minutes. The seconds keep both digits, as 5:00.
                         s.searchSeconds = 300;
                         s.diagnosis = SearchState::Diagnosis::OrbitData;
                     }),
         "Stopped after 5:00 without a fix: the receiver was still collecting orbit data; "
         "Assisted GPS shortens the next search"},
        {"stopped collecting orbit data, assisted",
         searchState(Phase::Stopped,
                     [](SearchState &s) {
                         s.searchSeconds = 300;
                         s.diagnosis = SearchState::Diagnosis::OrbitData;
                         // The advice to use Assisted GPS would be pointless here, so the text
                         // ends after the reason.
                         s.assisted = true;
                     }),
         "Stopped after 5:00 without a fix: the receiver was still collecting orbit data"},
        {"refused", searchState(Phase::Refused, [](SearchState &s) { s.refusal = "ERROR"; }),
         "The modem answered ERROR to AT_OGPS=1: see the debug log"},
        {"refused with a code",
         searchState(Phase::Refused, [](SearchState &s) { s.refusal = "+CME ERROR: 3"; }),
         "The modem answered +CME ERROR: 3 to AT_OGPS=1: see the debug log"},
        {"fix",
         searchState(Phase::Fixed,
                     [](SearchState &s) {
                         // 112 s is shown as 1:52, the time to the fix.
                         s.timeToFixSeconds = 112;
                         s.latitude = 40.416933L;
                         // West is negative, and the text keeps the sign instead of adding a
                         // letter for the hemisphere.
                         s.longitude = -3.703607L;
                         s.satellites = 8;
                         // The HDOP is a string and is shown as it stands, so "0.9" here and
                         // "2.25" in the next row keep their own number of decimals.
                         s.hdop = "0.9";
                     }),
         "Fix after 1:52 · 40.416933, -3.703607 · 8 satellites · HDOP 0.9"},
        {"fix of another talker",
         searchState(Phase::Fixed,
                     [](SearchState &s) {
                         // Below a minute the text still has its minutes and two digits of
                         // seconds: 0:07.
                         s.timeToFixSeconds = 7;
                         s.latitude = 50.840203L;
                         // Positions have six decimals, so 4.34711 is filled up to 4.347110.
                         s.longitude = 4.34711L;
                         s.satellites = 4;
                         s.hdop = "2.25";
                         // Adds the closing remark, because the label then shows a fix that the
                         // window's GPS data fields do not.
                         s.otherTalker = true;
                     }),
         "Fix after 0:07 · 50.840203, 4.347110 · 4 satellites · HDOP 2.25 · the GPS data fields "
         "show $GP fixes only"},
        {"tracking",
         searchState(Phase::Tracking,
                     [](SearchState &s) {
                         s.searchSeconds = 725;
                         s.latitude = 48.1173L;
                         s.longitude = 11.516667L;
                         s.satellites = 8;
                         s.hdop = "0.9";
                         // An age below a minute is given in seconds, "1 s ago". The 75 s of the
                         // next row switch to the form 1:15.
                         s.lastFixSeconds = 1;
                     }),
         "Tracking 12:05 · 48.117300, 11.516667 · 8 satellites · HDOP 0.9 · last fix 1 s ago"},
        {"tracking, the fix gone stale",
         searchState(Phase::Tracking,
                     [](SearchState &s) {
                         // 4000 s is 1 h, 6 min and 40 s. From an hour on the minutes get two
                         // digits as well: 1:06:40.
                         s.searchSeconds = 4000;
                         s.latitude = 48.1173L;
                         s.longitude = 11.516667L;
                         // A single satellite takes the singular.
                         s.satellites = 1;
                         s.hdop = "12.5";
                         s.lastFixSeconds = 75;
                     }),
         "Tracking 1:06:40 · 48.117300, 11.516667 · 1 satellite · HDOP 12.5 · last fix 1:15 ago"},
        {"tracked",
         searchState(Phase::Tracked,
                     [](SearchState &s) {
                         // 727 s is 12:07. The last position stays in the text after tracking has
                         // ended, but the age of the fix is no longer told.
                         s.searchSeconds = 727;
                         s.latitude = 48.1173L;
                         s.longitude = 11.516667L;
                         s.satellites = 8;
                         s.hdop = "0.9";
                     }),
         "Tracked for 12:07 · 48.117300, 11.516667 · 8 satellites · HDOP 0.9"},
        {"stopped", searchState(Phase::Stopped, [](SearchState &s) { s.searchSeconds = 190; }),
         "Stopped after 3:10 without a fix"},
        {"data port lost",
         searchState(Phase::Lost, [](SearchState &s) { s.lostPort = ModemPort::Data; }),
         "The data port went away: reconnect the modem, then press Start"},
        {"control port lost",
         searchState(Phase::Lost, [](SearchState &s) { s.lostPort = ModemPort::Control; }),
         "The control port went away: reconnect the modem, then press Start"},
    };
    // EXPECT lets the remaining rows run after a failure, and the label says which row it was.
    for (const auto &c : cases)
        EXPECT_EQ(WindowStatus(c.state), c.text) << c.label;
}

} // namespace
