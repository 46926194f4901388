#include "app/window/WindowStatus.h"

#include "modem/session/StatusWords.h"

QString WindowStatus(const SearchState &state)
{
    const QString words = QString::fromStdString(StatusWords(state));
    switch (state.phase) {
    case SearchState::Phase::Refused:
        return words + QStringLiteral(": see the debug log");
    case SearchState::Phase::Lost:
        return words + QStringLiteral(": reconnect the modem, then press Start");
    default:
        return words;
    }
}
