// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "tools/sim/AtInterpreter.h"
#include "tools/sim/NmeaGenerator.h"
#include "tools/sim/Options.h"
#include "tools/sim/PtyPort.h"

namespace sim {

// The simulated modem: the two pseudo-terminals, the AT dialogue on the
// control port and the receiver's bursts on the data port, driven by one
// poll loop with timers.
class Simulator
{
public:
    // `replayBursts` replaces the generated sentences when not empty.
    Simulator(const Options &options, std::uint32_t seed, std::vector<std::string> replayBursts);
    ~Simulator() { unplug(); }

    // Opens both pseudo-terminals and makes the links; returns an error
    // sentence, or an empty string on success.
    std::string open();
    const std::string &controlPath() const { return m_control.path(); }
    const std::string &dataPath() const { return m_data.path(); }

    // Runs until standard input closes or `stopFd` becomes readable.
    void run(int stopFd);

    // Closes both pseudo-terminals and removes the links.
    void unplug();

private:
    using Clock = std::chrono::steady_clock;
    struct PendingWrite
    {
        Clock::time_point due;
        std::string bytes;
    };

    std::string makeLinks();
    void removeLinks();
    void onControlBytes(const std::string &bytes, Clock::time_point now);
    void sendBurst(Clock::time_point now);
    void writeDueData(Clock::time_point now);
    void resetWhenDue(Clock::time_point now);
    int pollTimeoutMs(Clock::time_point now, bool waitingForProgram) const;

    Options m_options;
    std::vector<std::string> m_replay;
    std::size_t m_replayNext = 0;
    PtyPort m_control;
    PtyPort m_data;
    std::vector<std::string> m_links;
    AtInterpreter m_at;
    NmeaGenerator m_generator;
    std::mt19937 m_random;

    bool m_receiverOn = false;
    Clock::time_point m_receiverOnSince;
    Clock::time_point m_nextBurst;
    std::deque<PendingWrite> m_dataQueue;
    Clock::time_point m_lineFreeAt;
    bool m_unplugPending = false;
    Clock::time_point m_unplugAt;
    bool m_resetDone = false; // --reset-after happens once
    bool m_away = false;      // reset, not back yet
    Clock::time_point m_backAt;
};

} // namespace sim
