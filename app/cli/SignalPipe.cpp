// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/SignalPipe.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Carries signal numbers from a signal handler to the event loop through a pipe. The constructor
// opens the pipe, stores its write end here and only then installs the handler, which writes one
// byte per signal; the notifier on the read end has readPipe() emit caught for each byte. The
// descriptor is global because a signal handler is given no object, which is why only one instance
// can exist at a time.
volatile sig_atomic_t writeEnd = -1;

} // namespace

SignalPipe::SignalPipe(const QList<int> &signalNumbers, QObject *parent)
    : QObject(parent)
{
    if (::pipe(m_fds) != 0)
        qFatal("SignalPipe: no pipe for signals: %s", strerror(errno));
    // Neither end may block: the handler must not stall on a full pipe, and the loop in readPipe()
    // ends when a read finds the pipe empty.
    for (int fd : m_fds) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    writeEnd = m_fds[1];
    m_notifier = new QSocketNotifier(m_fds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalPipe::readPipe);

    struct sigaction action
    { };
    action.sa_handler = &SignalPipe::handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : signalNumbers) {
        struct sigaction previous
        { };
        if (::sigaction(number, &action, &previous) == 0)
            m_previous.append({number, previous});
    }
}

SignalPipe::~SignalPipe()
{
    // The old handlers come back before the pipe is closed, so a late signal is not written to a
    // closed descriptor.
    for (const auto &[number, previous] : m_previous)
        ::sigaction(number, &previous, nullptr);
    writeEnd = -1;
    // Deleted by hand, because as a child object it would otherwise outlive the descriptor it
    // watches.
    delete m_notifier;
    for (int fd : m_fds)
        ::close(fd);
}

// Only async-signal-safe calls here. A full pipe drops the byte: enough
// signals are waiting to be handled already.
void SignalPipe::handler(int signalNumber)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    if (writeEnd >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(writeEnd, &byte, 1);
    }
    errno = saved;
}

void SignalPipe::readPipe()
{
    unsigned char bytes[64];
    ssize_t n;
    while ((n = ::read(m_fds[0], bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < n; ++i)
            emit caught(bytes[i]);
}
