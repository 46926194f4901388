// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/link/DebugEntryKind.h"
#include "modem/link/FinalResultWait.h"
#include "modem/session/SessionSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>

class ModemLink;

// Switches the modem's receiver on or off and nothing more, for a program
// that reads the data port itself (gpsd): on sends what a session's start
// sends, off what its stop sends. Only the control port is opened, and it
// is closed again once the modem has answered every command, or after
// FinalResultWait::Limit ms.
class ReceiverSwitch : public QObject
{
    Q_OBJECT

public:
    using Outcome = FinalResultWait::Outcome;

    explicit ReceiverSwitch(const QString &controlDevice, QObject *parent = nullptr);

    // The commands that switch the receiver on in the settings' mode.
    static QList<QByteArray> onCommands(const SessionSettings &settings, const QDateTime &now);

    // Opens the control port and sends the commands. Throws
    // std::runtime_error when the port cannot be opened; finished() follows
    // otherwise.
    void run(bool on, const SessionSettings &settings,
             const QDateTime &now = QDateTime::currentDateTime());

signals:
    void debugEntry(const QByteArray &entry, DebugEntryKind kind);
    // With Refused, the command and the modem's final result; otherwise
    // the first command that got none. The port is closed.
    void finished(FinalResultWait::Outcome outcome, const QByteArray &command,
                  const QByteArray &resultCode);

private:
    ModemLink *m_link;
    FinalResultWait *m_wait;
};
