// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/session/SessionSettings.h"

#include <QObject>

class GpsSession;
class ModemLink;
class ReconnectWait;

// Brings a tracking session back after its modem went away: the session's
// ports are closed (the receiver switched off while the control port is
// still there), the two devices are watched, and once both are there again
// they are opened and the receiver switched on in the session's mode.
class ModemReconnect : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Idle,      // no modem is waited for
        Waiting,   // the devices are watched
        Reopening, // the ports are being opened and the commands written
    };
    Q_ENUM(State)

    ModemReconnect(GpsSession *session, ModemLink *link, QObject *parent = nullptr);

    State state() const { return m_state; }
    bool active() const { return m_state != State::Idle; }

    // Closes the session's ports and waits up to `waitSeconds` for the
    // modem; reconnecting() says so.
    void begin(const SessionSettings &settings, int waitSeconds);
    // Gives the wait up (Stop, the window closes). False while the ports
    // are being opened again: that attempt ends first.
    bool cancel();

signals:
    void reconnecting(int waitSeconds);
    // The ports are open again and the receiver switched on.
    void reconnected();
    // The modem did not come back in time; that is logged.
    void expired();

private:
    void reopen();
    void giveUp();

    GpsSession *m_session;
    ModemLink *m_link;
    ReconnectWait *m_wait;
    SessionSettings m_settings;
    int m_waitSeconds = 0;
    State m_state = State::Idle;
};
