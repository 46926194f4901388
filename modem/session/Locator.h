// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/link/ModemPort.h"
#include "modem/link/DebugEntryKind.h"
#include "modem/link/FinalResultWait.h"
#include "modem/session/SessionSettings.h"
#include "position/PositionFeed.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <string_view>

class CommandChannel;
class GpsSession;
class ModemLink;
class ModemQuery;
class ModemReconnect;
class SerialPort;
class StatusLine;

// The modem's GPS receiver as one thing: the link to the modem (its two
// ports "srControl" and "srData", and the command channel), the session and
// the queries that borrow it, the one reading of the data port's stream
// (its sentences, its fixes, an epoch per receiver cycle), and the
// reconnect of a tracking session's modem. The window and the command line
// drive it alike, so a fix, a Stop and a lost device end a session the same
// way in both.
//
// It shows nothing itself: the entries of the debug and data logs, the fix
// and every change of state come out as signals, on the caller's thread, in
// the order things happen. A session ends in one way only, stop(): after the
// first fix (unless tracking), when the user stops it, and when either port
// goes away.
class Locator : public QObject
{
    Q_OBJECT

public:
    // Why a session ended.
    enum class End { Stopped, Fix, PortLost };
    Q_ENUM(End)

    explicit Locator(QObject *parent = nullptr);
    ~Locator() override;

    // Replaces the device names ("COM5", "COM4"); an empty name keeps one.
    // Outside a session, a port still open under its old name (a start that
    // failed) is closed first, with its closing line.
    void setDevices(const QString &control, const QString &data);
    SerialPort *controlPort() const;
    SerialPort *dataPort() const;

    bool Started() const;
    bool isQueryRunning() const;

    // Tracking: a session does not end at the first fix but runs until
    // stop(), and fixFound() comes for every GGA sentence with a fix. Takes
    // effect at the next start(); off by default.
    //
    // Without tracking, a session ends after the chunk that brought the
    // first fix of the GPS talker ("$GPGGA"), the one fixFound() gives. With
    // setEndAtEpoch() it ends instead once the first receiver cycle with a
    // fix of any talker has ended (epochEnded()), so that the fix comes with
    // its own satellites, time and speed: the command line's choice.
    void setTracking(bool on);
    bool tracking() const;
    void setEndAtEpoch(bool on) { m_endAtEpoch = on; }

    // A silence this long on the data port ends the receiver cycle read so far.
    static constexpr int CycleSilenceMs = 300;
    // While tracking, a port that goes away does not end the session at
    // once: both ports are closed, and once both devices are there again
    // (within this many seconds; 0 turns it off, the default is 300) they
    // are opened again and the receiver switched on in the same mode.
    // Started() stays true meanwhile. A wait that runs out ends the session
    // as a lost port does.
    void setReconnectWait(int seconds);
    int reconnectWait() const { return m_reconnectWait; }

    // For a front end that must say whether the receiver is off (the
    // command line): every end of a session (stop(), the first fix, a lost
    // port) waits for the modem's final result to "AT_OGPS=0", at most
    // FinalResultWait::Limit ms and not at all when the control port takes
    // no bytes, before it closes the control port; the data port closes at
    // once. Started() stays true meanwhile, and receiverOff() says how it
    // went. Off by default: the window's Stop closes at once.
    void setConfirmSwitchOff(bool on) { m_confirmSwitchOff = on; }
    // A session end waits for the answer to "AT_OGPS=0".
    bool isStopping() const;

    // The session's search status (searching for how long and what the
    // receiver sees, the fix, a stop, a silent or refusing receiver, a lost
    // port); its stateChanged() says every new state, for each front end to
    // word. Fed by this Locator's own events; listeners only read it.
    StatusLine *status() const { return m_status; }
    // The command channel of both ports' link (its answers, its log).
    CommandChannel *commandChannel() const;
    // The settings of the running (or last) session.
    const SessionSettings &sessionSettings() const { return m_settings; }
    // The port whose device went away last.
    ModemPort lostPort() const { return m_lostPort; }

    // Opens the control port, then the data port, sends the mode's commands
    // and "AT_OGPS=1". Does nothing while a session runs. Throws
    // std::runtime_error when a port cannot be opened (a control port opened
    // before stays open) or an assisted field cannot be sent (nothing opened).
    void start(const SessionSettings &settings,
               const QDateTime &now = QDateTime::currentDateTime());
    // Sends "AT_OGPS=0" and closes both ports; does nothing while idle or
    // while a stop waits for its answer.
    void stop();
    // Asks the modem one thing ("ATI", "AT_OIFACE?") and logs the whole
    // answer; does nothing while a query runs. Throws std::runtime_error when
    // the control port cannot be opened, and then has logged nothing.
    void query(const QByteArray &command);
    // Closes both ports and sends nothing (the window closes); a running
    // session is left to the receiver.
    void closePorts();

signals:
    // One entry of the debug log: a status line, "> " + a command, an answer;
    // `kind` says which.
    void debugEntry(const QByteArray &entry, DebugEntryKind kind);
    // One entry of the data log: a chunk of the data port, trimmed.
    void dataEntry(const QByteArray &entry);
    // The same chunk as received, after its entry.
    void dataReceived(const QByteArray &chunk);
    // The whole sentences the chunk completed, each followed by CR LF, before
    // its fixes and epochs: the stream as NMEA files and servers hand it on.
    // The bytes are valid during the emission only: copy what you keep.
    void sentencesRead(const QByteArray &sentences);
    // The first fix of the GPS talker ("$GPGGA"), at once as its sentence is
    // read, before the session stops; while tracking, every one, and the
    // session goes on.
    void fixFound(const TGPSInfo &fix);
    // A receiver cycle has ended: its fix of any talker (if any), time,
    // speed, satellites and sentences. Also at the end of a session, for the
    // cycle read so far.
    void epochEnded(const Epoch &epoch);
    // "AT_OGPS=1" has been sent: the receiver searches from now on.
    void sessionStarted();
    // The modem answered "AT_OGPS=1" of the running session with an error
    // ("ERROR", "+CME ERROR: 3"...): the receiver has not switched on. The
    // session goes on until it is stopped, as for any command.
    void receiverRefused(const QByteArray &resultCode);
    // Started() changed: true with sessionStarted(), false as a session ends.
    void startedChanged(bool started);
    // With setConfirmSwitchOff(): how the modem took the session's
    // "AT_OGPS=0" (Ok only after its "OK"), right before sessionEnded().
    void receiverOff(FinalResultWait::Outcome outcome, const QByteArray &resultCode);
    // A session has ended, its "Modem control and data ports closed." logged.
    void sessionEnded(Locator::End why);
    void queryRunningChanged(bool running);
    // A port went away (unplugged, or it stopped answering) and is closed; its
    // line is in the debug log. A session still running ends right after.
    void portLost(ModemPort port);
    // Tracking: a port went away and the Locator waits for the modem to come
    // back (its lines are in the debug log).
    void reconnecting(int waitSeconds);
    // ... and it is back, the receiver switched on again.
    void reconnected();

private:
    void srDataRxData();
    bool onGpsFix(const TGPSInfo &fix);
    bool onEpoch(const Epoch &epoch);
    void onPortLost(ModemPort port);
    void endSession(End why);

    ModemLink *m_link;
    GpsSession *m_session;
    ModemQuery *m_query;
    StatusLine *m_status;
    PositionFeed m_feed;
    QTimer *m_silence; // ends the cycle when the data port falls silent
    bool m_endAtEpoch = false;
    bool m_fixEndsChunk = false; // the chunk read now brought the session's fix
    ModemPort m_lostPort = ModemPort::Data;
    bool m_tracking = false;
    bool m_confirmSwitchOff = false;
    End m_endWhy = End::Stopped;  // of the stop that waits for its answer
    bool m_sessionTracks = false; // the running session's tracking
    SessionSettings m_settings;   // the running session's, to switch on again
    ModemReconnect *m_reconnect;  // a tracking session's lost modem
    int m_reconnectWait = 300;
};
