// SPDX-License-Identifier: GPL-3.0-or-later
// Publishing as a fleet runs it, measured from outside the programs: N
// trackers (the real "quarlen-gps --track --publish", each against its own
// modem simulator at 10 fixes a second) into one local Mosquitto broker,
// which is stopped once midway and started again. A subscriber with a
// session the broker keeps (its persistence on, for the subscriber's sake:
// the trackers keep their own points) counts what arrives, by topic and fix
// time.
//
//   bench_publish [--trackers=N] [--seconds=S] [--interval=SECONDS] [--down=SECONDS]
//
// Defaults: 50 trackers, 600 seconds, 0.1 s between fixes, the broker away for
// 5 seconds. Prints one line, e.g.
//   trackers=50 seconds=600 sent=299500 delivered=299500 duplicates=0 lost=0
//   cpu_ms_per_fix=0.21 outbox_bytes_per_fix=9100 fsyncs_per_min=60
// sent: the fixes the trackers printed (each went to its outbox first);
// delivered: those the subscriber got, once each by topic and "utc";
// cpu_ms_per_fix: the trackers' whole CPU time (every thread, from
// /proc/PID/task/*/schedstat) per fix, tracking included, between the first
// fixes and the end, for all trackers but the first; outbox_bytes_per_fix and
// fsyncs_per_min: for the first tracker, which runs under strace (pwrite64 to
// its outbox's files; fsync and fdatasync).

#include "bench/EventLoopWaits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace {

// An unreadable or missing file gives empty bytes, not an error. So a tracker whose output file
// does not exist yet has no lines, and a thread that ends between being listed and being read adds
// nothing.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every live thread's time on a CPU, in milliseconds.
double cpuMs(qint64 pid)
{
    // The first field of a thread's schedstat is its time on a CPU in nanoseconds: 2500000000 adds
    // 2500 ms. A thread that has ended is no longer listed, so the sum has to be taken while the
    // process lives.
    double ms = 0;
    const QString proc = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ms += readFile(proc + "/" + task + "/schedstat").split(' ').value(0).toDouble() / 1e6;
    return ms;
}

quint16 freePort()
{
    // Port 0 lets the system pick an unused port. The probe closes when the function returns, so
    // that the broker can listen on the same number.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

struct Broker
{
    QString dir;
    // Picked once per Broker and not per start(): the trackers' addresses and the subscriber's
    // arguments hold this number, so a restarted broker has to come back on it.
    quint16 port = freePort();
    QProcess process;

    bool start()
    {
        // Started as root, mosquitto changes to a user of its own unless the configuration names
        // one. Naming the current user keeps the temporary folder writable for its persistence
        // file.
        const passwd *user = ::getpwuid(::geteuid());
        QFile conf(dir + "/mosquitto.conf");
        conf.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // A max_queued_messages of 0 lifts the limit on what the broker queues for a session, so
        // that messages are not dropped while the subscriber is away or slow.
        conf.write(
            QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\npersistence true\n"
                           "persistence_location %2/\nmax_queued_messages 0\nlog_dest none\n%3")
                .arg(port)
                .arg(dir, user ? QStringLiteral("user %1\n").arg(user->pw_name) : QString())
                .toUtf8());
        conf.close();
        process.start(QStandardPaths::findExecutable("mosquitto", {"/usr/sbin", "/usr/bin"}),
                      {"-c", conf.fileName()});
        // A started process is not yet a listening one, so only an accepted connection counts as
        // started. If none succeeds within waitUntil's default 20 seconds, start() returns false.
        return waitUntil([this] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            return probe.waitForConnected(100);
        });
    }
    // SIGTERM lets mosquitto save its sessions and queued messages before it exits; SIGKILL would
    // not. The wait leaves the port and the process object free for the next start().
    void stop()
    {
        ::kill(pid_t(process.processId()), SIGTERM);
        process.waitForFinished(10000);
    }
};

// One program under test with the simulator it talks to. The two "AtStart" fields are baselines
// taken once the whole fleet has fixes, so that differences from them leave out the start-up.
struct Tracker
{
    QProcess simulator;
    QProcess program;
    QString out, outbox, topic;
    qint64 pid = 0;
    int linesAtStart = 0;
    double cpuAtStart = 0;

    int lines() const { return int(readFile(out).count('\n')); }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int trackers = 50;
    double seconds = 600, interval = 0.1, down = 5;
    for (const QString &argument : app.arguments().mid(1)) {
        const QString value = argument.section('=', 1);
        // At least two, because the first tracker is left out of the CPU figure: --trackers=1 runs
        // 2.
        if (argument.startsWith("--trackers="))
            trackers = std::max(2, value.toInt());
        else if (argument.startsWith("--seconds="))
            seconds = value.toDouble();
        else if (argument.startsWith("--interval="))
            interval = value.toDouble();
        else if (argument.startsWith("--down="))
            down = value.toDouble();
        else {
            std::fprintf(
                stderr,
                "usage: bench_publish [--trackers=N] [--seconds=S] [--interval=S] [--down=S]\n");
            return 2;
        }
    }
    // Without strace the run still goes ahead, and the outbox and fsync figures are printed as 0.
    const bool strace = !QStandardPaths::findExecutable("strace").isEmpty();
    if (QStandardPaths::findExecutable("mosquitto", {"/usr/sbin", "/usr/bin"}).isEmpty()
        || QStandardPaths::findExecutable("mosquitto_sub").isEmpty()) {
        std::fprintf(
            stderr,
            "bench_publish needs Debian's mosquitto and mosquitto-clients (scripts/setup).\n");
        return 1;
    }
    // Declared before the processes that use it, so it is destroyed, and the folder removed, after
    // them.
    QTemporaryDir dir;
    Broker broker;
    broker.dir = dir.path();
    if (!broker.start()) {
        std::fprintf(stderr, "mosquitto did not start\n");
        return 1;
    }

    // Its session outlives the broker's restart (-c, a fixed id).
    QProcess subscriber;
    QByteArray subscriberBuffer;
    QSet<QString> delivered;
    qint64 duplicates = 0;
    bool subscribed = false;
    // Output arrives in arbitrary pieces, so only whole lines are parsed and the rest stays in the
    // buffer: from "abc\nde" the line "abc" is read and "de" waits for its end.
    auto readSubscriber = [&] {
        subscriberBuffer += subscriber.readAll();
        const int end = subscriberBuffer.lastIndexOf('\n');
        if (end < 0)
            return;
        for (const QByteArray &line : subscriberBuffer.left(end).split('\n')) {
            const int space = line.indexOf(' ');
            if (line.contains("received SUBACK"))
                subscribed = true;
            // With -v a message is printed as its topic, a space and the payload; -d mixes in
            // debug lines. Only lines with a "{" right after the first space go on, which works
            // because the topics here hold no spaces.
            if (space < 0 || !line.mid(space + 1).startsWith('{'))
                continue;
            const QJsonObject json = QJsonDocument::fromJson(line.mid(space + 1)).object();
            if (json.value("_type") != "location")
                continue;
            // The topic is part of the key because several trackers can report a fix for the same
            // time.
            const QString key =
                QString::fromUtf8(line.left(space)) + ' ' + json.value("utc").toString();
            if (delivered.contains(key))
                ++duplicates;
            delivered.insert(key);
        }
        subscriberBuffer = subscriberBuffer.mid(end + 1);
    };
    QObject::connect(&subscriber, &QProcess::readyRead, readSubscriber);
    auto startSubscriber = [&] {
        subscribed = false;
        subscriber.setProcessChannelMode(QProcess::MergedChannels);
        // stdbuf makes the output line-buffered; into a pipe it would otherwise come in large
        // blocks, and the SUBACK line could be held back. Quality of service 1 makes the broker
        // queue messages for the session while the subscriber is disconnected.
        subscriber.start("stdbuf",
                         {"-oL", "mosquitto_sub", "-h", "127.0.0.1", "-p",
                          QString::number(broker.port), "-t", "bench/#", "-q", "1", "-c", "-i",
                          "bench-subscriber", "-v", "-d"});
        return waitUntil([&] { return subscribed; });
    };
    // This comes before the first tracker starts: the broker queues nothing for a session it does
    // not know, and those fixes would count as lost.
    if (!startSubscriber()) {
        std::fprintf(stderr, "the subscriber did not subscribe\n");
        return 1;
    }

    std::vector<std::unique_ptr<Tracker>> fleet;
    for (int i = 0; i < trackers; ++i) {
        auto tracker = std::make_unique<Tracker>();
        tracker->simulator.start(QStringLiteral(QUARLEN_MODEM_SIM),
                                 {"--interval", QString::number(interval), "--ttff", "0", "--seed",
                                  QString::number(i + 1)});
        QString control, data;
        // The tracker needs both device paths as arguments, so its start waits for the simulator
        // to print them: "control /dev/pts/5" gives /dev/pts/5.
        waitUntil([&] {
            while (tracker->simulator.canReadLine()) {
                const QStringList words =
                    QString::fromLocal8Bit(tracker->simulator.readLine()).trimmed().split(' ');
                if (words.value(0) == "control")
                    control = words.value(1);
                else if (words.value(0) == "data")
                    data = words.value(1);
            }
            return !control.isEmpty() && !data.isEmpty();
        });
        tracker->topic = QStringLiteral("bench/t%1").arg(i);
        tracker->out = dir.filePath(QStringLiteral("t%1.out").arg(i));
        tracker->outbox = dir.filePath(QStringLiteral("t%1.sqlite").arg(i));
        QStringList arguments {
            "--track",
            "--publish",
            QStringLiteral("mqtt://127.0.0.1:%1/%2").arg(broker.port).arg(tracker->topic),
            "--outbox",
            tracker->outbox,
            "--control-port",
            control,
            "--data-port",
            data};
        // A file, unlike a pipe, can be counted again by lines() at any moment, also after the
        // program has ended.
        tracker->program.setStandardOutputFile(tracker->out);
        tracker->program.setStandardErrorFile(dir.filePath(QStringLiteral("t%1.err").arg(i)));
        if (i == 0 && strace)
            tracker->program.start("strace",
                                   QStringList {"-f", "-qq", "-e", "trace=pwrite64,fsync,fdatasync",
                                                "-o", dir.filePath("strace.txt"),
                                                QStringLiteral(QUARLEN_GPS)}
                                       + arguments);
        else
            tracker->program.start(QStringLiteral(QUARLEN_GPS), arguments);
        tracker->pid = tracker->program.processId();
        if (i == 0 && strace) // the program strace runs: it gets the signal and is measured
            waitUntil([&] {
                // The kernel lists child process numbers separated by spaces, and none until
                // strace has forked. The pid stays strace's own until a child shows up, so each
                // retry looks at the right process.
                const QByteArray children =
                    readFile(QStringLiteral("/proc/%1/task/%1/children").arg(tracker->pid));
                if (children.trimmed().isEmpty())
                    return false;
                tracker->pid = children.trimmed().split(' ').value(0).toLongLong();
                return true;
            });
        fleet.push_back(std::move(tracker));
    }
    if (!waitUntil(
            [&] {
                for (const auto &tracker : fleet)
                    if (tracker->lines() == 0)
                        return false;
                return true;
            },
            60000)) {
        std::fprintf(stderr, "not every tracker found a fix within a minute\n");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    for (const auto &tracker : fleet) {
        tracker->linesAtStart = tracker->lines();
        tracker->cpuAtStart = cpuMs(tracker->pid);
    }
    // With the defaults the broker is up for 300 s, away for 5 s and up again for about 295 s.
    runEventLoopFor(seconds / 2);
    broker.stop();
    runEventLoopFor(down);
    if (!broker.start()) {
        std::fprintf(stderr, "mosquitto did not start again\n");
        return 1;
    }
    // Needed only if the subscriber exited during the outage. The same id resumes its session, so
    // queued messages still arrive.
    if (subscriber.state() == QProcess::NotRunning)
        startSubscriber();
    // The outage can outlast the second half: with 10 seconds and 8 down, 13 have passed already,
    // and the remainder is cut to 0.
    runEventLoopFor(std::max(0.0, seconds - clock.elapsed() / 1000.0));

    double cpu = 0;
    qint64 timedFixes = 0;
    // Starts at 1 because strace's stops would distort the first tracker's time. It runs before
    // the signals below, since a process that has ended has no thread times left to read.
    for (size_t i = 1; i < fleet.size(); ++i) {
        cpu += cpuMs(fleet[i]->pid) - fleet[i]->cpuAtStart;
        timedFixes += fleet[i]->lines() - fleet[i]->linesAtStart;
    }
    const double elapsed = clock.elapsed() / 1000.0;
    // All are signalled before any is waited for, so that they shut down side by side. Each
    // simulator is closed only after its tracker has ended.
    for (const auto &tracker : fleet)
        ::kill(pid_t(tracker->pid), SIGTERM);
    for (const auto &tracker : fleet) {
        tracker->program.waitForFinished(20000);
        tracker->simulator.closeWriteChannel();
        tracker->simulator.waitForFinished(5000);
    }
    // Counted after the trackers have ended, so that fixes printed during shutdown are included,
    // as are those from before the clock started.
    qint64 sent = 0, waiting = 0;
    for (const auto &tracker : fleet)
        sent += tracker->lines();
    // What a tracker still held at its end waits for its next start: read by sqlite3 if there.
    waitUntil([&] { return delivered.size() >= sent; }, 60000);
    readSubscriber();

    double outboxBytes = 0;
    int fsyncs = 0;
    const QByteArray trace = readFile(dir.filePath("strace.txt"));
    static const QRegularExpression pwrite(QStringLiteral("pwrite64\\(\\d+, .*\\) = (\\d+)"));
    for (const QByteArray &line : trace.split('\n')) {
        // Adds up the bytes a call returned, not those it asked for: a line ending in "= 4096"
        // adds 4096, while a failed call's "= -1" does not match. "fdatasync(" does not contain
        // "fsync(", hence both tests.
        const QRegularExpressionMatch match = pwrite.match(QString::fromLatin1(line));
        if (match.hasMatch())
            outboxBytes += match.captured(1).toDouble();
        else if (line.contains("fsync(") || line.contains("fdatasync("))
            ++fsyncs;
    }
    // The trace covers this tracker's whole run, so its bytes are divided by all its fixes, not
    // only those since the baseline.
    const int firstFixes = fleet[0]->lines();
    std::printf("trackers=%d seconds=%.0f sent=%lld delivered=%lld duplicates=%lld lost=%lld "
                "cpu_ms_per_fix=%.3f "
                "outbox_bytes_per_fix=%.0f fsyncs_per_min=%.1f\n",
                trackers, elapsed, sent, qint64(delivered.size()), duplicates,
                std::max<qint64>(0, sent - qint64(delivered.size()) - waiting),
                timedFixes ? cpu / double(timedFixes) : 0.0,
                firstFixes ? outboxBytes / firstFixes : 0.0,
                strace ? fsyncs / (elapsed / 60.0) : 0.0);
    std::printf("# broker stopped once for %.0f s at %.0f s; first tracker under strace: %d fixes, "
                "%.0f bytes to "
                "its outbox, %d fsyncs%s\n",
                down, seconds / 2, firstFixes, outboxBytes, fsyncs,
                strace ? "" : " (strace not installed)");
    subscriber.kill();
    subscriber.waitForFinished();
    broker.stop();
    // Succeeds only when the number of distinct fixes received equals the number printed;
    // duplicates do not make it fail.
    return sent == qint64(delivered.size()) ? 0 : 1;
}
