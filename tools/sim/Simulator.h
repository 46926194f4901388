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
class Simulator {
public:
    // `replayBursts` replaces the generated sentences when not empty.
    Simulator(const Options &options, std::uint32_t seed, std::vector<std::string> replayBursts);
    ~Simulator() { unplug(); }

    // Opens both pseudo-terminals and makes the links; returns an error
    // sentence, or an empty string on success.
    std::string open();
    const std::string &controlPath() const { return control_.path(); }
    const std::string &dataPath() const { return data_.path(); }

    // Runs until standard input closes or `stopFd` becomes readable.
    void run(int stopFd);

    // Closes both pseudo-terminals and removes the links.
    void unplug();

private:
    using Clock = std::chrono::steady_clock;
    struct PendingWrite {
        Clock::time_point due;
        std::string bytes;
    };

    std::string makeLinks();
    void removeLinks();
    void onControlBytes(const std::string &bytes, Clock::time_point now);
    void sendBurst(Clock::time_point now);
    void writeDueData(Clock::time_point now);
    int pollTimeoutMs(Clock::time_point now, bool waitingForProgram) const;

    Options options_;
    std::vector<std::string> replay_;
    std::size_t replayNext_ = 0;
    PtyPort control_;
    PtyPort data_;
    std::vector<std::string> links_;
    AtInterpreter at_;
    NmeaGenerator generator_;
    std::mt19937 random_;

    bool receiverOn_ = false;
    Clock::time_point receiverOnSince_;
    Clock::time_point nextBurst_;
    std::deque<PendingWrite> dataQueue_;
    Clock::time_point lineFreeAt_;
    bool unplugPending_ = false;
    Clock::time_point unplugAt_;
};

} // namespace sim
