// SPDX-License-Identifier: GPL-3.0-or-later
// quarlen-modem-sim: a 3G modem with a GPS receiver, played on two
// pseudo-terminals. See usageText() in Options.cpp for what it does.

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#include "tools/sim/Options.h"
#include "tools/sim/Replay.h"
#include "tools/sim/Simulator.h"

namespace {

// Carries a stop signal into run()'s poll: the handler writes to [1], run() watches [0].
int stopPipe[2] = {-1, -1};

// write is one of the few calls allowed in a signal handler. The byte's value does not matter.
void onStopSignal(int)
{
    const char byte = 's';
    [[maybe_unused]] const ssize_t n = ::write(stopPipe[1], &byte, 1);
}

bool installStopSignals()
{
    if (::pipe(stopPipe) != 0)
        return false;
    // Non-blocking, so the handler cannot hang on a full pipe.
    for (int fd : stopPipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    struct sigaction action
    { };
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
    // Writing to a closed pipe then fails with an error instead of ending the process before the
    // links are removed.
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}

int fail(const std::string &message)
{
    std::fprintf(stderr, "quarlen-modem-sim: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    const sim::ParsedOptions parsed =
        sim::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr,
                     "quarlen-modem-sim: %s\nTry \"quarlen-modem-sim --help\" for the options.\n",
                     parsed.error.c_str());
        return 2;
    }
    const sim::Options &options = parsed.options;
    if (options.help) {
        std::fputs(sim::usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("quarlen-modem-sim " QUARLEN_VERSION);
        return 0;
    }

    // Loaded before anything is opened, so an unusable file leaves no devices or links behind.
    std::vector<std::string> replayBursts;
    if (!options.replayFile.empty()) {
        sim::ReplayCapture capture = sim::loadReplay(options.replayFile);
        if (!capture.error.empty())
            return fail(capture.error);
        replayBursts = std::move(capture.bursts);
    }
    // Installed before open(), so a signal during opening is kept in the pipe and run() returns at
    // its first poll, after which the links are removed.
    if (!installStopSignals())
        return fail("Cannot set up signal handling.");

    const std::uint32_t seed = options.seed ? *options.seed : std::random_device {}();
    sim::Simulator simulator(options, seed, std::move(replayBursts));
    const std::string error = simulator.open();
    if (!error.empty())
        return fail(error);

    std::printf("control %s\ndata %s\n", simulator.controlPath().c_str(),
                simulator.dataPath().c_str());
    // Into a pipe, stdout is buffered in full; without the flush, a program waiting for the paths
    // would not get them while run() is going.
    std::fflush(stdout);

    simulator.run(stopPipe[0]);
    simulator.unplug();
    return 0;
}
