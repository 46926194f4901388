// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// The far end of a serial device or a terminal: a pseudo-terminal whose
// slave path the program opens, while the test reads and writes the master
// side. Both sides are raw: bytes pass as written.
class FakeDevice : public QObject
{
    Q_OBJECT

public:
    FakeDevice();
    ~FakeDevice() override;

    QString path() const { return m_path; }

    // Sends bytes to the program.
    void send(const QByteArray &bytes);
    // Everything the program wrote so far.
    QByteArray received() const { return m_received; }
    void clearReceived() { m_received.clear(); }
    // What the program wrote since the last call, read at once without the
    // event loop: for code under test that writes to programHandle().
    QByteArray takeReceived();
    // Waits (running the event loop) until received() holds `text`.
    bool waitForReceived(const QByteArray &text, int timeoutMs = 10000);

    // Bytes sent that the program has not read from the device yet.
    int unread() const;

    // A stalled modem: while held, the device takes none of the program's
    // bytes and its writes stay queued; released, they flow again.
    void holdOutput(bool held);

    // The window size a terminal reports to the program.
    void setColumns(unsigned short columns);

    // The program's side, open as long as the device: for code under test in
    // this process that is handed a descriptor.
    int programHandle() const { return m_slave; }
    // The test's side, for a writer on a thread of its own (the event loop
    // reads it, as for send()).
    int masterHandle() const { return m_master; }

    // Closes the master side, as an unplugged modem would.
    void hangUp();

    // Called with each complete command line the program wrote (ended by CR).
    std::function<void(const QByteArray &line)> onCommand;

private:
    void readMaster();

    int m_master = -1;
    int m_slave = -1; // kept open so the master never sees a hang-up between opens
    QString m_path;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_received;
    QByteArray m_line;
};

// A modem on a FakeDevice: echoes every command line and answers "OK", or
// what `answers` holds for that command ("" for silence).
class ScriptedModem : public FakeDevice
{
    Q_OBJECT

public:
    ScriptedModem();

    bool echo = true;
    QMap<QByteArray, QByteArray> answers;
    QList<QByteArray> commands; // every command line received, without CR LF
};

// Runs the event loop until `condition` holds; false on time-out.
bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = 10000);
