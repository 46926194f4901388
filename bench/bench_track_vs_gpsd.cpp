// SPDX-License-Identifier: GPL-3.0-or-later
// Tracking as a user runs it, measured from outside the program: the modem
// simulator at one burst a second, "quarlen-gps --track --serve-nmea --nmea
// --gpx" against it with one TCP client reading the served NMEA, then ten.
// In the same run, when gpsd is installed, a second simulator with the same
// options feeds "gpsd -N -n -b" with one watching client, then ten. Each
// process's CPU time comes from /proc, per second of receiver output.
//
//   bench_track_vs_gpsd [--seconds=N] [--gpsd-watch=json|nmea]
//
// --seconds: length of each timed run (default 60); --gpsd-watch: what gpsd's
// clients ask for (default json: TPV and SKY objects; nmea: the sentences).
//
// Prints one line per client count, e.g.
//   clients=1 seconds=60.0 quarlen_ms_per_s=0.61 gpsd_ms_per_s=0.38 ratio=1.61 goal=0.8
// and a line starting with "#" of details: bytes read from the device, bytes
// to each client, and the same CPU time from utime+stime in clock ticks.

#include "bench/EventLoopWaits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The simulator's options for both streams: a fix from the first burst, the
// same random chunking and the same sky.
const QStringList SimulatorOptions = {"--interval", "1", "--ttff", "0", "--seed", "1"};

// A process's CPU time so far, read from /proc.
struct Cpu
{
    double threadsMs = 0; // every live thread's time on a CPU (task/*/schedstat, ns)
    double statMs = 0;    // utime + stime of /proc/PID/stat (clock ticks; ended threads too)
    int threads = 0;
    double readBytes = 0; // rchar of /proc/PID/io: bytes read from every descriptor

    static Cpu of(qint64 pid)
    {
        Cpu cpu;
        const QString proc = QStringLiteral("/proc/%1").arg(pid);
        const QByteArray stat = readFile(proc + "/stat");
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size()
            > 12) // utime and stime are fields 14 and 15, the 12th and 13th after the name
            cpu.statMs = (fields[11].toDouble() + fields[12].toDouble()) * 1000
                / double(sysconf(_SC_CLK_TCK));
        for (const QString &task :
             QDir(proc + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            cpu.threadsMs +=
                readFile(proc + "/task/" + task + "/schedstat").split(' ').value(0).toDouble()
                / 1e6;
            ++cpu.threads;
        }
        for (const QByteArray &line : readFile(proc + "/io").split('\n'))
            if (line.startsWith("rchar:"))
                cpu.readBytes = line.mid(6).trimmed().toDouble();
        return cpu;
    }

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// quarlen-modem-sim in a process of its own; the first two lines it prints
// name its devices. It ends when its standard input closes.
struct Simulator
{
    QProcess process;
    QString control, data;

    bool start()
    {
        process.start(QStringLiteral(QUARLEN_MODEM_SIM), SimulatorOptions);
        return waitUntil([this] {
                   while (process.canReadLine()) {
                       const QStringList words =
                           QString::fromLocal8Bit(process.readLine()).trimmed().split(' ');
                       if (words.value(0) == "control")
                           control = words.value(1);
                       else if (words.value(0) == "data")
                           data = words.value(1);
                   }
                   return (!control.isEmpty() && !data.isEmpty())
                       || process.state() == QProcess::NotRunning;
               })
            && !data.isEmpty();
    }
    ~Simulator()
    {
        process.closeWriteChannel();
        process.waitForFinished(5000);
    }
};

// A TCP client that reads and counts all a server sends; `hello` goes out
// once connected. While nothing listens yet it dials again. It is ready once
// `marker` has come.
class Client : public QObject
{
public:
    Client(quint16 port, const QByteArray &hello, const QByteArray &marker)
        : m_port(port)
        , m_marker(marker)
    {
        connect(&m_socket, &QTcpSocket::connected, this, [this, hello] {
            m_connected = true;
            m_socket.write(hello);
        });
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
            const QByteArray bytes = m_socket.readAll();
            received += bytes.size();
            ready = ready || bytes.contains(m_marker);
        });
        connect(&m_socket, &QAbstractSocket::errorOccurred, this, [this] {
            if (!m_connected)
                QTimer::singleShot(50, this, &Client::dial);
        });
        dial();
    }
    void dial() { m_socket.connectToHost(QStringLiteral("127.0.0.1"), m_port); }
    bool connectedNow() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    qint64 received = 0;
    bool ready = false;

private:
    QTcpSocket m_socket;
    quint16 m_port;
    QByteArray m_marker;
    bool m_connected = false;
};

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

int fail(const QString &message)
{
    std::fprintf(stderr, "bench_track_vs_gpsd: %s\n", qPrintable(message));
    return 1;
}

using Clients = std::vector<std::unique_ptr<Client>>;

qint64 receivedByAll(const Clients &clients)
{
    qint64 sum = 0;
    for (const auto &c : clients)
        sum += c->received;
    return sum;
}

bool allReady(const Clients &clients)
{
    for (const auto &c : clients)
        if (!c->ready)
            return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    double seconds = 60;
    QByteArray gpsdWatch = "json";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seconds=", 10) == 0)
            seconds = std::max(1.0, std::atof(argv[i] + 10));
        else if (std::strncmp(argv[i], "--gpsd-watch=", 13) == 0)
            gpsdWatch = argv[i] + 13;
        else
            return fail(
                QStringLiteral("unknown option %1; options: --seconds=N --gpsd-watch=json|nmea")
                    .arg(argv[i]));
    }
    const QString gpsdProgram = QStandardPaths::findExecutable(QStringLiteral("gpsd"));
    QTemporaryDir dir;

    // Ours: the simulator and "quarlen-gps --track" sharing what it reads.
    Simulator oursModem;
    if (!oursModem.start())
        return fail("the simulator did not start");
    const quint16 oursPort = freePort();
    QProcess quarlen;
    qint64 fixes = 0;
    QObject::connect(&quarlen, &QProcess::readyReadStandardOutput,
                     [&] { fixes += quarlen.readAllStandardOutput().count('\n'); });
    quarlen.start(QStringLiteral(QUARLEN_GPS),
                  {"--track", "--serve-nmea", QStringLiteral("127.0.0.1:%1").arg(oursPort),
                   "--nmea", dir.filePath("track.nmea"), "--gpx", dir.filePath("track.gpx"),
                   "--control-port", oursModem.control, "--data-port", oursModem.data});
    if (!waitUntil([&] { return fixes > 0 || quarlen.state() == QProcess::NotRunning; })
        || fixes == 0)
        return fail("quarlen-gps printed no fix: "
                    + QString::fromLocal8Bit(quarlen.readAllStandardError()));

    // gpsd: a simulator of its own, switched on as "quarlen-gps --receiver on"
    // does for it, its data device open to the user gpsd runs as.
    Simulator gpsdModem;
    QProcess gpsd;
    const quint16 gpsdPort = freePort();
    if (!gpsdProgram.isEmpty()) {
        if (!gpsdModem.start())
            return fail("the second simulator did not start");
        ::chmod(QFile::encodeName(gpsdModem.data).constData(), 0666);
        QProcess on;
        on.start(QStringLiteral(QUARLEN_GPS),
                 {"--receiver", "on", "--control-port", gpsdModem.control, "--data-port",
                  gpsdModem.data});
        if (!on.waitForFinished(10000) || on.exitCode() != 0)
            return fail("the second simulator's receiver did not switch on");
        gpsd.start(gpsdProgram,
                   {"-N", "-n", "-b", gpsdModem.data, "-S", QString::number(gpsdPort), "-F",
                    dir.filePath("gpsd.sock")});
    }
    const QByteArray watch = gpsdWatch == "nmea" ? R"(?WATCH={"enable":true,"nmea":true})"
                                                   "\n"
                                                 : R"(?WATCH={"enable":true,"json":true})"
                                                   "\n";
    const QByteArray watchMarker = gpsdWatch == "nmea" ? "$G" : "\"TPV\"";

    std::printf("# each process's CPU time per second of receiver output at 1 Hz, over %.0f s; "
                "simulator %s\n",
                seconds, qPrintable(SimulatorOptions.join(' ')));
    std::printf("# gpsd: %s (clients watch %s)\n",
                gpsdProgram.isEmpty() ? "not installed" : qPrintable(gpsdProgram + " -N -n -b"),
                gpsdWatch.constData());
    std::fflush(stdout);

    Clients ours, theirs;
    for (const int clients : {1, 10}) {
        while (int(ours.size()) < clients)
            ours.push_back(std::make_unique<Client>(oursPort, QByteArray(), "$G"));
        while (!gpsdProgram.isEmpty() && int(theirs.size()) < clients)
            theirs.push_back(std::make_unique<Client>(gpsdPort, watch, watchMarker));
        if (!waitUntil([&] { return allReady(ours) && allReady(theirs); }))
            return fail(QStringLiteral("the clients got no data within 20 s (%1 ours, %2 gpsd's)")
                            .arg(ours.size())
                            .arg(theirs.size()));

        const Cpu ours0 = Cpu::of(quarlen.processId());
        const Cpu theirs0 = gpsdProgram.isEmpty() ? Cpu() : Cpu::of(gpsd.processId());
        const qint64 oursSent0 = receivedByAll(ours), theirsSent0 = receivedByAll(theirs);
        QElapsedTimer wall;
        wall.start();
        runEventLoopFor(seconds);
        const double s = wall.nsecsElapsed() / 1e9;
        const Cpu ours1 = Cpu::of(quarlen.processId());
        const Cpu theirs1 = gpsdProgram.isEmpty() ? Cpu() : Cpu::of(gpsd.processId());
        if (quarlen.state() == QProcess::NotRunning
            || (!gpsdProgram.isEmpty() && gpsd.state() == QProcess::NotRunning))
            return fail("a program ended during the run");
        for (const auto &c : ours)
            if (!c->connectedNow())
                return fail("quarlen-gps dropped a client");

        const double oursMs = (ours1.threadsMs - ours0.threadsMs) / s;
        const double theirsMs = (theirs1.threadsMs - theirs0.threadsMs) / s;
        if (gpsdProgram.isEmpty())
            std::printf("clients=%d seconds=%.1f quarlen_ms_per_s=%.3f gpsd_ms_per_s=n/a ratio=n/a "
                        "goal=%.1f\n",
                        clients, s, oursMs, clients == 1 ? 0.8 : 0.5);
        else
            std::printf("clients=%d seconds=%.1f quarlen_ms_per_s=%.3f gpsd_ms_per_s=%.3f "
                        "ratio=%.2f goal=%.1f\n",
                        clients, s, oursMs, theirsMs, oursMs / theirsMs, clients == 1 ? 0.8 : 0.5);
        std::printf("#   quarlen: read_B_per_s=%.0f to_each_client_B_per_s=%.0f stat_ms_per_s=%.2f "
                    "threads=%d->%d\n",
                    (ours1.readBytes - ours0.readBytes) / s,
                    double(receivedByAll(ours) - oursSent0) / clients / s,
                    (ours1.statMs - ours0.statMs) / s, ours0.threads, ours1.threads);
        if (!gpsdProgram.isEmpty())
            std::printf("#   gpsd:    read_B_per_s=%.0f to_each_client_B_per_s=%.0f "
                        "stat_ms_per_s=%.2f threads=%d->%d\n",
                        (theirs1.readBytes - theirs0.readBytes) / s,
                        double(receivedByAll(theirs) - theirsSent0) / clients / s,
                        (theirs1.statMs - theirs0.statMs) / s, theirs0.threads, theirs1.threads);
        std::fflush(stdout);
    }

    // quarlen-gps switches the receiver off on SIGTERM; gpsd ends on it.
    quarlen.terminate();
    if (!gpsdProgram.isEmpty())
        gpsd.terminate();
    quarlen.waitForFinished(10000);
    gpsd.waitForFinished(10000);
    return 0;
}
