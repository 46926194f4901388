// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/ports/PortList.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <QTimer>

// What one port did when probed.
struct ProbeResult
{
    enum class Outcome {
        AnswersAt, // a final result code came back to "ATI"
        SendsNmea, // no answer, but NMEA sentences
        Silent,    // neither
        NotOpened, // the device could not be opened; `text` says why
        WentAway,  // the device disappeared while probed
        Skipped,   // not opened: it cannot be a modem's port; `text` says what it is
    };
    QString device; // as named
    QString path;   // what was opened
    Outcome outcome = Outcome::Silent;
    QString text;          // the answer's first line as received, or why it did not open
    qint64 otherBytes = 0; // bytes that were neither (Silent)
    bool heldHere = false; // NotOpened because this very program has it open
};

// Finds out, one port at a time, which serial device answers AT commands and
// which sends NMEA, as a user would by hand: open it, send "ATI", wait up to
// a second for a final result code, otherwise listen up to two seconds for
// NMEA, close it at once. No GPS command is ever sent.
class PortProbe : public QObject
{
    Q_OBJECT

public:
    explicit PortProbe(QObject *parent = nullptr);
    ~PortProbe() override;

    void setAnswerTimeout(int ms) { m_answerMs = ms; }
    void setListenTimeout(int ms) { m_listenMs = ms; }

    // Probes the `named` devices in turn, then those of `found` that can be a
    // modem's port (MayBeModemPort); the others of `found` are reported as
    // Skipped, and never opened. Each device once; `finished` follows the last.
    void start(const QStringList &named, const QList<SerialDevice> &found = {});
    bool isRunning() const { return m_running; }
    const QList<ProbeResult> &results() const { return m_results; }

signals:
    void probed(const ProbeResult &result);
    void finished();

private:
    enum class Phase { Idle, Answer, Listen };

    void next();
    void onReadyRead();
    void onTimeout();
    void onError(QSerialPort::SerialPortError error);
    void conclude(ProbeResult::Outcome outcome, const QString &text = {});
    bool checkAnswer();

    QSerialPort m_port;
    QTimer m_timer;
    QStringList m_queue;
    QList<ProbeResult> m_skipped; // reported after the probed ones
    QList<ProbeResult> m_results;
    ProbeResult m_current;
    QByteArray m_received;
    Phase m_phase = Phase::Idle;
    int m_answerMs = 1000;
    int m_listenMs = 2000;
    bool m_running = false;
};

// Whether bytes hold the start of an NMEA sentence from a satellite receiver
// ("$GPGGA", "$GNRMC", ...).
bool LooksLikeNmea(const QByteArray &bytes);

// The options to pass, from what the probe found: the first port that
// answered AT commands and the first that sent NMEA, each by its by-id name
// when it has one (that name survives a replug). Empty when not found.
struct PortChoice
{
    QString control;
    QString data;
    QStringList silent; // the silent ports, data port candidates while the receiver is off
};
PortChoice ChoosePorts(const QList<ProbeResult> &results, const QList<SerialDevice> &devices);

// What a probed port did, as one line ("answers AT commands: ..."), with the
// device's own text made visible; a port that could not be opened is
// followed by the reason on indented lines. A skipped port says why; each
// front end adds how to probe it by name.
QString ProbeOutcomeText(const ProbeResult &result);
