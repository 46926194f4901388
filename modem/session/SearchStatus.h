// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "modem/link/ModemPort.h"

#include <cstdint>
#include <optional>
#include <string>

struct TGPSInfo;

// What the search status says at one moment, as a state that each front end
// puts in its own words. A field that the phase does not use keeps its
// default, so two states are equal exactly when they say the same.
struct SearchState
{
    enum class Phase {
        Idle,      // before the first session
        Searching, // the receiver searches
        Silent,    // no NMEA from the data port for a while
        Refused,   // the modem refused "AT_OGPS=1", and no NMEA flows
        Fixed,     // the first fix; it stays until the next session
        Stopped,   // stopped before a fix
        Lost,      // the device behind a port disappeared
        Tracking,  // a tracking session after its first fix
        Tracked,   // a tracking session stopped after a fix
        Waiting,   // a tracking session waits for its lost modem to come back
    };
    Phase phase = Phase::Idle;

    // Why there is no fix (yet, or any more), for each front end to say
    // with what to try.
    enum class Diagnosis {
        None,         // nothing to say, or too early to say it
        NoAnswer,     // Silent: neither port has sent anything
        NoNmea,       // Silent: the control port answers, the data port sends nothing
        DataStopped,  // Silent: NMEA came, then stopped
        Refused,      // Refused
        NoSatellites, // NMEA, but no satellite in view: no view of the sky
        WeakSignals,  // satellites in view, every signal below strongSnr
        FewStrong,    // fewer than four signals at strongSnr or more
        OrbitData,    // enough strong signals, still no fix: orbit data being collected
        FixLost,      // Tracking: the fix held before is gone
    };
    // Searching, Silent, Refused, Tracking: the diagnosis now; Stopped: the
    // last one before the stop.
    Diagnosis diagnosis = Diagnosis::None;
    // With a diagnosis: whole seconds it has held (to the stop for Stopped;
    // 0 for a refusal).
    std::int64_t diagnosisSeconds = 0;
    // With a diagnosis of the sky (Searching, Stopped, Tracking): satellites
    // with a signal of strongSnr or more, and used in the fix by the
    // receiver's GSA; negative when not known.
    int strongSatellites = -1;
    int satellitesUsed = -1;
    // Searching, Stopped: the session runs in Assisted mode.
    bool assisted = false;

    // Searching, Tracking: whole seconds since "AT_OGPS=1"; Stopped,
    // Tracked: to the stop.
    std::int64_t searchSeconds = 0;
    // Searching, Silent: whether NMEA came in this session.
    bool dataSeen = false;
    // Silent: whole seconds since the last NMEA, or since "AT_OGPS=1" when none came.
    std::int64_t silentSeconds = 0;
    // Silent after NMEA came: the search time of the last chunk.
    std::int64_t lastDataSeconds = 0;
    // Silent before any NMEA: whether the control port sent anything since
    // Start began writing its commands.
    bool controlAnswered = false;
    // Searching once NMEA came: the latest complete satellite view, satellites
    // in view and the strongest signal in dB-Hz; negative when not known.
    int satellitesInView = -1;
    int bestSnr = -1;
    // Refused: the modem's final result to "AT_OGPS=1" ("ERROR", "+CME ERROR: 3").
    std::string refusal;
    // Fixed: whole seconds from "AT_OGPS=1" to the fix (none for a fix that
    // came outside a session). Fixed, Tracking, Tracked: where, satellites
    // used, and the HDOP as the receiver wrote it ("0.9", "01.3"; empty
    // unless it is a number), of the latest fix.
    std::optional<std::int64_t> timeToFixSeconds;
    long double latitude = 0;
    long double longitude = 0;
    std::optional<int> satellites;
    std::string hdop;
    // Fixed, Tracking, Tracked: whether that fix came from another talker
    // than GPS ("$GNGGA", "$GLGGA").
    bool otherTalker = false;
    // Tracking: whole seconds since the latest fix.
    std::int64_t lastFixSeconds = 0;
    // Lost, Waiting: the port whose device went away.
    ModemPort lostPort = ModemPort::Data;
    // Waiting: whole seconds left of the wait for the modem.
    std::int64_t waitLeftSeconds = 0;
};

bool operator==(const SearchState &a, const SearchState &b);
inline bool operator!=(const SearchState &a, const SearchState &b)
{
    return !(a == b);
}

// The search status of a GPS session, fed with the session's events: how long
// the receiver has searched and what it sees, the time to first fix, or why
// nothing happens. Times are milliseconds of a monotonic clock that the caller
// reads and passes in, so the state can be checked for any moment without
// waiting.
//
// While a session runs the state changes with the clock alone: ask it again
// after msUntilChange() (at most a second).
class SearchStatus
{
public:
    // Nothing is said for this long without NMEA before the data port is
    // called silent.
    static constexpr std::int64_t silenceMs = 10000;
    // A receiver that hears satellites needs a while before what it sees
    // says anything: the sky's diagnosis waits this long after the start.
    static constexpr std::int64_t skyDiagnosisMs = 30000;
    // The signal, in dB-Hz, below which a satellite hardly ever joins a fix.
    static constexpr int strongSnr = 25;
    // While tracking, a fix is called lost once this long has passed
    // since the last one, with a receiver cycle without a fix in between.
    static constexpr std::int64_t fixLostMs = 3000;

    // Start is about to write its commands: what the control port sends
    // from now on counts for the coming session.
    void starting();
    // Something came from the control port (an echo, an answer).
    void controlAnswered();
    // "AT_OGPS=1" has just been sent. Forgets the previous session, but not
    // what the control port sent since starting(). A tracking session goes
    // on after its first fix, and every fix is shown.
    void sessionStarted(std::int64_t nowMs, bool tracking = false, bool assisted = false);
    // A chunk arrived on the data port. Only keeps the time: cheap enough
    // to call for every chunk. True when the state changes at once (the
    // first data of the session, or data after a silence); otherwise the
    // next tick of the clock shows it.
    bool dataReceived(std::int64_t nowMs);
    // The latest complete satellite view, which came with the latest chunk:
    // satellites in view (negative when not known yet), the strongest
    // signal in dB-Hz (negative when none was sent), how many signals are at
    // strongSnr or more, and how many satellites the fix uses (negative when
    // not known).
    void skyChanged(int satellitesInView, int bestSnr, int strongSatellites = -1,
                    int satellitesUsed = -1);
    // A receiver cycle without a fix has ended.
    void cycleWithoutFix();
    // The modem answered "AT_OGPS=1" with `resultCode` instead of OK.
    void receiverRefused(const std::string &resultCode);
    // The first fix of the session; while tracking, every fix.
    // `gpsTalker`: from "$GPGGA" (the one the window's fields show).
    void fixFound(const TGPSInfo &fix, std::int64_t nowMs, bool gpsTalker = true);
    // Stop before a fix. After a fix the fix stays on show.
    void stopped(std::int64_t nowMs);
    // The device behind a port disappeared.
    void portLost(ModemPort port);
    // A tracking session lost `port` and waits up to `waitSeconds` for the
    // modem to come back; the session goes on once it is back
    // (reconnected()), or ends with portLost() or stopped().
    void reconnecting(ModemPort port, std::int64_t waitSeconds, std::int64_t nowMs);
    // The modem is back and Start's commands are written again: from now
    // on the ports are judged afresh, as after a first Start.
    void reconnected(std::int64_t nowMs);

    SearchState state(std::int64_t nowMs) const;
    // Milliseconds until state() changes by the clock alone, or -1 when it
    // only changes with the next event.
    std::int64_t msUntilChange(std::int64_t nowMs) const;
    // Milliseconds until the diagnosis may change by the clock alone (a port
    // falls silent), or -1: for a front end that does not show the time.
    std::int64_t msUntilDiagnosisChange(std::int64_t nowMs) const;

private:
    enum class Stage { Idle, Searching, Fixed, Stopped, Lost, Tracking, Tracked, Waiting };

    SearchState searchingState(std::int64_t nowMs) const;
    // Silent or Refused when the ports say so; none otherwise.
    std::optional<SearchState> portState(std::int64_t nowMs) const;
    void addSky(SearchState &state) const;
    // Whether the data port has been quiet long enough to be called silent.
    bool silent(std::int64_t nowMs) const;

    Stage m_stage = Stage::Idle;
    std::int64_t m_startMs = 0;
    std::int64_t m_connectedMs = 0; // the ports opened: the start, or the reconnect
    std::int64_t m_lastDataMs = 0;
    std::int64_t m_endMs = 0;
    std::int64_t m_lastFixMs = 0;
    std::int64_t m_waitStartMs = 0;
    std::int64_t m_waitSeconds = 0;
    Stage m_stageBeforeWait = Stage::Searching; // Searching or Tracking
    bool m_tracking = false;
    bool m_assisted = false;
    bool m_dataSeen = false;
    bool m_controlAnswered = false;
    bool m_refused = false;
    std::string m_refusal;
    int m_inView = -1;
    int m_bestSnr = -1;
    int m_strong = -1;
    int m_used = -1;
    // What the sky says (None: nothing yet), held since m_skySinceMs.
    SearchState::Diagnosis m_sky = SearchState::Diagnosis::None;
    std::int64_t m_skySinceMs = 0;  // since when the sky has been of that kind
    bool m_cycleWithoutFix = false; // since the latest fix
    SearchState m_stopped;          // the search as it stood at the stop
    ModemPort m_lostPort = ModemPort::Data;
    SearchState m_fixed; // the state that the fix shows
};
