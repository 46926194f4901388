// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/share/NmeaServer.h"
#include "position/share/ServeAddress.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/WithChecksum.h"

#include <QElapsedTimer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <ctime>
#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Checks how a serve address is read, then runs an NmeaServer against real clients over TCP on
// loopback and over Unix socket files. Server and clients mostly share one thread, so a test
// sends, then lets events run in WaitUntil until both sides have caught up. Clients must be
// counted by the server before anything is sent, or the comparison of sent and received bytes
// would not hold. Plain system sockets stand in where a Qt socket would read on its own or hide
// the end of a connection.
TEST(ServeAddress, ReadsWhatUsersWrite)
{
    struct Case
    {
        const char *text;
        const char *host; // nullptr: an error
        quint16 port;
    };
    const Case cases[] = {
        {"10110", "127.0.0.1", 10110},
        {" 10110 ", "127.0.0.1", 10110},
        {"127.0.0.1:10110", "127.0.0.1", 10110},
        {"192.168.1.20:2000", "192.168.1.20", 2000},
        {"[::1]:10110", "::1", 10110},
        {"0.0.0.0:10110", "0.0.0.0", 10110},
        {"[::]:65535", "::", 65535},
        {"localhost:1", "127.0.0.1", 1},
        {"", nullptr, 0},
        {"0", nullptr, 0},
        {"65536", nullptr, 0},
        {"+10110", nullptr, 0},
        {"port", nullptr, 0},
        {"127.0.0.1:", nullptr, 0},
        {"127.0.0.1", nullptr, 0},
        {"::1:10110", nullptr, 0},
        {"[::1]10110", nullptr, 0},
        {"[::1", nullptr, 0},
        {"[fe80::1%eth0]:10110", nullptr, 0},
        {"gps.example:10110", nullptr, 0},
        {"1.2.3.4.5:10110", nullptr, 0},
    };
    for (const Case &c : cases) {
        QString error;
        const std::optional<ServeAddress> address =
            ServeAddress::parse(QString::fromUtf8(c.text), &error);
        // Stops at the first disagreement, so that below an address that is present goes with a
        // host that is not null.
        ASSERT_EQ(address.has_value(), c.host != nullptr) << c.text << ": " << error.toStdString();
        if (!address) {
            EXPECT_FALSE(error.isEmpty()) << c.text;
            EXPECT_TRUE(error.contains(QStringLiteral("10110")))
                << "shows an example: " << error.toStdString();
            continue;
        }
        EXPECT_EQ(address->host, QHostAddress(QString::fromUtf8(c.host))) << c.text;
        EXPECT_EQ(address->port, c.port) << c.text;
    }
}

// A port nobody listens on right now.
quint16 FreePort()
{
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    // The probe closes as the function returns, so the caller can bind the number. Nothing holds
    // it in the meantime.
    return probe.serverPort();
}

TEST(NmeaServer, ListensOnLoopbackUnlessToldOtherwise)
{
    NmeaServer server;
    // The text form refuses port 0, as the table above shows, so the system cannot be left to
    // choose inside listen(); a free number is found first.
    const quint16 port = FreePort();
    ASSERT_TRUE(server.listen(QString::number(port))) << server.errorString().toStdString();
    EXPECT_EQ(server.serverAddress(), QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(server.serverPort(), port);

    // This machine's other addresses do not reach it.
    int tried = 0;
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        // Each address left here belongs to this machine, so the attempt does not depend on the
        // network. The count tells a real pass from a loop that had nothing to try.
        ++tried;
        QTcpSocket outsider;
        outsider.connectToHost(address, port);
        EXPECT_FALSE(outsider.waitForConnected(10000)) << address.toString().toStdString();
        // Refused, rather than timed out, shows that the system answered and nothing listens at
        // that address.
        EXPECT_EQ(outsider.error(), QAbstractSocket::ConnectionRefusedError)
            << address.toString().toStdString();
    }
    if (tried == 0)
        std::cout << "This machine has no address besides loopback; checked the listening address "
                     "only.\n";
}

// An address from the ranges kept for documentation that this machine does
// not have.
QString ForeignAddress()
{
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    for (const char *candidate : {"192.0.2.123", "198.51.100.7", "203.0.113.9"})
        if (!own.contains(QHostAddress(QString::fromLatin1(candidate))))
            return QString::fromLatin1(candidate);
    // The fatal gtest macros return nothing and cannot be used in a function with a result, so the
    // failure is recorded here and the caller goes on with an empty string.
    ADD_FAILURE() << "this machine has every address the test could use";
    return {};
}

TEST(NmeaServer, SaysWhyItCannotListen)
{
    // Kept open for the whole test, so its port stays in use for every case that names it.
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    const QString taken = QStringLiteral("127.0.0.1:%1").arg(other.serverPort());

    struct Case
    {
        QString address;
        const char *says;
    };
    const Case cases[] = {
        {taken, "the port is in use"},
        {QString::number(other.serverPort()), "the port is in use"},
        {QStringLiteral("%1:%2").arg(ForeignAddress()).arg(FreePort()),
         "this machine has no such address"},
        {QStringLiteral("127.0.0.1:99999"), "is not a port number"},
        {QStringLiteral("gps.example:10110"), "is not an IP address"},
    };
    for (const Case &c : cases) {
        NmeaServer server;
        EXPECT_FALSE(server.listen(c.address)) << c.address.toStdString();
        EXPECT_TRUE(server.errorString().contains(QString::fromUtf8(c.says)))
            << c.address.toStdString() << ": " << server.errorString().toStdString();
    }
    NmeaServer server;
    // Besides the reason, the message must name the address that was asked for.
    ASSERT_FALSE(server.listen(taken));
    EXPECT_TRUE(server.errorString().contains(taken)) << server.errorString().toStdString();
}

// The address of the socket file `path`.
sockaddr_un UnixAddress(const QString &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray file = QFile::encodeName(path);
    // Copies at most one byte less than the field holds; the rest was zeroed above, so the path
    // always ends with a null byte. A longer path would be cut off, so callers keep theirs short,
    // in a temporary folder.
    std::memcpy(address.sun_path, file.constData(),
                std::min(std::size_t(file.size()), sizeof address.sun_path - 1));
    return address;
}

// A client that connects but never reads, with the smallest receive buffer
// the system gives; a plain socket, so that no library reads for it.
class StalledClient
{
public:
    explicit StalledClient(quint16 port)
    {
        // Port and address go in network byte order; INADDR_LOOPBACK is a host-order constant and
        // needs htonl as the port needs htons.
        sockaddr_in to {};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connectTo(AF_INET, reinterpret_cast<sockaddr *>(&to), sizeof to);
    }
    explicit StalledClient(const QString &socketPath)
    {
        sockaddr_un to = UnixAddress(socketPath);
        connectTo(AF_UNIX, reinterpret_cast<sockaddr *>(&to), sizeof to);
    }
    ~StalledClient() { ::close(m_fd); }
    bool connected() const { return m_connected; }

private:
    void connectTo(int family, const sockaddr *to, socklen_t size)
    {
        m_fd = ::socket(family, SOCK_STREAM, 0);
        // The system raises this to its own minimum. It is set before connecting because a TCP
        // connection announces its receive window from the start.
        const int small = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        // This call blocks, yet it returns without the server's event loop: the system completes
        // the connection in the listen queue, and the server takes it later. That is why it works
        // on the server's own thread.
        m_connected = ::connect(m_fd, to, size) == 0;
    }

    int m_fd = -1;
    bool m_connected = false;
};

TEST(NmeaServer, DropsAClientThatDoesNotReadAndServesTheOthers)
{
    NmeaServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QSignalSpy dropped(&server, &NmeaServer::clientDropped);
    QSignalSpy left(&server, &NmeaServer::clientLeft);

    QTcpSocket reader;
    QByteArray received;
    QObject::connect(&reader, &QTcpSocket::readyRead, [&] { received += reader.readAll(); });
    reader.connectToHost(QHostAddress::LocalHost, server.serverPort());
    StalledClient stalled(server.serverPort());
    ASSERT_TRUE(stalled.connected());
    // A sentence sent before a client has been taken would not reach it, and the reader's bytes
    // could then never equal those sent.
    ASSERT_TRUE(WaitUntil([&] { return server.clientCount() == 2; }));

    // A client that comes late and leaves early.
    QTcpSocket visitor;
    QByteArray visited;
    QObject::connect(&visitor, &QTcpSocket::readyRead, [&] { visited += visitor.readAll(); });

    // Sentences as a receiver sends them, a second's worth at a time; each
    // time the reader has them all before the next.
    QByteArray sent;
    // Becomes the offset in the sent bytes at which the visitor's share begins.
    qint64 sentAtVisit = -1;
    // Ends at the first drop. The 4 MiB bound makes a server that never drops anyone fail the test
    // instead of running on without end.
    for (int second = 0; dropped.isEmpty() && sent.size() < 4 * 1024 * 1024; ++second) {
        for (int i = 0; i < 20; ++i) {
            // The last field changes every second, so a lost or swapped batch shows up when the
            // bytes are compared.
            const std::string sentence =
                WithChecksum("GPGSV,3,1,11,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,"
                             + std::to_string(second % 100));
            server.send(sentence + "\r\n");
            sent += QByteArray::fromStdString(sentence) + "\r\n";
        }
        // The reader is level with the server after each batch, about 20 times 70 bytes, so its
        // own backlog stays far below the limit. Only the stalled client falls further behind.
        ASSERT_TRUE(WaitUntil([&] { return received.size() == sent.size(); })) << second;
        // The visit fits in well before the drop: at about 1400 bytes a second, the 64 KiB
        // allowance alone takes some 47 rounds to fill. Joining after the batch of second 5 means
        // the first bytes it gets are those of second 6.
        if (second == 5) {
            visitor.connectToHost(QHostAddress::LocalHost, server.serverPort());
            ASSERT_TRUE(WaitUntil([&] { return server.clientCount() == 3; }));
            sentAtVisit = sent.size();
        }
        if (second == 8)
            visitor.disconnectFromHost();
        // A TCP client that has gone looks, until something is written to
        // it, like one that has only shut its sending side: it is known to
        // have left at the latest by the writes of the next second.
        if (second == 10)
            ASSERT_TRUE(WaitUntil([&] { return left.size() == 1; }));
    }
    ASSERT_EQ(dropped.size(), 1) << "still connected after " << sent.size() << " bytes";
    RecordProperty("bytesSentBeforeTheDrop", static_cast<int>(sent.size()));
    // Only the reader is left: the stalled client was dropped and the visitor went by itself.
    EXPECT_EQ(server.clientCount(), 1);
    EXPECT_EQ(received, sent);
    // What it held up: its 64 KiB and what the system's buffers took.
    EXPECT_LT(sent.size(), 1024 * 1024);
    // A drop before this many bytes were sent would have hit a client still within its allowance.
    EXPECT_GT(sent.size(), NmeaServer::MostWaiting);
    // The visitor got whole sentences from the one after it came.
    EXPECT_EQ(visited, sent.mid(sentAtVisit, visited.size()));
    // Seconds 6, 7 and 8 were sent while it was connected. Three batches of 20 sentences, counted
    // at 60 bytes each, give 3600; the real sentences are about 69 bytes, or 4140 in all.
    EXPECT_GE(visited.size(), 3 * 20 * 60);

    // The reader goes on being served.
    server.send("$GPTXT,01,01,02,after*00\r\n");
    ASSERT_TRUE(WaitUntil([&] { return received.endsWith("$GPTXT,01,01,02,after*00\r\n"); }));
}

// The socket file is the owner's and its group's only, from the moment it
// is there; it goes with the server.
TEST(NmeaServerSocket, IsMadePrivateGivenToTheGroupAndRemovedAtTheEnd)
{
    // The result points to storage that a later lookup may overwrite, so the group's number is
    // copied into the table below before a server is started. Unless the test runs as root, its
    // user must belong to dialout, since a file can only be given to a group its owner is in.
    const struct group *dialout = ::getgrnam("dialout");
    ASSERT_NE(dialout, nullptr) << "Debian has the group dialout";
    struct Case
    {
        const char *group;
        gid_t gid;
    };
    // With no group named, the file keeps the group a new file gets from this process.
    const Case cases[] = {{"", ::getegid()}, {"dialout", dialout->gr_gid}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.group);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nmea.sock"));
        // Held by pointer so that the server can be destroyed inside the loop and the removal of
        // its file checked.
        auto server = std::make_unique<NmeaServer>();
        const mode_t previousMask = ::umask(0); // the mode is the server's, not the caller's
        // Under a mask of 0 a new socket file would be open to everyone unless the server
        // restricts it. The mask belongs to the whole process, so it is put back before the
        // assertion, which may leave the test.
        const bool listening =
            server->listen(QStringLiteral("unix:") + path, QString::fromUtf8(c.group));
        ::umask(previousMask);
        ASSERT_TRUE(listening) << server->errorString().toStdString();
        EXPECT_EQ(server->socketPath(), path);
        EXPECT_EQ(server->where(), QStringLiteral("unix:") + path);
        struct stat file
        { };
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &file), 0);
        EXPECT_TRUE(S_ISSOCK(file.st_mode));
        // Masks off the file type and keeps the permission bits along with the set-id and sticky
        // bits: read and write for owner and group, nothing else.
        EXPECT_EQ(file.st_mode & 07777, 0660u);
        EXPECT_EQ(file.st_gid, c.gid);
        server.reset();
        EXPECT_FALSE(QFile::exists(path));
    }
}

// What is at the path already: a socket that nobody listens on any more is
// replaced; one a program listens on, a file or a folder is refused and left
// as it was.
TEST(NmeaServerSocket, ReplacesOnlyASocketLeftByAProgramThatEnded)
{
    enum class There { Stale, Live, File, Folder, NoGroup };
    struct Case
    {
        const char *label;
        There there;
        const char *says; // nullptr: it listens
    };
    const Case cases[] = {
        {"stale socket", There::Stale, nullptr},
        {"live socket", There::Live, "another program listens on it"},
        {"file", There::File, "a file that is not a socket is there"},
        {"folder", There::Folder, "a file that is not a socket is there"},
        {"no such group", There::NoGroup, "there is no group \"no-such-group-here\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nmea.sock"));
        const QByteArray file = QFile::encodeName(path);
        const sockaddr_un address = UnixAddress(path);
        const int other = ::socket(AF_UNIX, SOCK_STREAM, 0);
        switch (c.there) {
        case There::Stale:
        case There::Live:
            // bind() alone makes the file, but until listen() is called a connection to it is
            // refused, just as with a socket whose program has ended. The live case differs only
            // by that second call.
            ASSERT_EQ(::bind(other, reinterpret_cast<const sockaddr *>(&address), sizeof address),
                      0);
            if (c.there == There::Live)
                ASSERT_EQ(::listen(other, 1), 0);
            break;
        case There::File:
            // Opening for writing creates an empty file; the temporary QFile closes it again at
            // once.
            ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
            break;
        case There::Folder:
            ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("nmea.sock")));
            break;
        case There::NoGroup:
            break;
        }
        // lstat describes what is at the path itself, without following a link. Its result is not
        // checked here, because in the case without a group there is nothing at the path yet.
        struct stat before
        { };
        ::lstat(file.constData(), &before);

        NmeaServer server;
        // The other socket stays open until this call has returned, so a live one really is
        // listening during the attempt. Closing it afterwards does not remove its file.
        const bool listening = server.listen(
            QStringLiteral("unix:") + path,
            c.there == There::NoGroup ? QStringLiteral("no-such-group-here") : QString());
        ::close(other);
        if (!c.says) {
            ASSERT_TRUE(listening) << server.errorString().toStdString();
            // A connection through the same path that the server then counts shows that the new
            // socket has taken the place of the stale one.
            QLocalSocket client;
            client.connectToServer(path);
            EXPECT_TRUE(client.waitForConnected(10000)) << client.errorString().toStdString();
            EXPECT_TRUE(WaitUntil([&] { return server.clientCount() == 1; }));
            continue;
        }
        EXPECT_FALSE(listening);
        EXPECT_TRUE(server.errorString().contains(QString::fromUtf8(c.says)))
            << server.errorString().toStdString();
        EXPECT_TRUE(server.errorString().contains(path)) << server.errorString().toStdString();
        struct stat after
        { };
        // An unknown group must leave nothing behind, not even a socket file with the wrong group.
        if (c.there == There::NoGroup) {
            EXPECT_NE(::lstat(file.constData(), &after), 0) << "no file is made";
            continue;
        }
        ASSERT_EQ(::lstat(file.constData(), &after), 0) << "left where it was";
        // The same inode and mode show that the entry was left alone, not removed and made again.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
}

// A socket client that stops reading is dropped as a TCP one is; the others
// go on.
TEST(NmeaServerSocket, DropsAClientThatDoesNotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nmea.sock"));
    NmeaServer server;
    // listenLocal() takes the bare path; the "unix:" prefix belongs to the text form that listen()
    // reads.
    ASSERT_TRUE(server.listenLocal(path)) << server.errorString().toStdString();
    QSignalSpy dropped(&server, &NmeaServer::clientDropped);

    QLocalSocket reader;
    QByteArray received;
    QObject::connect(&reader, &QLocalSocket::readyRead, [&] { received += reader.readAll(); });
    reader.connectToServer(path);
    StalledClient stalled(path);
    ASSERT_TRUE(stalled.connected());
    ASSERT_TRUE(WaitUntil([&] { return server.clientCount() == 2; }));

    QByteArray sent;
    const std::string sentence =
        WithChecksum("GPGSV,3,1,11,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45") + "\r\n";
    // Works in step with the reader as in the TCP test, and is bounded in the same way if no drop
    // ever comes.
    while (dropped.isEmpty() && sent.size() < 4 * 1024 * 1024) {
        for (int i = 0; i < 20; ++i) {
            server.send(sentence);
            sent += QByteArray::fromStdString(sentence);
        }
        ASSERT_TRUE(WaitUntil([&] { return received.size() == sent.size(); })) << sent.size();
    }
    ASSERT_EQ(dropped.size(), 1) << "still connected after " << sent.size() << " bytes";
    // The signal names a client of the socket file by the path it came through, written with the
    // prefix as where() writes it.
    EXPECT_EQ(dropped.first().first().toString(), QStringLiteral("unix:") + path);
    EXPECT_EQ(server.clientCount(), 1);
    EXPECT_LT(sent.size(), 1024 * 1024);
    EXPECT_GT(sent.size(), NmeaServer::MostWaiting);
    EXPECT_EQ(received, sent);
}

// Many clients of the socket and one of the TCP port, of the same server,
// each get every sentence.
TEST(NmeaServerSocket, ServesManyClientsBesideTheTcpOnes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nmea.sock"));
    NmeaServer server;
    // 101 clients are to be served at once, 100 on the socket file and one by TCP.
    server.setMostClients(128); // more than the default of 64
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(server.listen(QStringLiteral("unix:") + path))
        << server.errorString().toStdString();
    // One server can listen in both ways at the same time, and where() then joins the two places
    // with "and".
    EXPECT_EQ(server.where(),
              QStringLiteral("127.0.0.1:%1 and unix:%2").arg(server.serverPort()).arg(path));

    constexpr int Clients = 100;
    std::vector<std::unique_ptr<QLocalSocket>> clients;
    // Sized in full before the handlers are connected, since they write into its elements by
    // index. The last slot, number 100, is the TCP client's.
    std::vector<QByteArray> received(Clients + 1);
    for (int i = 0; i < Clients; ++i) {
        clients.push_back(std::make_unique<QLocalSocket>());
        // The handler keeps this plain pointer. It stays valid when the vector grows, because only
        // the owning pointers move and not the sockets.
        QLocalSocket *client = clients.back().get();
        QObject::connect(client, &QLocalSocket::readyRead,
                         [&received, client, i] { received[i] += client->readAll(); });
        client->connectToServer(path);
    }
    QTcpSocket tcp;
    QObject::connect(&tcp, &QTcpSocket::readyRead, [&] { received[Clients] += tcp.readAll(); });
    tcp.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(WaitUntil([&] { return server.clientCount() == Clients + 1; }))
        << server.clientCount();

    QByteArray sent;
    for (int second = 0; second < 10; ++second) {
        // The time field runs from 123510 to 123519, so no two chunks are alike. Each send carries
        // two sentences, which must arrive together and in order.
        const std::string chunk =
            WithChecksum("GPGGA,1235" + std::to_string(10 + second)
                         + ",4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
            + "\r\n"
            + WithChecksum("GPRMC,1235" + std::to_string(10 + second)
                           + ",A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W")
            + "\r\n";
        server.send(chunk);
        sent += QByteArray::fromStdString(chunk);
    }
    ASSERT_TRUE(WaitUntil([&] {
        // Waits for at least the bytes sent, not exactly as many, so that a client that got too
        // much fails in the comparison below instead of timing out here.
        return std::all_of(received.begin(), received.end(),
                           [&](const QByteArray &r) { return r.size() >= sent.size(); });
    }));
    for (int i = 0; i <= Clients; ++i)
        EXPECT_EQ(received[i], sent) << "client " << i;
}

// A client that has shut down its sending side (as "socat TCP:... - </dev/null"
// does) still reads: it is served until a write to it fails, by TCP and by
// the socket file alike.
TEST(NmeaServer, AClientThatOnlyListensIsServedUntilItGoes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nmea.sock"));
    NmeaServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(server.listenLocal(path)) << server.errorString().toStdString();
    QSignalSpy left(&server, &NmeaServer::clientLeft);
    const std::string sentence =
        WithChecksum("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,") + "\r\n";
    sockaddr_in tcp {};
    tcp.sin_family = AF_INET;
    tcp.sin_port = htons(server.serverPort());
    tcp.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const sockaddr_un local = UnixAddress(path);
    struct Case
    {
        const char *label;
        int family;
        const sockaddr *to;
        socklen_t size;
    };
    const Case cases[] = {
        {"tcp", AF_INET, reinterpret_cast<const sockaddr *>(&tcp), sizeof tcp},
        {"unix", AF_UNIX, reinterpret_cast<const sockaddr *>(&local), sizeof local},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The spy gathers signals across the cases, and the counts below are meant for this client
        // alone.
        left.clear();
        const int fd = ::socket(c.family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_EQ(::connect(fd, c.to, c.size), 0) << std::strerror(errno);
        ASSERT_TRUE(WaitUntil([&] { return server.clientCount() == 1; }));
        // Ends only the sending direction: the server reads an end of input, while this descriptor
        // can still receive.
        ASSERT_EQ(::shutdown(fd, SHUT_WR), 0);
        // This wait is meant to run out. Events run for 500 ms, time enough for the server to
        // notice the end of input and wrongly let the client go.
        EXPECT_FALSE(WaitUntil([&] { return server.clientCount() == 0; }, 500))
            << "dropped at the end of its input";
        for (int i = 0; i < 3; ++i)
            server.send(sentence);
        std::string received;
        while (received.size() < 3 * sentence.size()) {
            // While poll() blocks, this thread runs no event loop, so the test relies on send()
            // having already passed the sentences to the system.
            pollfd readable {fd, POLLIN, 0};
            ASSERT_EQ(::poll(&readable, 1, 10000), 1) << "got " << received;
            char buffer[1024];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            // A read of 0 would mean the server had closed the connection. The bytes may come in
            // several pieces, hence the loop.
            ASSERT_GT(got, 0) << "got " << received;
            received.append(buffer, size_t(got));
        }
        EXPECT_EQ(received, sentence + sentence + sentence);
        EXPECT_EQ(left.count(), 0);
        // Gone for good: the next writes fail, and it is let go.
        ::close(fd);
        // The send is part of the condition because one write may not be enough: with TCP, the
        // first one after the close can still succeed, and only the reset it brings back makes a
        // later one fail.
        EXPECT_TRUE(WaitUntil([&] {
            server.send(sentence);
            return left.count() == 1;
        }));
        EXPECT_EQ(server.clientCount(), 0);
    }
}

} // namespace

// At most mostClients() at once: the next one is closed at once, and the
// others go on getting the sentences.
TEST(NmeaServer, ClosesTheClientsBeyondItsLimit)
{
    NmeaServer server;
    server.setMostClients(3);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0)) << server.errorString().toStdString();
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    // Two clients more than the limit of three, none of them waited for, so which ones get in is
    // left open.
    for (int i = 0; i < 5; ++i) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->connectToHost(QHostAddress::LocalHost, server.serverPort());
    }
    ASSERT_TRUE(WaitUntil([&] {
        int closed = 0;
        // A socket that is still connecting is in another state and is not counted, so the wait
        // ends only when exactly two have been turned away and three taken.
        for (const auto &c : clients)
            closed += c->state() == QAbstractSocket::UnconnectedState ? 1 : 0;
        return server.clientCount() == 3 && closed == 2;
    })) << server.clientCount();
    server.send("$GPTXT,01,01,02,to the three*00\r\n");
    for (const auto &c : clients) {
        // The clients are told apart by their state, not by their place in the list, as the order
        // of acceptance is not assumed.
        if (c->state() != QAbstractSocket::ConnectedState)
            continue;
        ASSERT_TRUE(WaitUntil([&] { return c->bytesAvailable() > 0; }));
        EXPECT_EQ(c->readAll(), "$GPTXT,01,01,02,to the three*00\r\n");
    }
}

// Out of descriptors, the server does not spin on the clients that wait to
// be taken: it pauses and tries again a second later.
TEST(NmeaServer, OutOfDescriptorsItWaitsInsteadOfSpinning)
{
    NmeaServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    // The clients' descriptors are made first; then the limit leaves none
    // for the server to take them with.
    std::vector<int> clients;
    // Connecting later needs no further descriptor, so these clients can still reach the server
    // once the process has run out.
    for (int i = 0; i < 10; ++i)
        clients.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    int highest = 0;
    for (int fd = 0; fd < 4096; ++fd)
        if (::fcntl(fd, F_GETFD) != -1)
            highest = fd;
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit tight = old;
    // The limit is one above the highest number allowed: if the highest in use is 40, it becomes
    // 41 and nothing above 40 can be opened. Only the soft limit changes, so it can be raised
    // again without privileges.
    tight.rlim_cur = rlim_t(highest + 1);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<int> fillers; // the free numbers below the limit, taken
    // open() takes the lowest free number, so this fills the gaps below the limit and stops at the
    // first failure, when none is left.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        fillers.push_back(fd);
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(server.serverPort());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The system completes these connections in the listen queue, so they succeed although the
    // server cannot take them. From here until the limit is restored the checks are not fatal, so
    // the cleanup is always reached.
    for (const int fd : clients)
        EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to), 0);

    // The clock counts CPU time of this thread only, so sleeping in the event loop adds nothing,
    // while retrying without a pause would add nearly all of the 1.5 seconds.
    timespec before {}, after {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    QEventLoop loop; // long enough for a spin to show
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    EXPECT_EQ(server.clientCount(), 0);
    // Both steps come before the last wait, which needs free descriptors for the server to take
    // the ten clients.
    for (const int fd : fillers)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &old);
    // The difference in nanoseconds may be negative and still adds up: from 1.9 s to 2.1 s is 1
    // minus 0.8, or 0.2.
    const double cpu =
        double(after.tv_sec - before.tv_sec) + double(after.tv_nsec - before.tv_nsec) / 1e9;
    // A fifth of the time waited, which leaves room for ordinary work but not for a spin.
    EXPECT_LT(cpu, 0.3) << "seconds of CPU in 1.5 s";
    // With descriptors again, the waiting clients are taken.
    EXPECT_TRUE(WaitUntil([&] { return server.clientCount() == 10; }, 5000))
        << server.clientCount();
    for (const int fd : clients)
        ::close(fd);
}
