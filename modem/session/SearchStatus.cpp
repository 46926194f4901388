#include "modem/session/SearchStatus.h"

#include "position/nmea/Coordinates.h"
#include "position/nmea/TGPSInfo.h"

#include <algorithm>

namespace {

const std::string separator = " \u00b7 ";

bool allDigits(const std::string &text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "08" -> "8", "00" -> "0"; empty when the field is not a whole number.
std::string countText(const std::string &field)
{
    if (!allDigits(field) || field.size() > 3)
        return {};
    const auto first = field.find_first_not_of('0');
    return first == std::string::npos ? "0" : field.substr(first);
}

// "0.9" as sent; empty when the field is not a plain number.
std::string hdopText(const std::string &field)
{
    if (field.empty() || field.size() > 8
        || field.find_first_not_of("0123456789.") != std::string::npos
        || field.find_first_of("0123456789") == std::string::npos)
        return {};
    return field;
}

std::string fixSummary(const TGPSInfo &fix, bool timed, std::int64_t ttffMs)
{
    std::string text = timed ? "Fix after " + ElapsedText(ttffMs) : "Fix";
    if (ValidPosition(fix.Latitude, fix.Longitude))
        text += separator + DecimalPosition(fix.Latitude, fix.Longitude);
    const std::string satellites = countText(fix.Satellites);
    if (!satellites.empty())
        text += separator + satellites + (satellites == "1" ? " satellite" : " satellites");
    const std::string hdop = hdopText(fix.HDOP);
    if (!hdop.empty())
        text += separator + std::string("HDOP ") + hdop;
    return text;
}

// Milliseconds from `nowMs` to the next whole second counted from `originMs`.
std::int64_t toNextSecond(std::int64_t originMs, std::int64_t nowMs)
{
    if (nowMs < originMs)
        return originMs - nowMs;
    return 1000 - (nowMs - originMs) % 1000;
}

} // namespace

std::string ElapsedText(std::int64_t ms)
{
    const std::int64_t seconds = std::max<std::int64_t>(ms, 0) / 1000;
    const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    auto twoDigits = [](std::int64_t n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    if (hours > 0)
        return std::to_string(hours) + ':' + twoDigits(minutes) + ':' + twoDigits(rest);
    return std::to_string(minutes) + ':' + twoDigits(rest);
}

void SearchStatus::sessionStarted(std::int64_t nowMs)
{
    *this = SearchStatus();
    m_state = State::Searching;
    m_startMs = nowMs;
    m_lastDataMs = nowMs;
}

bool SearchStatus::dataReceived(std::int64_t nowMs)
{
    const bool changesText = !m_dataSeen || nowMs - m_lastDataMs >= silenceMs;
    m_lastDataMs = nowMs;
    m_dataSeen = true;
    return changesText;
}

void SearchStatus::skyChanged(int satellitesInView, int bestSnr)
{
    m_inView = satellitesInView;
    m_bestSnr = bestSnr;
}

void SearchStatus::receiverRefused()
{
    m_refused = true;
}

void SearchStatus::fixFound(const TGPSInfo &fix, std::int64_t nowMs)
{
    if (m_state == State::Fixed)
        return;
    const bool timed = m_state != State::Idle;
    m_fixText = fixSummary(fix, timed, nowMs - m_startMs);
    m_state = State::Fixed;
}

void SearchStatus::stopped(std::int64_t nowMs)
{
    if (m_state != State::Searching)
        return;
    m_state = State::Stopped;
    m_endMs = nowMs;
}

void SearchStatus::portLost(ModemPort port)
{
    if (m_state == State::Fixed || m_state == State::Lost)
        return;
    m_state = State::Lost;
    m_lostPort = port;
}

std::string SearchStatus::text(std::int64_t nowMs) const
{
    switch (m_state) {
    case State::Idle:
        return {};
    case State::Searching:
        return searchingText(nowMs);
    case State::Fixed:
        return m_fixText;
    case State::Stopped:
        return "Stopped after " + ElapsedText(m_endMs - m_startMs) + " without a fix";
    case State::Lost:
        return m_lostPort == ModemPort::Data
            ? "The data port went away: reconnect the modem, then press Start"
            : "The control port went away: reconnect the modem, then press Start";
    }
    return {};
}

// Searching 1:42 · 9 satellites in view · best signal 38 dB-Hz
std::string SearchStatus::searchingText(std::int64_t nowMs) const
{
    const std::int64_t quietMs = nowMs - m_lastDataMs;
    const bool silent = quietMs >= silenceMs;
    if (m_refused && (silent || !m_dataSeen))
        return "The modem answered ERROR to AT_OGPS=1: see the debug log";
    if (silent)
        return "No NMEA from the data port for " + ElapsedText(quietMs)
            + ": are the two ports swapped?";

    std::string text = "Searching " + ElapsedText(nowMs - m_startMs);
    if (!m_dataSeen)
        return text + separator + "waiting for data";
    if (m_inView >= 0)
        text += separator + std::to_string(m_inView)
            + (m_inView == 1 ? " satellite in view" : " satellites in view");
    if (m_bestSnr >= 0)
        text += separator + "best signal " + std::to_string(m_bestSnr) + " dB-Hz";
    return text;
}

std::int64_t SearchStatus::msUntilChange(std::int64_t nowMs) const
{
    if (m_state != State::Searching)
        return -1;
    // The refusal is said until data comes, whatever the time.
    if (m_refused && !m_dataSeen)
        return -1;
    // Both the search time and the silence time tick, each from its own origin.
    return std::min(toNextSecond(m_startMs, nowMs), toNextSecond(m_lastDataMs, nowMs));
}
