// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FakeDevice.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QSocketNotifier>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>
#include <utility>

// Plays the far end of a serial line from the master side of a pseudo-terminal pair. A socket
// notifier runs readMaster() from the event loop; it gathers the bytes in m_received and also cuts
// them into lines for onCommand. ScriptedModem hooks onCommand and replies through send(). Without
// a running event loop, only takeReceived() fetches input.
FakeDevice::FakeDevice()
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    // Raw mode turns off the terminal's own echo and its CR and LF translation, which would change
    // the bytes on their way.
    termios raw {};
    ::tcgetattr(m_slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(m_slave, TCSANOW, &raw);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_path = QString::fromLocal8Bit(name);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FakeDevice::readMaster);
}

FakeDevice::~FakeDevice()
{
    hangUp();
}

void FakeDevice::send(const QByteArray &bytes)
{
    // A write may take only part of the bytes. When the queue is full, qWait() keeps the event
    // loop turning until there is room; ten seconds bound the whole call.
    qsizetype done = 0;
    QDeadlineTimer deadline(10000);
    while (done < bytes.size() && !deadline.hasExpired()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
        else
            QTest::qWait(1); // the program has not read yet
    }
}

bool FakeDevice::waitForReceived(const QByteArray &text, int timeoutMs)
{
    return WaitUntil([&] { return m_received.contains(text); }, timeoutMs);
}

int FakeDevice::unread() const
{
    // The slave side's input queue is the one the program reads from.
    int waiting = 0;
    if (m_slave < 0 || ::ioctl(m_slave, FIONREAD, &waiting) != 0)
        return 0;
    return waiting;
}

QByteArray FakeDevice::takeReceived()
{
    readMaster();
    return std::exchange(m_received, QByteArray());
}

void FakeDevice::setColumns(unsigned short columns)
{
    winsize size {};
    size.ws_col = columns;
    size.ws_row = 24;
    if (m_slave >= 0)
        ::ioctl(m_slave, TIOCSWINSZ, &size);
}

void FakeDevice::holdOutput(bool held)
{
    // Flow control on the program's side of the terminal suspends its output.
    if (m_slave >= 0)
        ::tcflow(m_slave, held ? TCOOFF : TCOON);
}

void FakeDevice::hangUp()
{
    // The notifier goes before the descriptor it watches is closed. The null pointer and the -1
    // values make a second call do nothing, as when the destructor follows an explicit hangUp().
    delete m_notifier;
    m_notifier = nullptr;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}

void FakeDevice::readMaster()
{
    char buffer[4096];
    // Checked before each read, because onCommand may have called hangUp().
    while (m_master >= 0) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            return;
        m_received.append(buffer, n);
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] == '\r') {
                if (onCommand)
                    onCommand(m_line);
                m_line.clear();
            } else if (buffer[i] != '\n') {
                // An unfinished line stays in m_line between reads: "AT" and then "I\r" give one
                // call with "ATI".
                m_line += buffer[i];
            }
        }
    }
}

ScriptedModem::ScriptedModem()
{
    onCommand = [this](const QByteArray &line) {
        commands << line;
        QByteArray reply = echo ? line + "\r" : QByteArray();
        // With echo on and no entry for it, "AT" gets "AT\r\r\nOK\r\n". An empty entry silences
        // the answer but not the echo.
        reply += answers.value(line, "\r\nOK\r\n");
        if (!reply.isEmpty())
            send(reply);
    };
}

bool WaitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}
