// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/ports/PortProbe.h"

#include "modem/link/DevicePath.h"
#include "modem/link/FinalResultCode.h"
#include "modem/link/VisibleText.h"
#include "modem/ports/OpenFailure.h"

#include <QCoreApplication>

// Probes serial ports one after another by sending "ATI" and, if no answer comes, listening for
// NMEA. start() fills a queue and next() opens one port from it; incoming data, the timer or a
// port error then leads to conclude(), which records the result and schedules next() again. The
// phase decides what a signal means, and signals that arrive while it is Idle are ignored. The
// steps are queued calls, so a running event loop is needed. ChoosePorts() afterwards picks the
// control and data port from the results.
PortProbe::PortProbe(QObject *parent)
    : QObject(parent)
{
    m_port.setBaudRate(QSerialPort::Baud115200);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_timer.setSingleShot(true);
    connect(&m_port, &QSerialPort::readyRead, this, &PortProbe::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &PortProbe::onError);
    connect(&m_timer, &QTimer::timeout, this, &PortProbe::onTimeout);
}

PortProbe::~PortProbe()
{
    m_port.close();
}

// Named ports go first and are queued without asking MayBeModemPort(); found ones must pass it. A
// call during a run does nothing.
void PortProbe::start(const QStringList &named, const QList<SerialDevice> &found)
{
    if (m_running)
        return;
    m_queue.clear();
    m_skipped.clear();
    QStringList seen; // canonical paths
    auto firstTime = [&seen](const QString &name) {
        // Comparing resolved paths keeps a port from being probed twice, for example once through
        // its by-id link and again as /dev/ttyUSB0.
        const QString device = CanonicalDevicePath(DevicePath(name));
        if (seen.contains(device))
            return false;
        seen << device;
        return true;
    };
    for (const QString &name : named)
        if (firstTime(name))
            m_queue << name;
    for (const SerialDevice &d : found) {
        if (!firstTime(d.path))
            continue;
        if (MayBeModemPort(d)) {
            m_queue << d.path;
            continue;
        }
        ProbeResult skipped;
        skipped.device = d.path;
        skipped.path = d.path;
        skipped.outcome = ProbeResult::Outcome::Skipped;
        skipped.text = NotModemPortReason(d);
        m_skipped << skipped;
    }
    m_results.clear();
    m_running = true;
    // Queued, so that no signal is emitted before start() has returned, even when there is nothing
    // to probe.
    QMetaObject::invokeMethod(this, &PortProbe::next, Qt::QueuedConnection);
}

void PortProbe::next()
{
    // Skipped ports are reported after all probed ones. The run still counts as active meanwhile,
    // so a start() from a slot of probed() cannot clear the list under this loop.
    if (m_queue.isEmpty()) {
        for (const ProbeResult &skipped : std::as_const(m_skipped)) {
            m_results << skipped;
            emit probed(skipped);
        }
        m_skipped.clear();
        // Cleared before finished() goes out, so a slot connected to it can start the next run
        // directly.
        m_running = false;
        emit finished();
        return;
    }
    // A fresh result keeps flags and byte counts of the previous port from leaking into this one.
    m_current = ProbeResult {};
    m_current.device = m_queue.takeFirst();
    m_current.path = DevicePath(m_current.device);
    m_received.clear();

    m_port.setPortName(m_current.path);
    if (!m_port.open(QIODevice::ReadWrite)) {
        // The error and its text must be read before clearError() resets them.
        const OpenFailure failure =
            DiagnoseOpenFailure(m_current.path, m_port.error(), m_port.errorString());
        m_port.clearError();
        // One holder with our own process id is enough to mark the port as held by this program.
        for (const DeviceHolder &holder : failure.holders)
            m_current.heldHere =
                m_current.heldHere || holder.pid == QCoreApplication::applicationPid();
        conclude(ProbeResult::Outcome::NotOpened, OpenFailureExplanation(failure));
        return;
    }
    // A pseudo-terminal has no modem lines; a modem may want them.
    m_port.setRequestToSend(true);
    m_port.setDataTerminalReady(true);
    // Drops an error the two calls above may have left. The phase is still Idle here, so onError()
    // did not take it for a lost device.
    m_port.clearError();
    // Input from before the question is discarded, so it cannot pass for the answer.
    m_port.clear(QSerialPort::Input);
    m_phase = Phase::Answer;
    m_port.write("ATI\r\n");
    // The time limit covers the whole answer; arriving data does not extend it.
    m_timer.start(m_answerMs);
}

// "ATI" echoed, then "Manufacturer: ...", ..., "OK".
bool PortProbe::checkAnswer()
{
    // Goes through everything received so far each time, as an answer may arrive in pieces. From
    // "ATI", "Manufacturer: X", "OK" it skips the echo, keeps "Manufacturer: X" and concludes at
    // "OK". If the result code is the only line, that becomes the text.
    const QList<QByteArray> lines = m_received.split('\n');
    QByteArray first;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) { // the last piece has no line end yet
        const QByteArray line = lines.at(i).trimmed();
        if (IsFinalResultCode(line)) {
            conclude(ProbeResult::Outcome::AnswersAt,
                     QString::fromUtf8(first.isEmpty() ? line : first));
            return true;
        }
        if (first.isEmpty() && !line.isEmpty() && line != "ATI")
            first = line;
    }
    return false;
}

void PortProbe::onReadyRead()
{
    if (m_phase == Phase::Idle)
        return;
    m_received += m_port.readAll();
    // NMEA does not end the answer phase early, because a port that sends it may still reply to
    // "ATI"; onTimeout() looks for it once the time is up.
    if (m_phase == Phase::Answer)
        checkAnswer();
    else if (LooksLikeNmea(m_received))
        conclude(ProbeResult::Outcome::SendsNmea);
}

void PortProbe::onTimeout()
{
    if (m_phase == Phase::Answer) {
        if (LooksLikeNmea(m_received)) {
            conclude(ProbeResult::Outcome::SendsNmea);
            return;
        }
        // The bytes received so far are kept, so a sentence start cut in two by the change of
        // phase is still recognised.
        m_phase = Phase::Listen;
        m_timer.start(m_listenMs);
        return;
    }
    if (m_phase == Phase::Listen) {
        // Counts everything since the port was opened, the answer phase included.
        m_current.otherBytes = m_received.size();
        conclude(ProbeResult::Outcome::Silent);
    }
}

// A device that goes away makes QSerialPort report read errors without end;
// closing at the first one stops that.
void PortProbe::onError(QSerialPort::SerialPortError error)
{
    if (m_phase == Phase::Idle)
        return;
    if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError)
        conclude(ProbeResult::Outcome::WentAway, m_port.errorString());
}

// Every probed port ends here, opened or not. The timer and phase are reset before close(), so a
// late signal cannot conclude the same port twice, and the port is closed before listeners hear of
// it. next() is queued because this often runs inside a signal of the port that next() will
// reopen.
void PortProbe::conclude(ProbeResult::Outcome outcome, const QString &text)
{
    m_timer.stop();
    m_phase = Phase::Idle;
    m_port.close();
    m_current.outcome = outcome;
    m_current.text = text;
    m_results << m_current;
    emit probed(m_current);
    QMetaObject::invokeMethod(this, &PortProbe::next, Qt::QueuedConnection);
}

bool LooksLikeNmea(const QByteArray &bytes)
{
    // The start of a sentence anywhere in the bytes is enough, as listening may begin
    // mid-sentence: "47,M*5A$GP" already matches.
    for (const char *talker : {"$GP", "$GN", "$GL", "$GA", "$GB"})
        if (bytes.contains(talker))
            return true;
    return false;
}

PortChoice ChoosePorts(const QList<ProbeResult> &results, const QList<SerialDevice> &devices)
{
    // Keeps a by-id name as given; otherwise looks for the listed device with the same resolved
    // path and takes its stable name. Without a match the name stays as it was probed.
    auto stableName = [&devices](const ProbeResult &r) {
        if (r.device.startsWith(QLatin1String("/dev/serial/by-id/")))
            return r.device;
        const QString target = CanonicalDevicePath(r.path);
        for (const SerialDevice &d : devices)
            if (CanonicalDevicePath(d.path) == target)
                return d.stableName();
        return r.device;
    };
    PortChoice choice;
    for (const ProbeResult &r : results) {
        // The first port of each kind wins, in probing order, so named ports take precedence.
        // Further ones are dropped, while silent ports are all collected.
        if (r.outcome == ProbeResult::Outcome::AnswersAt && choice.control.isEmpty())
            choice.control = stableName(r);
        else if (r.outcome == ProbeResult::Outcome::SendsNmea && choice.data.isEmpty())
            choice.data = stableName(r);
        else if (r.outcome == ProbeResult::Outcome::Silent)
            choice.silent << stableName(r);
    }
    return choice;
}

QString ProbeOutcomeText(const ProbeResult &r)
{
    switch (r.outcome) {
    case ProbeResult::Outcome::AnswersAt:
        return QCoreApplication::translate("PortProbe", "answers AT commands: ")
            + VisibleText(r.text.toUtf8());
    case ProbeResult::Outcome::SendsNmea:
        return QCoreApplication::translate("PortProbe", "sends NMEA: the receiver is on");
    case ProbeResult::Outcome::Silent:
        return r.otherBytes > 0
            ? QCoreApplication::translate(
                  "PortProbe", "silent (%L1 bytes that were neither an AT answer nor NMEA)")
                  .arg(r.otherBytes)
            : QCoreApplication::translate("PortProbe", "silent");
    case ProbeResult::Outcome::Skipped:
        return QCoreApplication::translate("PortProbe", "skipped, not opened: ") + r.text;
    case ProbeResult::Outcome::WentAway:
        return QCoreApplication::translate("PortProbe", "went away while probed (%1)").arg(r.text);
    case ProbeResult::Outcome::NotOpened:
        // The explanation can have several lines; indenting after each newline keeps them all
        // beneath the heading: "a\nb" becomes two lines, each set in by two spaces.
        return QCoreApplication::translate("PortProbe", "could not open it.")
            + QStringLiteral("\n  ")
            + QString(r.text).replace(QLatin1Char('\n'), QStringLiteral("\n  "));
    }
    return {};
}
