// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/SearchStatus.h"

#include "position/nmea/TGPSInfo.h"

#include <algorithm>
#include <tuple>

namespace {

// Whole seconds of a duration; negative durations count as none.
std::int64_t wholeSeconds(std::int64_t ms)
{
    return std::max<std::int64_t>(ms, 0) / 1000;
}

// Milliseconds from `nowMs` to the next whole second counted from `originMs`.
std::int64_t toNextSecond(std::int64_t originMs, std::int64_t nowMs)
{
    if (nowMs < originMs)
        return originMs - nowMs;
    return 1000 - (nowMs - originMs) % 1000;
}

} // namespace

bool operator==(const SearchState &a, const SearchState &b)
{
    auto fields = [](const SearchState &s) {
        return std::tie(s.phase, s.searchSeconds, s.dataSeen, s.silentSeconds, s.lastDataSeconds,
                        s.controlAnswered, s.satellitesInView,
                        s.bestSnr, s.refusal, s.timeToFixSeconds, s.latitude, s.longitude, s.satellites,
                        s.hdop, s.otherTalker, s.lastFixSeconds, s.lostPort, s.waitLeftSeconds);
    };
    return fields(a) == fields(b);
}

void SearchStatus::starting()
{
    m_controlAnswered = false;
}

void SearchStatus::controlAnswered()
{
    m_controlAnswered = true;
}

void SearchStatus::sessionStarted(std::int64_t nowMs, bool tracking)
{
    const bool controlAnswered = m_controlAnswered;
    *this = SearchStatus();
    m_controlAnswered = controlAnswered;
    m_tracking = tracking;
    m_stage = Stage::Searching;
    m_startMs = nowMs;
    m_lastDataMs = nowMs;
}

bool SearchStatus::dataReceived(std::int64_t nowMs)
{
    const bool changesState = !m_dataSeen || nowMs - m_lastDataMs >= silenceMs;
    m_lastDataMs = nowMs;
    m_dataSeen = true;
    return changesState;
}

void SearchStatus::skyChanged(int satellitesInView, int bestSnr)
{
    m_inView = satellitesInView;
    m_bestSnr = bestSnr;
}

void SearchStatus::receiverRefused(const std::string &resultCode)
{
    m_refused = true;
    m_refusal = resultCode;
}

void SearchStatus::fixFound(const TGPSInfo &fix, std::int64_t nowMs, bool gpsTalker)
{
    const bool tracking = m_tracking && (m_stage == Stage::Searching || m_stage == Stage::Tracking);
    if (m_stage == Stage::Fixed || (m_tracking && !tracking))
        return;
    m_fixed = SearchState();
    m_fixed.phase = tracking ? SearchState::Phase::Tracking : SearchState::Phase::Fixed;
    if (m_stage != Stage::Idle && !tracking)
        m_fixed.timeToFixSeconds = wholeSeconds(nowMs - m_startMs);
    m_fixed.latitude = fix.Latitude;
    m_fixed.longitude = fix.Longitude;
    m_fixed.satellites = fix.values.satellites;
    if (fix.values.hdop)
        m_fixed.hdop = fix.HDOP;
    m_fixed.otherTalker = !gpsTalker;
    m_stage = tracking ? Stage::Tracking : Stage::Fixed;
    m_lastFixMs = nowMs;
}

void SearchStatus::stopped(std::int64_t nowMs)
{
    if (m_stage == Stage::Waiting)
        m_stage = m_stageBeforeWait;
    if (m_stage != Stage::Searching && m_stage != Stage::Tracking)
        return;
    m_stage = m_stage == Stage::Tracking ? Stage::Tracked : Stage::Stopped;
    m_endMs = nowMs;
}

void SearchStatus::portLost(ModemPort port)
{
    if (m_stage == Stage::Fixed || m_stage == Stage::Tracked || m_stage == Stage::Lost)
        return;
    m_stage = Stage::Lost;
    m_lostPort = port;
}

void SearchStatus::reconnecting(ModemPort port, std::int64_t waitSeconds, std::int64_t nowMs)
{
    if (m_stage != Stage::Searching && m_stage != Stage::Tracking)
        return;
    m_stageBeforeWait = m_stage;
    m_stage = Stage::Waiting;
    m_lostPort = port;
    m_waitStartMs = nowMs;
    m_waitSeconds = waitSeconds;
}

// The search or the tracking goes on, its time counted from the start; the
// silence from now.
void SearchStatus::reconnected(std::int64_t nowMs)
{
    if (m_stage != Stage::Waiting)
        return;
    m_stage = m_stageBeforeWait;
    m_lastDataMs = nowMs;
}

SearchState SearchStatus::state(std::int64_t nowMs) const
{
    SearchState state;
    switch (m_stage) {
    case Stage::Idle:
        break;
    case Stage::Searching:
        return searchingState(nowMs);
    case Stage::Fixed:
        return m_fixed;
    case Stage::Stopped:
        state.phase = SearchState::Phase::Stopped;
        state.searchSeconds = wholeSeconds(m_endMs - m_startMs);
        break;
    case Stage::Lost:
        state.phase = SearchState::Phase::Lost;
        state.lostPort = m_lostPort;
        break;
    case Stage::Tracking:
        state = m_fixed;
        state.searchSeconds = wholeSeconds(nowMs - m_startMs);
        state.lastFixSeconds = wholeSeconds(nowMs - m_lastFixMs);
        break;
    case Stage::Tracked:
        state = m_fixed;
        state.phase = SearchState::Phase::Tracked;
        state.searchSeconds = wholeSeconds(m_endMs - m_startMs);
        break;
    case Stage::Waiting:
        state.phase = SearchState::Phase::Waiting;
        state.lostPort = m_lostPort;
        state.waitLeftSeconds = std::max<std::int64_t>(m_waitSeconds - wholeSeconds(nowMs - m_waitStartMs), 0);
        break;
    }
    return state;
}

SearchState SearchStatus::searchingState(std::int64_t nowMs) const
{
    SearchState state;
    const std::int64_t quietMs = nowMs - m_lastDataMs;
    const bool silent = quietMs >= silenceMs;
    if (m_refused && (silent || !m_dataSeen)) {
        state.phase = SearchState::Phase::Refused;
        state.refusal = m_refusal;
    } else if (silent) {
        state.phase = SearchState::Phase::Silent;
        state.dataSeen = m_dataSeen;
        state.silentSeconds = wholeSeconds(quietMs);
        if (m_dataSeen)
            state.lastDataSeconds = wholeSeconds(m_lastDataMs - m_startMs);
        else
            state.controlAnswered = m_controlAnswered;
    } else {
        state.phase = SearchState::Phase::Searching;
        state.searchSeconds = wholeSeconds(nowMs - m_startMs);
        state.dataSeen = m_dataSeen;
        if (m_dataSeen) {
            state.satellitesInView = std::max(m_inView, -1);
            state.bestSnr = std::max(m_bestSnr, -1);
        }
    }
    return state;
}

std::int64_t SearchStatus::msUntilChange(std::int64_t nowMs) const
{
    if (m_stage == Stage::Tracking)
        return std::min(toNextSecond(m_startMs, nowMs), toNextSecond(m_lastFixMs, nowMs));
    if (m_stage == Stage::Waiting)
        return nowMs - m_waitStartMs < m_waitSeconds * 1000 ? toNextSecond(m_waitStartMs, nowMs) : -1;
    if (m_stage != Stage::Searching)
        return -1;
    // The refusal is said until data comes, whatever the time.
    if (m_refused && !m_dataSeen)
        return -1;
    // Both the search time and the silence time tick, each from its own origin.
    return std::min(toNextSecond(m_startMs, nowMs), toNextSecond(m_lastDataMs, nowMs));
}
