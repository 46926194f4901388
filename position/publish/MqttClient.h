// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>

struct mosquitto;
class QHostInfo;
class QSocketNotifier;

// An MQTT 3.1.1 connection to one broker through libmosquitto, driven by
// the Qt event loop: its socket under two QSocketNotifiers, its keep-alive
// under a timer, nothing that waits. A connection that cannot be made or
// is lost is tried again after a growing pause (1 s doubling to a minute,
// give or take a fifth so that a fleet does not come back all at once); a
// broker that refuses the password, a certificate that does not verify,
// and an unknown host are said once and tried again each minute.
// Each connection is a new libmosquitto client: what it had not sent is
// dropped with it, as the caller keeps its own copy until published().
class MqttClient : public QObject
{
    Q_OBJECT
public:
    struct Settings
    {
        QString host;
        quint16 port = 1883;
        bool tls = false;
        QString caFile; // empty: the system's certificate authorities
        QString user;
        QByteArray password;
        QString clientId;
        QString willTopic;
        QByteArray willPayload;
        int keepAliveSeconds = 30;
    };

    explicit MqttClient(QObject *parent = nullptr);
    ~MqttClient() override;

    void start(const Settings &settings);
    // Says goodbye to the broker (no last will then) and stops trying.
    void stop();
    bool isConnected() const { return m_connected; }
    // At the end: reads what the broker sends for at most `ms`, until
    // `done` holds, so that acknowledgements on their way are not lost.
    // The one wait here, bounded, while the program ends.
    void drain(int ms, const std::function<bool()> &done);

    // QoS 1. The message id that published() gives back, or -1 when not
    // connected.
    int publish(const QString &topic, const QByteArray &payload, bool retain);

    static constexpr int FirstPauseMs = 1000;
    static constexpr int LongestPauseMs = 60000;
    static constexpr int ConnectTimeoutMs = 15000;

signals:
    void connected();
    // The connection could not be made or was lost; `reason` for the user.
    void disconnected(const QString &reason);
    // The broker acknowledged (PUBACK) the message of this id.
    void published(int mid);
    // Something the user must mend: a wrong password, a certificate, a host
    // name. Said once until it changes or a connection works.
    void problem(const QString &message);

private:
    static void onConnect(mosquitto *, void *self, int rc);
    static void onPublish(mosquitto *, void *self, int mid);
    static void onLog(mosquitto *, void *self, int level, const char *text);

    void attempt();
    void lookedUp(const QHostInfo &info);
    void connectTo(const QString &target);
    void handle(int rc);
    void lose(const QString &reason, bool userMustMend = false);
    void teardown();
    void updateWriteNotifier();
    QString errorText(int rc) const;

    Settings m_settings;
    mosquitto *m_mosq = nullptr;
    QSocketNotifier *m_read = nullptr;
    QSocketNotifier *m_write = nullptr;
    QTimer m_misc;
    QTimer m_retry;
    QTimer m_connectTimeout;
    int m_pauseMs = FirstPauseMs;
    int m_lookup = -1;
    bool m_connected = false;
    bool m_stopped = true;
    // What libmosquitto's callbacks saw, acted on once its call returned.
    int m_connack = -1;
    QVector<int> m_acked;
    QString m_lastLog;
    QString m_lastProblem;
};
