// SPDX-License-Identifier: GPL-3.0-or-later
// quarlen-gps --track and --receiver, run as a script or a service manager
// would run them, against a scripted modem or the modem simulator.

#include "tests/support/FakeDevice.h"
#include "tests/support/GpxSchema.h"
#include "tests/support/FreePort.h"
#include "tests/support/Gpsbabel.h"
#include "tests/support/HeadlessProgram.h"
#include "tests/support/ModemSimulator.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ReadFile.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/WithChecksum.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>
#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Gga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
const QByteArray Rmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n";

using Program = HeadlessProgram;

struct Modem
{
    ScriptedModem control;
    FakeDevice data;
    QStringList ports() const
    {
        return {"--control-port", control.path(), "--data-port", data.path()};
    }
};

QString Installed(const QString &name)
{
    QString path = QStandardPaths::findExecutable(name);
    return path.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"}) : path;
}

} // namespace

// The new options where they have no use, or with values they do not take:
// usage errors that name the option, before anything is opened.
TEST(Track, OptionsOutOfPlaceAreUsageErrors)
{
    struct Case
    {
        QStringList arguments;
        const char *said;
    };
    const Case cases[] = {
        {{"--locate", "--gpx", "t.gpx"}, "--gpx has no use with --locate."},
        {{"--list-ports", "--serve-nmea", "10110"}, "--serve-nmea has no use with --list-ports."},
        {{"--count", "3"}, "--count has no use without --track."},
        {{"--track", "--count", "0"}, "--count takes a number of fixes from 1 on, not '0'."},
        {{"--track", "--serve-nmea", "70000"}, "--serve-nmea: "},
        {{"--track", "--serve-nmea", "10110", "--serve-nmea", "10111"},
         "--serve-nmea takes one TCP address and one unix:PATH at most"},
        {{"--track", "--serve-nmea", "unix:"},
         "--serve-nmea: unix: needs the path of the socket file"},
        {{"--track", "--serve-nmea", "10110", "--serve-group", "dialout"},
         "--serve-group has no use without --serve-nmea unix:PATH."},
        {{"--locate", "--serve-group", "dialout"}, "--serve-group has no use with --locate."},
        {{"--track", "--serve-clients", "5"}, "--serve-clients has no use without --serve-nmea."},
        {{"--track", "--serve-nmea", "10110", "--serve-clients", "0"},
         "--serve-clients takes a number of clients from 1 on, not '0'."},
        {{"--track", "--reconnect-wait", "-1"},
         "--reconnect-wait takes a number of seconds from 0 on"},
        {{"--track", "--locate"}, "--locate and --track cannot be used together."},
        {{"--receiver", "maybe"}, "--receiver takes on or off, not 'maybe'."},
        {{"--receiver", "on", "--format", "json"}, "--format has no use with --receiver."},
        {{"--receiver", "off", "--assisted"}, "--assisted has no use with --receiver off."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        Program run(c.arguments);
        EXPECT_EQ(run.wait(), 2);
        EXPECT_TRUE(run.err().startsWith(QString("quarlen-gps: ") + c.said))
            << run.err().toStdString();
    }
}

// Two outputs under two names of one file are refused, however the names
// reach it: "." and "..", a link, a second hard link, a file not made yet.
TEST(Track, OutputsThatAreOneFileAreRefused)
{
    QTemporaryDir dir;
    const QString real = dir.filePath("real.gpx");
    {
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString link = dir.filePath("link.gpx");
    ASSERT_TRUE(QFile::link(real, link));
    const QString hardLink = dir.filePath("hard.gpx");
    ASSERT_EQ(::link(QFile::encodeName(real).constData(), QFile::encodeName(hardLink).constData()),
              0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    const QString d = dir.path();
    struct Case
    {
        QStringList arguments;
        const char *said;
    };
    const Case cases[] = {
        {{"--gpx", d + "/t.x", "--nmea", d + "/./t.x"}, "--nmea and --gpx name the same file."},
        {{"--nmea", d + "/t.x", "--gpx", d + "/sub/../t.x"},
         "--nmea and --gpx name the same file."},
        {{"--nmea", real, "--gpx", link}, "--nmea and --gpx name the same file."},
        {{"--nmea", hardLink, "--gpx", real}, "--nmea and --gpx name the same file."},
        {{"--serve-nmea", "unix:" + d + "/t.sock", "--gpx", d + "/./t.sock"},
         "--gpx and --serve-nmea unix: name the same file."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        Modem modem;
        Program run(QStringList {"--track"} + c.arguments + modem.ports());
        EXPECT_EQ(run.wait(), 2);
        EXPECT_TRUE(run.err().startsWith(QString("quarlen-gps: ") + c.said))
            << run.err().toStdString();
        EXPECT_EQ(modem.control.received(), "");
    }
}

// Every fix is printed at once, one line each; after --count of them the
// receiver is switched off and the program ends with 0.
TEST(Track, PrintsEveryFixAndStopsAfterTheCount)
{
    for (const char *format : {"text", "json"}) {
        SCOPED_TRACE(format);
        Modem modem;
        Program track(QStringList {"--track", "--count", "3", "--format", format} + modem.ports());
        ASSERT_TRUE(modem.control.waitForReceived("AT_OGPS=1\r\n"));
        modem.data.send(Rmc + Gga);
        ASSERT_TRUE(WaitUntil([&] { return track.lines().size() == 1; }))
            << track.err().toStdString();
        EXPECT_EQ(track.process.state(), QProcess::Running);
        modem.data.send(Gga + Gga + Gga); // the third one is past the count
        EXPECT_EQ(track.wait(), 0) << track.err().toStdString();
        EXPECT_TRUE(modem.control.received().endsWith("AT_OGPS=1\r\nAT_OGPS=0\r\n"));

        const QStringList lines = track.lines();
        ASSERT_EQ(lines.size(), 3);
        if (QByteArray(format) == "text") {
            EXPECT_EQ(lines[0], "48.117300 11.516667 545.4");
            continue;
        }
        const QJsonObject first = QJsonDocument::fromJson(lines[0].toUtf8()).object();
        EXPECT_EQ(first.value("latitudeText").toString(), "4807.038 N");
        EXPECT_EQ(first.value("utc").toString(), "1994-03-23T12:35:19.000Z");
        EXPECT_NEAR(first.value("speed").toDouble(), 22.4 * 1852 / 3600, 1e-9);
        EXPECT_DOUBLE_EQ(first.value("course").toDouble(), 84.4);
    }
}

// The receiver sends a fix's GSA and GSV after its GGA: the JSON's
// satellites are those of the fix's own receiver cycle, not those of the
// cycle before it; with two cycles in a chunk, each has its own.
TEST(Track, JsonSatellitesAreThoseOfTheFixesOwnCycle)
{
    auto line = [](const std::string &body) {
        return QByteArray::fromStdString(WithChecksum(body)) + "\r\n";
    };
    const QByteArray view = line("GPGSV,1,1,03,05,45,120,38,12,80,010,44,17,10,300,");
    const QByteArray searching = line("GPGSA,A,1,,,,,,,,,,,,,,,") + view;
    const QByteArray usesFive = line("GPGSA,A,2,05,,,,,,,,,,,,2.5,1.3,2.1") + view;
    const QByteArray usesFiveAndTwelve = line("GPGSA,A,3,05,12,,,,,,,,,,,1.9,1.1,1.5") + view;
    struct Case
    {
        const char *label;
        QStringList arguments;
        QByteArray chunk;
        QStringList used;
        QList<int> fixTypes;
    };
    const Case cases[] = {
        {"--locate", {"--locate"}, searching + Gga + usesFiveAndTwelve, {"5 12"}, {3}},
        {"--track, two cycles in a chunk",
         {"--track", "--count", "2"},
         searching + Gga + usesFive
             + line("GPGGA,123520,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
             + usesFiveAndTwelve,
         {"5", "5 12"},
         {2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Modem modem;
        Program run(c.arguments + QStringList {"--format", "json"} + modem.ports());
        ASSERT_TRUE(modem.control.waitForReceived("AT_OGPS=1\r\n"));
        modem.data.send(c.chunk);
        EXPECT_EQ(run.wait(), 0) << run.err().toStdString();
        const QStringList lines = run.lines();
        ASSERT_EQ(lines.size(), c.used.size()) << run.out().toStdString();
        for (int i = 0; i < lines.size(); ++i) {
            const QJsonObject fix = QJsonDocument::fromJson(lines[i].toUtf8()).object();
            QStringList used;
            for (const QJsonValue &satellite : fix["sky"].toArray())
                if (satellite["used"].toBool())
                    used << QString::number(satellite["prn"].toInt());
            EXPECT_EQ(used.join(' '), c.used[i]) << lines[i].toStdString();
            EXPECT_EQ(fix["sky"].toArray().size(), 3) << lines[i].toStdString();
            EXPECT_EQ(fix["fixType"].toInt(), c.fixTypes[i]) << lines[i].toStdString();
        }
    }
}

// A signal is how tracking ends: "AT_OGPS=0" goes out, then the program ends
// with 0 once the modem has answered it. Unless the answer was OK, standard
// error says what came and that the receiver may still be on.
TEST(Track, ASignalSwitchesTheReceiverOffAndExitsZero)
{
    struct Case
    {
        const char *label;
        int signal;
        QByteArray answer;
        const char *said;
    };
    const Case cases[] = {
        {"SIGTERM, OK", SIGTERM, "\r\nOK\r\n", nullptr},
        {"SIGINT, OK", SIGINT, "\r\nOK\r\n", nullptr},
        {"SIGHUP, OK", SIGHUP, "\r\nOK\r\n", nullptr},
        {"SIGTERM, ERROR", SIGTERM, "\r\nERROR\r\n",
         "The modem answered ERROR to \"AT_OGPS=0\": the receiver may still be on."},
        {"SIGTERM, +CME ERROR: 3", SIGTERM, "\r\n+CME ERROR: 3\r\n",
         "The modem answered +CME ERROR: 3 to \"AT_OGPS=0\": the receiver may still be on."},
        {"SIGTERM, no answer", SIGTERM, "",
         "The modem did not answer \"AT_OGPS=0\" within 3 seconds: the receiver may still be on."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Modem modem;
        modem.control.answers["AT_OGPS=0"] = c.answer;
        Program track(QStringList {"--track"} + modem.ports());
        ASSERT_TRUE(modem.control.waitForReceived("AT_OGPS=1\r\n"));
        modem.data.send(Gga);
        ASSERT_TRUE(WaitUntil([&] { return track.lines().size() == 1; }))
            << track.err().toStdString();
        ::kill(pid_t(track.process.processId()), c.signal);
        EXPECT_EQ(track.wait(), 0) << track.err().toStdString();
        EXPECT_TRUE(modem.control.received().endsWith("AT_OGPS=0\r\n"))
            << modem.control.received().toStdString();
        if (c.said)
            EXPECT_TRUE(track.err().contains(c.said)) << track.err().toStdString();
        else
            EXPECT_EQ(track.err(), "") << track.err().toStdString();
    }
}

// --timeout counts the whole run: without any fix it ends with 1.
TEST(Track, TheTimeoutWithoutAnyFixExitsOne)
{
    Modem modem;
    Program track(QStringList {"--track", "--timeout", "1"} + modem.ports());
    EXPECT_EQ(track.wait(), 1);
    EXPECT_TRUE(modem.control.received().endsWith("AT_OGPS=0\r\n"));
    EXPECT_TRUE(track.out().isEmpty());
}

// A server address that cannot be listened on is a usage error, found before
// anything goes to the modem.
// For --track and for the window alike, before the window opens.
TEST(Track, AServerPortInUseIsAUsageErrorBeforeAnythingIsSent)
{
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    for (const QStringList &mode :
         {QStringList {"--track"}, QStringList {"-platform", "offscreen"}}) {
        SCOPED_TRACE(mode.join(' ').toStdString());
        Modem modem;
        Program track(
            mode + QStringList {"--serve-nmea", QString("127.0.0.1:%1").arg(taken.serverPort())}
            + modem.ports());
        EXPECT_EQ(track.wait(), 2);
        EXPECT_TRUE(track.err().contains(QString::number(taken.serverPort())))
            << track.err().toStdString();
        EXPECT_EQ(modem.control.received(), "");
    }
}

// Only a regular file, or a name not taken yet, is an output: anything else
// is refused before the ports open (a FIFO without a reader would hold the
// program in open() for ever), for --track and for the window alike.
TEST(Track, OutputsThatAreNotRegularFilesAreRefused)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_TRUE(MakeFifo(fifo));
    const QString linkToFifo = dir.filePath("link-to-fifo");
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const QString socket = dir.filePath("socket");
    ASSERT_TRUE(MakeSocket(socket));
    // Never the system's /dev/null for the track.
    const QString device = dir.filePath("null");
    const bool haveDevice = MakeNullDevice(device);
    const char *useServer =
        "Give a regular file, or --serve-nmea for a program that reads the sentences";
    const char *newName = "Give the name of a regular file or a new one.";
    struct Case
    {
        QStringList option;
        const char *said;
        const char *next;
    };
    const Case cases[] = {
        {{"--nmea", fifo}, "it is a FIFO, and only a regular file is written", useServer},
        {{"--nmea", linkToFifo}, "it is a FIFO, and only a regular file is written", useServer},
        {{"--nmea", "/dev/null"},
         "it is a character device, and only a regular file is written",
         useServer},
        {{"--gpx", fifo},
         "it is a FIFO, and only a regular file is replaced by the track",
         newName},
        {{"--gpx", linkToFifo},
         "it is a FIFO, and only a regular file is replaced by the track",
         newName},
        {{"--gpx", haveDevice ? device : socket},
         haveDevice ? "it is a character device, and only a regular file is replaced"
                    : "it is a socket, and only a regular file is replaced",
         newName},
        {{"--gpx", socket},
         "it is a socket, and only a regular file is replaced by the track",
         newName},
    };
    for (const QStringList &mode :
         {QStringList {"--track", "--timeout", "2"}, QStringList {"-platform", "offscreen"}}) {
        for (const Case &c : cases) {
            SCOPED_TRACE((mode + c.option).join(' ').toStdString());
            Modem modem;
            Program run(mode + c.option + modem.ports());
            EXPECT_EQ(run.wait(20000), 2);
            EXPECT_TRUE(run.err().contains(c.said) && run.err().contains(c.next))
                << run.err().toStdString();
            EXPECT_EQ(modem.control.received(), "");
        }
    }
    for (const QString &special : {fifo, socket, device})
        EXPECT_TRUE(IsSpecial(special) || (special == device && !haveDevice))
            << special.toStdString() << " replaced";
}

// A socket file that cannot be served is a usage error too, for --track and
// the window, before the ports open; what was at the path is left there.
TEST(Track, ASocketFileThatCannotBeServedIsAUsageErrorBeforeAnythingIsSent)
{
    QTemporaryDir dir;
    const QString live = dir.filePath("live.sock");
    QLocalServer other;
    ASSERT_TRUE(other.listen(live));
    const QString file = dir.filePath("notes.txt");
    {
        QFile notes(file);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("kept");
    }
    // As the user nobody, the socket file cannot be given to a group it is
    // not in.
    ASSERT_TRUE(QFile::setPermissions(dir.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                          | QFileDevice::WriteOther | QFileDevice::ExeOther));
    const bool root = ::geteuid() == 0;
    auto asNobody = [] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(99);
    };

    struct Case
    {
        const char *label;
        QStringList arguments;
        const char *said;
        bool asNobody;
    };
    const Case cases[] = {
        {"live", {"--serve-nmea", "unix:" + live}, "another program listens on it", false},
        {"not a socket",
         {"--serve-nmea", "unix:" + file},
         "a file that is not a socket is there",
         false},
        {"no such group",
         {"--serve-nmea", "unix:" + dir.filePath("a.sock"), "--serve-group", "no-such-group-here"},
         "there is no group \"no-such-group-here\"",
         false},
        {"group not allowed",
         {"--serve-nmea", "unix:" + dir.filePath("b.sock"), "--serve-group", "dialout"},
         "the socket cannot be given to group \"dialout\"",
         true},
    };
    for (const QStringList &mode :
         {QStringList {"--track"}, QStringList {"-platform", "offscreen"}}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(mode.join(' ').toStdString() + ", " + c.label);
            if (c.asNobody && !root) {
                std::cout << "Not run as root: the run as nobody is left out.\n";
                continue;
            }
            Modem modem;
            HeadlessProgram::Setup setup;
            if (c.asNobody)
                setup.inChild = asNobody;
            Program track(mode + c.arguments + modem.ports(), setup);
            EXPECT_EQ(track.wait(), 2) << track.err().toStdString();
            EXPECT_TRUE(track.err().contains(c.said)) << track.err().toStdString();
            EXPECT_EQ(modem.control.received(), "");
        }
    }
    EXPECT_EQ(readFile(file), "kept");
    QLocalSocket client;
    client.connectToServer(live);
    EXPECT_TRUE(client.waitForConnected(10000)) << "the other program's socket is still there";
    EXPECT_FALSE(QFile::exists(dir.filePath("a.sock")));
    EXPECT_FALSE(QFile::exists(dir.filePath("b.sock")));
}

// The socket file is there while the program runs, with its group, and is
// gone once it has ended, by a signal or by the window closing on one.
TEST(Track, TheSocketFileGoesWhenTheProgramEnds)
{
    const struct group *dialout = ::getgrnam("dialout");
    ASSERT_NE(dialout, nullptr) << "Debian has the group dialout";
    struct Case
    {
        const char *label;
        QStringList mode;
        int signal;
        const char *serving;
    };
    const Case cases[] = {
        {"--track, SIGTERM", {"--track"}, SIGTERM, "Serving NMEA on unix:"},
        {"--track, SIGINT", {"--track"}, SIGINT, "Serving NMEA on unix:"},
        {"--track, SIGHUP", {"--track"}, SIGHUP, "Serving NMEA on unix:"},
        {"window, SIGTERM", {"-platform", "offscreen"}, SIGTERM, "serving NMEA on unix:"},
        {"window, SIGINT", {"-platform", "offscreen"}, SIGINT, "serving NMEA on unix:"},
        {"window, SIGHUP", {"-platform", "offscreen"}, SIGHUP, "serving NMEA on unix:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const QString path = dir.filePath("nmea.sock");
        Modem modem;
        Program track(c.mode
                      + QStringList {"--serve-nmea", "unix:" + path, "--serve-group", "dialout"}
                      + modem.ports());
        ASSERT_TRUE(WaitUntil([&] { return track.err().contains(c.serving + path); }, 30000))
            << track.err().toStdString();
        struct stat file
        { };
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &file), 0);
        EXPECT_EQ(file.st_mode & 07777, 0660u);
        EXPECT_EQ(file.st_gid, dialout->gr_gid);
        QLocalSocket client;
        client.connectToServer(path);
        ASSERT_TRUE(client.waitForConnected(10000)) << client.errorString().toStdString();
        ::kill(pid_t(track.process.processId()), c.signal);
        EXPECT_EQ(track.wait(), 0) << track.err().toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

// --track hands the sentences to a client of its socket file as they come.
TEST(Track, ASocketClientGetsTheSentences)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("nmea.sock");
    const quint16 servePort = FreePort();
    Modem modem;
    Program track(QStringList {"--track", "--serve-nmea", "unix:" + path, "--serve-nmea",
                               QString::number(servePort)}
                  + modem.ports());
    ASSERT_TRUE(WaitUntil([&] {
        return track.err().contains(
            QString("Serving NMEA on 127.0.0.1:%1 and unix:%2.").arg(servePort).arg(path));
    })) << track.err().toStdString();
    QLocalSocket client;
    QByteArray received;
    QObject::connect(&client, &QLocalSocket::readyRead, [&] { received += client.readAll(); });
    client.connectToServer(path);
    ASSERT_TRUE(client.waitForConnected(10000));
    ASSERT_TRUE(modem.control.waitForReceived("AT_OGPS=1\r\n"));
    ASSERT_TRUE(WaitUntil([&] {
        modem.data.send(Gga + Rmc);
        return received.contains(Gga + Rmc);
    })) << received.toStdString();
}

// Under a descriptor limit of 64, a hundred clients take no descriptor the
// track needs: the clients beyond what the limit leaves room for are closed,
// and every fix still becomes a point.
TEST(Track, ClientsLeaveTheTrackItsDescriptors)
{
    QTemporaryDir dir;
    const QString gpx = dir.filePath("t.gpx");
    const quint16 servePort = FreePort();
    Modem modem;
    Program track(QStringList {"--track", "--serve-nmea", QString::number(servePort), "--gpx", gpx}
                      + modem.ports(),
                  {{}, {}, [] {
                       const rlimit tight {64, 64};
                       if (::setrlimit(RLIMIT_NOFILE, &tight) != 0)
                           ::_exit(99);
                   }});
    ASSERT_TRUE(WaitUntil([&] {
        return track.err().contains(QString("Serving NMEA on 127.0.0.1:%1").arg(servePort));
    })) << track.err().toStdString();
    ASSERT_TRUE(modem.control.waitForReceived("AT_OGPS=1\r\n"));
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < 100; ++i) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->connectToHost(QHostAddress::LocalHost, servePort);
    }
    // Served, or closed at once: none waits any more.
    ASSERT_TRUE(WaitUntil(
        [&] {
            modem.data.send(Gga + Rmc);
            return std::all_of(clients.begin(), clients.end(), [](const auto &c) {
                return c->state() == QAbstractSocket::UnconnectedState || c->bytesAvailable() > 0;
            });
        },
        30000));
    const auto served = std::count_if(clients.begin(), clients.end(), [](const auto &c) {
        return c->state() == QAbstractSocket::ConnectedState;
    });
    EXPECT_GT(served, 0);
    EXPECT_LT(served, 64) << "the limit leaves room for the program's own files";
    ASSERT_TRUE(WaitUntil(
        [&] {
            modem.data.send(Gga + Rmc);
            return readFile(gpx).count("<trkpt ") >= 3;
        },
        30000))
        << track.err().toStdString();
    EXPECT_FALSE(track.err().contains("Too many open files")) << track.err().toStdString();
}

// The window's server listens from the start, before any session; the files
// get nothing until a session brings data.
TEST(Track, TheWindowServesWhileItIsOpen)
{
    QTemporaryDir dir;
    const quint16 servePort = FreePort();
    Modem modem;
    Program window(QStringList {"-platform", "offscreen", "--serve-nmea",
                                QString::number(servePort), "--nmea", dir.filePath("s.nmea"),
                                "--gpx", dir.filePath("t.gpx")}
                   + modem.ports());
    ASSERT_TRUE(
        WaitUntil([&] { return window.err().contains("serving NMEA on 127.0.0.1:"); }, 30000))
        << window.err().toStdString();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, servePort);
    EXPECT_TRUE(client.waitForConnected(10000)) << client.errorString().toStdString();
    EXPECT_EQ(window.process.state(), QProcess::Running) << window.err().toStdString();
    EXPECT_EQ(readFile(dir.filePath("s.nmea")), "");
    EXPECT_FALSE(QFile::exists(dir.filePath("t.gpx")));
    EXPECT_EQ(modem.control.received(), "");
}

// A reader that went away before the program wrote (a closed pipe on
// standard output or error) ends no mode: the write fails, and the program
// ends as it would have, the window included.
TEST(Track, AClosedPipeEndsNoMode)
{
    QTemporaryDir dir;
    const QString noFolder = dir.filePath("missing/t.gpx");
    struct Case
    {
        const char *label;
        QStringList arguments;
        int closed;
        int status;
    };
    const Case cases[] = {
        {"--help, standard output", {"--help"}, STDOUT_FILENO, 0},
        {"a usage error, standard error", {"--count", "3"}, STDERR_FILENO, 2},
        {"the window, standard error",
         {"-platform", "offscreen", "--gpx", noFolder},
         STDERR_FILENO,
         2},
        {"--receiver on, standard output", {"--receiver", "on"}, STDOUT_FILENO, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Modem modem;
        modem.control.answers["AT_OGPS=1"] = "\r\nOK\r\n";
        // A pipe whose reader is gone: writing to it raises SIGPIPE.
        Program run(c.arguments + modem.ports(), {{}, {}, [closed = c.closed] {
                                                      int fds[2];
                                                      if (::pipe(fds) == 0) {
                                                          ::close(fds[0]);
                                                          ::dup2(fds[1], closed);
                                                      }
                                                  }});
        ASSERT_TRUE(WaitUntil([&] { return run.process.state() == QProcess::NotRunning; }, 30000));
        EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit)
            << "killed by signal " << run.process.exitCode();
        EXPECT_EQ(run.process.exitCode(), c.status);
    }
}

// gpsd reads the program's server and reports a 3D fix and the satellites.
TEST(Track, GpsdReadsTheServedSentences)
{
    const QString gpsd = Installed("gpsd");
    const QString gpspipe = Installed("gpspipe");
    if (gpsd.isEmpty() || gpspipe.isEmpty())
        GTEST_SKIP()
            << "gpsd or gpspipe is not installed (Debian: apt-get install gpsd gpsd-clients).";

    ModemSimulator sim({"--interval", "0.25", "--ttff", "0.5", "--chunking", "random"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    const quint16 servePort = FreePort();
    Program track(QStringList {"--track", "--serve-nmea", QString("127.0.0.1:%1").arg(servePort)}
                  + sim.ports());
    ASSERT_TRUE(WaitUntil([&] { return track.lines().size() >= 1; }, 30000))
        << track.err().toStdString();

    QTemporaryDir dir;
    const quint16 gpsdPort = FreePort();
    QProcess daemon;
    daemon.setProcessChannelMode(QProcess::MergedChannels);
    daemon.start(gpsd,
                 {"-N", "-n", "-S", QString::number(gpsdPort), "-F", dir.filePath("sock"),
                  QString("tcp://127.0.0.1:%1").arg(servePort)});
    ASSERT_TRUE(daemon.waitForStarted(10000));
    ASSERT_TRUE(WaitUntil(
        [&] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, gpsdPort);
            return probe.waitForConnected(1000);
        },
        30000))
        << daemon.readAll().toStdString();

    QProcess pipe;
    pipe.start(gpspipe, {"-w", "-n", "15", QString("127.0.0.1:%1").arg(gpsdPort)});
    const bool finished = WaitUntil([&] { return pipe.state() == QProcess::NotRunning; }, 60000);
    const QByteArray printed = pipe.readAllStandardOutput();
    std::cout << "gpspipe -w -n 15 printed:\n" << printed.toStdString() << std::flush;
    if (!finished)
        pipe.kill();
    pipe.waitForFinished(5000);
    daemon.terminate();
    if (!daemon.waitForFinished(10000))
        daemon.kill();
    daemon.waitForFinished(5000);

    bool fix3d = false, sky = false;
    for (const QByteArray &line : printed.split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.value("class").toString() == "TPV" && object.value("mode").toInt() == 3) {
            fix3d = true;
            EXPECT_NEAR(object.value("lat").toDouble(), 40.41694, 0.001); // the simulator's place
        }
        sky |= object.value("class").toString() == "SKY";
    }
    EXPECT_TRUE(fix3d) << "no TPV with \"mode\":3";
    EXPECT_TRUE(sky) << "no SKY object";

    ::kill(pid_t(track.process.processId()), SIGTERM);
    EXPECT_EQ(track.wait(), 0) << track.err().toStdString();
}

// A modem that resets (gone, and back with the receiver off): tracking goes
// on with the receiver switched on again, and the track gets a new segment.
// Without the wait, the loss ends the run with 4.
TEST(Track, AModemThatResetsIsFoundAgain)
{
    QTemporaryDir dir;
    const QString links = dir.filePath("dev");
    const QString gpx = dir.filePath("track.gpx");
    ModemSimulator sim({"--interval", "0.25", "--ttff", "0.3", "--reset-after", "1.5",
                        "--reset-for", "1", "--link-dir", links});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    const QStringList ports {"--control-port", links + "/control", "--data-port", links + "/data"};

    Program track(QStringList {"--track", "--gpx", gpx, "--reconnect-wait", "30"} + ports);
    ASSERT_TRUE(WaitUntil([&] { return track.err().contains("The modem is back"); }, 30000))
        << track.err().toStdString();
    ASSERT_TRUE(WaitUntil(
        [&] {
            return track.err().contains("NMEA comes in again from the modem: tracking goes on.\n");
        },
        30000))
        << track.err().toStdString();
    const int before = track.lines().size();
    ASSERT_TRUE(WaitUntil([&] { return track.lines().size() >= before + 3; }, 30000));
    ::kill(pid_t(track.process.processId()), SIGTERM);
    EXPECT_EQ(track.wait(), 0) << track.err().toStdString();
    const QByteArray written = readFile(gpx);
    EXPECT_EQ(written.count("<trkseg>"), 2) << written.toStdString();
    EXPECT_TRUE(written.trimmed().endsWith("</gpx>"));
    EXPECT_EQ(GpxSchemaProblem(gpx), "");
}

// A modem that comes back with its ports swapped: after the reconnect the
// ports are judged as after a first start, and with standard error no
// terminal (a service) what is wrong is said once, as a plain line; tracking
// is never claimed to go on.
TEST(Track, AModemBackWithSwappedPortsIsSaidWithoutATerminal)
{
    QTemporaryDir dir;
    const QString links = dir.filePath("dev");
    ModemSimulator sim({"--interval", "0.25", "--ttff", "0.3", "--reset-after", "1.5",
                        "--reset-for", "3", "--link-dir", links});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    // The program's names for the ports, pointed at the simulator's.
    const QString control = dir.filePath("control"), data = dir.filePath("data");
    auto point = [](const QString &name, const QString &target) {
        QFile::remove(name);
        return QFile::link(target, name);
    };
    ASSERT_TRUE(point(control, links + "/control") && point(data, links + "/data"));

    Program track(
        {"--track", "--reconnect-wait", "60", "--control-port", control, "--data-port", data});
    ASSERT_TRUE(WaitUntil([&] { return track.lines().size() >= 2; }, 30000))
        << track.err().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return track.err().contains("The modem went away"); }, 30000))
        << track.err().toStdString();
    ASSERT_TRUE(point(control, links + "/data") && point(data, links + "/control")); // back swapped
    ASSERT_TRUE(WaitUntil([&] { return track.err().contains("The modem is back"); }, 30000))
        << track.err().toStdString();
    const QString line =
        "quarlen-gps: No answer and no NMEA from the ports for 0:10: "
        "find them with --probe-ports, then name them with --control-port and --data-port\n";
    ASSERT_TRUE(WaitUntil([&] { return track.err().contains(line); }, 20000))
        << track.err().toStdString();
    // Said once: the silence goes on, nothing more is said of it.
    WaitUntil([] { return false; }, 2000);
    ::kill(pid_t(track.process.processId()), SIGTERM);
    EXPECT_EQ(track.wait(), 0) << track.err().toStdString();
    EXPECT_EQ(track.err().count(line), 1) << track.err().toStdString();
    EXPECT_FALSE(track.err().contains("tracking goes on")) << track.err().toStdString();
    EXPECT_FALSE(track.err().contains('\r'));
}

// Killed (SIGKILL) in the middle of a track, --track leaves a GPX file that
// gpsbabel reads whole: every point written is there.
TEST(Track, TheTrackOfAKilledRunIsReadable)
{
    if (!HaveGpsbabel())
        GTEST_SKIP() << NoGpsbabel;
    QTemporaryDir dir;
    const QString gpx = dir.filePath("killed.gpx");
    ModemSimulator sim({"--interval", "0.1", "--ttff", "0.2", "--chunking", "random"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    Program track(QStringList {"--track", "--gpx", gpx} + sim.ports());
    ASSERT_TRUE(WaitUntil([&] { return readFile(gpx).count("<trkpt ") >= 8; }, 30000))
        << track.err().toStdString();
    track.process.kill();
    ASSERT_TRUE(track.process.waitForFinished(10000));
    ASSERT_EQ(track.process.exitStatus(), QProcess::CrashExit);

    const QByteArray written = readFile(gpx);
    EXPECT_TRUE(written.endsWith("</gpx>\n")) << written.right(200).toStdString();
    const QStringList rows = Gpsbabel(gpx);
    EXPECT_GE(rows.size(), 8);
    EXPECT_EQ(rows.size(), written.count("<trkpt ")) << written.toStdString();
    for (const QString &row : rows)
        EXPECT_TRUE(row.startsWith("40.41")) << row.toStdString(); // the simulator's place
}

TEST(Track, WithoutTheReconnectWaitALostModemEndsTheRun)
{
    QTemporaryDir dir;
    const QString links = dir.filePath("dev");
    ModemSimulator sim({"--interval", "0.25", "--ttff", "0.3", "--reset-after", "1", "--reset-for",
                        "1", "--link-dir", links});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    Program track({"--track", "--reconnect-wait", "0", "--control-port", links + "/control",
                   "--data-port", links + "/data"});
    EXPECT_EQ(track.wait(), 4) << track.err().toStdString();
    EXPECT_TRUE(track.err().contains("went away")) << track.err().toStdString();
}

// --receiver on and off send what Start and Stop send, open only the control
// port and say what the modem answered.
TEST(Receiver, SwitchesAndSaysWhatTheModemAnswered)
{
    struct Case
    {
        const char *label;
        QStringList options;
        QByteArray command; // the last one sent
        QByteArray answer;  // scripted for it; "" is silence
        int status;
        const char *said;
    };
    const Case cases[] = {
        {"on, OK", {"on"}, "AT_OGPS=1", "OK", 0, "The modem answered OK: the receiver is on."},
        {"off, OK", {"off"}, "AT_OGPS=0", "OK", 0, "The modem answered OK: the receiver is off."},
        {"on, refused",
         {"on"},
         "AT_OGPS=1",
         "+CME ERROR: 3",
         1,
         "The modem answered +CME ERROR: 3 to \"AT_OGPS=1\""},
        {"off, no answer",
         {"off"},
         "AT_OGPS=0",
         "",
         1,
         "did not answer \"AT_OGPS=0\" within 3 seconds"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Modem modem;
        modem.control.answers[c.command] =
            c.answer.isEmpty() ? QByteArray() : "\r\n" + c.answer + "\r\n";
        // A data port that does not exist: it is never opened.
        Program receiver(QStringList {"--receiver"} + c.options
                         + QStringList {"--control-port", modem.control.path(), "--data-port",
                                        "/nonexistent/data"});
        EXPECT_EQ(receiver.wait(), c.status);
        EXPECT_TRUE((receiver.out() + receiver.err()).contains(c.said))
            << receiver.err().toStdString();
        EXPECT_EQ(modem.control.received(),
                  c.command == "AT_OGPS=1" ? "AT_OGPSP=7,1\r\nAT_OGPS=1\r\n" : "AT_OGPS=0\r\n");
    }
}
