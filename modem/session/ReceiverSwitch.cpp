#include "modem/session/ReceiverSwitch.h"

#include "modem/link/CommandChannel.h"
#include "modem/link/ModemLink.h"
#include "modem/link/SerialPort.h"
#include "modem/ports/OpenFailure.h"
#include "modem/session/GpsSession.h"

ReceiverSwitch::ReceiverSwitch(const QString &controlDevice, QObject *parent)
    : QObject(parent),
      m_link(new ModemLink(controlDevice, QString(), this))
{
    SerialPort *control = m_link->port(ModemPort::Control);
    ExplainOpenFailures(*control, ModemPort::Control);
    connect(control, &SerialPort::deviceLost, this, [this] { end(Outcome::PortLost); });
    connect(m_link->channel(), &CommandChannel::logEntry, this, &ReceiverSwitch::debugEntry);
    connect(m_link->channel(), &CommandChannel::commandAnswered, this, &ReceiverSwitch::onAnswered);
    m_timer.setSingleShot(true);
    m_timer.setInterval(AnswerWait);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        end(Outcome::NoAnswer, m_waiting.value(0));
    });
}

QList<QByteArray> ReceiverSwitch::onCommands(const SessionSettings &settings, const QDateTime &now)
{
    return GpsSession::modeCommands(settings, now) << "AT_OGPS=1";
}

void ReceiverSwitch::run(bool on, const SessionSettings &settings, const QDateTime &now)
{
    m_link->port(ModemPort::Control)->setActive(true);
    m_running = true;
    m_waiting = on ? onCommands(settings, now) : QList<QByteArray>{"AT_OGPS=0"};
    m_timer.start();
    for (const QByteArray &command : QList<QByteArray>(m_waiting)) {
        if (!m_running) // the port went away meanwhile
            return;
        m_link->channel()->SendCommand(command);
    }
}

void ReceiverSwitch::onAnswered(const QByteArray &command, const QByteArray &resultCode)
{
    if (!m_running)
        return;
    if (resultCode != "OK") {
        end(Outcome::Refused, command, resultCode);
        return;
    }
    m_waiting.removeOne(command);
    if (m_waiting.isEmpty())
        end(Outcome::Ok);
}

void ReceiverSwitch::end(Outcome outcome, const QByteArray &command, const QByteArray &resultCode)
{
    if (!m_running)
        return;
    m_running = false;
    m_timer.stop();
    m_link->port(ModemPort::Control)->setActive(false);
    emit finished(outcome, command, resultCode);
}
