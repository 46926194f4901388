// SPDX-License-Identifier: GPL-3.0-or-later
// gpsd itself reads the server: it must report a 3D fix and the satellites
// from a recorded receiver served the way the program serves the data port.
#include "position/SentenceSplitter.h"
#include "position/share/NmeaServer.h"
#include "tests/support/FakeDevice.h"

#include "tests/support/RecordedLog.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

// Replays a recorded receiver through an NmeaServer on loopback, lets a real gpsd read it, and
// lets gpspipe read gpsd, whose JSON must show a 3D fix at the right place and a sky view.
// FixCycles cuts the capture into one-second groups, which a timer sends round and round. Each
// stage is waited for before the next starts: the server listens, gpsd connects to it, gpsd takes
// clients, then gpspipe runs. The timer fires only while this thread runs its event loop, so the
// long waits go through WaitUntil.
QString Program(const QString &name)
{
    // PATH comes first; the sbin folders, often left out of an ordinary user's PATH, are tried
    // after it. An empty result means the program was found in neither, and the test skips on it.
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(
            name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return path;
}

quint16 FreePort()
{
    // gpsd must be told a port number on its command line, so the system picks one here. The probe
    // closes on return, which frees the number for gpsd to bind.
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

// The capture's sentences in cycles of one second, each ending before the
// next GGA, from the first GGA with a fix on.
std::vector<std::vector<std::string>> FixCycles(const char *file)
{
    std::vector<std::vector<std::string>> cycles;
    bool fixed = false;
    SentenceSplitter splitter;
    splitter.feed(RecordedLog(file).bytes(), [&](std::string_view sentence) {
        // The two letters after the dollar sign may be anything: in $GPGGA,1235 the four
        // characters from index 3 are "GGA,". The sentence must have at least three characters, or
        // substr throws.
        const bool gga = sentence.substr(3, 4) == "GGA,";
        // Looks for a field that is exactly 1, as in "E,1,08". Once set, the flag stays set, so
        // later sentences are kept even if the fix is lost.
        if (gga && !fixed)
            fixed = sentence.find(",1,") != std::string_view::npos;
        if (!fixed)
            return;
        // The sentence that sets the flag is itself a GGA, so it opens the first cycle and back()
        // has something to return.
        if (gga || cycles.empty())
            cycles.emplace_back();
        cycles.back().emplace_back(sentence);
    });
    return cycles;
}

// Ends gpsd by its pid when the test ends, however it ends.
struct Stopper
{
    QProcess &process;
    ~Stopper()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        // SIGTERM gives gpsd up to ten seconds to end in its own way; after that it is killed. The
        // last wait collects the killed process before the QProcess goes away.
        process.terminate();
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished(5000);
    }
};

TEST(NmeaServerWithGpsd, GpsdReportsTheFixAndTheSatellites)
{
    const QString gpsd = Program(QStringLiteral("gpsd"));
    const QString gpspipe = Program(QStringLiteral("gpspipe"));
    if (gpsd.isEmpty() || gpspipe.isEmpty())
        GTEST_SKIP()
            << "gpsd or gpspipe is not installed (Debian: apt-get install gpsd gpsd-clients); "
               "this test needs both.";

    const std::vector<std::vector<std::string>> cycles = FixCycles("telit-he910.log");
    ASSERT_GT(cycles.size(), 100u);

    NmeaServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0)) << server.errorString().toStdString();
    // One second of the receiver every 100 ms, over and over.
    std::size_t next = 0;
    QTimer receiver;
    // The index wraps with the remainder, so the replay never runs dry however long gpsd takes.
    // More than 100 cycles at 100 ms each give over ten seconds before the first repeat.
    QObject::connect(&receiver, &QTimer::timeout, [&] {
        for (const std::string &sentence : cycles[next++ % cycles.size()])
            server.send(sentence + "\r\n");
    });
    receiver.start(100);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const quint16 gpsdPort = FreePort();
    QProcess daemon;
    daemon.setProcessChannelMode(QProcess::MergedChannels);
    // Declared after the process, so it is destroyed first, also when a failed assertion leaves
    // the test early.
    Stopper stopper {daemon};
    // With -N gpsd stays in the foreground, so the child that Stopper ends is the daemon itself.
    // With -n it opens its source before a client asks, which the wait for clientCount() depends
    // on.
    daemon.start(gpsd,
                 {QStringLiteral("-N"), QStringLiteral("-n"), QStringLiteral("-S"),
                  QString::number(gpsdPort), QStringLiteral("-F"),
                  dir.filePath(QStringLiteral("sock")),
                  QStringLiteral("tcp://127.0.0.1:%1").arg(server.serverPort())});
    ASSERT_TRUE(daemon.waitForStarted(10000)) << daemon.errorString().toStdString();
    const auto daemonSaid = [&] { return daemon.readAll().toStdString(); };

    ASSERT_TRUE(WaitUntil([&] { return server.clientCount() == 1; }, 30000))
        << "gpsd did not connect to the server: " << daemonSaid();
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Each try uses a new socket, which closes at the end of the try, so no probe stays
            // behind as a client of gpsd.
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, gpsdPort);
            return probe.waitForConnected(1000);
        },
        30000))
        << "gpsd does not take clients on port " << gpsdPort << ": " << daemonSaid();

    QProcess pipe;
    pipe.start(gpspipe,
               {QStringLiteral("-w"), QStringLiteral("-n"), QStringLiteral("12"),
                QStringLiteral("127.0.0.1:%1").arg(gpsdPort)});
    ASSERT_TRUE(pipe.waitForStarted(10000));
    // waitForFinished() would block the event loop, and with it the timer that feeds gpsd;
    // WaitUntil keeps the sentences coming until gpspipe has its 12 messages.
    const bool finished = WaitUntil([&] { return pipe.state() == QProcess::NotRunning; }, 60000);
    const QByteArray printed = pipe.readAllStandardOutput();
    std::cout << "gpspipe -w -n 12 printed:\n" << printed.toStdString() << std::flush;
    if (!finished) {
        pipe.kill();
        pipe.waitForFinished(5000);
    }
    ASSERT_TRUE(finished) << "gpspipe did not end; gpsd said: " << daemonSaid();
    EXPECT_EQ(pipe.exitCode(), 0) << pipe.readAllStandardError().toStdString();

    bool fix3d = false, sky = false;
    for (const QByteArray &line : printed.split('\n')) {
        // A line that is not JSON, such as the empty one after the last newline, gives an empty
        // object, whose class matches neither kind.
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        const QString kind = object.value(QStringLiteral("class")).toString();
        if (kind == QStringLiteral("TPV") && object.value(QStringLiteral("mode")).toInt() == 3) {
            fix3d = true;
            // The capture was made near 50.840 N, 4.347 E.
            EXPECT_NEAR(object.value(QStringLiteral("lat")).toDouble(), 50.840, 0.001)
                << line.toStdString();
            EXPECT_NEAR(object.value(QStringLiteral("lon")).toDouble(), 4.347, 0.001)
                << line.toStdString();
        }
        if (kind == QStringLiteral("SKY"))
            sky = true;
    }
    EXPECT_TRUE(fix3d) << "no TPV with \"mode\":3";
    EXPECT_TRUE(sky) << "no SKY object";
}

} // namespace
