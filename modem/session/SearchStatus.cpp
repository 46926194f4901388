// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/SearchStatus.h"

#include "position/nmea/TGPSInfo.h"

#include <algorithm>
#include <tuple>

namespace {

// Whole seconds of a duration; negative durations count as none.
std::int64_t wholeSeconds(std::int64_t ms)
{
    // The remainder is dropped: 1999 ms gives 1, and -500 ms gives 0.
    return std::max<std::int64_t>(ms, 0) / 1000;
}

// Milliseconds from `nowMs` to the next whole second counted from `originMs`.
std::int64_t toNextSecond(std::int64_t originMs, std::int64_t nowMs)
{
    if (nowMs < originMs)
        return originMs - nowMs;
    // Never 0, so a caller that waits this long moves on: 2300 ms past the origin gives 700,
    // exactly 2000 ms gives 1000.
    return 1000 - (nowMs - originMs) % 1000;
}

} // namespace

bool operator==(const SearchState &a, const SearchState &b)
{
    // A field missing from this list would let two states that differ in it compare equal, and the
    // change would go unnoticed.
    auto fields = [](const SearchState &s) {
        return std::tie(s.phase, s.searchSeconds, s.dataSeen, s.silentSeconds, s.lastDataSeconds,
                        s.controlAnswered, s.satellitesInView, s.bestSnr, s.refusal,
                        s.timeToFixSeconds, s.latitude, s.longitude, s.satellites, s.hdop,
                        s.otherTalker, s.lastFixSeconds, s.lostPort, s.waitLeftSeconds, s.diagnosis,
                        s.diagnosisSeconds, s.strongSatellites, s.satellitesUsed, s.assisted);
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

void SearchStatus::sessionStarted(std::int64_t nowMs, bool tracking, bool assisted)
{
    // The reset below would also wipe an answer that came since starting(), so the flag is carried
    // across it.
    const bool controlAnswered = m_controlAnswered;
    *this = SearchStatus();
    m_controlAnswered = controlAnswered;
    m_tracking = tracking;
    m_assisted = assisted;
    m_stage = Stage::Searching;
    // These moments start out equal and part later: a reconnect moves the other three but not
    // m_startMs, so the search time runs on across it.
    m_startMs = nowMs;
    m_connectedMs = nowMs;
    m_lastDataMs = nowMs;
    m_skySinceMs = nowMs;
}

bool SearchStatus::dataReceived(std::int64_t nowMs)
{
    // Judged before m_lastDataMs is overwritten: the first chunk, or one that ends a silence,
    // changes what state() says at once.
    const bool changesState = !m_dataSeen || nowMs - m_lastDataMs >= silenceMs;
    m_lastDataMs = nowMs;
    m_dataSeen = true;
    return changesState;
}

void SearchStatus::skyChanged(int satellitesInView, int bestSnr, int strongSatellites,
                              int satellitesUsed)
{
    m_inView = satellitesInView;
    m_bestSnr = bestSnr;
    m_strong = strongSatellites;
    m_used = satellitesUsed;
    using Diagnosis = SearchState::Diagnosis;
    // A negative number means not known. Unknown satellites in view, or an unknown strong count
    // once the best signal reaches strongSnr, leave None. With such a signal, 3 strong satellites
    // give FewStrong and 4 give OrbitData.
    Diagnosis sky = Diagnosis::None;
    if (satellitesInView == 0)
        sky = Diagnosis::NoSatellites;
    else if (satellitesInView > 0 && bestSnr < strongSnr)
        sky = Diagnosis::WeakSignals;
    else if (satellitesInView > 0 && strongSatellites >= 0)
        sky = strongSatellites < 4 ? Diagnosis::FewStrong : Diagnosis::OrbitData;
    // Only a new diagnosis restarts its time. Counts that move within the same one, say from 5
    // weak satellites to 6, let diagnosisSeconds run on.
    if (sky != m_sky) {
        m_sky = sky;
        m_skySinceMs = m_lastDataMs; // the view came with the latest chunk
    }
}

void SearchStatus::cycleWithoutFix()
{
    // Kept until the next fix clears it; state() combines it with the age of the last fix.
    if (m_stage == Stage::Tracking)
        m_cycleWithoutFix = true;
}

void SearchStatus::receiverRefused(const std::string &resultCode)
{
    // Kept even when data arrives: portState() then hides the refusal and shows it again if the
    // data falls silent.
    m_refused = true;
    m_refusal = resultCode;
}

void SearchStatus::fixFound(const TGPSInfo &fix, std::int64_t nowMs, bool gpsTalker)
{
    // With tracking on, a fix counts only while searching or tracking, so a late one during a wait
    // or after the end changes nothing. Without tracking the first fix stands, and later ones are
    // ignored.
    const bool tracking = m_tracking && (m_stage == Stage::Searching || m_stage == Stage::Tracking);
    if (m_stage == Stage::Fixed || (m_tracking && !tracking))
        return;
    // Built afresh for each fix, so a fix without an HDOP does not show the value of the one
    // before.
    m_fixed = SearchState();
    m_fixed.phase = tracking ? SearchState::Phase::Tracking : SearchState::Phase::Fixed;
    // An idle status has no start to count from, so the field keeps its default. Otherwise a start
    // at 5000 and a fix at 47900 give 42 seconds.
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
    m_cycleWithoutFix = false;
    m_dataSeen = true; // a fix came with data
}

void SearchStatus::stopped(std::int64_t nowMs)
{
    // A stop during the wait ends the search or the tracking that the wait interrupted, and is
    // reported as such.
    if (m_stage == Stage::Waiting)
        m_stage = m_stageBeforeWait;
    if (m_stage != Stage::Searching && m_stage != Stage::Tracking)
        return;
    if (m_stage == Stage::Searching) {
        // The last diagnosis stays readable after the stop.
        const SearchState last = searchingState(nowMs);
        m_stopped = SearchState();
        m_stopped.phase = SearchState::Phase::Stopped;
        // Taken from the start and not from `last`, because a silent or refused state carries no
        // search time.
        m_stopped.searchSeconds = wholeSeconds(nowMs - m_startMs);
        m_stopped.diagnosis = last.diagnosis;
        if (last.diagnosis != SearchState::Diagnosis::None) {
            m_stopped.diagnosisSeconds = last.diagnosisSeconds;
            m_stopped.refusal = last.refusal;
            m_stopped.satellitesInView = last.satellitesInView;
            m_stopped.bestSnr = last.bestSnr;
            m_stopped.strongSatellites = last.strongSatellites;
            m_stopped.satellitesUsed = last.satellitesUsed;
            m_stopped.assisted = m_assisted;
        }
    }
    // Tracked keeps the last fix in m_fixed, and m_endMs freezes the session's length.
    m_stage = m_stage == Stage::Tracking ? Stage::Tracked : Stage::Stopped;
    m_endMs = nowMs;
}

void SearchStatus::portLost(ModemPort port)
{
    // A fix or a finished tracking outlives a port lost afterwards, and a second loss keeps the
    // port named first. From any other stage, a wait included, the loss takes over.
    if (m_stage == Stage::Fixed || m_stage == Stage::Tracked || m_stage == Stage::Lost)
        return;
    m_stage = Stage::Lost;
    m_lostPort = port;
}

void SearchStatus::reconnecting(ModemPort port, std::int64_t waitSeconds, std::int64_t nowMs)
{
    // This also turns away a second call during a wait, which would store Waiting as the stage to
    // return to and restart the time.
    if (m_stage != Stage::Searching && m_stage != Stage::Tracking)
        return;
    m_stageBeforeWait = m_stage;
    m_stage = Stage::Waiting;
    m_controlAnswered = false; // what the ports opened again send counts
    m_lostPort = port;
    m_waitStartMs = nowMs;
    m_waitSeconds = waitSeconds;
}

// The search or the tracking goes on, its time counted from the start; the
// silence from now. What the ports did before the loss says nothing of the
// devices opened now (they may have come back swapped): only what they do
// from now on counts. The answers to the commands just written arrive later.
void SearchStatus::reconnected(std::int64_t nowMs)
{
    if (m_stage != Stage::Waiting)
        return;
    m_stage = m_stageBeforeWait;
    m_connectedMs = nowMs;
    m_lastDataMs = nowMs;
    m_dataSeen = false;
    m_refused = false;
    m_refusal.clear();
    // -1 is "not known"; a 0 in view would be a real reading, which skyChanged() diagnoses as
    // NoSatellites.
    m_inView = m_bestSnr = m_strong = m_used = -1;
    m_sky = SearchState::Diagnosis::None;
    m_skySinceMs = nowMs;
}

// Durations are worked out from stored moments at each call instead of being counted, so it may be
// asked at any time and changes nothing. msUntilChange() tells when time alone will next alter the
// answer.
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
        return m_stopped;
    case Stage::Lost:
        state.phase = SearchState::Phase::Lost;
        state.lostPort = m_lostPort;
        break;
    case Stage::Tracking:
        // Back after a reconnect, the ports are judged as after Start.
        if (!m_dataSeen)
            if (const std::optional<SearchState> port = portState(nowMs))
                return *port;
        state = m_fixed;
        state.searchSeconds = wholeSeconds(nowMs - m_startMs);
        state.lastFixSeconds = wholeSeconds(nowMs - m_lastFixMs);
        // Both are needed: a cycle that ended without a fix, and fixLostMs since the last one. A
        // single missed cycle does not count as a lost fix.
        if (m_cycleWithoutFix && nowMs - m_lastFixMs >= fixLostMs) {
            state.diagnosis = SearchState::Diagnosis::FixLost;
            state.diagnosisSeconds = state.lastFixSeconds;
            addSky(state);
        }
        break;
    case Stage::Tracked:
        state = m_fixed;
        state.phase = SearchState::Phase::Tracked;
        state.searchSeconds = wholeSeconds(m_endMs - m_startMs);
        break;
    case Stage::Waiting:
        state.phase = SearchState::Phase::Waiting;
        state.lostPort = m_lostPort;
        // Of a 300 second wait, 299 are left after 1500 ms; a late call gives 0, not a negative
        // number.
        state.waitLeftSeconds =
            std::max<std::int64_t>(m_waitSeconds - wholeSeconds(nowMs - m_waitStartMs), 0);
        break;
    }
    return state;
}

bool SearchStatus::silent(std::int64_t nowMs) const
{
    // Silence begins at exactly silenceMs, the same moment that msUntilDiagnosisChange() waits
    // for.
    return nowMs - m_lastDataMs >= silenceMs;
}

// Gives a state only when the ports themselves are the trouble; nullopt leaves the judgement to
// the caller.
std::optional<SearchState> SearchStatus::portState(std::int64_t nowMs) const
{
    SearchState state;
    const std::int64_t quietMs = nowMs - m_lastDataMs;
    // Checked before the silence, so that a modem that refused is not reported as one that sends
    // nothing. Before any data the refusal shows at once, afterwards only when the data has
    // stopped.
    if (m_refused && (silent(nowMs) || !m_dataSeen)) {
        state.phase = SearchState::Phase::Refused;
        state.refusal = m_refusal;
        state.diagnosis = SearchState::Diagnosis::Refused;
        return state;
    }
    if (!silent(nowMs))
        return std::nullopt;
    state.phase = SearchState::Phase::Silent;
    state.dataSeen = m_dataSeen;
    state.silentSeconds = wholeSeconds(quietMs);
    state.diagnosisSeconds = state.silentSeconds;
    if (m_dataSeen) {
        // Counted from the session's start, while silentSeconds runs up to now: data last seen at
        // 20 s and asked about at 50 s gives 20 and 30.
        state.lastDataSeconds = wholeSeconds(m_lastDataMs - m_startMs);
        state.diagnosis = SearchState::Diagnosis::DataStopped;
    } else {
        // With no data since the ports were opened, an answer on the control port tells a modem
        // that sends no sentences from one that does not react at all.
        state.controlAnswered = m_controlAnswered;
        state.diagnosis =
            m_controlAnswered ? SearchState::Diagnosis::NoNmea : SearchState::Diagnosis::NoAnswer;
    }
    return state;
}

void SearchStatus::addSky(SearchState &state) const
{
    // Every negative number becomes the same -1, so two unknown readings compare equal.
    state.satellitesInView = std::max(m_inView, -1);
    state.bestSnr = std::max(m_bestSnr, -1);
    state.strongSatellites = std::max(m_strong, -1);
    state.satellitesUsed = std::max(m_used, -1);
}

SearchState SearchStatus::searchingState(std::int64_t nowMs) const
{
    // The ports come first: while they are silent or refused, the last view of the sky says
    // nothing about now.
    if (const std::optional<SearchState> port = portState(nowMs))
        return *port;
    SearchState state;
    state.phase = SearchState::Phase::Searching;
    state.searchSeconds = wholeSeconds(nowMs - m_startMs);
    state.dataSeen = m_dataSeen;
    if (!m_dataSeen)
        return state;
    state.satellitesInView = std::max(m_inView, -1);
    state.bestSnr = std::max(m_bestSnr, -1);
    // The counts above show at once, but the sky is judged only skyDiagnosisMs after the ports
    // were opened; a reconnect starts that period again.
    if (nowMs - m_connectedMs < skyDiagnosisMs)
        return state;
    if (m_sky == SearchState::Diagnosis::None)
        return state;
    state.diagnosis = m_sky;
    // Counted from when the sky became so, which can lie before the judging began; the first
    // diagnosis may therefore already show some seconds.
    state.diagnosisSeconds = wholeSeconds(nowMs - m_skySinceMs);
    addSky(state);
    state.assisted = m_assisted;
    return state;
}

// -1 means that time alone changes nothing and only an event can.
std::int64_t SearchStatus::msUntilChange(std::int64_t nowMs) const
{
    if (m_stage == Stage::Tracking) {
        // The sooner of two ticks: with the start at 0, the last fix at 400 and now 1100, they are
        // 900 and 300 ms away, so 300.
        std::int64_t wait =
            std::min(toNextSecond(m_startMs, nowMs), toNextSecond(m_lastFixMs, nowMs));
        // Until data comes, state() asks portState(), whose silence ticks from m_lastDataMs.
        if (!m_dataSeen)
            wait = std::min(wait, toNextSecond(m_lastDataMs, nowMs));
        return wait;
    }
    // Once the limit is reached the seconds left stay at 0, so there is no further tick.
    if (m_stage == Stage::Waiting)
        return nowMs - m_waitStartMs < m_waitSeconds * 1000 ? toNextSecond(m_waitStartMs, nowMs)
                                                            : -1;
    if (m_stage != Stage::Searching)
        return -1;
    // The refusal is said until data comes, whatever the time.
    if (m_refused && !m_dataSeen)
        return -1;
    // The search time, the silence time and the sky's time tick, each from
    // its own origin, and the sky is judged from a moment of its own.
    std::int64_t wait = std::min(toNextSecond(m_startMs, nowMs), toNextSecond(m_lastDataMs, nowMs));
    if (m_dataSeen && m_sky != SearchState::Diagnosis::None) {
        wait = std::min(wait, toNextSecond(m_skySinceMs, nowMs));
        // The start of the judging need not fall on a whole second of the other origins, so it is
        // a candidate of its own until it has passed.
        if (nowMs < m_connectedMs + skyDiagnosisMs)
            wait = std::min(wait, m_connectedMs + skyDiagnosisMs - nowMs);
    }
    return wait;
}

// Unlike msUntilChange(), this leaves out the ticking seconds and looks only for the moments when
// a diagnosis can appear or change.
std::int64_t SearchStatus::msUntilDiagnosisChange(std::int64_t nowMs) const
{
    // Matches state(): while tracking, the ports are judged only until data has come.
    const bool judgesPorts =
        m_stage == Stage::Searching || (m_stage == Stage::Tracking && !m_dataSeen);
    std::int64_t wait = -1;
    auto sooner = [&wait, nowMs](std::int64_t atMs) {
        // Passed moments are dropped, and a negative `wait` means none found yet, so a plain
        // minimum would not do. At 10000, the moments 9000 and 12000 give 2000.
        if (atMs > nowMs && (wait < 0 || atMs - nowMs < wait))
            wait = atMs - nowMs;
    };
    // A refusal without data already stands, and growing silence does not change it.
    if (judgesPorts && !(m_refused && !m_dataSeen))
        sooner(m_lastDataMs + silenceMs);
    if (m_stage == Stage::Searching && m_dataSeen && m_sky != SearchState::Diagnosis::None)
        sooner(m_connectedMs + skyDiagnosisMs);
    if (m_stage == Stage::Tracking && m_cycleWithoutFix)
        sooner(m_lastFixMs + fixLostMs);
    return wait;
}
