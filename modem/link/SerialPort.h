// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <functional>

// One serial device of the modem, opened and closed through `Active`.
//
// The line runs at 115200 8N1 without flow control. Received bytes are handed
// to `OnRxData` on the UI thread, one notification at a time; the handler
// reads them with readAll(). An exception that leaves the handler is swallowed
// and silences the port until it is closed and opened again.
class SerialPort : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Device READ device WRITE setDevice)
    Q_PROPERTY(bool Active READ isActive WRITE setActive)

public:
    explicit SerialPort(const QString &device, QObject *parent = nullptr);
    ~SerialPort() override;

    QString device() const { return m_device; }
    void setDevice(const QString &device) { m_device = device; }

    // Words the message of a failed open: the path opened, what the serial
    // layer reported. Without one the message is "Could not open device
    // <path>." and the system's text on the next line.
    using OpenFailureExplainer = std::function<QString(
        const QString &path, QSerialPort::SerialPortError error, const QString &errorText)>;
    void setOpenFailureExplainer(OpenFailureExplainer explainer)
    {
        m_explainOpenFailure = std::move(explainer);
    }

    bool isActive() const { return m_port.isOpen(); }
    // Opens or closes the port; does nothing when it already is in that state.
    // Opening throws PortOpenError whose message begins with "Could not
    // open device <path>." and goes on, on its next lines, to say which port,
    // why and what to do.
    void setActive(bool active);

    // Writes the whole text and returns once it has left the driver, or after
    // the write limit (30 s unless set), when what is left is dropped.
    // Nothing is reported: a closed port sends nothing. A write that runs out
    // of time leaves the port stalled: until it is closed, later writes are
    // dropped at once, and the close does not wait for the device either.
    void write(const QByteArray &text);
    bool isStalled() const { return m_stalled; }

    // The longest any write, or the close that sends what is still pending,
    // waits for a device that does not take its bytes.
    int writeTimeout() const { return m_writeTimeoutMs; }
    void setWriteTimeout(int ms) { m_writeTimeoutMs = ms; }

    // Everything received and not read yet, possibly nothing.
    // Throws when the port is closed.
    QByteArray readAll();

    std::function<void()> OnRxData;

    static constexpr int WriteTimeoutMs = 30000;

signals:
    void opened();
    // The port has closed: by close(), or because the device went away (then
    // deviceLost() follows).
    void closed();
    // The device went away while open (unplugged, or the far end of a
    // pseudo-terminal closed). The port has already closed itself.
    void deviceLost();
    // A write ran out of time: the device takes no bytes. Once per open.
    void stalled();

private:
    void open();
    void close();
    void drainOutput();
    int bytesInDriver() const;
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    void notify();
    void loseDevice();

    QString m_device;
    int m_writeTimeoutMs = WriteTimeoutMs;
    OpenFailureExplainer m_explainOpenFailure;
    QSerialPort m_port;
    bool m_silenced = false;     // a handler failed: no notifications until reopened
    bool m_notifyQueued = false; // a notification is on its way
    bool m_inNotification = false;
    bool m_writing = false; // inside drainOutput()
    bool m_lost = false;    // the device went away
    bool m_stalled = false; // a write ran out of time
};
