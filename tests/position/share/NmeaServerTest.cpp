#include "position/share/NmeaServer.h"
#include "position/share/ServeAddress.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/WithChecksum.h"

#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace {

TEST(ServeAddress, ReadsWhatUsersWrite)
{
    struct Case {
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
        const std::optional<ServeAddress> address = ServeAddress::parse(QString::fromUtf8(c.text), &error);
        ASSERT_EQ(address.has_value(), c.host != nullptr) << c.text << ": " << error.toStdString();
        if (!address) {
            EXPECT_FALSE(error.isEmpty()) << c.text;
            EXPECT_TRUE(error.contains(QStringLiteral("10110"))) << "shows an example: " << error.toStdString();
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
    return probe.serverPort();
}

TEST(NmeaServer, ListensOnLoopbackUnlessToldOtherwise)
{
    NmeaServer server;
    const quint16 port = FreePort();
    ASSERT_TRUE(server.listen(QString::number(port))) << server.errorString().toStdString();
    EXPECT_EQ(server.serverAddress(), QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(server.serverPort(), port);

    // This machine's other addresses do not reach it.
    int tried = 0;
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        ++tried;
        QTcpSocket outsider;
        outsider.connectToHost(address, port);
        EXPECT_FALSE(outsider.waitForConnected(10000)) << address.toString().toStdString();
        EXPECT_EQ(outsider.error(), QAbstractSocket::ConnectionRefusedError) << address.toString().toStdString();
    }
    if (tried == 0)
        std::cout << "This machine has no address besides loopback; checked the listening address only.\n";
}

// An address from the ranges kept for documentation that this machine does
// not have.
QString ForeignAddress()
{
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    for (const char *candidate : {"192.0.2.123", "198.51.100.7", "203.0.113.9"})
        if (!own.contains(QHostAddress(QString::fromLatin1(candidate))))
            return QString::fromLatin1(candidate);
    ADD_FAILURE() << "this machine has every address the test could use";
    return {};
}

TEST(NmeaServer, SaysWhyItCannotListen)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    const QString taken = QStringLiteral("127.0.0.1:%1").arg(other.serverPort());

    struct Case {
        QString address;
        const char *says;
    };
    const Case cases[] = {
        {taken, "the port is in use"},
        {QString::number(other.serverPort()), "the port is in use"},
        {QStringLiteral("%1:%2").arg(ForeignAddress()).arg(FreePort()), "this machine has no such address"},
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
    ASSERT_FALSE(server.listen(taken));
    EXPECT_TRUE(server.errorString().contains(taken)) << server.errorString().toStdString();
}

// A client that connects but never reads, with the smallest receive buffer
// the system gives; a plain socket, so that no library reads for it.
class StalledClient {
public:
    explicit StalledClient(quint16 port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int small = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr *>(&to), sizeof to) == 0;
    }
    ~StalledClient() { ::close(m_fd); }
    bool connected() const { return m_connected; }

private:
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
    ASSERT_TRUE(WaitUntil([&] { return server.clientCount() == 2; }));

    // A client that comes late and leaves early.
    QTcpSocket visitor;
    QByteArray visited;
    QObject::connect(&visitor, &QTcpSocket::readyRead, [&] { visited += visitor.readAll(); });

    // Sentences as a receiver sends them, a second's worth at a time; each
    // time the reader has them all before the next.
    QByteArray sent;
    qint64 sentAtVisit = -1;
    for (int second = 0; dropped.isEmpty() && sent.size() < 4 * 1024 * 1024; ++second) {
        for (int i = 0; i < 20; ++i) {
            const std::string sentence =
                WithChecksum("GPGSV,3,1,11,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228," + std::to_string(second % 100));
            server.send(sentence + "\r\n");
            sent += QByteArray::fromStdString(sentence) + "\r\n";
        }
        ASSERT_TRUE(WaitUntil([&] { return received.size() == sent.size(); })) << second;
        if (second == 5) {
            visitor.connectToHost(QHostAddress::LocalHost, server.serverPort());
            ASSERT_TRUE(WaitUntil([&] { return server.clientCount() == 3; }));
            sentAtVisit = sent.size();
        }
        if (second == 8) {
            visitor.disconnectFromHost();
            ASSERT_TRUE(WaitUntil([&] { return left.size() == 1; }));
        }
    }
    ASSERT_EQ(dropped.size(), 1) << "still connected after " << sent.size() << " bytes";
    RecordProperty("bytesSentBeforeTheDrop", static_cast<int>(sent.size()));
    EXPECT_EQ(server.clientCount(), 1);
    EXPECT_EQ(received, sent);
    // What it held up: its 64 KiB and what the system's buffers took.
    EXPECT_LT(sent.size(), 1024 * 1024);
    EXPECT_GT(sent.size(), NmeaServer::kMostWaiting);
    // The visitor got whole sentences from the one after it came.
    EXPECT_EQ(visited, sent.mid(sentAtVisit, visited.size()));
    EXPECT_GE(visited.size(), 3 * 20 * 60);

    // The reader goes on being served.
    server.send("$GPTXT,01,01,02,after*00\r\n");
    ASSERT_TRUE(WaitUntil([&] { return received.endsWith("$GPTXT,01,01,02,after*00\r\n"); }));
}

} // namespace
