// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/StatusWords.h"

#include "position/nmea/Coordinates.h"

#include <algorithm>

namespace {

const std::string separator = " \u00b7 ";

std::string plural(int count, const char *one, const char *more)
{
    return std::to_string(count) + (count == 1 ? one : more);
}

std::string searchingWords(const SearchState &state)
{
    std::string words = "Searching " + ElapsedText(state.searchSeconds);
    if (!state.dataSeen)
        return words + separator + "waiting for data";
    if (state.satellitesInView >= 0)
        words += separator + plural(state.satellitesInView, " satellite in view", " satellites in view");
    if (state.bestSnr >= 0)
        words += separator + "best signal " + std::to_string(state.bestSnr) + " dB-Hz";
    return words;
}

std::string silentWords(const SearchState &state)
{
    if (state.dataSeen)
        return "The data port has been silent since " + ElapsedText(state.lastDataSeconds);
    const std::string silence = ElapsedText(state.silentSeconds);
    if (!state.controlAnswered)
        return "The control port does not answer, and no NMEA came from the data port for " + silence;
    return "No NMEA from the data port for " + silence + ": are the two ports swapped?";
}

// The modem's result text, its control characters shown as \xNN so that
// they cannot act on the screen.
std::string shownResult(const std::string &result)
{
    static const char kHex[] = "0123456789abcdef";
    if (result.empty())
        return "ERROR";
    std::string shown;
    for (const char c : result) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        else
            shown += c;
    }
    return shown;
}

// The fix after `words`: where, satellites used, HDOP.
std::string fixWords(std::string words, const SearchState &state)
{
    if (ValidPosition(state.latitude, state.longitude))
        words += separator + DecimalPosition(state.latitude, state.longitude);
    if (state.satellites)
        words += separator + plural(*state.satellites, " satellite", " satellites");
    if (!state.hdop.empty())
        words += separator + "HDOP " + state.hdop;
    return words;
}

} // namespace

std::string StatusWords(const SearchState &state)
{
    using Phase = SearchState::Phase;
    switch (state.phase) {
    case Phase::Idle:
        return {};
    case Phase::Searching:
        return searchingWords(state);
    case Phase::Silent:
        return silentWords(state);
    case Phase::Refused:
        return "The modem answered " + shownResult(state.refusal) + " to AT_OGPS=1";
    case Phase::Fixed:
        return fixWords(state.timeToFixSeconds ? "Fix after " + ElapsedText(*state.timeToFixSeconds) : "Fix",
                        state);
    case Phase::Tracking:
        return fixWords("Tracking " + ElapsedText(state.searchSeconds), state) + separator + "last fix "
            + (state.lastFixSeconds < 60 ? std::to_string(std::max<std::int64_t>(state.lastFixSeconds, 0)) + " s"
                                         : ElapsedText(state.lastFixSeconds))
            + " ago";
    case Phase::Tracked:
        return fixWords("Tracked for " + ElapsedText(state.searchSeconds), state);
    case Phase::Stopped:
        return "Stopped after " + ElapsedText(state.searchSeconds) + " without a fix";
    case Phase::Lost:
        return state.lostPort == ModemPort::Data ? "The data port went away" : "The control port went away";
    case Phase::Waiting:
        return std::string(state.lostPort == ModemPort::Data ? "The data port" : "The control port")
            + " went away" + separator + "waiting for the modem to come back, "
            + ElapsedText(state.waitLeftSeconds) + " left";
    }
    return {};
}

std::string ElapsedText(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    auto twoDigits = [](std::int64_t n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    if (hours > 0)
        return std::to_string(hours) + ':' + twoDigits(minutes) + ':' + twoDigits(rest);
    return std::to_string(minutes) + ':' + twoDigits(rest);
}
