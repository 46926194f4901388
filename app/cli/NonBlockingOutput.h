// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

// Writes to a descriptor (standard output or error) without ever waiting for
// its reader: what the descriptor does not take at once waits here, and goes
// out as the event loop finds room. A reader that stops reading costs at most
// MaxPending bytes: what does not fit is dropped, whole writes at a time, and
// one later line says how many bytes were lost.
//
// A pipe or a terminal is written through a descriptor of its own opened
// without blocking, so the flags of the one shared with other programs stay
// as they are.
class NonBlockingOutput : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype MaxPending = 1 << 20;

    explicit NonBlockingOutput(int fd, QObject *parent = nullptr);
    // Gives what waits up to a second to go out.
    ~NonBlockingOutput() override;

    // Writes `bytes` or keeps them for later; false when they were dropped or
    // the descriptor failed.
    bool write(const QByteArray &bytes);
    // Waits up to `timeoutMs` for everything kept to go out; false when some
    // did not.
    bool flush(int timeoutMs);

    qsizetype pending() const { return m_pending.size(); }
    // Bytes dropped so far; the errno of a failed write, else 0.
    qint64 dropped() const { return m_droppedTotal; }
    int error() const { return m_error; }

private:
    void writePending();
    void drop(qsizetype bytes);

    int m_fd;
    int m_ownFd = -1;      // the reopened descriptor, when there is one
    int m_savedFlags = -1; // the shared descriptor's flags, to put back
    QSocketNotifier *m_writable = nullptr;
    QByteArray m_pending;
    qint64 m_dropped = 0; // since the last note
    qint64 m_droppedTotal = 0;
    bool m_failed = false;
    int m_error = 0;
};
