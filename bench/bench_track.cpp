// SPDX-License-Identifier: GPL-3.0-or-later
// Tracking for a simulated day: one burst of receiver output (GGA with a
// fix, GSA, GSV, RMC) per simulated second, through the Locator (tracking)
// and the sharing (an NMEA server with 10 clients that read, an NMEA file, a
// GPX track), with each fix written as --track writes it. The bursts go as
// fast as the session takes them.
//
//   bench_track [--seconds=N]   (default 86400, one day)
//
// Prints the CPU time per simulated second (the share of a core at one fix
// a second, port reading included) and the resident memory at each hour.

#include "app/cli/FixOutput.h"
#include "app/cli/NonBlockingOutput.h"
#include "modem/session/Locator.h"
#include "position/share/NmeaServer.h"
#include "position/share/Sharing.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/WithChecksum.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

double processCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

long residentKiB()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The receiver's output for second `s` of the day.
QByteArray burst(int s)
{
    char time[16];
    std::snprintf(time, sizeof time, "%02d%02d%02d.00", s / 3600 % 24, s / 60 % 60, s % 60);
    const std::string t(time);
    const std::string lat = s % 2 ? "4025.0162" : "4025.0155";
    std::string out;
    for (const std::string &body :
         {"GPGGA," + t + "," + lat + ",N,00342.2173,W,1,07,1.1,657.0,M,51.6,M,,",
          std::string("GPGSA,A,3,02,05,07,13,15,24,29,,,,,,1.9,1.1,1.5"),
          std::string("GPGSV,2,1,08,02,64,123,45,05,45,347,44,07,45,212,40,13,29,210,40"),
          std::string("GPGSV,2,2,08,15,33,070,40,24,12,040,38,29,50,300,42,30,05,184,"),
          "GPRMC," + t + ",A," + lat + ",N,00342.2173,W,0.1,,151226,0.5,W,A"})
        out += WithChecksum(body) + "\r\n";
    return QByteArray::fromStdString(out);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int seconds = 86400;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--seconds=", 10) == 0)
            seconds = std::atoi(argv[i] + 10);

    QTemporaryDir dir;
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const QString address = QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
    probe.close();

    ScriptedModem control;
    FakeDevice data;
    Locator locator;
    locator.setDevices(control.path(), data.path());
    locator.setTracking(true);
    Sharing sharing;
    if (!sharing.open({address, dir.filePath("day.nmea"), dir.filePath("day.gpx")})) {
        std::fprintf(stderr, "%s\n", qPrintable(sharing.errorString()));
        return 1;
    }
    const int devNull = ::open("/dev/null", O_WRONLY);
    NonBlockingOutput output(devNull);
    int fixes = 0;
    QEventLoop fixLoop;
    QObject::connect(&locator, &Locator::dataReceived, &sharing, &Sharing::feed);
    QObject::connect(&locator, &Locator::fixFound, [&](const TGPSInfo &fix) {
        output.write(FixText(fix));
        ++fixes;
        fixLoop.quit();
    });

    std::vector<std::unique_ptr<QTcpSocket>> clients;
    qint64 clientBytes = 0;
    for (int i = 0; i < 10; ++i) {
        auto client = std::make_unique<QTcpSocket>();
        QTcpSocket *c = client.get();
        QObject::connect(c, &QTcpSocket::readyRead,
                         [c, &clientBytes] { clientBytes += c->readAll().size(); });
        c->connectToHost(QHostAddress::LocalHost, sharing.server()->serverPort());
        c->waitForConnected(5000);
        clients.push_back(std::move(client));
    }
    while (sharing.server()->clientCount() < 10)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    locator.start(SessionSettings {});
    if (!control.waitForReceived("AT_OGPS=1\r\n"))
        return 1;

    std::printf("%-6s %12s %14s\n", "hour", "RSS KiB", "CPU ms/second");
    double cpuStart = processCpuSeconds();
    const double dayStart = cpuStart;
    long firstHourRss = 0;
    for (int s = 0; s < seconds; ++s) {
        data.send(burst(s));
        const int before = fixes;
        while (fixes == before)
            fixLoop.exec();
        if ((s + 1) % 3600 == 0) {
            const double cpu = processCpuSeconds();
            const long rss = residentKiB();
            if (!firstHourRss)
                firstHourRss = rss;
            std::printf("%-6d %12ld %14.3f\n", (s + 1) / 3600, rss, (cpu - cpuStart) * 1000 / 3600);
            std::fflush(stdout);
            cpuStart = cpu;
        }
    }
    QCoreApplication::processEvents();
    const double perSecond = (processCpuSeconds() - dayStart) / seconds;
    std::printf("fixes %d, clients still connected %d, bytes to clients %lld\n", fixes,
                sharing.server()->clientCount(), static_cast<long long>(clientBytes));
    std::printf(
        "CPU per fix (one second of tracking): %.3f ms = %.3f %% of a core at one fix a second\n",
        perSecond * 1000, perSecond * 100);
    if (seconds >= 2 * 3600)
        std::printf("resident memory growth after the first hour: %.1f KiB per hour\n",
                    double(residentKiB() - firstHourRss) / (seconds / 3600 - 1));
    locator.stop();
    return 0;
}
