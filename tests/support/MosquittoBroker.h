// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Debian's Mosquitto broker run by a test: its own configuration, a free
// loopback port (kept across stop() and start()), nothing kept on disk
// (`persistence false`). Never the system's service.
class MosquittoBroker
{
public:
    // `config`: more lines (a password_file, a TLS listener, ...).
    explicit MosquittoBroker(const QStringList &config = {});
    ~MosquittoBroker();

    static bool available();
    // Starts it and waits until it listens; false, with the reason in
    // error(), when it did not.
    bool start();
    // SIGTERM, and waits for it to end.
    void stop();

    quint16 port() const { return m_port; }
    QString dir() const { return m_dir.path(); }
    QString error() const { return m_error; }
    // What it logged so far (every connection, refusal, ...).
    QString log();

private:
    QTemporaryDir m_dir;
    QStringList m_config;
    quint16 m_port = 0;
    QProcess m_process;
    QString m_log;
    QString m_error;
};

// mosquitto_sub on one topic, QoS 1: the payloads it printed, one a line.
class MqttSubscriber
{
public:
    MqttSubscriber(quint16 port, const QString &topic);
    ~MqttSubscriber();

    // Waits until the broker has acknowledged the subscription.
    bool waitSubscribed(int ms = 10000);
    QStringList payloads();
    void stop();

private:
    QProcess m_process;
    QString m_out;
    QStringList m_payloads;
    bool m_subscribed = false;
};
