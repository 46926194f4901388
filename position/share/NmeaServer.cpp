#include "position/share/NmeaServer.h"

#include "position/share/ServeAddress.h"

#include <QTcpSocket>

#include <algorithm>

#include <sys/socket.h>
#include <sys/types.h>

namespace {

// The system's own buffer for each client. NMEA comes at a few kilobytes a
// second, so this is plenty, and it keeps what a client that stopped reading
// holds up, beyond kMostWaiting, small.
constexpr int kSystemSendBuffer = 32 * 1024;

QString PeerOf(const QTcpSocket *client)
{
    const QHostAddress address = client->peerAddress();
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
        ? u'[' + address.toString() + u']'
        : address.toString();
    return host + u':' + QString::number(client->peerPort());
}

} // namespace

NmeaServer::NmeaServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &NmeaServer::acceptClients);
}

NmeaServer::~NmeaServer()
{
    for (QTcpSocket *client : m_clients) {
        client->disconnect(this);
        client->abort();
    }
}

bool NmeaServer::listen(const QString &hostAndPort)
{
    const std::optional<ServeAddress> address = ServeAddress::parse(hostAndPort, &m_error);
    return address && listen(address->host, address->port);
}

bool NmeaServer::listen(const QHostAddress &host, quint16 port)
{
    if (m_server.listen(host, port)) {
        m_error.clear();
        return true;
    }
    const QString where = ServeAddress{host, port}.toString();
    switch (m_server.serverError()) {
    case QAbstractSocket::AddressInUseError:
        m_error = QStringLiteral("Cannot serve NMEA on %1: the port is in use by another program. "
                                 "Choose another port, or stop the program that uses it.")
                      .arg(where);
        break;
    case QAbstractSocket::SocketAddressNotAvailableError:
        m_error = QStringLiteral("Cannot serve NMEA on %1: this machine has no such address. "
                                 "Use 127.0.0.1 or one of this machine's addresses.")
                      .arg(where);
        break;
    case QAbstractSocket::SocketAccessError:
        m_error = QStringLiteral("Cannot serve NMEA on %1: ports below 1024 need administrator "
                                 "rights. Choose a port from 1024 up, such as 10110.")
                      .arg(where);
        break;
    default:
        m_error = QStringLiteral("Cannot serve NMEA on %1: %2.").arg(where, m_server.errorString());
        break;
    }
    return false;
}

QString NmeaServer::errorString() const
{
    return m_error;
}

QHostAddress NmeaServer::serverAddress() const
{
    return m_server.serverAddress();
}

quint16 NmeaServer::serverPort() const
{
    return m_server.serverPort();
}

int NmeaServer::clientCount() const
{
    return static_cast<int>(m_clients.size());
}

void NmeaServer::send(std::string_view sentences)
{
    if (m_clients.empty())
        return;
    // A copy: dropping a client changes the list.
    const std::vector<QTcpSocket *> clients = m_clients;
    for (QTcpSocket *client : clients) {
        std::string_view rest = sentences;
        // While nothing waits in the socket object, the bytes go straight to
        // the system: the event loop is not woken to send them later.
        if (client->bytesToWrite() == 0) {
            const ssize_t sent = ::send(int(client->socketDescriptor()), rest.data(), rest.size(),
                                        MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent > 0)
                rest.remove_prefix(std::size_t(sent));
            if (rest.empty())
                continue;
        }
        if (client->bytesToWrite() + qint64(rest.size()) > kMostWaiting) {
            const QString peer = PeerOf(client);
            forget(client);
            emit clientDropped(peer);
            continue;
        }
        client->write(rest.data(), qint64(rest.size())); // sent as the client reads
    }
}

void NmeaServer::acceptClients()
{
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        client->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kSystemSendBuffer);
        m_clients.push_back(client);
        connect(client, &QTcpSocket::readyRead, client, [client] { client->readAll(); });
        const QString peer = PeerOf(client);
        auto left = [this, client, peer] {
            if (std::find(m_clients.begin(), m_clients.end(), client) == m_clients.end())
                return;
            forget(client);
            emit clientLeft(peer);
        };
        connect(client, &QTcpSocket::disconnected, this, left);
        connect(client, &QTcpSocket::errorOccurred, this, left);
        emit clientConnected(peer);
    }
}

// Takes the client off the list and closes it without sending what waits.
void NmeaServer::forget(QTcpSocket *client)
{
    m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), client), m_clients.end());
    client->disconnect(this);
    client->abort();
    client->deleteLater();
}
