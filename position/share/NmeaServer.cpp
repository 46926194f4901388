// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/share/NmeaServer.h"

#include "position/share/NmeaClient.h"
#include "position/share/ServeAddress.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The system's own buffer for each client. NMEA comes at a few kilobytes a
// second, so this is plenty, and it keeps what a client that stopped reading
// holds up, beyond MostWaiting, small.
constexpr int SystemSendBuffer = 32 * 1024;

// "192.168.1.20:40112" or "[::1]:40112".
QString TcpPeerOf(int descriptor)
{
    // Large enough for an IPv4 or an IPv6 address; ss_family tells which of the two was filled in.
    sockaddr_storage peer {};
    socklen_t size = sizeof peer;
    // This fails when the client has gone already; it is still adopted, under the name "?".
    if (::getpeername(descriptor, reinterpret_cast<sockaddr *>(&peer), &size) != 0)
        return QStringLiteral("?");
    const QHostAddress address(reinterpret_cast<const sockaddr *>(&peer));
    // The port is in network byte order: 40112 arrives as the bytes 9C B0, which a little-endian
    // machine would read as 45212 without ntohs().
    const quint16 port =
        ntohs(peer.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6 *>(&peer)->sin6_port
                                         : reinterpret_cast<const sockaddr_in *>(&peer)->sin_port);
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
        ? u'[' + address.toString() + u']'
        : address.toString();
    return host + u':' + QString::number(port);
}

const QLatin1String UnixPrefix("unix:");

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

// New clients come in by two ways that meet in roomFor() and adopt(): TCP ones through the
// callback given to m_server, Unix ones through m_localNotifier and acceptLocalClients(). A failed
// accept on either side leads to outOfDescriptors(), and m_resume ends that pause.
NmeaServer::NmeaServer(QObject *parent)
    : QObject(parent)
    , m_server([this](int descriptor) { acceptClient(descriptor); })
    , m_resume(new QTimer(this))
{
    connect(&m_server, &QTcpServer::acceptError, this,
            [this](QAbstractSocket::SocketError) { outOfDescriptors(); });
    // One shot for each pause: if descriptors are still short when accepting resumes, the next
    // failure starts another.
    m_resume->setSingleShot(true);
    m_resume->setInterval(1000);
    connect(m_resume, &QTimer::timeout, this, [this] {
        m_server.resumeAccepting();
        // Null while there is no socket file. A client that waited through the pause keeps the
        // socket readable, so it is reported as soon as the notifier is on again.
        if (m_localNotifier)
            m_localNotifier->setEnabled(true);
    });
}

NmeaServer::~NmeaServer()
{
    // Done here because QObject would delete its children only after m_clients and the other
    // members are gone. The signals are cut first, so forget() cannot change the list during the
    // loop.
    for (NmeaClient *client : m_clients) {
        client->disconnect(this);
        delete client;
    }
    closeLocal();
}

bool NmeaServer::listen(const QString &address, const QString &group)
{
    // Only a socket file uses the group; for a TCP address it is ignored.
    if (address.startsWith(UnixPrefix))
        return listenLocal(address.mid(UnixPrefix.size()), group);
    // On a text that does not read, parse() has put its message in m_error, and the port is not
    // tried.
    const std::optional<ServeAddress> host = ServeAddress::parse(address, &m_error);
    return host && listen(host->host, host->port);
}

// Works in steps that can each be refused: group, path length, what is at the path now, bind,
// group change, listen. The members are set only after the last one, so a refusal leaves m_localFd
// at -1 and another path can be tried.
bool NmeaServer::listenLocal(const QString &path, const QString &group)
{
    auto fail = [this, &path](const QString &why) {
        m_error = QCoreApplication::translate("NmeaServer", "Cannot serve NMEA on unix:%1: %2")
                      .arg(path, why);
        return false;
    };
    if (m_localFd >= 0)
        return fail(
            QCoreApplication::translate("NmeaServer",
                                        "the server has a socket file already (unix:%1). Give one "
                                        "unix: address only.")
                .arg(m_socketPath));
    // -1 stands for no group asked for; no chown is made then. The group is looked up before
    // anything on disk is touched.
    gid_t groupId = gid_t(-1);
    if (!group.isEmpty()) {
        const struct group *entry = ::getgrnam(group.toLocal8Bit().constData());
        if (!entry)
            return fail(QCoreApplication::translate(
                            "NmeaServer",
                            "there is no group \"%1\" on this machine. Name one that "
                            "\"getent group\" lists, or create it with groupadd.")
                            .arg(group));
        groupId = entry->gr_gid;
    }
    const QByteArray file = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The path must leave room for a closing zero byte: with the 108 bytes of sun_path on Linux,
    // 107 is the longest. The zeroed structure supplies that byte, so the copy below leaves it
    // out.
    if (file.isEmpty() || std::size_t(file.size()) >= sizeof address.sun_path)
        return fail(
            QCoreApplication::translate("NmeaServer",
                                        "a socket file needs a path of 1 to %1 bytes, such as "
                                        "/run/quarlen-gps/nmea.sock.")
                .arg(sizeof address.sun_path - 1));
    std::memcpy(address.sun_path, file.constData(), std::size_t(file.size()));
    const auto *where = reinterpret_cast<const sockaddr *>(&address);

    struct stat found
    { };
    // lstat() does not follow links, so a link is refused as not being a socket, even when it
    // points to one.
    if (::lstat(file.constData(), &found) == 0) {
        if (!S_ISSOCK(found.st_mode))
            return fail(
                QCoreApplication::translate("NmeaServer",
                                            "a file that is not a socket is there, and it is left "
                                            "alone. Choose another path, or move that file away."));
        // Only a connection attempt tells a live socket file from one left behind: bind() fails on
        // both. Success means that a program listens; ECONNREFUSED means that nobody does.
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool answered = ::connect(probe, where, sizeof address) == 0;
        // Kept at once, as close() may change errno.
        const int why = errno;
        ::close(probe);
        if (answered)
            return fail(
                QCoreApplication::translate("NmeaServer",
                                            "another program listens on it. Stop that program, or "
                                            "choose another path."));
        // Any other error, such as a lack of permission, does not show that the file is abandoned,
        // so it stays.
        if (why != ECONNREFUSED)
            return fail(QCoreApplication::translate("NmeaServer", "%1. Choose another path.")
                            .arg(SystemError(why)));
        ::unlink(file.constData()); // left by a program that has ended
    }

    // Non-blocking, because acceptLocalClients() accepts until nothing is left, and its last call
    // would otherwise wait for the next client.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // The file is made with mode 0660: never readable by others, not even
    // for a moment.
    const mode_t previousMask = ::umask(0117);
    // bind() creates the file, with 0777 less the mask 0117, which is 0660. The mask belongs to
    // the whole process, so it is put back right after this call.
    const bool bound = ::bind(fd, where, sizeof address) == 0;
    const int bindError = errno;
    ::umask(previousMask);
    // Here only the descriptor is closed: the file was not made by this call, so whatever is at
    // the path is not removed.
    if (!bound) {
        ::close(fd);
        return fail(QCoreApplication::translate(
                        "NmeaServer",
                        "%1. The folder %2 must exist and this user must be allowed to "
                        "write in it (a service gets one with RuntimeDirectory=).")
                        .arg(SystemError(bindError), QFileInfo(path).absolutePath()));
    }
    // From here on the file is this server's own, so a failure removes it as well.
    auto undo = [&](const QString &why) {
        ::unlink(file.constData());
        ::close(fd);
        return fail(why);
    };
    // Before listen(), so that no client can connect until the group is in place. The owner, given
    // as -1, stays as it is.
    if (groupId != gid_t(-1) && ::chown(file.constData(), uid_t(-1), groupId) != 0)
        return undo(
            QCoreApplication::translate("NmeaServer",
                                        "the socket cannot be given to group \"%1\" (%2). Run the "
                                        "program as a member of that group, or as root.")
                .arg(group, SystemError(errno)));
    // stat() reads the inode of the new file, by which closeLocal() knows it again.
    if (::listen(fd, SOMAXCONN) != 0 || ::stat(file.constData(), &found) != 0)
        return undo(SystemError(errno) + u'.');

    m_localFd = fd;
    m_socketPath = path;
    m_socketInode = found.st_ino;
    m_localNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_localNotifier, &QSocketNotifier::activated, this, &NmeaServer::acceptLocalClients);
    m_error.clear();
    return true;
}

void NmeaServer::closeLocal()
{
    if (m_localFd < 0)
        return;
    // The notifier goes while its descriptor is still open, so it does not watch a closed or
    // reused one.
    delete m_localNotifier;
    m_localNotifier = nullptr;
    const QByteArray file = QFile::encodeName(m_socketPath);
    struct stat found
    { };
    // If another program has put its own socket at this path meanwhile, the inode differs and the
    // file stays.
    if (::lstat(file.constData(), &found) == 0 && found.st_ino == m_socketInode)
        ::unlink(file.constData());
    ::close(m_localFd);
    m_localFd = -1;
}

bool NmeaServer::listen(const QHostAddress &host, quint16 port)
{
    if (m_server.listen(host, port)) {
        m_error.clear();
        return true;
    }
    const QString where = ServeAddress {host, port}.toString();
    // The causes a user can do something about get advice of their own; the rest show the system's
    // text.
    switch (m_server.serverError()) {
    case QAbstractSocket::AddressInUseError:
        m_error = QCoreApplication::translate(
                      "NmeaServer",
                      "Cannot serve NMEA on %1: the port is in use by another program. "
                      "Choose another port, or stop the program that uses it.")
                      .arg(where);
        break;
    case QAbstractSocket::SocketAddressNotAvailableError:
        m_error = QCoreApplication::translate(
                      "NmeaServer",
                      "Cannot serve NMEA on %1: this machine has no such address. "
                      "Use 127.0.0.1 or one of this machine's addresses.")
                      .arg(where);
        break;
    case QAbstractSocket::SocketAccessError:
        m_error = QCoreApplication::translate(
                      "NmeaServer",
                      "Cannot serve NMEA on %1: ports below 1024 need administrator "
                      "rights. Choose a port from 1024 up, such as 10110.")
                      .arg(where);
        break;
    default:
        m_error = QCoreApplication::translate("NmeaServer", "Cannot serve NMEA on %1: %2.")
                      .arg(where, m_server.errorString());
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

QString NmeaServer::where() const
{
    QStringList addresses;
    // Read back from the socket, so a server asked for port 0 shows the port it was really given.
    if (m_server.isListening())
        addresses << ServeAddress {m_server.serverAddress(), m_server.serverPort()}.toString();
    if (m_localFd >= 0)
        addresses << UnixPrefix + m_socketPath;
    return addresses.join(QStringLiteral(" and "));
}

int NmeaServer::clientCount() const
{
    return static_cast<int>(m_clients.size());
}

void NmeaServer::send(std::string_view sentences)
{
    // A copy: a client that leaves is taken off the list.
    const std::vector<NmeaClient *> clients = m_clients;
    // A write that fails or a client that stalls calls forget() within this loop. That deletes the
    // client later, not at once, so the pointers in the copy stay good to the end.
    for (NmeaClient *client : clients)
        client->send(sentences);
}

void NmeaServer::setMostClients(int most)
{
    // 0 or less becomes 1. Clients already connected stay, even when they are more than the new
    // limit.
    m_mostClients = std::max(1, most);
}

// The limit, lowered to what the descriptors allow.
int NmeaServer::mostClients() const
{
    // Asked anew for each client, so a change of the process's limit counts from the next one on.
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return m_mostClients;
    // Signed, as the difference can be negative. With 64 clients wanted, a limit of 1024 leaves
    // room for 992 and the answer is 64; a limit of 80 gives 48; a limit of 20 gives -12, raised
    // to 1.
    const long room = long(limit.rlim_cur) - KeptDescriptors;
    return int(std::max(1L, std::min<long>(m_mostClients, room)));
}

// Closes a client beyond the limit at once, nothing sent to it.
bool NmeaServer::roomFor(int descriptor)
{
    // With a limit of 64, the 64th client finds 63 on the list and is let in; the 65th is closed.
    if (int(m_clients.size()) < mostClients())
        return true;
    ::close(descriptor);
    return false;
}

// The process has no descriptor left for a new client: instead of trying
// again at every turn of the event loop (the waiting client keeps the
// socket readable), accepting pauses for a second.
void NmeaServer::outOfDescriptors()
{
    m_server.pauseAccepting();
    if (m_localNotifier)
        m_localNotifier->setEnabled(false);
    // A failure during a pause starts the second over.
    m_resume->start();
}

void NmeaServer::acceptClient(int descriptor)
{
    if (roomFor(descriptor))
        adopt(descriptor, TcpPeerOf(descriptor));
}

// Takes every client that waits, until accept4() fails. Those beyond the limit are accepted too
// and closed by roomFor(); left in the queue, they would wake the event loop again and again.
void NmeaServer::acceptLocalClients()
{
    int fd;
    while ((fd = ::accept4(m_localFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        if (roomFor(fd))
            adopt(fd, UnixPrefix + m_socketPath);
    }
    // errno is still that of the accept4() that ended the loop. When simply nobody waits it is
    // EAGAIN, and there is nothing to do.
    if (errno == EMFILE || errno == ENFILE)
        outOfDescriptors();
}

void NmeaServer::adopt(int descriptor, const QString &peer)
{
    ::setsockopt(descriptor, SOL_SOCKET, SO_SNDBUF, &SystemSendBuffer, sizeof SystemSendBuffer);
    // From here the client owns the descriptor and closes it when it is deleted.
    auto *client = new NmeaClient(descriptor, peer, MostWaiting, this);
    m_clients.push_back(client);
    connect(client, &NmeaClient::left, this, [this, client] { forget(client, true); });
    connect(client, &NmeaClient::stalled, this, [this, client] { forget(client, false); });
    // Last, so that a slot finds the client counted and its signals connected.
    emit clientConnected(peer);
}

// Takes the client off the list and closes it without sending what waits;
// says that it left, or (it did not read) that it was dropped.
void NmeaServer::forget(NmeaClient *client, bool left)
{
    const auto found = std::find(m_clients.begin(), m_clients.end(), client);
    // A client no longer on the list has been dealt with, so each is reported once at most.
    if (found == m_clients.end())
        return;
    // Copied for the signals below, which come after the client is given up.
    const QString peer = client->peer();
    m_clients.erase(found);
    client->disconnect(this);
    // Not deleted at once: this runs inside a signal of the client, whose own code still has to
    // return.
    client->deleteLater(); // closes it
    if (left)
        emit clientLeft(peer);
    else
        emit clientDropped(peer);
}
