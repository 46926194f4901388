// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

#include <string_view>

class QSocketNotifier;

// One client of the NmeaServer, a TCP or a Unix socket connection on its
// own descriptor: what is sent goes to it as it reads, what it sends is read
// and thrown away. A client that has shut down its own sending side (a
// command with its input at an end) still reads: it is served until a write
// fails. Writing never blocks.
class NmeaClient : public QObject
{
    Q_OBJECT
public:
    // Takes `descriptor`, a connected stream socket, and closes it at the end.
    NmeaClient(int descriptor, QString peer, qint64 mostWaiting, QObject *parent = nullptr);
    ~NmeaClient() override;

    const QString &peer() const { return m_peer; }
    qint64 bytesWaiting() const { return m_waiting.size(); }

    // Sends `bytes` now, or keeps them until the client reads. Either
    // signal ends the client: nothing more is sent.
    void send(std::string_view bytes);

signals:
    void left();    // the connection ended: a write failed, or both sides are shut
    void stalled(); // more than mostWaiting bytes would wait for it

private:
    void readAndDrop();
    void writeWaiting();
    void end(bool stalled);

    int m_fd;
    QString m_peer;
    qint64 m_mostWaiting;
    QSocketNotifier *m_reader;
    QSocketNotifier *m_writer;
    QByteArray m_waiting;
    bool m_ended = false;
};
