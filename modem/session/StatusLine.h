// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/session/SearchStatus.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QTimer>

#include <functional>

class Locator;
struct Epoch;
struct TGPSInfo;

// The session's search status on a clock. Fed by the session's events, it
// says stateChanged() whenever the state changes, also when only time has
// passed (the search time, a silence growing); each front end words it.
class StatusLine : public QObject
{
    Q_OBJECT

public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit StatusLine(QObject *parent = nullptr);

    // Listens to the Locator's events from now on.
    void follow(Locator *locator);

    // Whether the sessions that start from now on track (see SearchStatus).
    void setTracking(bool on) { m_tracking = on; }

    // Whether the state is said again as time alone changes it (the search
    // time, a silence growing); on by default. Off for a front end that
    // does not show the time (standard error that is no terminal): the
    // events still change it, and the clock only where it changes the
    // diagnosis (a port that stays silent).
    void setTicking(bool on);

    // Replaces the clock (tests). Call refresh() after moving a fake clock.
    void setClock(Clock clock);

    // Idle before the first session.
    SearchState state() const { return m_state; }
    // Whether a timer waits for the state to change by the clock alone.
    bool ticking() const { return m_timer.isActive(); }

public slots:
    // Start is about to write its commands.
    void starting();
    // Something came from the control port.
    void controlAnswered();
    // "AT_OGPS=1" has just been sent: the search time starts at 0:00.
    // `assisted`: the session runs in Assisted mode.
    void sessionStarted(bool assisted = false);
    // A chunk came from the data port. Cheap: call it for every chunk.
    void dataReceived();
    // The latest complete satellite view; negative for what is not known
    // (see SearchStatus::skyChanged()).
    void skyChanged(int satellitesInView, int bestSnr, int strongSatellites = -1,
                    int satellitesUsed = -1);
    // `gpsTalker`: the fix came from "$GPGGA", not another talker.
    void fixFound(const TGPSInfo &fix, bool gpsTalker = true);
    // A receiver cycle ended: its satellites, and its fix if it has one.
    void epochEnded(const Epoch &epoch);
    // The session ended (Stop, or the end after a fix) and the ports are
    // closed: call it after Stop's "AT_OGPS=0" was sent, whose answer is
    // then never read.
    void stopped();
    void portLost(ModemPort port);
    // Tracking: `port` was lost and the modem has `waitSeconds` to come back.
    void reconnecting(ModemPort port, int waitSeconds);
    void reconnected();
    // The modem answered "AT_OGPS=1" with `resultCode` ("ERROR", "+CME
    // ERROR: 3"): the receiver is off, and that is said instead of a search
    // that cannot succeed.
    void receiverRefused(const QByteArray &resultCode);

    // Reads the clock again, says the state if it changed, and sets the timer
    // for the next change.
    void refresh();

signals:
    void stateChanged(const SearchState &state);

private:
    SearchStatus m_status;
    Clock m_clock;
    QTimer m_timer;
    SearchState m_state;
    bool m_tracking = false;
    bool m_ticking = true;
};

Q_DECLARE_METATYPE(SearchState)
