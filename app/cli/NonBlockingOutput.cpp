// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/NonBlockingOutput.h"

#include "app/cli/ProgramName.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

// Queues output for a descriptor and writes it without blocking. write() appends to the queue and
// writePending() drains it, called directly, from the notifier once the descriptor has room, or
// from the polling loop in flush(). Dropped bytes are counted until the queue empties, then
// reported in a line of their own. A write error is final: the queue is discarded and later writes
// are refused.
NonBlockingOutput::NonBlockingOutput(int fd, QObject *parent)
    : QObject(parent)
    , m_fd(fd)
{
    struct stat info
    { };
    if (::fstat(fd, &info) != 0)
        return;
    // A regular file never keeps a writer waiting for a reader.
    if (!S_ISFIFO(info.st_mode) && !S_ISCHR(info.st_mode) && !S_ISSOCK(info.st_mode))
        return;
    const QByteArray own = "/proc/self/fd/" + QByteArray::number(fd);
    // Opening the /proc entry creates a new open file description, which has its own O_NONBLOCK;
    // dup() would share the flag with other programs. O_NOCTTY keeps a terminal from becoming the
    // controlling one.
    m_ownFd = ::open(own.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_ownFd >= 0) {
        m_fd = m_ownFd;
    } else {
        // Some descriptors cannot be reopened this way, sockets among them. Then the shared flags
        // are changed and kept for the destructor to restore.
        m_savedFlags = ::fcntl(fd, F_GETFL);
        if (m_savedFlags != -1)
            ::fcntl(fd, F_SETFL, m_savedFlags | O_NONBLOCK);
    }
    m_writable = new QSocketNotifier(m_fd, QSocketNotifier::Write, this);
    // A new notifier starts enabled and would fire continuously on a writable descriptor with
    // nothing queued.
    m_writable->setEnabled(false);
    connect(m_writable, &QSocketNotifier::activated, this, &NonBlockingOutput::writePending);
}

NonBlockingOutput::~NonBlockingOutput()
{
    flush(1000);
    // The notifier goes before the descriptor is closed, so the event loop never watches a closed
    // number.
    delete m_writable;
    if (m_ownFd >= 0)
        ::close(m_ownFd);
    if (m_savedFlags != -1)
        ::fcntl(m_fd, F_SETFL, m_savedFlags);
}

bool NonBlockingOutput::write(const QByteArray &bytes)
{
    if (m_failed)
        return false;
    // The limit is inclusive and a write is never split: with 1,048,000 bytes waiting, another
    // 1,000 are dropped whole, while 500 still fit.
    if (m_pending.size() + bytes.size() > MaxPending) {
        drop(bytes.size());
        return false;
    }
    m_pending += bytes;
    writePending();
    return !m_failed;
}

void NonBlockingOutput::drop(qsizetype bytes)
{
    m_dropped += bytes;
    m_droppedTotal += bytes;
}

// Writes as much as the descriptor takes now; once all has gone, says what
// was dropped meanwhile.
void NonBlockingOutput::writePending()
{
    // A second round is needed only to send the note about dropped bytes, which is queued once
    // everything before it has gone.
    for (;;) {
        while (!m_pending.isEmpty()) {
            const ssize_t n = ::write(m_fd, m_pending.constData(), size_t(m_pending.size()));
            if (n > 0) {
                m_pending.remove(0, n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // Without a notifier nothing resumes by itself; the next write() or flush() tries
                // again.
                if (m_writable)
                    m_writable->setEnabled(true);
                return;
            } else {
                m_failed = true; // a closed pipe, a full disk
                m_error = errno;
                m_pending.clear();
                break;
            }
        }
        if (m_writable)
            m_writable->setEnabled(false);
        if (m_dropped == 0 || m_failed)
            return;
        // Not translated: on standard output this line stands among the fixes
        // that scripts read.
        m_pending = (ProgramName()
                     + QStringLiteral(": %1 bytes of output were dropped here: the reader "
                                      "did not keep up.\n")
                           .arg(m_dropped))
                        .toUtf8();
        // The note now carries this count, so later drops start a new one; m_droppedTotal keeps
        // the sum.
        m_dropped = 0;
    }
}

bool NonBlockingOutput::flush(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    writePending();
    while ((!m_pending.isEmpty() || m_dropped > 0) && !m_failed && !deadline.hasExpired()) {
        // No event loop runs here, so room is awaited with poll(), in slices of at most 100 ms. An
        // interrupted poll just leads to another attempt.
        pollfd p {m_fd, POLLOUT, 0};
        if (::poll(&p, 1, int(qMin<qint64>(deadline.remainingTime(), 100))) < 0 && errno != EINTR)
            break;
        writePending();
    }
    return m_pending.isEmpty() && m_dropped == 0 && !m_failed;
}
