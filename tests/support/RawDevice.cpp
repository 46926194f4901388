// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RawDevice.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using Clock = std::chrono::steady_clock;

// Opens a device in raw mode and moves bytes through it, with a steady-clock deadline on each
// operation. msLeft() turns that deadline into the next poll() timeout and stops at 0, because a
// negative timeout would wait without limit. Reading and writing go on after partial transfers
// until they are complete, the time is up or the device fails.
int msLeft(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

} // namespace

RawDevice::RawDevice(const QString &path)
{
    // O_NOCTTY keeps the device from becoming the test's controlling terminal.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return;
    termios t {};
    tcgetattr(m_fd, &t);
    cfmakeraw(&t);
    tcsetattr(m_fd, TCSANOW, &t);
}

RawDevice::~RawDevice()
{
    if (m_fd >= 0)
        close(m_fd);
}

void RawDevice::write(const std::string &bytes)
{
    std::size_t done = 0;
    const auto deadline = Clock::now() + Deadline;
    while (done < bytes.size() && Clock::now() < deadline) {
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            // The output queue is full; poll() sleeps until there is room instead of spinning.
            pollfd p {m_fd, POLLOUT, 0};
            poll(&p, 1, msLeft(deadline));
        } else if (!(n < 0 && errno == EINTR)) {
            break;
        }
    }
    // ASSERT_EQ leaves only this function, so the calling test runs on after a failure.
    ASSERT_EQ(done, bytes.size()) << "could not write to the device";
}

std::string RawDevice::readUntil(const std::function<bool(const std::string &)> &done,
                                 std::chrono::milliseconds limit)
{
    std::string text;
    const auto deadline = Clock::now() + limit;
    // The condition is tried on the empty text first; if it holds there, nothing is read.
    while (!done(text)) {
        pollfd p {m_fd, POLLIN, 0};
        if (poll(&p, 1, msLeft(deadline)) <= 0)
            break;
        char buffer[4096];
        const ssize_t n = read(m_fd, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || (errno != EAGAIN && errno != EINTR))
            break;
    }
    return text;
}

std::string RawDevice::readUntilContains(const std::string &wanted)
{
    // The whole text is searched each time, so a match split over two reads is found.
    return readUntil(
        [&](const std::string &text) { return text.find(wanted) != std::string::npos; });
}

bool RawDevice::waitForHangUp()
{
    const auto deadline = Clock::now() + Deadline;
    for (;;) {
        pollfd p {m_fd, POLLIN, 0};
        if (poll(&p, 1, msLeft(deadline)) <= 0)
            return false;
        // poll() reports POLLHUP without being asked for it.
        if (p.revents & POLLHUP)
            return true;
        // Pending bytes are read and dropped; left in place, they would make poll() return at once
        // every time.
        char buffer[4096];
        const ssize_t n = read(m_fd, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno == EIO))
            return true;
    }
}
