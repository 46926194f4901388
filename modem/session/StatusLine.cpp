// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/StatusLine.h"

#include "modem/link/CommandChannel.h"
#include "modem/session/Locator.h"
#include "position/Epoch.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>

// Turns session events into calls on a SearchStatus, with the time of m_clock where the event
// needs one. follow() connects the Locator's signals to these slots, and refresh() is where they
// meet: it reads the state, arms m_timer for the next change by time alone, and emits
// stateChanged() if the state differs from m_state. The timer's timeout calls refresh() again.
StatusLine::StatusLine(QObject *parent)
    : QObject(parent)
{
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    m_clock = [elapsed] { return elapsed->elapsed(); };
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &StatusLine::refresh);
}

void StatusLine::follow(Locator *locator)
{
    connect(locator->commandChannel(), &CommandChannel::answerReceived, this,
            &StatusLine::controlAnswered);
    // The mode is read when the signal arrives, not when follow() is called, so each session is
    // judged by its own settings.
    connect(locator, &Locator::sessionStarted, this, [this, locator] {
        sessionStarted(locator->sessionSettings().mode == SessionSettings::Mode::Assisted);
    });
    connect(locator, &Locator::dataReceived, this, &StatusLine::dataReceived);
    connect(locator, &Locator::epochEnded, this, &StatusLine::epochEnded);
    connect(locator, &Locator::receiverRefused, this, &StatusLine::receiverRefused);
    connect(locator, &Locator::reconnecting, this,
            [this, locator](int waitSeconds) { reconnecting(locator->lostPort(), waitSeconds); });
    connect(locator, &Locator::reconnected, this, &StatusLine::reconnected);
    connect(locator, &Locator::portLost, this, [this, locator] { portLost(locator->lostPort()); });
    connect(locator, &Locator::sessionEnded, this, [this, locator](Locator::End why) {
        if (why == Locator::End::Stopped)
            stopped();
        // A port lost while Start wrote its commands went before the session
        // began; the status hears of it again as the session ends.
        if (why == Locator::End::PortLost)
            portLost(locator->lostPort());
    });
}

void StatusLine::setTicking(bool on)
{
    m_ticking = on;
    // The running timer was set for the old choice, so the wait is worked out again at once.
    refresh();
}

void StatusLine::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void StatusLine::starting()
{
    m_status.starting();
}

void StatusLine::controlAnswered()
{
    m_status.controlAnswered();
}

void StatusLine::sessionStarted(bool assisted)
{
    // m_tracking is read only here: setTracking() during a session takes effect with the next one.
    const qint64 now = m_clock();
    m_status.sessionStarted(now, m_tracking, assisted);
    refresh();
}

void StatusLine::dataReceived()
{
    // Most chunks need no refresh. If data keeps coming, a timer set for a silence fires too
    // early, finds none, and is set again for the later moment.
    if (m_status.dataReceived(m_clock()))
        refresh();
}

void StatusLine::skyChanged(int satellitesInView, int bestSnr, int strongSatellites,
                            int satellitesUsed)
{
    m_status.skyChanged(satellitesInView, bestSnr, strongSatellites, satellitesUsed);
    refresh();
}

void StatusLine::fixFound(const TGPSInfo &fix, bool gpsTalker)
{
    m_status.fixFound(fix, m_clock(), gpsTalker);
    refresh();
}

void StatusLine::epochEnded(const Epoch &epoch)
{
    // A cycle without a known view leaves the previous sky values in place.
    if (epoch.sky.viewKnown()) {
        const std::vector<SkySatellite> &satellites = epoch.sky.satellites();
        // The limit itself counts: signals of 30, 25 and 24 dB-Hz give two strong ones.
        const auto strong =
            std::count_if(satellites.begin(), satellites.end(),
                          [](const SkySatellite &s) { return s.snr >= SearchStatus::strongSnr; });
        // Which satellites are used is known once the receiver sent a GSA.
        m_status.skyChanged(int(satellites.size()), epoch.sky.bestSnr(), int(strong),
                            epoch.sky.fixType() > 0 ? epoch.sky.usedCount() : -1);
    }
    if (!epoch.fix)
        m_status.cycleWithoutFix();
    if (epoch.fix)
        m_status.fixFound(*epoch.fix, m_clock(), epoch.fixTalker == std::array<char, 2> {'G', 'P'});
    // One refresh after both the sky and the fix are in, so listeners get no half-updated state.
    refresh();
}

void StatusLine::stopped()
{
    m_status.stopped(m_clock());
    refresh();
}

void StatusLine::portLost(ModemPort port)
{
    m_status.portLost(port);
    refresh();
}

void StatusLine::reconnecting(ModemPort port, int waitSeconds)
{
    m_status.reconnecting(port, waitSeconds, m_clock());
    refresh();
}

void StatusLine::reconnected()
{
    m_status.reconnected(m_clock());
    refresh();
}

void StatusLine::receiverRefused(const QByteArray &resultCode)
{
    m_status.receiverRefused(resultCode.toStdString());
    refresh();
}

void StatusLine::refresh()
{
    // One reading serves both the state and the wait, so they describe the same moment.
    const qint64 now = m_clock();
    const SearchState state = m_status.state(now);
    // Without the ticks, the clock still brings what changes the diagnosis.
    const qint64 wait =
        m_ticking ? m_status.msUntilChange(now) : m_status.msUntilDiagnosisChange(now);
    // At least 1 ms, so that a wait of 0 cannot spin the event loop. The upper limit only wakes it
    // early: without ticks, a wait of 45000 ms becomes 30000, and the next refresh() sets the
    // rest.
    if (wait >= 0)
        m_timer.start(
            int(std::clamp<qint64>(wait, 1, m_ticking ? 1000 : SearchStatus::skyDiagnosisMs)));
    else
        m_timer.stop();
    if (state != m_state) {
        // Stored before the signal, so a slot that calls state() or refresh() already meets the
        // new state.
        m_state = state;
        emit stateChanged(m_state);
    }
}
