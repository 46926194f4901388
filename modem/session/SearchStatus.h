#pragma once
#include "modem/link/ModemPort.h"
#include <cstdint>
#include <string>

struct TGPSInfo;

// The one-line status of a GPS session: how long the receiver has searched
// and what it sees, the time to first fix, or why nothing happens. Times are
// milliseconds of a monotonic clock that the caller reads and passes in, so
// the text can be checked for any moment without waiting.
//
// While a session runs the text changes with the clock alone: ask it again
// after msUntilChange() (at most a second).
class SearchStatus {
public:

    // Nothing is said for this long without NMEA before the data port is
    // called silent.
    static constexpr std::int64_t silenceMs = 10000;

    // "AT_OGPS=1" has just been sent. Forgets the previous session.
    void sessionStarted(std::int64_t nowMs);
    // A chunk arrived on the data port. Only keeps the time: cheap enough
    // to call for every chunk. True when the text reads differently at once
    // (the first data of the session, or data after a silence); otherwise
    // the next tick of the clock shows it.
    bool dataReceived(std::int64_t nowMs);
    // The latest complete satellite view: satellites in view (negative when
    // not known yet) and the strongest signal in dB-Hz (negative when none
    // was sent).
    void skyChanged(int satellitesInView, int bestSnr);
    // The modem answered ERROR to "AT_OGPS=1".
    void receiverRefused();
    // The first fix of the session.
    void fixFound(const TGPSInfo &fix, std::int64_t nowMs);
    // Stop before a fix. After a fix the fix stays on show.
    void stopped(std::int64_t nowMs);
    // The device behind a port disappeared.
    void portLost(ModemPort port);

    // UTF-8; empty before the first session.
    std::string text(std::int64_t nowMs) const;
    // Milliseconds until text() reads differently by the clock alone, or -1
    // when it only changes with the next event.
    std::int64_t msUntilChange(std::int64_t nowMs) const;
    bool searching() const { return m_state == State::Searching; }

private:
    enum class State { Idle, Searching, Fixed, Stopped, Lost };

    std::string searchingText(std::int64_t nowMs) const;

    State m_state = State::Idle;
    std::int64_t m_startMs = 0;
    std::int64_t m_lastDataMs = 0;
    std::int64_t m_endMs = 0;
    bool m_dataSeen = false;
    bool m_refused = false;
    int m_inView = -1;
    int m_bestSnr = -1;
    ModemPort m_lostPort = ModemPort::Data;
    std::string m_fixText;
};

// 0:04, 1:42, 59:59, 1:00:00; negative durations read as 0:00.
std::string ElapsedText(std::int64_t ms);
