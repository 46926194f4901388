/*
 * Stamps session events with the clock, hands them to a SearchStatus and lets refresh() compare
 * the result with the state last reported. refresh() also sets a one-shot timer that calls it
 * again at the next tick, so the display keeps moving between events.
 */
#include "modem/session/StatusLine.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>

StatusLine::StatusLine(QObject *parent)
    : QObject(parent)
{
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    // The lambda shares ownership of the timer, which keeps it alive as long as any copy of the
    // clock.
    m_clock = [elapsed] { return elapsed->elapsed(); };
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &StatusLine::refresh);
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
    // No refresh here: the answer shows with the next tick or event.
    m_status.controlAnswered();
}

void StatusLine::sessionStarted()
{
    const qint64 now = m_clock();
    m_status.sessionStarted(now, m_tracking);
    refresh();
}

void StatusLine::dataReceived()
{
    // Most chunks of a steady stream stop here, without building a state or restarting the timer.
    if (m_status.dataReceived(m_clock()))
        refresh();
}

void StatusLine::skyChanged(int satellitesInView, int bestSnr)
{
    m_status.skyChanged(satellitesInView, bestSnr);
    refresh();
}

void StatusLine::fixFound(const TGPSInfo &fix)
{
    m_status.fixFound(fix, m_clock());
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
    const qint64 now = m_clock();
    const SearchState state = m_status.state(now);
    const qint64 wait = m_status.msUntilChange(now);
    // At least 1 ms keeps the timer from firing in a tight loop, and at most 1000 bounds the wait
    // if the clock reads earlier than a start time.
    if (wait >= 0)
        m_timer.start(int(std::clamp<qint64>(wait, 1, 1000)));
    else
        m_timer.stop();
    if (state != m_state) {
        // Stored before the signal, so that a slot calling state() gets the new one.
        m_state = state;
        emit stateChanged(m_state);
    }
}
