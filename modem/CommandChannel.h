#pragma once

#include <QByteArray>
#include <QObject>

class SerialPort;

// The one way AT commands leave the program, and the modem's answers come
// back: every command is echoed to the debug log as "> " + command, every
// chunk the control port receives is logged trimmed.
class CommandChannel : public QObject
{
    Q_OBJECT

public:
    explicit CommandChannel(SerialPort *control, QObject *parent = nullptr);

    // Logs "> command" and writes command + CR LF to the control port,
    // open or not. Does not wait for the answer.
    void SendCommand(const QByteArray &command);

    // Adds one entry to the debug log.
    void log(const QByteArray &entry);

signals:
    void logEntry(const QByteArray &entry);
    // A command line written by SendCommand(), without CR LF.
    void commandSent(const QByteArray &command);
    // A chunk from the control port, as received, after it was logged.
    void answerReceived(const QByteArray &chunk);

private:
    void srControlRxData();

    SerialPort *m_control;
};
