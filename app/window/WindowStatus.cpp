// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/WindowStatus.h"

#include "modem/session/StatusWords.h"

#include <QCoreApplication>
#include <QTime>

// Adds advice on what to do next to the words StatusWords() gives for a search state. The phase
// picks the branch, and within it the diagnosis or the flags for data, answers and assistance pick
// the hint. Where no hint applies the words come back unchanged.
QString WindowStatus(const SearchState &state)
{
    using Diagnosis = SearchState::Diagnosis;
    const QString words = StatusWords(state);
    switch (state.phase) {
    case SearchState::Phase::Refused:
        return words + QCoreApplication::translate("WindowStatus", ": see the debug log");
    case SearchState::Phase::Lost:
        return words
            + QCoreApplication::translate("WindowStatus",
                                          ": reconnect the modem, then press Start");
    // The time of day wraps at midnight: 120 seconds left at 23:59 gives "until 00:01".
    case SearchState::Phase::Waiting:
        // The wall clock's time when the wait runs out, to the minute.
        return words
            + QCoreApplication::translate("WindowStatus", " (until %1); Stop gives up")
                  .arg(QTime::currentTime()
                           .addSecs(int(state.waitLeftSeconds))
                           .toString(QStringLiteral("HH:mm")));
    // The hints go from the least heard to the most: neither data nor an answer on the control
    // port, then an answer without data, then data that was seen before the silence. The order of
    // the tests matters, since the second would also catch the first case.
    case SearchState::Phase::Silent:
        // A session runs: the Modem ports button waits for Stop.
        if (!state.dataSeen && !state.controlAnswered)
            return words
                + QCoreApplication::translate(
                       "WindowStatus",
                       ": swapped or wrong? Press Stop, then use the Modem ports button");
        if (!state.dataSeen)
            return words
                + QCoreApplication::translate("WindowStatus",
                                              ": wrong port, or are the two swapped? Press Stop, "
                                              "then use the Modem ports button");
        return words
            + QCoreApplication::translate("WindowStatus",
                                          ": if the modem was reset, press Stop, then Start");
    case SearchState::Phase::Searching:
        // Only missing orbit data gets a hint during a search; with assistance already on, it
        // points to the settings assistance depends on instead of recommending it.
        if (state.diagnosis != Diagnosis::OrbitData)
            return words;
        return words
            + (state.assisted
                   ? QCoreApplication::translate("WindowStatus",
                                                 "; if Assisted GPS does not shorten it, "
                                                 "check the APN and the SUPL server")
                   : QCoreApplication::translate("WindowStatus", "; Assisted GPS shortens it"));
    case SearchState::Phase::Stopped:
        // Port trouble is tested first. No session runs in this phase, so the hint names the ports
        // button without asking for Stop as the silent phase does.
        if (state.diagnosis == Diagnosis::NoAnswer || state.diagnosis == Diagnosis::NoNmea)
            return words
                + QCoreApplication::translate(
                       "WindowStatus", "; choose the modem's ports with the Modem ports button");
        // With assistance already on, there is nothing to recommend and the plain words are
        // returned.
        if (state.diagnosis == Diagnosis::OrbitData && !state.assisted)
            return words
                + QCoreApplication::translate("WindowStatus",
                                              "; Assisted GPS shortens the next search");
        return words;
    // These three phases share one hint, given only when `otherTalker` is set.
    case SearchState::Phase::Fixed:
    case SearchState::Phase::Tracking:
    case SearchState::Phase::Tracked:
        if (state.otherTalker)
            return words
                + QCoreApplication::translate("WindowStatus",
                                              " \u00b7 the GPS data fields show $GP fixes only");
        return words;
    // A phase without a case of its own still shows its words.
    default:
        return words;
    }
}
