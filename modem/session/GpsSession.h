// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/link/FinalResultWait.h"
#include "modem/session/SessionSettings.h"

#include <QByteArray>
#include <QList>
#include <QDateTime>
#include <QObject>

class CommandChannel;
class ModemLink;
class SerialPort;

// Switches the modem's GPS receiver on (Start) and off (Stop).
//
// A session runs from a successful start() to the next stop(). Start opens
// the control port, then the data port, and sends the mode's commands; Stop
// sends "AT_OGPS=0" and closes both ports. The ports and the channel are
// the link's; while a session runs it holds the control port, so a query
// that ends meanwhile leaves it open.
class GpsSession : public QObject
{
    Q_OBJECT

public:
    explicit GpsSession(ModemLink *link, QObject *parent = nullptr);

    bool Started() const { return m_started; }

    // Throws std::runtime_error when a port cannot be opened or an assisted
    // mode field cannot be sent; in the latter case nothing is opened.
    void start(const SessionSettings &settings,
               const QDateTime &now = QDateTime::currentDateTime());
    // Sends "AT_OGPS=0" while the control port is open (a port that went
    // away takes no command), closes both ports, whoever else holds the
    // control port, and logs that. Returns whether it ended a session: not
    // while idle, nor when nested inside another stop (a port lost while the
    // first one writes or closes).
    bool stop();
    // The same stop, but the control port stays open until the modem has
    // answered "AT_OGPS=0" (at most FinalResultWait::Limit ms, and not at all
    // when the port takes no bytes); the data port closes at once, so
    // nothing more is read meanwhile. switchedOff() says how it went, once
    // both ports are closed and that is logged. Returns whether it began.
    bool stopWhenAnswered();
    // Between stopWhenAnswered() and switchedOff(), and inside stop().
    bool isStopping() const { return m_stopping; }
    // The window closes: both ports are closed, the receiver is left as it is.
    void closePorts();

    // Whether an assisted-mode field (APN, SUPL server) can be sent inside the
    // quoted string of an AT command: not when empty, nor with a double quote,
    // a backslash, a control or a non-ASCII character. start() refuses such a
    // field before it opens anything.
    enum class Quotable { Yes, Empty, Unsafe };
    static Quotable quotable(const QString &text);

    // AT+CCLK="yy/MM/dd,hh:mm:ss" for the given local time.
    static QByteArray clockCommand(const QDateTime &localTime);

    // The commands that put the receiver in the mode of `settings`, sent
    // before "AT_OGPS=1"; none for Mode::None.
    static QList<QByteArray> modeCommands(const SessionSettings &settings, const QDateTime &now);

signals:
    void startedChanged(bool started);
    // The modem answered this session's "AT_OGPS=1" with an error ("ERROR",
    // "+CME ERROR: 3"...): the receiver has not switched on. The session goes
    // on until it is stopped, as for any command.
    void receiverRefused(const QByteArray &resultCode);
    // After stopWhenAnswered(): the modem's answer to "AT_OGPS=0" (Refused
    // with its result code), none in time, not sent, or the port was lost.
    void switchedOff(FinalResultWait::Outcome outcome, const QByteArray &resultCode);

private:
    void onCommandAnswered(const QByteArray &command, const QByteArray &resultCode);
    void closeSession();

    ModemLink *m_link;
    CommandChannel *m_channel;
    SerialPort *m_control;
    SerialPort *m_data;
    FinalResultWait *m_offWait;
    bool m_started = false;
    bool m_stopping = false;
};
