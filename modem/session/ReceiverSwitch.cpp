// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/ReceiverSwitch.h"

#include "modem/link/CommandChannel.h"
#include "modem/link/ModemLink.h"
#include "modem/link/SerialPort.h"
#include "modem/ports/OpenFailure.h"
#include "modem/session/GpsSession.h"

// Sends the receiver's on or off commands over the control port alone and reports how the modem
// took them. run() opens the port and hands the commands to the FinalResultWait, which pairs them
// with the modem's final results. Its finished() closes the port before the signal is passed on,
// so a listener may open the device again at once.
ReceiverSwitch::ReceiverSwitch(const QString &controlDevice, QObject *parent)
    : QObject(parent)
    , m_link(new ModemLink(controlDevice, QString(), this))
    , m_wait(new FinalResultWait(m_link->channel(), m_link->port(ModemPort::Control), this))
{
    ExplainOpenFailures(*m_link->port(ModemPort::Control), ModemPort::Control);
    connect(m_link->channel(), &CommandChannel::logEntry, this, &ReceiverSwitch::debugEntry);
    connect(m_wait, &FinalResultWait::finished, this,
            [this](Outcome outcome, const QByteArray &command, const QByteArray &resultCode) {
                m_link->port(ModemPort::Control)->setActive(false);
                emit finished(outcome, command, resultCode);
            });
}

QList<QByteArray> ReceiverSwitch::onCommands(const SessionSettings &settings, const QDateTime &now)
{
    return GpsSession::modeCommands(settings, now) << "AT_OGPS=1";
}

void ReceiverSwitch::run(bool on, const SessionSettings &settings, const QDateTime &now)
{
    // The port is opened first: if that throws, no command has been handed over and no finished()
    // follows.
    m_link->port(ModemPort::Control)->setActive(true);
    m_wait->send(on ? onCommands(settings, now) : QList<QByteArray> {"AT_OGPS=0"});
}
