#pragma once
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <string_view>
#include <vector>

class QTcpSocket;

// A TCP server that hands every NMEA sentence to every connected client, the
// way navigation programs and gpsd read a receiver over the network
// ("gpsd -N tcp://127.0.0.1:10110"). Clients come and go at any time; what
// they send is read and thrown away. A client that stops reading is dropped
// once kMostWaiting bytes wait for it, so it neither holds memory nor slows
// the others; writing never blocks.
class NmeaServer : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMostWaiting = 64 * 1024;
    static constexpr quint16 kDefaultPort = 10110; // NMEA 0183's registered port

    explicit NmeaServer(QObject *parent = nullptr);
    ~NmeaServer() override;

    // Listens on "[HOST:]PORT" (see ServeAddress), on 127.0.0.1 when no host
    // is given. False, with errorString() saying what to do, for a text
    // that does not read or an address that cannot be listened on (the port
    // is in use, the machine has no such address).
    bool listen(const QString &hostAndPort);
    bool listen(const QHostAddress &host, quint16 port); // port 0: any free one
    QString errorString() const;

    QHostAddress serverAddress() const;
    quint16 serverPort() const;
    int clientCount() const;

    // Sends whole sentences, each followed by its CR LF.
    void send(std::string_view sentences);

signals:
    void clientConnected(const QString &peer);
    void clientLeft(const QString &peer);
    void clientDropped(const QString &peer); // it did not read

private:
    void acceptClients();
    void forget(QTcpSocket *client);

    QTcpServer m_server;
    std::vector<QTcpSocket *> m_clients;
    QString m_error;
};
