// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "position/share/TcpListener.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <sys/types.h>

#include <string_view>
#include <vector>

class NmeaClient;
class QSocketNotifier;

// A TCP server, and a Unix socket, that hand every NMEA sentence to every
// connected client, the way navigation programs and gpsd read a receiver over
// the network ("gpsd -N tcp://127.0.0.1:10110") and GeoClue from a socket
// file. Clients come and go at any time; what
// they send is read and thrown away, and one that has shut down its sending
// side is served on until a write fails. A client that stops reading is
// dropped once MostWaiting bytes wait for it, so it neither holds memory
// nor slows the others; writing never blocks.
class NmeaServer : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 MostWaiting = 64 * 1024;
    static constexpr int DefaultMostClients = 64;
    // Descriptors kept for the program's own files beyond the clients'.
    static constexpr int KeptDescriptors = 32;
    static constexpr quint16 DefaultPort = 10110; // NMEA 0183's registered port

    explicit NmeaServer(QObject *parent = nullptr);
    ~NmeaServer() override;

    // Listens on "[HOST:]PORT" (see ServeAddress), on 127.0.0.1 when no host
    // is given, or on "unix:PATH" (see listenLocal). False, with
    // errorString() saying what to do, for a text that does not read or an
    // address that cannot be listened on (the port is in use, the machine
    // has no such address). One TCP address and one socket file at most.
    bool listen(const QString &address, const QString &group = {});
    bool listen(const QHostAddress &host, quint16 port); // port 0: any free one
    // Makes the socket file `path`, mode 0660 from the start, given to
    // `group` when one is named. A socket file that nobody listens on any
    // more is replaced; one a program listens on, or a file that is not a
    // socket, is refused and left alone. The file goes with the server.
    bool listenLocal(const QString &path, const QString &group = {});
    QString errorString() const;

    QHostAddress serverAddress() const;
    quint16 serverPort() const;
    bool isListening() const { return m_server.isListening(); }
    QString socketPath() const { return m_socketPath; } // empty: no socket file
    // Where it listens, as the user writes it: "127.0.0.1:10110 and unix:PATH".
    QString where() const;
    int clientCount() const;

    // At most this many clients at once (and never so many that the
    // process's descriptor limit leaves none for its own files); the next
    // one is closed at once, with nothing sent.
    void setMostClients(int most);
    int mostClients() const;

    // Sends whole sentences, each followed by its CR LF.
    void send(std::string_view sentences);

signals:
    void clientConnected(const QString &peer);
    void clientLeft(const QString &peer);
    void clientDropped(const QString &peer); // it did not read

private:
    void acceptClient(int descriptor);
    void acceptLocalClients();
    void adopt(int descriptor, const QString &peer);
    void forget(NmeaClient *client, bool left);
    void closeLocal();
    bool roomFor(int descriptor);
    void outOfDescriptors();

    TcpListener m_server;
    int m_localFd = -1;
    QSocketNotifier *m_localNotifier = nullptr;
    QString m_socketPath;
    ino_t m_socketInode = 0; // removed at the end only while it is still ours
    std::vector<NmeaClient *> m_clients;
    int m_mostClients = DefaultMostClients;
    QTimer *m_resume; // accepting again after the process ran out of descriptors
    QString m_error;
};
