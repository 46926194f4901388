// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "modem/session/ModemReconnect.h"
#include "modem/session/StatusLine.h"

#include <exception>

Locator::Locator(QObject *parent)
    : QObject(parent)
    , m_link(new ModemLink(DefaultControlPort, DefaultDataPort, this))
    , m_session(new GpsSession(m_link, this))
    , m_query(new ModemQuery(m_link, this))
    , m_status(new StatusLine(this))
    , m_silence(new QTimer(this))
    , m_reconnect(new ModemReconnect(m_session, m_link, this))
{
    m_silence->setSingleShot(true);
    m_silence->setInterval(CycleSilenceMs);
    connect(m_silence, &QTimer::timeout, this, [this] { m_feed.endCycle(); });
    m_feed.onGpsFix([this](const TGPSInfo &fix) { return onGpsFix(fix); });
    m_feed.onEpoch([this](const Epoch &epoch) { return onEpoch(epoch); });
    m_feed.onSentences([this](std::string_view sentences) {
        emit sentencesRead(QByteArray::fromRawData(sentences.data(), qsizetype(sentences.size())));
    });
    for (const ModemPort port : {ModemPort::Control, ModemPort::Data}) {
        ExplainOpenFailures(*m_link->port(port), port);
        connect(m_link->port(port), &SerialPort::deviceLost, this,
                [this, port] { onPortLost(port); });
    }
    SerialPort *data = m_link->port(ModemPort::Data);
    data->OnRxData = [this] { srDataRxData(); };
    connect(data, &SerialPort::opened, this, [this] {
        m_silence->stop();
        m_feed.reset();
    });
    connect(m_link->channel(), &CommandChannel::logEntry, this, &Locator::debugEntry);
    connect(m_session, &GpsSession::receiverRefused, this, &Locator::receiverRefused);
    connect(m_session, &GpsSession::switchedOff, this,
            [this](FinalResultWait::Outcome outcome, const QByteArray &resultCode) {
                emit receiverOff(outcome, resultCode);
                emit sessionEnded(m_endWhy);
            });
    // A session that waits for its modem runs on for those who listen.
    connect(m_session, &GpsSession::startedChanged, this, [this](bool started) {
        if (!m_reconnect->active())
            emit startedChanged(started);
    });
    connect(m_reconnect, &ModemReconnect::reconnecting, this, &Locator::reconnecting);
    connect(m_reconnect, &ModemReconnect::reconnected, this, &Locator::reconnected);
    connect(m_reconnect, &ModemReconnect::expired, this, [this] {
        emit portLost(m_lostPort);
        emit startedChanged(false);
        emit sessionEnded(End::PortLost);
    });
    connect(m_query, &ModemQuery::runningChanged, this, &Locator::queryRunningChanged);

    m_status->setObjectName(QStringLiteral("status"));
    m_status->follow(this);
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

CommandChannel *Locator::commandChannel() const
{
    return m_link->channel();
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
    return m_session->Started() || m_reconnect->active();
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
    if (m_reconnect->active() && m_reconnect->cancel()) {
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
    m_reconnect->cancel();
    m_session->closePorts();
}

// The data port's notification: every chunk goes to the data log as one
// entry, trimmed, and to the feed. A session without tracking ends after the
// chunk that brought its first fix, or (setEndAtEpoch()) with the cycle
// that holds it.
void Locator::srDataRxData()
{
    const QByteArray chunk = dataPort()->readAll();
    emit dataEntry(TrimBytes(chunk));
    emit dataReceived(chunk);
    m_fixEndsChunk = false;
    m_feed.feed(std::string_view(chunk.constData(), size_t(chunk.size())));
    if (m_feed.cycleOpen() && dataPort()->isActive())
        m_silence->start();
    else
        m_silence->stop(); // the cycle ended with its last sentence: no wake-up for nothing
    if (m_fixEndsChunk) {
        m_fixEndsChunk = false;
        endSession(End::Fix);
    }
}

bool Locator::onGpsFix(const TGPSInfo &fix)
{
    if (m_fixEndsChunk) // the session's first fix came earlier in the chunk
        return true;
    const bool tracks = Started() && m_sessionTracks;
    if (tracks && isStopping())
        return false; // no fix once the switch-off has begun
    emit fixFound(fix);
    if (!tracks && !m_endAtEpoch)
        m_fixEndsChunk = true;
    return true;
}

bool Locator::onEpoch(const Epoch &epoch)
{
    emit epochEnded(epoch);
    if (m_endAtEpoch && epoch.hasFix() && Started() && !m_sessionTracks && !isStopping()) {
        endSession(End::Fix);
        return false;
    }
    return true;
}

// The port has closed itself already (see SerialPort). This can run inside
// QSerialPort's error signal or nested in a write to the other port; stop()
// then goes only as far as it still can, and runs once.
void Locator::onPortLost(ModemPort port)
{
    SerialPort *lost = m_link->port(port);
    m_lostPort = port;
    m_link->channel()->log(QByteArray("The modem's ")
                           + (port == ModemPort::Control ? "control" : "data") + " port ("
                           + DevicePath(lost->device()).toUtf8()
                           + ") went away: the device was unplugged or stopped answering.");
    if (m_reconnect->active()) // the other port of the same loss, or an attempt to open them again
        return;
    if (isStopping()) { // the stop under way ends the session
        emit portLost(port);
        return;
    }
    if (m_session->Started() && m_sessionTracks && m_reconnectWait > 0) {
        // The cycle read so far is handed on; for those who listen, the
        // session runs on.
        m_silence->stop();
        m_feed.endCycle();
        m_reconnect->begin(m_settings, m_reconnectWait);
        return;
    }
    emit portLost(port);
    endSession(End::PortLost);
}

void Locator::endSession(End why)
{
    // What the receiver said of the cycle it was in is handed on first.
    m_silence->stop();
    m_feed.endCycle();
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
