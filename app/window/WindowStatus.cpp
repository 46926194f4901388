// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/WindowStatus.h"

#include "modem/session/StatusWords.h"

#include <QTime>

QString WindowStatus(const SearchState &state)
{
    const QString words = QString::fromStdString(StatusWords(state));
    switch (state.phase) {
    case SearchState::Phase::Refused:
        return words + QStringLiteral(": see the debug log");
    case SearchState::Phase::Lost:
        return words + QStringLiteral(": reconnect the modem, then press Start");
    case SearchState::Phase::Waiting:
        // The wall clock's time when the wait runs out, to the minute.
        return words
            + QStringLiteral(" (until %1); Stop gives up")
                  .arg(QTime::currentTime().addSecs(int(state.waitLeftSeconds)).toString(QStringLiteral("HH:mm")));
    case SearchState::Phase::Silent:
        if (!state.dataSeen && !state.controlAnswered)
            return words + QStringLiteral(": choose the modem's ports with the Modem ports button");
        return words;
    case SearchState::Phase::Fixed:
    case SearchState::Phase::Tracking:
    case SearchState::Phase::Tracked:
        if (state.otherTalker)
            return words + QStringLiteral(" \u00b7 the GPS data fields show $GP fixes only");
        return words;
    default:
        return words;
    }
}
