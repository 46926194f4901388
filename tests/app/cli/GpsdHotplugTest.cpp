// SPDX-License-Identifier: GPL-3.0-or-later
// gpsd's hotplug route, as the README gives it: "quarlen-gps --receiver on",
// then "gpsdctl add" hands the data port to a running gpsd, which reads it
// itself; "gpsdctl remove", then "quarlen-gps --receiver off". Against the
// modem simulator and Debian's gpsd, on a loopback port and a control socket
// of the test's own.

#include "tests/support/FakeDevice.h"
#include "tests/support/FreePort.h"
#include "tests/support/HeadlessProgram.h"
#include "tests/support/ModemSimulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QString Installed(const QString &name)
{
    QString path = QStandardPaths::findExecutable(name);
    return path.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"}) : path;
}

// gpsd and its clients with the test's control socket, and no D-Bus: gpsd
// would announce every fix on the machine's system bus.
QProcessEnvironment GpsdEnvironment(const QString &controlSocket)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GPSD_SOCKET", controlSocket);
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/quarlen-test-bus");
    return env;
}

// Runs gpsdctl ACTION DEVICE; its exit status and what it printed.
std::pair<int, QByteArray> Gpsdctl(const QString &gpsdctl, const QString &controlSocket,
                                   const QString &action, const QString &device)
{
    QProcess run;
    run.setProcessEnvironment(GpsdEnvironment(controlSocket));
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(gpsdctl, {action, device});
    if (!run.waitForFinished(15000)) {
        run.kill();
        run.waitForFinished(5000);
        return {-1, run.readAll()};
    }
    return {run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1, run.readAll()};
}

// Whether process `pid` has the device `path` open.
bool HoldsOpen(qint64 pid, const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target)
            return true;
    }
    return false;
}

} // namespace

TEST(GpsdHotplug, GpsdReadsTheDataPortBetweenReceiverOnAndOff)
{
    const QString gpsd = Installed("gpsd");
    const QString gpsdctl = Installed("gpsdctl");
    const QString gpspipe = Installed("gpspipe");
    if (gpsd.isEmpty() || gpsdctl.isEmpty() || gpspipe.isEmpty())
        GTEST_SKIP() << "gpsd, gpsdctl or gpspipe is not installed (Debian: apt-get install gpsd "
                        "gpsd-clients).";

    ModemSimulator sim(
        {"--interval", "0.25", "--ttff", "0.5", "--position", "48.85837,2.29448,35"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    HeadlessProgram on(QStringList {"--receiver", "on"} + sim.ports());
    ASSERT_EQ(on.wait(), 0) << on.err().toStdString();
    EXPECT_TRUE((on.out() + on.err()).contains("the receiver is on")) << on.err().toStdString();
    // gpsd, started as root, reads devices as its own user.
    ASSERT_EQ(::chmod(QFile::encodeName(sim.data()).constData(), 0666), 0);

    // A gpsd with no device yet, its own control socket and port.
    QTemporaryDir dir;
    const QString controlSocket = dir.filePath("gpsd.sock");
    const quint16 port = FreePort();
    QProcess daemon;
    daemon.setProcessEnvironment(GpsdEnvironment(controlSocket));
    daemon.setProcessChannelMode(QProcess::MergedChannels);
    daemon.start(gpsd, {"-N", "-n", "-S", QString::number(port), "-F", controlSocket});
    ASSERT_TRUE(daemon.waitForStarted(10000));
    ASSERT_TRUE(WaitUntil(
        [&] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            return QFile::exists(controlSocket) && probe.waitForConnected(1000);
        },
        30000))
        << daemon.readAll().toStdString();

    // A watcher from the start: it sees the device come and go.
    QProcess pipe;
    QByteArray watched;
    QObject::connect(&pipe, &QProcess::readyReadStandardOutput,
                     [&] { watched += pipe.readAllStandardOutput(); });
    pipe.start(gpspipe, {"-w", QString("127.0.0.1:%1").arg(port)});
    ASSERT_TRUE(WaitUntil([&] { return watched.contains("\"class\":\"WATCH\""); }, 15000))
        << watched.toStdString();

    const auto added = Gpsdctl(gpsdctl, controlSocket, "add", sim.data());
    EXPECT_EQ(added.first, 0) << added.second.toStdString();
    QJsonObject fix;
    const bool fixed = WaitUntil(
        [&] {
            for (const QByteArray &line : watched.split('\n')) {
                const QJsonObject object = QJsonDocument::fromJson(line).object();
                if (object.value("class") == "TPV" && object.value("mode").toInt() == 3) {
                    fix = object;
                    return true;
                }
            }
            return false;
        },
        20000);
    ASSERT_TRUE(fixed) << "no TPV with \"mode\":3 in:\n"
                       << watched.toStdString() << daemon.readAll().toStdString();
    EXPECT_EQ(fix.value("device").toString(), sim.data());
    EXPECT_NEAR(fix.value("lat").toDouble(), 48.85837, 0.001);
    EXPECT_NEAR(fix.value("lon").toDouble(), 2.29448, 0.001);
    EXPECT_TRUE(HoldsOpen(daemon.processId(), sim.data()));

    const auto removed = Gpsdctl(gpsdctl, controlSocket, "remove", sim.data());
    EXPECT_EQ(removed.first, 0) << removed.second.toStdString();
    // gpsd says the device is gone and lets go of it.
    const QByteArray gone =
        QString("{\"class\":\"DEVICE\",\"path\":\"%1\",\"activated\":0}").arg(sim.data()).toUtf8();
    EXPECT_TRUE(WaitUntil([&] { return watched.contains(gone); }, 15000)) << watched.toStdString();
    EXPECT_TRUE(WaitUntil([&] { return !HoldsOpen(daemon.processId(), sim.data()); }, 15000));

    HeadlessProgram off(QStringList {"--receiver", "off"} + sim.ports());
    EXPECT_EQ(off.wait(), 0) << off.err().toStdString();
    EXPECT_TRUE((off.out() + off.err()).contains("the receiver is off")) << off.err().toStdString();

    pipe.kill();
    pipe.waitForFinished(5000);
    daemon.terminate();
    if (!daemon.waitForFinished(10000))
        daemon.kill();
    daemon.waitForFinished(5000);
}
