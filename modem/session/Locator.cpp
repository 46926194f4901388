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
#include "modem/session/StatusLine.h"

Locator::Locator(QObject *parent)
    : QObject(parent),
      m_link(new ModemLink(DefaultControlPort, DefaultDataPort, this)),
      m_session(new GpsSession(m_link, this)),
      m_query(new ModemQuery(m_link, this)),
      m_status(new StatusLine(this))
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
    connect(m_session, &GpsSession::startedChanged, this, &Locator::startedChanged);
    connect(m_query, &ModemQuery::runningChanged, this, &Locator::queryRunningChanged);

    m_status->setObjectName(QStringLiteral("status"));
    connect(this, &Locator::sessionStarted, m_status, &StatusLine::sessionStarted);
    connect(this, &Locator::dataReceived, m_status, &StatusLine::dataReceived);
    connect(this, &Locator::skyChanged, m_status, &StatusLine::skyChanged);
    connect(this, &Locator::fixFound, m_status, &StatusLine::fixFound);
    connect(this, &Locator::receiverRefused, m_status, &StatusLine::receiverRefused);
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

void Locator::setDevices(const QString &control, const QString &data)
{
    if (!control.isEmpty())
        controlPort()->setDevice(control);
    if (!data.isEmpty())
        dataPort()->setDevice(data);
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
    return m_session->Started();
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

void Locator::start(const SessionSettings &settings, const QDateTime &now)
{
    if (Started())
        return;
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
    endSession(End::Stopped);
}

void Locator::query(const QByteArray &command)
{
    m_query->run(command);
}

void Locator::closePorts()
{
    m_session->closePorts();
}

// The data port's notification: every chunk goes to the data log as one
// entry, trimmed, and to the feed; the first fix ends the session. The feed
// stops at a fix, so while tracking it takes the chunk a line at a time and
// every fix is said.
void Locator::srDataRxData()
{
    const QByteArray chunk = dataPort()->readAll();
    emit dataEntry(TrimBytes(chunk));
    emit dataReceived(chunk);

    std::string_view rest(chunk.constData(), size_t(chunk.size()));
    while (!rest.empty()) {
        const std::size_t end = m_tracking ? rest.find_first_of("\r\n") : std::string_view::npos;
        const std::string_view piece = rest.substr(0, end == std::string_view::npos ? end : end + 1);
        rest.remove_prefix(piece.size());
        TGPSInfo fix;
        const bool found = m_feed.feed(piece, fix);
        if (m_feed.takeSkyChange())
            emit skyChanged(m_feed.sky().satellitesInView(), m_feed.sky().bestSnr());
        if (m_feed.takeSkyStateChange())
            emit skyUpdated(m_feed.skyState());
        if (!found)
            continue;
        emit fixFound(fix);
        if (!m_tracking) {
            endSession(End::Fix);
            return;
        }
    }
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
    emit portLost(port);
    endSession(End::PortLost);
}

void Locator::endSession(End why)
{
    if (m_session->stop())
        emit sessionEnded(why);
}
