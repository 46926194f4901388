// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/SerialPort.h"

#include "modem/link/DevicePath.h"
#include "modem/link/PortOpenError.h"

#include <QDeadlineTimer>

#include <stdexcept>

#include <sys/ioctl.h>
#include <unistd.h>

SerialPort::SerialPort(const QString &device, QObject *parent)
    : QObject(parent)
    , m_device(device)
{
    m_port.setBaudRate(QSerialPort::Baud115200);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);

    connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialPort::onError);
}

SerialPort::~SerialPort()
{
    OnRxData = nullptr;
    close();
}

void SerialPort::setActive(bool active)
{
    if (active)
        open();
    else
        close();
}

void SerialPort::open()
{
    if (isActive())
        return;
    const QString path = DevicePath(m_device);
    m_port.setPortName(path);
    if (!m_port.open(QIODevice::ReadWrite)) {
        const QString message = m_explainOpenFailure
            ? m_explainOpenFailure(path, m_port.error(), m_port.errorString())
            : QStringLiteral("Could not open device %1.\n%2").arg(path, m_port.errorString());
        m_port.clearError();
        throw PortOpenError(message.toStdString());
    }

    // A pseudo-terminal has no modem lines; the port works without them.
    m_port.setRequestToSend(true);
    m_port.setDataTerminalReady(true);
    m_port.clearError();
    // Whatever the device received before the open is never delivered.
    m_port.clear(QSerialPort::AllDirections);

    m_silenced = false;
    m_notifyQueued = false;
    m_lost = false;
    m_stalled = false;
    emit opened();
}

void SerialPort::close()
{
    if (!isActive())
        return;
    if (m_stalled)
        m_port.clear(QSerialPort::Output);
    else
        drainOutput();
    // The device may go away meanwhile, noticed here or by the clear below
    // on a hung-up device: then it has been closed and reported already.
    if (!isActive())
        return;
    m_port.clear(QSerialPort::Input);
    if (!isActive())
        return;
    m_port.close();
    m_notifyQueued = false;
    m_stalled = false;
    emit closed();
}

void SerialPort::write(const QByteArray &text)
{
    if (!isActive() || m_stalled)
        return;
    m_port.write(text);
    drainOutput();
}

// Waits until every byte written so far has left, for at most the write
// limit in all; what is still unsent then is dropped. QSerialPort::close()
// alone would drop it all. Output is flushed only on time-out: on a
// pseudo-terminal a flush after a finished drain loses bytes.
void SerialPort::drainOutput()
{
    const QDeadlineTimer deadline(m_writeTimeoutMs);
    m_writing = true;
    while (isActive() && m_port.bytesToWrite() > 0 && !m_lost && !deadline.hasExpired())
        m_port.waitForBytesWritten(int(qMin<qint64>(deadline.remainingTime(), 100)));
    // The driver may still hold bytes for the line (tcdrain, but bounded):
    // wait about as long as they need at 115200 bit/s, then look again.
    for (int queued = 0; isActive() && !m_lost && m_port.bytesToWrite() == 0
         && (queued = bytesInDriver()) > 0 && !deadline.hasExpired();) {
        const qint64 lineMs = queued / 11 + 1; // 11,520 bytes/s
        ::usleep(useconds_t(qMin(lineMs, qMax<qint64>(deadline.remainingTime(), 1)) * 1000));
    }
    m_writing = false;

    if (m_lost) {
        loseDevice();
        return;
    }
    if (!isActive())
        return;
    if (m_port.bytesToWrite() > 0 || bytesInDriver() > 0) {
        m_port.clear(QSerialPort::Output);
        if (!m_stalled && isActive()) {
            m_stalled = true;
            emit stalled();
        }
    }
}

// Bytes written to the device that the driver has not sent yet.
int SerialPort::bytesInDriver() const
{
    int queued = 0;
    if (::ioctl(int(m_port.handle()), TIOCOUTQ, &queued) != 0)
        return 0;
    return queued;
}

QByteArray SerialPort::readAll()
{
    if (!isActive())
        throw std::runtime_error("ComPort error: can not read from a closed port.");
    return m_port.readAll();
}

// Received bytes are handed over at once, from QSerialPort's signal (a
// handler may close the port there). While a write waits inside QSerialPort,
// which can read and signal meanwhile, the notification is queued instead, so
// no handler runs in the middle of a write. Only one is outstanding at a time.
void SerialPort::onReadyRead()
{
    if (m_notifyQueued)
        return;
    m_notifyQueued = true;
    if (m_writing)
        QMetaObject::invokeMethod(this, &SerialPort::notify, Qt::QueuedConnection);
    else
        notify();
}

void SerialPort::notify()
{
    m_notifyQueued = false;
    if (!isActive() || m_silenced || !OnRxData || m_port.bytesAvailable() == 0)
        return;
    if (m_inNotification) // picked up when the running handler returns
        return;
    m_inNotification = true;
    try {
        OnRxData();
    } catch (...) {
        // The handler failed: this port stays quiet until it is reopened.
        m_silenced = true;
    }
    m_inNotification = false;
    if (isActive() && !m_silenced && m_port.bytesAvailable() > 0)
        onReadyRead();
}

// A device that went away makes QSerialPort report read errors in a tight
// loop. Closing at the first one stops that; clear() would only recurse here.
void SerialPort::onError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (!isActive() || m_lost)
        return;
    m_lost = true;
    if (!m_writing)
        loseDevice();
}

void SerialPort::loseDevice()
{
    m_port.close();
    m_notifyQueued = false;
    m_stalled = false;
    emit closed();
    emit deviceLost();
}
