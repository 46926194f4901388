// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

#include <csignal>

class QSocketNotifier;

// Turns Unix signals (SIGINT, SIGTERM, ...) into a Qt signal on the event
// loop's thread. The handler only writes the signal's number into a pipe; all
// the work happens when the event loop reads it, so a second signal during
// that work is queued, not run in the middle of it.
//
// One instance at a time; the previous handlers come back when it is gone.
class SignalPipe : public QObject
{
    Q_OBJECT

public:
    explicit SignalPipe(const QList<int> &signalNumbers, QObject *parent = nullptr);
    ~SignalPipe() override;

signals:
    void caught(int signalNumber);

private:
    static void handler(int signalNumber);
    void readPipe();

    int m_fds[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    QList<QPair<int, struct sigaction>> m_previous;
};
