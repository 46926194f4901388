// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/ModemReconnect.h"

#include "modem/link/CommandChannel.h"
#include "modem/link/DevicePath.h"
#include "modem/link/ModemLink.h"
#include "modem/link/SerialPort.h"
#include "modem/session/GpsSession.h"
#include "modem/session/ReconnectWait.h"

#include <exception>

ModemReconnect::ModemReconnect(GpsSession *session, ModemLink *link, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_link(link)
    , m_wait(new ReconnectWait(this))
{
    connect(m_wait, &ReconnectWait::present, this, &ModemReconnect::reopen);
    connect(m_wait, &ReconnectWait::expired, this, &ModemReconnect::giveUp);
}

// The state changes first: the session's own end is not the Locator's.
void ModemReconnect::begin(const SessionSettings &settings, int waitSeconds)
{
    m_state = State::Waiting;
    m_settings = settings;
    m_waitSeconds = waitSeconds;
    m_session->stop();
    m_link->channel()->log(QByteArray("Waiting up to ") + QByteArray::number(waitSeconds)
                           + " seconds for the modem to come back.");
    m_wait->start({DevicePath(m_link->port(ModemPort::Control)->device()),
                   DevicePath(m_link->port(ModemPort::Data)->device())},
                  waitSeconds);
    emit reconnecting(waitSeconds);
}

bool ModemReconnect::cancel()
{
    if (m_state == State::Reopening)
        return false;
    m_wait->stop();
    m_state = State::Idle;
    return true;
}

// Both devices are there: open them and switch the receiver on as Start did.
// A device that cannot be opened yet is tried again at the next look.
void ModemReconnect::reopen()
{
    m_state = State::Reopening;
    try {
        m_session->start(m_settings);
    } catch (const std::exception &) {
        m_session->closePorts();
        m_state = State::Waiting;
        return;
    }
    m_state = State::Waiting;
    if (!m_link->port(ModemPort::Control)->isActive()
        || !m_link->port(ModemPort::Data)->isActive()) {
        m_session->stop(); // gone again
        return;
    }
    m_wait->stop();
    m_state = State::Idle;
    emit reconnected();
}

void ModemReconnect::giveUp()
{
    m_link->channel()->log(QByteArray("The modem did not come back within ")
                           + QByteArray::number(m_waitSeconds) + " seconds.");
    m_state = State::Idle;
    emit expired();
}
