// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/CommandChannel.h"

#include "modem/link/FinalResultCode.h"
#include "modem/link/SerialPort.h"
#include "modem/link/TrimBytes.h"

#include <algorithm>
#include <utility>

CommandChannel::CommandChannel(SerialPort *control, QObject *parent)
    : QObject(parent)
    , m_control(control)
{
    m_control->OnRxData = [this] { srControlRxData(); };
    // Answers do not outlive the port: what was not read before a close is gone.
    connect(m_control, &SerialPort::opened, this, &CommandChannel::forgetAnswers);
    connect(m_control, &SerialPort::closed, this, &CommandChannel::forgetAnswers);
    connect(m_control, &SerialPort::stalled, this, [this] {
        log("The modem took no bytes for " + QByteArray::number(m_control->writeTimeout() / 1000.0)
            + " seconds: commands to it are dropped until its control port is closed.");
    });
}

void CommandChannel::SendCommand(const QByteArray &command)
{
    emit logEntry("> " + command, DebugEntryKind::Command);
    if (m_control->isActive()) {
        if (m_awaiting.size() >= MaxAwaiting)
            m_awaiting.removeFirst();
        m_awaiting.append({command});
    }
    m_control->write(command + "\r\n");
}

void CommandChannel::log(const QByteArray &entry)
{
    emit logEntry(entry, DebugEntryKind::Status);
}

void CommandChannel::srControlRxData()
{
    const QByteArray chunk = m_control->readAll();
    emit logEntry(TrimBytes(chunk), DebugEntryKind::Answer);
    emit answerReceived(chunk);

    // Pairs first, signals after: a receiver may close the port, and with it
    // clear what is being read here.
    QList<std::pair<QByteArray, QByteArray>> answered;
    m_line += chunk;
    qsizetype start = 0;
    for (qsizetype i = 0; i < m_line.size(); ++i) {
        if (m_line[i] != '\r' && m_line[i] != '\n')
            continue;
        if (!m_discarding)
            answerLine(m_line.mid(start, i - start).trimmed(), answered);
        m_discarding = false;
        start = i + 1;
    }
    m_line.remove(0, start);
    if (m_line.size() > MaxLine) { // no answer line is this long: noise
        m_line.clear();
        m_discarding = true;
    }
    for (const auto &[command, code] : answered)
        emit commandAnswered(command, code);
}

// The modem answers in order: with echo on, each command line comes back
// first, then the answer ending with a final result code.
//
//   AT_OGPSP=7,1
//   OK
//   AT_OGPS=1
//   ERROR
void CommandChannel::answerLine(const QByteArray &line,
                                QList<std::pair<QByteArray, QByteArray>> &answered)
{
    if (line.isEmpty() || m_awaiting.isEmpty())
        return;
    if (IsFinalResultCode(line)) {
        // Once the modem echoes, a result belongs to a command it has echoed:
        // a second result to one command (some modems answer twice) must
        // not be taken for the answer to the next.
        const auto owner = m_echoing ? std::find_if(m_awaiting.begin(), m_awaiting.end(),
                                                    [](const Awaiting &a) { return a.echoed; })
                                     : m_awaiting.begin();
        if (owner == m_awaiting.end())
            return;
        answered.append({owner->command, line});
        m_awaiting.erase(owner);
        return;
    }
    // An echo. The modem may take the next command while it still works on
    // one before (echoed, answer to come); a command before it that was
    // never echoed never reached the modem.
    const auto echo = std::find_if(m_awaiting.begin(), m_awaiting.end(), [&](const Awaiting &a) {
        return !a.echoed && a.command == line;
    });
    if (echo == m_awaiting.end())
        return;
    echo->echoed = true;
    m_echoing = true;
    m_awaiting.erase(
        std::remove_if(m_awaiting.begin(), echo, [](const Awaiting &a) { return !a.echoed; }),
        echo);
}

void CommandChannel::forgetAnswers()
{
    m_awaiting.clear();
    m_line.clear();
    m_discarding = false;
    m_echoing = false;
}
