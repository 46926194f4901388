// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>

class CommandChannel;
class SerialPort;

// Sends commands through the channel and waits for the modem's final result
// to each ("OK", "ERROR", "+CME ERROR: 3"...). The wait ends when all of them
// were answered OK, at the first other result, after Limit ms without, at
// once when the control port takes no bytes (it is stalled), and when the
// port goes away. The port is left as it is.
class FinalResultWait : public QObject
{
    Q_OBJECT

public:
    static constexpr int Limit = 3000;

    enum class Outcome {
        Ok,       // every command answered OK
        Refused,  // one answered otherwise: the command and its result
        NoAnswer, // nothing within Limit: the first command without one
        NotSent,  // the port takes no bytes: the command that did not go out
        PortLost, // the port went away (or was closed) before the answer
    };
    Q_ENUM(Outcome)

    FinalResultWait(CommandChannel *channel, SerialPort *control, QObject *parent = nullptr);

    // Writes the commands in order; finished() follows, possibly before
    // this returns.
    void send(const QList<QByteArray> &commands);
    bool isWaiting() const { return m_running; }

signals:
    void finished(FinalResultWait::Outcome outcome, const QByteArray &command,
                  const QByteArray &resultCode);

private:
    void onAnswered(const QByteArray &command, const QByteArray &resultCode);
    void end(Outcome outcome, const QByteArray &command = {}, const QByteArray &resultCode = {});

    CommandChannel *m_channel;
    SerialPort *m_control;
    QList<QByteArray> m_waiting; // sent, not answered yet
    QTimer m_timer;
    bool m_running = false;
};
