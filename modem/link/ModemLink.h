// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/link/ModemPort.h"

#include <QObject>
#include <QSet>
#include <QString>

class CommandChannel;
class SerialPort;

// The modem as the program holds it: its two ports ("srControl" and
// "srData") and the command channel on the control port. The session and a
// query borrow them from here.
//
// The control port is shared. A query holds it while it waits for its
// answer, a session while it runs. A holder that finds the port closed opens
// it ("Modem control port opened."); the port closes again ("Modem control
// port closed.") when the last holder lets go of a port a holder opened. A
// port opened otherwise (by a start that did not get as far as a session)
// stays open for the next start. Whoever closes the port (a session's stop,
// a lost device, closing all ports) takes it from all its holders.
class ModemLink : public QObject
{
    Q_OBJECT

public:
    ModemLink(const QString &controlDevice, const QString &dataDevice, QObject *parent = nullptr);

    SerialPort *port(ModemPort which) const
    {
        return which == ModemPort::Control ? m_control : m_data;
    }
    CommandChannel *channel() const { return m_channel; }

    // Holds the control port for `holder`, opening it when it is closed.
    // Throws std::runtime_error when it cannot be opened, and then holds
    // nothing and has logged nothing.
    void hold(const QObject *holder);
    // Holds the control port for `holder` while it is open; never opens it.
    void keepOpen(const QObject *holder);
    // `holder` lets go; the port closes when no holder is left and a holder
    // opened it. Letting go of a port not held does nothing.
    void release(const QObject *holder);

private:
    void onControlClosed();

    SerialPort *m_control;
    SerialPort *m_data;
    CommandChannel *m_channel;
    QSet<const QObject *> m_holders;
    bool m_openedForHolder = false;
};
