// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/PtyPort.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

std::string PtyPort::open()
{
    // Raw on the slave side, where the terminal layer does its work: no echo,
    // no CR/LF translation, no line editing.
    termios raw {};
    cfmakeraw(&raw);
    cfsetispeed(&raw, B115200);
    cfsetospeed(&raw, B115200);
    int master = -1, slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, &raw, nullptr) != 0)
        return std::string("Cannot create a pseudo-terminal: ") + std::strerror(errno) + ".";
    // The settings stay with the device while the master is open; the
    // slave is not kept open, so a program's close is seen as a hang-up.
    ::close(slave);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    m_master = master;
    m_path = name;
    return {};
}

void PtyPort::close()
{
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
    m_wasAttended = false;
}

bool PtyPort::attended()
{
    if (m_master < 0)
        return false;
    pollfd p {m_master, POLLIN, 0};
    const bool attended = poll(&p, 1, 0) >= 0 && !(p.revents & POLLHUP);
    if (m_wasAttended && !attended)
        discardUnread();
    m_wasAttended = attended;
    return attended;
}

// The terminal layer keeps what the program did not read for whoever opens
// the device next; only the slave side can drop it.
void PtyPort::discardUnread()
{
    const int slave = ::open(m_path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave < 0)
        return;
    tcflush(slave, TCIFLUSH);
    ::close(slave);
}

std::string PtyPort::readAll()
{
    std::string bytes;
    char buffer[4096];
    while (m_master >= 0) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0)
            bytes.append(buffer, static_cast<std::size_t>(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break; // EAGAIN: all read; EIO: nobody has the device open
    }
    return bytes;
}

void PtyPort::write(std::string_view bytes)
{
    if (!attended())
        return;
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_master, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace sim
