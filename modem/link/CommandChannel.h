// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/link/DebugEntryKind.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <utility>

class SerialPort;

// The one way AT commands leave the program, and the modem's answers come
// back: every command is echoed to the debug log as "> " + command, every
// chunk the control port receives is logged trimmed.
//
// The modem answers commands in the order it got them, each answer ended by
// a final result code ("OK", "ERROR", "+CME ERROR: 3"...); the channel pairs
// each such code with the oldest command written that has none yet. With
// echo on, the modem sends each command line back as it takes it: a command
// not echoed before the echo of a later one never reached it and gets no
// answer, and a result code with no echoed command waiting is an extra one
// that answers nothing. What was written before the port closed is never
// answered.
class CommandChannel : public QObject
{
    Q_OBJECT

public:
    explicit CommandChannel(SerialPort *control, QObject *parent = nullptr);

    // Logs "> command" and writes command + CR LF to the control port,
    // open or not. Does not wait for the answer.
    void SendCommand(const QByteArray &command);

    // Adds one of the program's own lines to the debug log.
    void log(const QByteArray &entry);

signals:
    void logEntry(const QByteArray &entry, DebugEntryKind kind);
    // A chunk from the control port, as received, after it was logged.
    void answerReceived(const QByteArray &chunk);
    // The final result code that ends the answer to `command`, trimmed.
    void commandAnswered(const QByteArray &command, const QByteArray &resultCode);

private:
    void srControlRxData();
    void forgetAnswers();
    void answerLine(const QByteArray &line, QList<std::pair<QByteArray, QByteArray>> &answered);

    static constexpr qsizetype MaxLine = 1024;
    // Past this many unanswered commands the modem is not answering in
    // order: the oldest is forgotten.
    static constexpr qsizetype MaxAwaiting = 32;

    SerialPort *m_control;
    struct Awaiting
    {
        QByteArray command;
        bool echoed = false;
    };
    QList<Awaiting> m_awaiting; // written to the open port, not answered yet
    QByteArray m_line;          // the answer's line that has not ended yet
    bool m_discarding = false;  // inside an overlong line: skip to its end
    bool m_echoing = false;     // the modem has echoed a command since the open
};
