// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/ModemQuery.h"

#include "modem/link/CommandChannel.h"
#include "modem/link/ModemLink.h"
#include "modem/link/SerialPort.h"

ModemQuery::ModemQuery(ModemLink *link, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_channel(link->channel())
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(3000);
    connect(&m_timer, &QTimer::timeout, this, &ModemQuery::onTimeout);
    connect(m_channel, &CommandChannel::commandAnswered, this, &ModemQuery::onAnswered);
    connect(m_link->port(ModemPort::Control), &SerialPort::closed, this, &ModemQuery::onPortClosed);
}

void ModemQuery::run(const QByteArray &command)
{
    if (m_running)
        return;
    m_link->hold(this);
    m_command = command;
    m_running = true;
    emit runningChanged(true);
    m_channel->SendCommand(command);
    // The port can go away during that write, which ends the query there.
    if (m_running)
        m_timer.start();
}

// The answers to commands before it (a session's) do not end the query.
void ModemQuery::onAnswered(const QByteArray &command)
{
    if (m_running && command == m_command)
        finish();
}

void ModemQuery::onTimeout()
{
    m_channel->log("No answer from the modem within "
                   + QByteArray::number(m_timer.interval() / 1000.0) + " seconds.");
    finish();
}

// Someone else closed the port: nothing to wait for and nothing to close.
void ModemQuery::onPortClosed()
{
    if (!m_running)
        return;
    m_timer.stop();
    m_running = false;
    emit runningChanged(false);
}

void ModemQuery::finish()
{
    m_timer.stop();
    m_running = false; // a close as the query lets go is not a close under it
    m_link->release(this);
    emit runningChanged(false);
}
