// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/ModemLink.h"

#include "modem/link/CommandChannel.h"
#include "modem/link/SerialPort.h"

// Ties the control port's opening and closing to a set of holders. hold() opens a closed port and
// notes that a holder did so; release() closes only such a port, once the set is empty. Every
// close, whoever asked for it, ends in onControlClosed(), which resets both.
ModemLink::ModemLink(const QString &controlDevice, const QString &dataDevice, QObject *parent)
    : QObject(parent)
    , m_control(new SerialPort(controlDevice, this))
    , m_data(new SerialPort(dataDevice, this))
    , m_channel(new CommandChannel(m_control, this))
{
    m_control->setObjectName(QStringLiteral("srControl"));
    m_data->setObjectName(QStringLiteral("srData"));
    connect(m_control, &SerialPort::closed, this, &ModemLink::onControlClosed);
}

void ModemLink::hold(const QObject *holder)
{
    if (!m_control->isActive()) {
        // May throw, so it comes before the flag, the log line and the holder.
        m_control->setActive(true);
        m_openedForHolder = true;
        m_channel->log("Modem control port opened.");
    }
    m_holders.insert(holder);
}

void ModemLink::keepOpen(const QObject *holder)
{
    if (m_control->isActive())
        m_holders.insert(holder);
}

void ModemLink::release(const QObject *holder)
{
    if (!m_holders.remove(holder) || !m_holders.isEmpty() || !m_openedForHolder)
        return;
    // Emits closed() on the way, so m_openedForHolder is already false afterwards.
    m_control->setActive(false);
    m_channel->log("Modem control port closed.");
}

void ModemLink::onControlClosed()
{
    m_holders.clear();
    m_openedForHolder = false;
}
