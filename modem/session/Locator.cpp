#include "modem/session/Locator.h"

#include "modem/link/CommandChannel.h"
#include "modem/link/DevicePath.h"
#include "modem/link/ModemLink.h"
#include "modem/link/SerialPort.h"
#include "modem/link/TrimBytes.h"
#include "modem/ports/OpenFailure.h"
#include "modem/session/Defaults.h"
#include "modem/session/GpsSession.h"
#include "modem/session/ModemQuery.h"
#include "modem/session/ReconnectWait.h"
#include "modem/session/StatusLine.h"

#include <exception>

Locator::Locator(QObject *parent)
    : QObject(parent),
      m_link(new ModemLink(DefaultControlPort, DefaultDataPort, this)),
      m_session(new GpsSession(m_link, this)),
      m_query(new ModemQuery(m_link, this)),
      m_status(new StatusLine(this)),
      m_reconnect(new ReconnectWait(this))
{
    for (const ModemPort port : {ModemPort::Control, ModemPort::Data}) {
        ExplainOpenFailures(*m_link->port(port), port);
        connect(m_link->port(port), &SerialPort::deviceLost, this, [this, port] { onPortLost(port); });
    }
    SerialPort *data = m_link->port(ModemPort::Data);
    data->OnRxData = [this] { srDataRxData(); };
    connect(data, &SerialPort::opened, this, [this] { m_feed.reset(); });
    connect(m_link->channel(), &CommandChannel::logEntry, this, &Locator::debugEntry);
    connect(m_session, &GpsSession::receiverRefused, this, &Locator::receiverRefused);
    connect(m_session, &GpsSession::switchedOff, this,
            [this](FinalResultWait::Outcome outcome, const QByteArray &resultCode) {
                emit receiverOff(outcome, resultCode);
                emit sessionEnded(m_endWhy);
            });
    // A session that waits for its modem runs on for those who listen.
    connect(m_session, &GpsSession::startedChanged, this, [this](bool started) {
        if (!m_waiting)
            emit startedChanged(started);
    });
    connect(m_reconnect, &ReconnectWait::present, this, &Locator::tryReconnect);
    connect(m_reconnect, &ReconnectWait::expired, this, &Locator::giveUp);
    connect(m_query, &ModemQuery::runningChanged, this, &Locator::queryRunningChanged);

    m_status->setObjectName(QStringLiteral("status"));
    connect(m_link->channel(), &CommandChannel::answerReceived, m_status, &StatusLine::controlAnswered);
    connect(this, &Locator::sessionStarted, m_status, &StatusLine::sessionStarted);
    connect(this, &Locator::dataReceived, m_status, &StatusLine::dataReceived);
    connect(this, &Locator::skyChanged, m_status, &StatusLine::skyChanged);
    connect(this, &Locator::fixFound, m_status, &StatusLine::fixFound);
    connect(this, &Locator::receiverRefused, m_status, &StatusLine::receiverRefused);
    connect(this, &Locator::reconnecting, m_status,
            [this](int waitSeconds) { m_status->reconnecting(m_lostPort, waitSeconds); });
    connect(this, &Locator::reconnected, m_status, &StatusLine::reconnected);
    auto statusPortLost = [this] { m_status->portLost(m_lostPort); };
    connect(this, &Locator::portLost, m_status, statusPortLost);
    connect(this, &Locator::sessionEnded, m_status, [this, statusPortLost](End why) {
        if (why == End::Stopped)
            m_status->stopped();
        // A port lost while Start wrote its commands went before the session
        // began; the status hears of it again as the session ends.
        if (why == End::PortLost)
            statusPortLost();
    });
}

// The ports close with their objects; whoever listened may be gone by then.
Locator::~Locator()
{
    blockSignals(true);
    dataPort()->OnRxData = nullptr;
}

// A port left open by a start that did not get as far as a session is
// closed when its name changes, so that the next start opens the new one.
// During a session the new names apply from the next start.
void Locator::setDevices(const QString &control, const QString &data)
{
    auto change = [this](ModemPort which, const QString &name) {
        SerialPort *port = m_link->port(which);
        if (name.isEmpty() || name == port->device())
            return;
        if (port->isActive() && !Started()) {
            port->setActive(false);
            m_link->channel()->log(which == ModemPort::Control ? "Modem control port closed."
                                                               : "Modem data port closed.");
        }
        port->setDevice(name);
    };
    change(ModemPort::Control, control);
    change(ModemPort::Data, data);
}

SerialPort *Locator::controlPort() const
{
    return m_link->port(ModemPort::Control);
}

SerialPort *Locator::dataPort() const
{
    return m_link->port(ModemPort::Data);
}

bool Locator::Started() const
{
    return m_session->Started() || m_waiting;
}

bool Locator::isStopping() const
{
    return m_session->isStopping();
}

bool Locator::isQueryRunning() const
{
    return m_query->isRunning();
}

void Locator::setTracking(bool on)
{
    m_tracking = on;
    m_status->setTracking(on);
}

bool Locator::tracking() const
{
    return m_tracking;
}

void Locator::setReconnectWait(int seconds)
{
    m_reconnectWait = qMax(0, seconds);
}

void Locator::start(const SessionSettings &settings, const QDateTime &now)
{
    if (Started())
        return;
    m_status->starting();
    m_sessionTracks = m_tracking;
    m_settings = settings;
    m_session->start(settings, now);
    if (!Started())
        return;
    emit sessionStarted();
    // A port that went away while the commands were written ends the session
    // that has just begun.
    if (!controlPort()->isActive() || !dataPort()->isActive())
        endSession(End::PortLost);
}

void Locator::stop()
{
    if (m_waiting && !m_reopening) {
        m_reconnect->stop();
        m_waiting = false;
        emit startedChanged(false);
        emit sessionEnded(End::Stopped);
        return;
    }
    endSession(End::Stopped);
}

void Locator::query(const QByteArray &command)
{
    m_query->run(command);
}

void Locator::closePorts()
{
    m_reconnect->stop();
    m_session->closePorts();
}

// The data port's notification: every chunk goes to the data log as one
// entry, trimmed, and to the feed; the first fix ends the session, unless it
// tracks: then every fix of the chunk is announced and the session goes on.
void Locator::srDataRxData()
{
    const QByteArray chunk = dataPort()->readAll();
    emit dataEntry(TrimBytes(chunk));
    emit dataReceived(chunk);

    // Each fix comes once the satellites of its cycle, sent after it in the
    // chunk, are read.
    const bool tracks = Started() && m_sessionTracks;
    m_feed.feed(std::string_view(chunk.constData(), size_t(chunk.size())), [this, tracks](const TGPSInfo &fix) {
        announceSky();
        emit fixFound(fix);
        if (!tracks) {
            endSession(End::Fix);
            return false;
        }
        return Started() && !isStopping(); // no fix once the switch-off has begun
    });
    announceSky();
}

void Locator::announceSky()
{
    if (m_feed.takeSkyChange())
        emit skyChanged(m_feed.sky().satellitesInView(), m_feed.sky().bestSnr());
    if (m_feed.takeSkyStateChange())
        emit skyUpdated(m_feed.skyState());
}

// The port has closed itself already (see SerialPort). This can run inside
// QSerialPort's error signal or nested in a write to the other port; stop()
// then goes only as far as it still can, and runs once.
void Locator::onPortLost(ModemPort port)
{
    SerialPort *lost = m_link->port(port);
    m_lostPort = port;
    m_link->channel()->log(QByteArray("The modem's ") + (port == ModemPort::Control ? "control" : "data")
                   + " port (" + DevicePath(lost->device()).toUtf8()
                   + ") went away: the device was unplugged or stopped answering.");
    if (m_waiting) // the other port of the same loss, or an attempt to open them again
        return;
    if (isStopping()) { // the stop under way ends the session
        emit portLost(port);
        return;
    }
    if (m_session->Started() && m_sessionTracks && m_reconnectWait > 0) {
        waitForModem(port);
        return;
    }
    emit portLost(port);
    endSession(End::PortLost);
}

// The session's ports close (the receiver is switched off when the control
// port is still there) but, for those who listen, it runs on.
void Locator::waitForModem(ModemPort port)
{
    m_waiting = true;
    m_session->stop();
    m_link->channel()->log(QByteArray("Waiting up to ") + QByteArray::number(m_reconnectWait)
                           + " seconds for the modem to come back.");
    m_reconnect->start({DevicePath(controlPort()->device()), DevicePath(dataPort()->device())},
                       m_reconnectWait);
    emit reconnecting(m_reconnectWait);
}

// Both devices are there: open them and switch the receiver on as Start did.
// A device that cannot be opened yet is tried again at the next look.
void Locator::tryReconnect()
{
    m_reopening = true;
    try {
        m_session->start(m_settings);
    } catch (const std::exception &) {
        m_session->closePorts();
        m_reopening = false;
        return;
    }
    m_reopening = false;
    if (!controlPort()->isActive() || !dataPort()->isActive()) { // gone again
        m_session->stop();
        return;
    }
    m_reconnect->stop();
    m_waiting = false;
    emit reconnected();
}

void Locator::giveUp()
{
    m_link->channel()->log(QByteArray("The modem did not come back within ")
                           + QByteArray::number(m_reconnectWait) + " seconds.");
    m_waiting = false;
    emit portLost(m_lostPort);
    emit startedChanged(false);
    emit sessionEnded(End::PortLost);
}

void Locator::endSession(End why)
{
    if (!m_confirmSwitchOff) {
        if (m_session->stop())
            emit sessionEnded(why);
        return;
    }
    // The session may end before this returns: the reason is set first.
    if (!m_session->Started() || isStopping())
        return;
    m_endWhy = why;
    m_session->stopWhenAnswered();
}
