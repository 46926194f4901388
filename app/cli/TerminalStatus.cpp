// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/TerminalStatus.h"

#include "modem/session/StatusWords.h"

#include <QCoreApplication>

// Appends command-line advice to the shared status words, chosen by the search phase and, within a
// phase, by what the modem has shown so far. Where there is nothing to add, the words come back
// unchanged.
QString TerminalStatus(const SearchState &state, bool verbose)
{
    using Diagnosis = SearchState::Diagnosis;
    const QString words = StatusWords(state);
    switch (state.phase) {
    case SearchState::Phase::Refused:
        return words
            + (verbose ? QCoreApplication::translate("TerminalStatus", ": see the dialogue above")
                       : QCoreApplication::translate("TerminalStatus",
                                                     ": run with --verbose to see the dialogue"));
    case SearchState::Phase::Lost:
        return words
            + QCoreApplication::translate("TerminalStatus",
                                          ": reconnect the modem, then run the command again");
    case SearchState::Phase::Silent:
        // Neither port has shown life, so both names are in doubt and the advice covers both
        // options.
        if (!state.dataSeen && !state.controlAnswered)
            return words
                + QCoreApplication::translate("TerminalStatus",
                                              ": find them with --probe-ports, then name them "
                                              "with --control-port and --data-port");
        // Reached only when the control port has answered, so the fault is narrowed to the data
        // port or to a swap of the two.
        if (!state.dataSeen)
            return words
                + QCoreApplication::translate(
                       "TerminalStatus",
                       ": wrong port, or are the two swapped? Find them with --probe-ports");
        // Data has been seen, so the advice about finding ports would not fit.
        return words;
    case SearchState::Phase::Searching:
        // Only the wait for orbit data can be shortened by --assisted; other diagnoses get no
        // advice.
        if (state.diagnosis != Diagnosis::OrbitData)
            return words;
        // With assistance already on, suggesting it again would be no help, so the text points to
        // its settings.
        return words
            + (state.assisted
                   ? QCoreApplication::translate("TerminalStatus",
                                                 "; if --assisted does not shorten it, "
                                                 "check --apn and --supl-server")
                   : QCoreApplication::translate("TerminalStatus", "; --assisted shortens it"));
    default:
        return words;
    }
}
