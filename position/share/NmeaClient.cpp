// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/share/NmeaClient.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool WouldBlock(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

} // namespace

NmeaClient::NmeaClient(int descriptor, QString peer, qint64 mostWaiting, QObject *parent)
    : QObject(parent)
    , m_fd(descriptor)
    , m_peer(std::move(peer))
    , m_mostWaiting(mostWaiting)
    , m_reader(new QSocketNotifier(descriptor, QSocketNotifier::Read, this))
    , m_writer(new QSocketNotifier(descriptor, QSocketNotifier::Write, this))
{
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    m_writer->setEnabled(false);
    connect(m_reader, &QSocketNotifier::activated, this, &NmeaClient::readAndDrop);
    connect(m_writer, &QSocketNotifier::activated, this, &NmeaClient::writeWaiting);
}

NmeaClient::~NmeaClient()
{
    delete m_reader;
    delete m_writer;
    ::close(m_fd);
}

void NmeaClient::send(std::string_view bytes)
{
    if (m_ended || bytes.empty())
        return;
    // While nothing waits, the bytes go straight to the system: the event
    // loop is not woken to send them later.
    if (m_waiting.isEmpty()) {
        const ssize_t sent = ::send(m_fd, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && !WouldBlock(errno))
            return end(false);
        if (sent > 0)
            bytes.remove_prefix(std::size_t(sent));
        if (bytes.empty())
            return;
    }
    if (m_waiting.size() + qint64(bytes.size()) > m_mostWaiting)
        return end(true);
    m_waiting.append(bytes.data(), qsizetype(bytes.size()));
    m_writer->setEnabled(true);
}

void NmeaClient::writeWaiting()
{
    if (m_ended)
        return;
    const ssize_t sent =
        ::send(m_fd, m_waiting.constData(), size_t(m_waiting.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent < 0 && !WouldBlock(errno))
        return end(false);
    if (sent > 0)
        m_waiting.remove(0, qsizetype(sent));
    m_writer->setEnabled(!m_waiting.isEmpty());
}

void NmeaClient::readAndDrop()
{
    char thrownAway[4096];
    // A turn's worth at most: a client that sends without end does not
    // hold the event loop.
    for (int i = 0; i < 16 && !m_ended; ++i) {
        const ssize_t got = ::recv(m_fd, thrownAway, sizeof thrownAway, MSG_DONTWAIT);
        if (got > 0)
            continue;
        if (got < 0 && WouldBlock(errno))
            return;
        if (got < 0)
            return end(false);
        // The client's sending side is shut. It may still read; the end
        // of the input stays readable, so it is no longer watched. Shut both
        // ways (a Unix socket's client that has gone), it has left.
        m_reader->setEnabled(false);
        pollfd state {m_fd, 0, 0};
        if (::poll(&state, 1, 0) == 1 && (state.revents & (POLLHUP | POLLERR)))
            end(false);
        return;
    }
}

void NmeaClient::end(bool stalled)
{
    if (m_ended)
        return;
    m_ended = true;
    m_reader->setEnabled(false);
    m_writer->setEnabled(false);
    if (stalled)
        emit this->stalled();
    else
        emit left();
}
