// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/MosquittoBroker.h"

#include "tests/support/FakeDevice.h"
#include "tests/support/FreePort.h"

#include <QFile>
#include <QStandardPaths>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace {

// Runs a Mosquitto broker and a mosquitto_sub client as child processes and learns their state
// from what they print. start() writes the configuration, launches the broker and watches log()
// until it reports that it is running. In MqttSubscriber, payloads() does all the parsing: it
// sorts output lines into messages and the sign that the subscription stands, which
// waitSubscribed() polls for. Both merge standard error into standard output to have one stream to
// read.
QString Mosquitto()
{
    // The listed folders are searched instead of the PATH, which often lacks /usr/sbin for
    // ordinary users.
    return QStandardPaths::findExecutable("mosquitto", {"/usr/sbin", "/usr/bin", "/sbin"});
}

} // namespace

MosquittoBroker::MosquittoBroker(const QStringList &config)
    : m_config(config)
    , m_port(FreePort())
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

MosquittoBroker::~MosquittoBroker()
{
    stop();
}

bool MosquittoBroker::available()
{
    return !Mosquitto().isEmpty() && !QStandardPaths::findExecutable("mosquitto_sub").isEmpty();
}

bool MosquittoBroker::start()
{
    const passwd *user = ::getpwuid(::geteuid());
    QStringList lines {QStringLiteral("listener %1 127.0.0.1").arg(m_port), "persistence false",
                       "log_dest stderr", "log_type all", "allow_anonymous true"};
    // Started as root it would become the user mosquitto, who may not read the test's files.
    if (user)
        lines << QStringLiteral("user %1").arg(QString::fromLocal8Bit(user->pw_name));
    // A caller's own allow_anonymous line replaces the default, so the two never stand side by
    // side.
    bool anonymous = true;
    for (const QString &line : m_config)
        if (line.startsWith("allow_anonymous"))
            anonymous = false;
    if (!anonymous)
        lines.removeAll("allow_anonymous true");
    lines += m_config;
    QFile file(m_dir.filePath("mosquitto.conf"));
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = "cannot write the configuration";
        return false;
    }
    file.write(lines.join('\n').toUtf8() + '\n');
    file.close();
    // m_log grows across restarts. Searching from here keeps the " running" of an earlier run from
    // passing for this one's.
    const int from = log().size(); // this run's lines
    m_process.start(Mosquitto(), {"-c", file.fileName()});
    if (!m_process.waitForStarted(5000)) {
        m_error = "mosquitto did not start: " + m_process.errorString();
        return false;
    }
    if (!WaitUntil(
            [&] {
                return log().indexOf(" running", from) >= 0
                    || m_process.state() == QProcess::NotRunning;
            },
            10000)
        || m_process.state() == QProcess::NotRunning) {
        m_error = "mosquitto is not running: " + log();
        return false;
    }
    return true;
}

void MosquittoBroker::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_process.processId()), SIGTERM);
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Called for its effect: it moves the last output into m_log before another start().
    log();
}

QString MosquittoBroker::log()
{
    return m_log += QString::fromUtf8(m_process.readAll());
}

MqttSubscriber::MqttSubscriber(quint16 port, const QString &topic)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Line by line: its output would wait in a buffer otherwise.
    m_process.start("stdbuf",
                    {"-oL", "mosquitto_sub", "-h", "127.0.0.1", "-p", QString::number(port), "-t",
                     topic, "-q", "1", "-d"});
    m_process.waitForStarted(5000);
}

MqttSubscriber::~MqttSubscriber()
{
    stop();
}

bool MqttSubscriber::waitSubscribed(int ms)
{
    return WaitUntil(
        [&] {
            // Called for its effect: parsing the output is what sets m_subscribed.
            payloads();
            return m_subscribed;
        },
        ms);
}

QStringList MqttSubscriber::payloads()
{
    if (m_process.isOpen())
        m_out += QString::fromUtf8(m_process.readAll());
    // Whole lines only; debug lines begin with "Client".
    const int end = m_out.lastIndexOf('\n');
    if (end >= 0) {
        const QStringList lines = m_out.left(end).split('\n');
        // The unfinished tail waits for its rest: after {"a":1}, a line end and {"b", the first is
        // a payload and {"b" stays in m_out.
        m_out = m_out.mid(end + 1);
        for (const QString &line : lines) {
            // Only lines that begin with a brace count as payloads, so messages must be JSON
            // objects printed on one line.
            if (line.startsWith('{'))
                m_payloads << line;
            else if (line.contains("received SUBACK"))
                m_subscribed = true;
        }
    }
    return m_payloads;
}

void MqttSubscriber::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    payloads();
    m_process.kill();
    m_process.waitForFinished();
    // Output that came between the first reading and the end of the process is picked up here.
    payloads();
}
