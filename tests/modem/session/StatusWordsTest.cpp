// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/StatusWords.h"
#include "tests/support/SearchStates.h"

#include <gtest/gtest.h>

namespace {

using Phase = SearchState::Phase;

TEST(StatusWords, ElapsedTime)
{
    const struct { std::int64_t seconds; const char *text; } cases[] = {
        {0, "0:00"},       {4, "0:04"},           {102, "1:42"},       {599, "9:59"},
        {600, "10:00"},    {3599, "59:59"},       {3600, "1:00:00"},   {3661, "1:01:01"},
        {36'000, "10:00:00"}, {-5, "0:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ElapsedText(c.seconds), c.text) << c.seconds;
}

// Every phase in the words both front ends share; what to do about a refusal
// or a lost port is left to them.
TEST(StatusWords, EveryPhase)
{
    const struct { const char *label; SearchState state; const char *words; } cases[] = {
        {"idle", SearchState(), ""},
        {"waiting for data", searchState(Phase::Searching, [](SearchState &s) { s.searchSeconds = 4; }),
         "Searching 0:04 · waiting for data"},
        {"data, no sky yet", searchState(Phase::Searching, [](SearchState &s) { s.searchSeconds = 5; s.dataSeen = true; }),
         "Searching 0:05"},
        {"full sky", searchState(Phase::Searching, [](SearchState &s) {
             s.searchSeconds = 102; s.dataSeen = true; s.satellitesInView = 9; s.bestSnr = 38; }),
         "Searching 1:42 · 9 satellites in view · best signal 38 dB-Hz"},
        {"one in view, signal unknown", searchState(Phase::Searching, [](SearchState &s) {
             s.searchSeconds = 3700; s.dataSeen = true; s.satellitesInView = 1; }),
         "Searching 1:01:40 · 1 satellite in view"},
        {"silent from the start, the control port answered",
         searchState(Phase::Silent, [](SearchState &s) { s.silentSeconds = 10; s.controlAnswered = true; }),
         "No NMEA from the data port for 0:10: are the two ports swapped?"},
        {"silent from the start, nothing on the control port either",
         searchState(Phase::Silent, [](SearchState &s) { s.silentSeconds = 12; }),
         "The control port does not answer, and no NMEA came from the data port for 0:12"},
        {"silent after data: the ports are not swapped", searchState(Phase::Silent, [](SearchState &s) {
             s.dataSeen = true; s.silentSeconds = 15; s.lastDataSeconds = 102; s.controlAnswered = false; }),
         "The data port has been silent since 1:42"},
        {"refused, in the modem's own words", searchState(Phase::Refused, [](SearchState &s) { s.refusal = "+CME ERROR: 3"; }),
         "The modem answered +CME ERROR: 3 to AT_OGPS=1"},
        {"refused with plain ERROR", searchState(Phase::Refused, [](SearchState &s) { s.refusal = "ERROR"; }),
         "The modem answered ERROR to AT_OGPS=1"},
        {"refused with control characters", searchState(Phase::Refused, [](SearchState &s) { s.refusal = "ERROR\x1b[2J\x07"; }),
         "The modem answered ERROR\\x1b[2J\\x07 to AT_OGPS=1"},
        {"fix", searchState(Phase::Fixed, [](SearchState &s) {
             s.timeToFixSeconds = 112; s.latitude = 48.1173L; s.longitude = 11.5166667L; s.satellites = 8; s.hdop = "0.9"; }),
         "Fix after 1:52 · 48.117300, 11.516667 · 8 satellites · HDOP 0.9"},
        {"fix outside a session, one satellite", searchState(Phase::Fixed, [](SearchState &s) {
             s.latitude = -33.8568L; s.longitude = 151.2153L; s.satellites = 1; }),
         "Fix · -33.856800, 151.215300 · 1 satellite"},
        {"fix off the globe", searchState(Phase::Fixed, [](SearchState &s) {
             s.timeToFixSeconds = 0; s.latitude = 4807.038L; s.hdop = "01.3"; }),
         "Fix after 0:00 · HDOP 01.3"},
        {"stopped", searchState(Phase::Stopped, [](SearchState &s) { s.searchSeconds = 190; }),
         "Stopped after 3:10 without a fix"},
        {"data port lost", searchState(Phase::Lost, [](SearchState &s) { s.lostPort = ModemPort::Data; }),
         "The data port went away"},
        {"control port lost", searchState(Phase::Lost, [](SearchState &s) { s.lostPort = ModemPort::Control; }),
         "The control port went away"},
        {"waiting for the modem", searchState(Phase::Waiting, [](SearchState &s) {
             s.lostPort = ModemPort::Control; s.waitLeftSeconds = 299; }),
         "The control port went away · waiting for the modem to come back, 4:59 left"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StatusWords(c.state), c.words) << c.label;
}

} // namespace
