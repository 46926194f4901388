#include "modem/CommandChannel.h"

#include "modem/SerialPort.h"
#include "modem/TrimBytes.h"

CommandChannel::CommandChannel(SerialPort *control, QObject *parent)
    : QObject(parent), m_control(control)
{
    m_control->OnRxData = [this] { srControlRxData(); };
}

void CommandChannel::SendCommand(const QByteArray &command)
{
    log("> " + command);
    m_control->write(command + "\r\n");
    emit commandSent(command);
}

void CommandChannel::log(const QByteArray &entry)
{
    emit logEntry(entry);
}

void CommandChannel::srControlRxData()
{
    const QByteArray chunk = m_control->readAll();
    log(TrimBytes(chunk));
    emit answerReceived(chunk);
}
