// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

class CommandChannel;
class ModemLink;

// Asks the modem one thing ("ATI", "AT_OIFACE?") and keeps the control port
// open until the whole answer is in the debug log: up to the final result
// code the channel pairs with the query's command, or until the modem has
// been silent for too long.
//
// A query holds the control port while it waits (see ModemLink): it opens
// the port when it is closed and lets go at the end; a port it opened closes
// again then, unless a session holds it. When the port closes under it (Stop, a
// lost device, the window closing), the query ends then and there: the
// answer can no longer come.
class ModemQuery : public QObject
{
    Q_OBJECT

public:
    explicit ModemQuery(ModemLink *link, QObject *parent = nullptr);

    // Starts the query; does nothing while one runs. Throws when the control
    // port cannot be opened, and then has logged nothing.
    void run(const QByteArray &command);
    bool isRunning() const { return m_running; }

    void setAnswerTimeout(int ms) { m_timer.setInterval(ms); }

signals:
    void runningChanged(bool running);

private:
    void onAnswered(const QByteArray &command);
    void onTimeout();
    void onPortClosed();
    void finish();

    ModemLink *m_link;
    CommandChannel *m_channel;
    QTimer m_timer;
    QByteArray m_command;
    bool m_running = false;
};
