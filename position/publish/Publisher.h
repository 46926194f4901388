// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "position/publish/MqttClient.h"
#include "position/publish/PublishAddress.h"
#include "position/publish/PublishOptions.h"

#include <QHash>
#include <QObject>
#include <QString>

struct Epoch;
class Outbox;

// Every epoch with a fix goes to the outbox on disk, and from there to the
// broker, oldest first: what waited from an earlier run before the fixes of
// this one. A point leaves the outbox when the broker has acknowledged it.
// At most InFlight points are on their way at once.
class Publisher : public QObject
{
    Q_OBJECT
public:
    explicit Publisher(QObject *parent = nullptr);
    ~Publisher() override;

    // Reads the address, the password and the CA file and opens the outbox;
    // false, with errorString() saying what to do, when one cannot be.
    // Nothing is sent before start().
    bool open(const PublishOptions &options);
    QString errorString() const { return m_error; }
    void start();

    void addEpoch(const Epoch &epoch);

    const PublishAddress &address() const { return m_address; }
    QString outboxFile() const;
    qint64 waiting() const;                          // points in the outbox
    qint64 delivered() const { return m_delivered; } // acknowledged in this run
    bool isConnected() const { return m_client.isConnected(); }
    // "Publishing to mqtt://…/owntracks/anna/van: connected, 3 points wait", for a status line.
    QString statusText() const;

    static constexpr int InFlight = 20;
    static constexpr int ClosingWaitMs = 1000;

    // The default outbox: $XDG_STATE_HOME/quarlen-gps/outbox.sqlite (or ~/.local/state/...).
    static QString defaultOutboxFile();

signals:
    // Connected, disconnected, a point more or fewer waits.
    void statusChanged();
    // A line for the user: connected, lost, a problem to mend, the outbox thinned.
    void notice(const QString &message);

private:
    void pump();
    void onPublished(int mid);

    PublishAddress m_address;
    MqttClient::Settings m_settings;
    MqttClient m_client;
    Outbox *m_outbox = nullptr;
    QString m_tid;
    QString m_error;
    QString m_lastReason;
    QHash<int, qint64> m_inFlight; // message id -> outbox id
    qint64 m_lastQueued = 0;       // the newest outbox id on its way in this connection
    qint64 m_delivered = 0;
    qint64 m_backlog = 0; // waiting at the connection, until all of it is sent
    bool m_wasConnected = false;
    bool m_closing = false;
};
