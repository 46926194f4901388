#pragma once

#include "modem/link/DebugEntryKind.h"
#include "modem/session/SessionSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QTimer>

class ModemLink;

// Switches the modem's receiver on or off and nothing more, for a program
// that reads the data port itself (gpsd): on sends what a session's start
// sends, off what its stop sends. Only the control port is opened, and it
// is closed again once the modem has answered every command, or after
// AnswerWait ms.
class ReceiverSwitch : public QObject
{
    Q_OBJECT

public:
    static constexpr int AnswerWait = 3000;

    enum class Outcome { Ok, Refused, NoAnswer, PortLost };
    Q_ENUM(Outcome)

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
    // With Refused, the command and the modem's final result; with NoAnswer
    // the first command that got none. The port is closed.
    void finished(ReceiverSwitch::Outcome outcome, const QByteArray &command,
                  const QByteArray &resultCode);

private:
    void onAnswered(const QByteArray &command, const QByteArray &resultCode);
    void end(Outcome outcome, const QByteArray &command = {}, const QByteArray &resultCode = {});

    ModemLink *m_link;
    QList<QByteArray> m_waiting; // sent, not answered yet
    QTimer m_timer;
    bool m_running = false;
};
