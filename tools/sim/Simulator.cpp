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
const std::chrono::milliseconds attendCheck(100);
// 115200 bit/s, 10 bits per byte with start and stop bit.
const double secondsPerByte = 10.0 / 115200.0;

UtcTime utcNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    UtcTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.hundredths = static_cast<int>(
        std::clamp<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count() / 10, 0, 99));
    return t;
}

std::chrono::steady_clock::duration seconds(double s)
{
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(s));
}

} // namespace

Simulator::Simulator(const Options &options, std::uint32_t seed, std::vector<std::string> replayBursts)
    : options_(options), replay_(std::move(replayBursts)),
      generator_(options.position, options.ttffSeconds, seed), random_(seed ^ 0x9e3779b9u)
{
}

std::string Simulator::open()
{
    std::string error = control_.open();
    if (error.empty())
        error = data_.open();
    if (error.empty() && !options_.linkDir.empty())
        error = makeLinks();
    if (!error.empty())
        unplug();
    return error;
}

std::string Simulator::makeLinks()
{
    const std::string &dir = options_.linkDir;
    if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
        return "Cannot make the link directory \"" + dir + "\": " + std::strerror(errno) + ".";
    const std::pair<std::string, std::string> wanted[] = {{"control", control_.path()},
                                                          {"data", data_.path()}};
    for (const auto &[name, target] : wanted) {
        const std::string link = dir + "/" + name;
        struct stat st {};
        // A link left behind by an earlier run that was killed is replaced.
        if (::lstat(link.c_str(), &st) == 0) {
            if (!S_ISLNK(st.st_mode))
                return "\"" + link + "\" exists and is not a link; not replacing it.";
            ::unlink(link.c_str());
        }
        if (::symlink(target.c_str(), link.c_str()) != 0)
            return "Cannot make the link \"" + link + "\": " + std::strerror(errno) + ".";
        links_.push_back(link);
    }
    return {};
}

void Simulator::removeLinks()
{
    for (const std::string &link : links_)
        ::unlink(link.c_str());
    links_.clear();
}

void Simulator::unplug()
{
    removeLinks();
    control_.close();
    data_.close();
    receiverOn_ = false;
    dataQueue_.clear();
}

void Simulator::run(int stopFd)
{
    const Clock::time_point start = Clock::now();
    if (options_.unplugAfterSeconds) {
        unplugPending_ = true;
        unplugAt_ = start + seconds(*options_.unplugAfterSeconds);
    }

    for (;;) {
        Clock::time_point now = Clock::now();
        if (unplugPending_ && now >= unplugAt_) {
            unplugPending_ = false;
            unplug();
            std::fprintf(stderr, "quarlen-modem-sim: the modem is unplugged now (--unplug-after).\n");
        }
        if (receiverOn_ && now >= nextBurst_) {
            sendBurst(now);
            nextBurst_ += seconds(options_.intervalSeconds);
            if (nextBurst_ <= now) // fell behind: skip rather than send a flood
                nextBurst_ = now + seconds(options_.intervalSeconds);
        }
        writeDueData(now);

        pollfd fds[4] = {{stopFd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}, {-1, POLLIN, 0}, {-1, POLLIN, 0}};
        bool waitingForProgram = false;
        PtyPort *ports[2] = {&control_, &data_};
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
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN) || (fds[1].revents & POLLNVAL))
                return; // standard input closed
        }
        now = Clock::now();
        if (fds[2].revents)
            onControlBytes(control_.readAll(), now);
        if (fds[3].revents)
            data_.readAll(); // the receiver takes no input
    }
}

void Simulator::onControlBytes(const std::string &bytes, Clock::time_point now)
{
    const AtOutput out = at_.feed(bytes);
    if (!options_.silent)
        control_.write(out.reply);
    for (ReceiverSwitch s : out.switches) {
        if (s == ReceiverSwitch::On && !receiverOn_) {
            receiverOn_ = true;
            receiverOnSince_ = now;
            nextBurst_ = now + seconds(options_.intervalSeconds);
            replayNext_ = 0;
        } else if (s == ReceiverSwitch::Off) {
            // A burst already on its way still goes out in full.
            receiverOn_ = false;
        }
    }
}

void Simulator::sendBurst(Clock::time_point now)
{
    std::string bytes;
    if (!replay_.empty()) {
        bytes = replay_[replayNext_];
        replayNext_ = (replayNext_ + 1) % replay_.size();
    } else {
        const double sinceOn = std::chrono::duration<double>(now - receiverOnSince_).count();
        bytes = generator_.burst(sinceOn, utcNow());
    }
    if (options_.noise)
        bytes += noise(random_);

    // Each piece leaves when the line has carried the one before it.
    for (std::string &piece : chunk(bytes, options_.chunking, random_)) {
        const Clock::time_point due = std::max(now, lineFreeAt_);
        lineFreeAt_ = due + seconds(piece.size() * secondsPerByte);
        dataQueue_.push_back({due, std::move(piece)});
    }
}

void Simulator::writeDueData(Clock::time_point now)
{
    while (!dataQueue_.empty() && dataQueue_.front().due <= now) {
        data_.write(dataQueue_.front().bytes);
        dataQueue_.pop_front();
    }
}

int Simulator::pollTimeoutMs(Clock::time_point now, bool waitingForProgram) const
{
    Clock::time_point wake = Clock::time_point::max();
    if (receiverOn_)
        wake = std::min(wake, nextBurst_);
    if (!dataQueue_.empty())
        wake = std::min(wake, dataQueue_.front().due);
    if (unplugPending_)
        wake = std::min(wake, unplugAt_);
    if (waitingForProgram)
        wake = std::min(wake, now + attendCheck);
    if (wake == Clock::time_point::max())
        return -1;
    if (wake <= now)
        return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
    return static_cast<int>(std::min<long long>(ms, 60 * 60 * 1000));
}

} // namespace sim
