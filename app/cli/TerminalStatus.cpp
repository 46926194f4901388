// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/TerminalStatus.h"

#include "modem/session/StatusWords.h"

QString TerminalStatus(const SearchState &state, bool verbose)
{
    const QString words = QString::fromStdString(StatusWords(state));
    switch (state.phase) {
    case SearchState::Phase::Refused:
        return words + (verbose ? QStringLiteral(": see the dialogue above")
                                : QStringLiteral(": run with --verbose to see the dialogue"));
    case SearchState::Phase::Lost:
        return words + QStringLiteral(": reconnect the modem, then run the command again");
    case SearchState::Phase::Silent:
        if (!state.dataSeen && !state.controlAnswered)
            return words + QStringLiteral(": find them with --probe-ports, then name them with --control-port and --data-port");
        return words;
    default:
        return words;
    }
}
