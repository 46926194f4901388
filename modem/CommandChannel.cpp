#include "modem/CommandChannel.h"

#include "modem/FinalResultCode.h"
#include "modem/SerialPort.h"
#include "modem/TrimBytes.h"

#include <utility>

CommandChannel::CommandChannel(SerialPort *control, QObject *parent)
    : QObject(parent), m_control(control)
{
    m_control->OnRxData = [this] { srControlRxData(); };
    // Answers do not outlive the port: what was not read before a close is gone.
    connect(m_control, &SerialPort::opened, this, &CommandChannel::forgetAnswers);
    connect(m_control, &SerialPort::closed, this, &CommandChannel::forgetAnswers);
}

void CommandChannel::SendCommand(const QByteArray &command)
{
    emit logEntry("> " + command, DebugEntryKind::Command);
    if (m_control->isActive())
        m_awaiting.append(command);
    m_control->write(command + "\r\n");
    emit commandSent(command);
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
        const QByteArray line = m_line.mid(start, i - start).trimmed();
        start = i + 1;
        if (IsFinalResultCode(line) && !m_awaiting.isEmpty())
            answered.append({m_awaiting.takeFirst(), line});
    }
    m_line.remove(0, start);
    if (m_line.size() > MaxLine) // no answer line is this long: noise
        m_line.clear();
    for (const auto &[command, code] : answered)
        emit commandAnswered(command, code);
}

void CommandChannel::forgetAnswers()
{
    m_awaiting.clear();
    m_line.clear();
}
