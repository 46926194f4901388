// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/Simulator.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tools/sim/Chunker.h"
#include "tools/sim/Noise.h"

namespace sim {
namespace {

    // How often an unattended port is checked for a program opening it.
    const std::chrono::milliseconds AttendCheck(100);
    // 115200 bit/s, 10 bits per byte with start and stop bit.
    const double SecondsPerByte = 10.0 / 115200.0;

    // Splits the system clock into whole seconds and a rest: 0.987 s into a second gives 987 / 10
    // = 98 hundredths. The clamp keeps 0 to 99 even if to_time_t rounds up and leaves a negative
    // rest.
    UtcTime utcNow()
    {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
        std::tm tm {};
        gmtime_r(&seconds, &tm);
        UtcTime t;
        t.year = tm.tm_year + 1900;
        t.month = tm.tm_mon + 1;
        t.day = tm.tm_mday;
        t.hour = tm.tm_hour;
        t.minute = tm.tm_min;
        t.second = tm.tm_sec;
        t.hundredths = static_cast<int>(std::clamp<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count() / 10, 0,
            99));
        return t;
    }

    std::chrono::steady_clock::duration seconds(double s)
    {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(s));
    }

} // namespace

// Opens nothing yet; open() does that. The XOR gives m_random another starting number than the
// generator gets, while the same seed still repeats both.
Simulator::Simulator(const Options &options, std::uint32_t seed,
                     std::vector<std::string> replayBursts)
    : m_options(options)
    , m_replay(std::move(replayBursts))
    , m_generator(options.position, options.ttffSeconds, seed)
    , m_random(seed ^ 0x9e3779b9u)
{ }

// Each step runs only if the ones before it succeeded, and the links come last because they point
// at the opened ports' paths. A failure in any step undoes the earlier ones through unplug().
std::string Simulator::open()
{
    std::string error = m_control.open();
    if (error.empty())
        error = m_data.open();
    if (error.empty() && !m_options.linkDir.empty())
        error = makeLinks();
    if (!error.empty())
        unplug();
    return error;
}

std::string Simulator::makeLinks()
{
    const std::string &dir = m_options.linkDir;
    if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
        return "Cannot make the link directory \"" + dir + "\": " + std::strerror(errno) + ".";
    const std::pair<std::string, std::string> wanted[] = {{"control", m_control.path()},
                                                          {"data", m_data.path()}};
    for (const auto &[name, target] : wanted) {
        const std::string link = dir + "/" + name;
        struct stat st
        { };
        // A link left behind by an earlier run that was killed is replaced.
        if (::lstat(link.c_str(), &st) == 0) {
            // lstat looks at the link itself, so one whose device is gone is still found. Anything
            // but a link is refused, as replacing it would delete the user's file.
            if (!S_ISLNK(st.st_mode))
                return "\"" + link + "\" exists and is not a link; not replacing it.";
            ::unlink(link.c_str());
        }
        if (::symlink(target.c_str(), link.c_str()) != 0)
            return "Cannot make the link \"" + link + "\": " + std::strerror(errno) + ".";
        // Noted only once made, so removeLinks() deletes just this simulator's links even when the
        // second one fails.
        m_links.push_back(link);
    }
    return {};
}

void Simulator::removeLinks()
{
    for (const std::string &link : m_links)
        ::unlink(link.c_str());
    m_links.clear();
}

// Can run repeatedly: after a failed open(), from either timer, from main and from the destructor.
// Queued data is dropped with the device, and the receiver stays off until switched on again.
void Simulator::unplug()
{
    removeLinks();
    m_control.close();
    m_data.close();
    m_receiverOn = false;
    m_dataQueue.clear();
}

// Each round handles what is due, sleeps until the next deadline or input, then takes the input. A
// new burst comes before writeDueData() so that its first piece can leave in the same round.
void Simulator::run(int stopFd)
{
    const Clock::time_point start = Clock::now();
    if (m_options.unplugAfterSeconds) {
        m_unplugPending = true;
        m_unplugAt = start + seconds(*m_options.unplugAfterSeconds);
    }

    for (;;) {
        Clock::time_point now = Clock::now();
        if (m_unplugPending && now >= m_unplugAt) {
            m_unplugPending = false;
            unplug();
            std::fprintf(stderr,
                         "quarlen-modem-sim: the modem is unplugged now (--unplug-after).\n");
        }
        resetWhenDue(now);
        if (m_receiverOn && now >= m_nextBurst) {
            sendBurst(now);
            // Counting from the planned time keeps delays from adding up. At a 1 s interval, a
            // burst planned for 10.0 but sent at 13.5 would put the next at 11.0, already past, so
            // it is set to 14.5.
            m_nextBurst += seconds(m_options.intervalSeconds);
            if (m_nextBurst <= now) // fell behind: skip rather than send a flood
                m_nextBurst = now + seconds(m_options.intervalSeconds);
        }
        writeDueData(now);

        // poll ignores entries with a negative descriptor and reports no events for them, so
        // closed and unattended ports keep -1 here.
        pollfd fds[4] = {
            {stopFd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}, {-1, POLLIN, 0}, {-1, POLLIN, 0}};
        bool waitingForProgram = false;
        PtyPort *ports[2] = {&m_control, &m_data};
        for (int i = 0; i < 2; ++i) {
            if (!ports[i]->isOpen())
                continue;
            if (ports[i]->attended())
                fds[2 + i].fd = ports[i]->fd();
            else
                waitingForProgram = true;
        }

        if (poll(fds, 4, pollTimeoutMs(now, waitingForProgram)) < 0) {
            if (errno == EINTR)
                continue;
            std::fprintf(stderr, "quarlen-modem-sim: poll failed: %s\n", std::strerror(errno));
            return;
        }
        if (fds[0].revents)
            return;
        if (fds[1].revents) {
            char buffer[256];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)
                || (fds[1].revents & POLLNVAL))
                return; // standard input closed
        }
        // poll may have slept for long, and the receiver's switch-on time is taken from this
        // value.
        now = Clock::now();
        if (fds[2].revents)
            onControlBytes(m_control.readAll(), now);
        if (fds[3].revents)
            m_data.readAll(); // the receiver takes no input
    }
}

// The devices go, and come back as new ones under the same links.
void Simulator::resetWhenDue(Clock::time_point now)
{
    // The delay counts from the receiver being switched on, not from the start of the program.
    // With a reset time of 0 both halves run in the same call.
    if (m_options.resetAfterSeconds && !m_resetDone && m_receiverOn
        && now >= m_receiverOnSince + seconds(*m_options.resetAfterSeconds)) {
        m_resetDone = true;
        m_away = true;
        m_backAt = now + seconds(m_options.resetForSeconds);
        unplug();
        std::fprintf(stderr, "quarlen-modem-sim: the modem resets now (--reset-after).\n");
    }
    if (m_away && now >= m_backAt) {
        m_away = false;
        // A new interpreter drops whatever the earlier dialogue left in it. If open() fails,
        // m_away is already false, so the return is not tried again.
        m_at = AtInterpreter();
        const std::string error = open();
        if (error.empty())
            std::fprintf(stderr, "quarlen-modem-sim: the modem is back: control %s, data %s.\n",
                         m_control.path().c_str(), m_data.path().c_str());
        else
            std::fprintf(stderr, "quarlen-modem-sim: the modem could not come back: %s\n",
                         error.c_str());
    }
}

// In silent mode the commands still take effect and only the reply is withheld. A repeated On
// changes nothing; after an Off, the next On restarts the receiver's time and the replay.
void Simulator::onControlBytes(const std::string &bytes, Clock::time_point now)
{
    const AtOutput out = m_at.feed(bytes);
    if (!m_options.silent)
        m_control.write(out.reply);
    for (ReceiverSwitch s : out.switches) {
        if (s == ReceiverSwitch::On && !m_receiverOn) {
            m_receiverOn = true;
            m_receiverOnSince = now;
            m_nextBurst = now + seconds(m_options.intervalSeconds);
            m_replayNext = 0;
        } else if (s == ReceiverSwitch::Off) {
            // A burst already on its way still goes out in full.
            m_receiverOn = false;
        }
    }
}

void Simulator::sendBurst(Clock::time_point now)
{
    std::string bytes;
    if (!m_replay.empty()) {
        bytes = m_replay[m_replayNext];
        m_replayNext = (m_replayNext + 1) % m_replay.size();
    } else {
        const double sinceOn = std::chrono::duration<double>(now - m_receiverOnSince).count();
        bytes = m_generator.burst(sinceOn, utcNow());
    }
    if (m_options.noise)
        bytes += noise(m_random);

    // Each piece leaves when the line has carried the one before it.
    for (std::string &piece : chunk(bytes, m_options.chunking, m_random)) {
        // A busy line delays the piece, an idle one does not. Two pieces of 576 bytes on an idle
        // line are due now and 576 * 10 / 115200 = 0.05 s later.
        const Clock::time_point due = std::max(now, m_lineFreeAt);
        m_lineFreeAt = due + seconds(piece.size() * SecondsPerByte);
        m_dataQueue.push_back({due, std::move(piece)});
    }
}

void Simulator::writeDueData(Clock::time_point now)
{
    // m_lineFreeAt never goes back, so the queue is in order of due time and checking the front is
    // enough.
    while (!m_dataQueue.empty() && m_dataQueue.front().due <= now) {
        m_data.write(m_dataQueue.front().bytes);
        m_dataQueue.pop_front();
    }
}

// Takes the earliest of the deadlines that run() acts on; a new timer has to be added here too, or
// poll sleeps past it. With nothing pending, -1 waits without limit.
int Simulator::pollTimeoutMs(Clock::time_point now, bool waitingForProgram) const
{
    Clock::time_point wake = Clock::time_point::max();
    if (m_receiverOn)
        wake = std::min(wake, m_nextBurst);
    if (!m_dataQueue.empty())
        wake = std::min(wake, m_dataQueue.front().due);
    if (m_unplugPending)
        wake = std::min(wake, m_unplugAt);
    if (m_options.resetAfterSeconds && !m_resetDone && m_receiverOn)
        wake = std::min(wake, m_receiverOnSince + seconds(*m_options.resetAfterSeconds));
    if (m_away)
        wake = std::min(wake, m_backAt);
    if (waitingForProgram)
        wake = std::min(wake, now + AttendCheck);
    if (wake == Clock::time_point::max())
        return -1;
    if (wake <= now)
        return 0;
    // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the deadline. The one-hour
    // cap keeps the value within int; waking early only computes it again.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
    return static_cast<int>(std::min<long long>(ms, 60 * 60 * 1000));
}

} // namespace sim
