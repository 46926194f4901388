// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/FinalResultWait.h"

#include "modem/link/CommandChannel.h"
#include "modem/link/SerialPort.h"

FinalResultWait::FinalResultWait(CommandChannel *channel, SerialPort *control, QObject *parent)
    : QObject(parent)
    , m_channel(channel)
    , m_control(control)
{
    connect(m_channel, &CommandChannel::commandAnswered, this, &FinalResultWait::onAnswered);
    // Queued: whoever handles the loss itself hears of it before the wait ends.
    connect(
        m_control, &SerialPort::deviceLost, this,
        [this] { end(Outcome::PortLost, m_waiting.value(0)); }, Qt::QueuedConnection);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer); // a coarse timer may end it 5 % early
    m_timer.setInterval(Limit);
    connect(&m_timer, &QTimer::timeout, this,
            [this] { end(Outcome::NoAnswer, m_waiting.value(0)); });
}

void FinalResultWait::send(const QList<QByteArray> &commands)
{
    m_running = true;
    m_waiting = commands;
    for (const QByteArray &command : commands) {
        m_channel->SendCommand(command);
        if (!m_running)
            return;
        if (!m_control->isActive()) {
            end(Outcome::PortLost, command);
            return;
        }
        if (m_control->isStalled()) {
            end(Outcome::NotSent, command);
            return;
        }
    }
    m_timer.start();
}

// Only the answers to this wait's commands count: a late result to an
// earlier command is not the answer to these.
void FinalResultWait::onAnswered(const QByteArray &command, const QByteArray &resultCode)
{
    if (!m_running || !m_waiting.contains(command))
        return;
    if (resultCode != "OK") {
        end(Outcome::Refused, command, resultCode);
        return;
    }
    m_waiting.removeOne(command);
    if (m_waiting.isEmpty())
        end(Outcome::Ok);
}

void FinalResultWait::end(Outcome outcome, const QByteArray &command, const QByteArray &resultCode)
{
    if (!m_running)
        return;
    m_running = false;
    m_timer.stop();
    m_waiting.clear();
    emit finished(outcome, command, resultCode);
}
