// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Waits for devices that went away (a USB modem resetting) to be there
// again, up to a time limit. It looks at the paths every PollInterval ms
// from the event loop; while all of them exist, each look says so with
// present(), and whoever waits tries to open them. stop() ends the wait.
class ReconnectWait : public QObject
{
    Q_OBJECT

public:
    static constexpr int PollInterval = 250;

    explicit ReconnectWait(QObject *parent = nullptr);

    void start(const QStringList &paths, int waitSeconds);
    void stop();
    bool isWaiting() const { return m_poll.isActive(); }

signals:
    // Every path exists now.
    void present();
    // The time is up and the wait is over.
    void expired();

private:
    void poll();

    QStringList m_paths;
    qint64 m_limitMs = 0;
    QElapsedTimer m_since;
    QTimer m_poll;
};
