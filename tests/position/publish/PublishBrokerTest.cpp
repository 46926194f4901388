// SPDX-License-Identifier: GPL-3.0-or-later
// quarlen-gps --track --publish against Debian's Mosquitto broker, run as a
// user runs it: every fix that the NMEA file shows reaches a subscriber
// once, in order, through a broker that goes away, a program that is
// killed, a modem that resets and a connection lost while points are on
// their way; TLS, a wrong authority and a wrong password.
#include "tests/support/FakeDevice.h"
#include "tests/support/HeadlessProgram.h"
#include "tests/support/ModemSimulator.h"
#include "tests/support/MosquittoBroker.h"
#include "tests/support/ReadFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <optional>
#include <vector>
#include <sys/stat.h>

namespace {

const char *const NoBroker =
    "Debian's mosquitto and mosquitto-clients are not installed (scripts/setup installs them)";
const QString Topic = "test/owntracks/van";

// A fix as the NMEA file shows it: its GGA's time of day and position.
struct FileFix
{
    QString time; // "03:16:16.520"
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    QString knots;  // the RMC of its cycle: speed over ground, empty when none was given
    QString course; // and course, degrees true
};

double Degrees(const QString &value, const QString &hemisphere, int degreeDigits)
{
    const double degrees =
        value.left(degreeDigits).toDouble() + value.mid(degreeDigits).toDouble() / 60;
    return hemisphere == "S" || hemisphere == "W" ? -degrees : degrees;
}

QString TimeOfDay(const QByteArray &hhmmss)
{
    const QString t = QString::fromLatin1(hhmmss);
    return t.mid(0, 2) + ':' + t.mid(2, 2) + ':' + t.mid(4, 5).leftJustified(6, '0');
}

std::vector<FileFix> FixesIn(const QString &nmeaFile)
{
    std::vector<FileFix> fixes;
    for (const QByteArray &line : readFile(nmeaFile).split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(',');
        if (f.size() >= 9 && f[0].endsWith("RMC") && f[2] == "A" && !fixes.empty()
            && fixes.back().time == TimeOfDay(f[1])) {
            fixes.back().knots = QString::fromLatin1(f[7]);
            fixes.back().course = QString::fromLatin1(f[8]);
        }
        if (f.size() < 10 || !f[0].endsWith("GGA") || f[6].isEmpty() || f[6] == "0")
            continue;
        fixes.push_back({TimeOfDay(f[1]),
                         Degrees(f[2], f[3], 2),
                         Degrees(f[4], f[5], 3),
                         f[9].toDouble(),
                         {},
                         {}});
    }
    return fixes;
}

QString TimeOfDay(const QJsonObject &json)
{
    return json.value("utc").toString().section('T', 1).chopped(1);
}

// The payloads that still wait in an outbox the program has left.
QStringList Waiting(const QString &outbox)
{
    QStringList payloads;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "waiting");
        db.setDatabaseName(outbox);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec("SELECT payload FROM points ORDER BY id"));
        while (query.next())
            payloads << QString::fromUtf8(query.value(0).toByteArray());
    }
    QSqlDatabase::removeDatabase("waiting");
    return payloads;
}

// Every fix of the file was delivered once, in order, with its fields
// right, or still waits in the outbox; `mayMiss`: a fix whose cycle the
// file had when the program was killed, before it reached the outbox.
void ExpectEveryFixOnce(const QString &nmeaFile, const QStringList &delivered,
                        const QStringList &waiting, const std::set<QString> &mayMiss = {})
{
    const std::vector<FileFix> fixes = FixesIn(nmeaFile);
    std::vector<QJsonObject> got;
    for (const QString &payload : delivered + waiting) {
        const QJsonObject json = QJsonDocument::fromJson(payload.toUtf8()).object();
        if (json.value("_type") != "lwt") // the broker's word that the tracker went
            got.push_back(json);
    }
    ASSERT_GE(fixes.size(), 10u);
    size_t next = 0;
    for (const FileFix &fix : fixes) {
        if (next < got.size() && TimeOfDay(got[next]) == fix.time) {
            const QJsonObject &json = got[next++];
            EXPECT_EQ(json.value("_type").toString(), "location");
            EXPECT_NEAR(json.value("lat").toDouble(), fix.latitude, 1e-7) << fix.time.toStdString();
            EXPECT_NEAR(json.value("lon").toDouble(), fix.longitude, 1e-7)
                << fix.time.toStdString();
            const QDateTime utc =
                QDateTime::fromString(json.value("utc").toString(), Qt::ISODateWithMs);
            EXPECT_EQ(json.value("tst").toInteger(), utc.toSecsSinceEpoch());
            EXPECT_EQ(json.value("tid").toString(), "an");
            EXPECT_TRUE(json.contains("alt")
                        && json.contains("acc")); // vel and cog when an RMC came in the cycle
            EXPECT_EQ(json.value("alt").toInteger(), std::llround(fix.altitude))
                << fix.time.toStdString();
            if (!fix.knots.isEmpty())
                EXPECT_EQ(json.value("vel").toInteger(-1),
                          std::llround(fix.knots.toDouble() * 1.852))
                    << fix.time.toStdString();
            if (!fix.knots.isEmpty() && fix.course.isEmpty())
                EXPECT_FALSE(json.contains("cog")) << fix.time.toStdString();
            else if (!fix.course.isEmpty())
                EXPECT_EQ(json.value("cog").toInteger(-1),
                          std::llround(fix.course.toDouble()) % 360)
                    << fix.time.toStdString();
            continue;
        }
        EXPECT_TRUE(mayMiss.count(fix.time))
            << "the fix of " << fix.time.toStdString() << " did not arrive";
    }
    QStringList fileTimes, gotTimes;
    for (const FileFix &fix : fixes)
        fileTimes << fix.time;
    for (const QJsonObject &json : got)
        gotTimes << TimeOfDay(json);
    EXPECT_EQ(next, got.size()) << "file: " << fileTimes.join(' ').toStdString()
                                << "\ngot:  " << gotTimes.join(' ').toStdString()
                                << "\narrived but not in the file, twice or out of order: "
                                << (next < got.size()
                                        ? QJsonDocument(got[next]).toJson().toStdString()
                                        : "");
}

struct Tracker
{
    QTemporaryDir dir;
    QString outbox = dir.filePath("outbox.sqlite");
    QString nmea = dir.filePath("track.nmea");
    QStringList arguments(const ModemSimulator &sim, quint16 port) const
    {
        return arguments(sim.ports(), port);
    }
    QStringList arguments(const QStringList &ports, quint16 port) const
    {
        return QStringList {
                   "--track",  "--publish", QString("mqtt://127.0.0.1:%1/%2").arg(port).arg(Topic),
                   "--outbox", outbox,      "--nmea",
                   nmea}
        + ports;
    }
};

// A program killed with SIGKILL leaves the lock files of its ports; another
// test's program that gets the same pseudo-terminal numbers, and perhaps the
// same process id, would find them held.
void RemoveLocksOf(qint64 pid)
{
    const QDir locks("/run/lock");
    for (const QString &name : locks.entryList({"LCK..*"}, QDir::Files))
        if (readFile(locks.filePath(name)).split('\n').value(0).trimmed()
            == QByteArray::number(pid))
            QFile::remove(locks.filePath(name));
}

int FixCount(const QString &nmeaFile)
{
    return int(FixesIn(nmeaFile).size());
}

// An MQTT packet: its first byte (type and flags) and what follows its length.
struct Packet
{
    quint8 header = 0;
    QByteArray body;
    int type() const { return header >> 4; }
    // A PUBLISH at QoS 1: its packet id and payload.
    quint16 publishId() const
    {
        const int topic = (quint8(body[0]) << 8) | quint8(body[1]);
        return quint16((quint8(body[2 + topic]) << 8) | quint8(body[3 + topic]));
    }
    QString publishPayload() const
    {
        return QString::fromUtf8(body.mid(4 + ((quint8(body[0]) << 8) | quint8(body[1]))));
    }
};

// Takes the first whole packet off `buffer`, if it holds one.
std::optional<Packet> TakePacket(QByteArray &buffer)
{
    int length = 0;
    int at = 1;
    for (int shift = 0;; shift += 7, ++at) {
        if (at >= buffer.size() || at > 4)
            return std::nullopt;
        length |= (quint8(buffer[at]) & 0x7f) << shift;
        if (!(quint8(buffer[at]) & 0x80))
            break;
    }
    if (buffer.size() < at + 1 + length)
        return std::nullopt;
    Packet packet {quint8(buffer[0]), buffer.mid(at + 1, length)};
    buffer.remove(0, at + 1 + length);
    return packet;
}

// Passes a connection on to another port, both ways, until either end hangs up.
void Relay(QTcpSocket *from, quint16 to)
{
    auto *broker = new QTcpSocket(from);
    QObject::connect(from, &QTcpSocket::readyRead, broker,
                     [from, broker] { broker->write(from->readAll()); });
    QObject::connect(broker, &QTcpSocket::connected, from,
                     [from, broker] { broker->write(from->readAll()); });
    QObject::connect(broker, &QTcpSocket::readyRead, from,
                     [from, broker] { from->write(broker->readAll()); });
    QObject::connect(broker, &QTcpSocket::disconnected, from, &QTcpSocket::disconnectFromHost);
    QObject::connect(from, &QTcpSocket::disconnected, broker, &QTcpSocket::disconnectFromHost);
    broker->connectToHost(QHostAddress::LocalHost, to);
}

} // namespace

// The broker stops for a few seconds, while a stand-in takes one connection
// and hangs up, and comes back empty (nothing persisted): what the tracker
// kept meanwhile arrives, then the live fixes.
TEST(Publish, TheBrokerGoesAwayAndComesBack)
{
    if (!MosquittoBroker::available())
        GTEST_SKIP() << NoBroker;
    MosquittoBroker broker;
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    MqttSubscriber before(broker.port(), Topic);
    ASSERT_TRUE(before.waitSubscribed());
    ModemSimulator sim({"--interval", "0.2", "--ttff", "0.3"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    Tracker tracker;
    HeadlessProgram track(tracker.arguments(sim, broker.port()));
    ASSERT_TRUE(WaitUntil([&] { return before.payloads().size() >= 5; }, 30000))
        << track.err().toStdString();

    broker.stop();
    before.stop();
    ASSERT_TRUE(WaitUntil([&] { return track.err().contains("Not connected to the broker"); }))
        << track.err().toStdString();
    const int atStop = FixCount(tracker.nmea);
    {
        // The tracker tries again after a pause: this takes the try and hangs up.
        QTcpServer standIn;
        ASSERT_TRUE(standIn.listen(QHostAddress::LocalHost, broker.port()));
        ASSERT_TRUE(WaitUntil([&] { return standIn.hasPendingConnections(); }, 10000));
        delete standIn.nextPendingConnection();
    }
    ASSERT_TRUE(WaitUntil([&] { return FixCount(tracker.nmea) >= atStop + 5; }, 10000));
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    // Subscribed before the tracker's next try, which comes a second or more later.
    MqttSubscriber after(broker.port(), Topic);
    ASSERT_TRUE(after.waitSubscribed());
    ASSERT_TRUE(WaitUntil([&] { return track.err().count("Connected to the broker") == 2; }, 20000))
        << track.err().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return after.payloads().size() >= 10; }, 20000));
    EXPECT_EQ(track.err().count("Not connected to the broker"), 1) << track.err().toStdString();
    ::kill(pid_t(track.process.processId()), SIGTERM);
    EXPECT_EQ(track.wait(), 0) << track.err().toStdString();
    after.stop();
    // Points waited while the broker was away, and went first once it was back.
    EXPECT_GE(FixesIn(tracker.nmea).size(), before.payloads().size() + 5);
    ExpectEveryFixOnce(tracker.nmea, before.payloads() + after.payloads(), Waiting(tracker.outbox));
}

// Killed (SIGKILL) while the broker is away, the tracker is started again:
// what waited in its outbox goes first, oldest first, then the new fixes.
TEST(Publish, AKilledTrackerSendsItsBacklogFirst)
{
    if (!MosquittoBroker::available())
        GTEST_SKIP() << NoBroker;
    MosquittoBroker broker;
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    MqttSubscriber before(broker.port(), Topic);
    ASSERT_TRUE(before.waitSubscribed());
    ModemSimulator sim({"--interval", "0.2", "--ttff", "0.3"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    Tracker tracker;
    std::set<QString> lastBeforeKill;
    {
        HeadlessProgram track(tracker.arguments(sim, broker.port()));
        ASSERT_TRUE(WaitUntil([&] { return before.payloads().size() >= 3; }, 30000))
            << track.err().toStdString();
        broker.stop();
        before.stop();
        const int atStop = FixCount(tracker.nmea);
        ASSERT_TRUE(WaitUntil([&] { return FixCount(tracker.nmea) >= atStop + 6; }, 10000));
        track.process.kill();
        ASSERT_TRUE(track.process.waitForFinished(10000));
        EXPECT_EQ(track.process.exitStatus(), QProcess::CrashExit);
        const std::vector<FileFix> fixes = FixesIn(tracker.nmea);
        lastBeforeKill.insert(fixes.back().time);
    }
    const int waited = int(Waiting(tracker.outbox).size());
    EXPECT_GE(waited, 5);

    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    MqttSubscriber after(broker.port(), Topic);
    ASSERT_TRUE(after.waitSubscribed());
    HeadlessProgram track(tracker.arguments(sim, broker.port()));
    ASSERT_TRUE(WaitUntil([&] {
        return track.err().contains(
            QString("points waiting in the outbox %1: %2.").arg(tracker.outbox).arg(waited));
    })) << track.err().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return after.payloads().size() >= waited + 5; }, 30000))
        << track.err().toStdString();
    EXPECT_TRUE(track.err().contains(
        QString("Every point that waited has reached the broker (%1 of them).").arg(waited)))
        << track.err().toStdString();
    ::kill(pid_t(track.process.processId()), SIGTERM);
    EXPECT_EQ(track.wait(), 0) << track.err().toStdString();
    after.stop();
    ExpectEveryFixOnce(tracker.nmea, before.payloads() + after.payloads(), Waiting(tracker.outbox),
                       lastBeforeKill);
}

// The broker tells the subscribers when a tracker is gone without a goodbye.
TEST(Publish, TheLastWillSaysTheTrackerIsGone)
{
    if (!MosquittoBroker::available())
        GTEST_SKIP() << NoBroker;
    MosquittoBroker broker;
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    MqttSubscriber subscriber(broker.port(), Topic);
    ASSERT_TRUE(subscriber.waitSubscribed());
    ModemSimulator sim({"--interval", "0.2", "--ttff", "0.3"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    Tracker tracker;
    HeadlessProgram track(tracker.arguments(sim, broker.port()));
    ASSERT_TRUE(WaitUntil([&] { return subscriber.payloads().size() >= 2; }, 30000))
        << track.err().toStdString();
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    EXPECT_FALSE(subscriber.payloads().join("").contains("lwt"));
    const qint64 pid = track.process.processId();
    track.process.kill();
    ASSERT_TRUE(WaitUntil([&] { return subscriber.payloads().last().contains("lwt"); }));
    track.process.waitForFinished(10000);
    RemoveLocksOf(pid);
    const QJsonObject will =
        QJsonDocument::fromJson(subscriber.payloads().last().toUtf8()).object();
    EXPECT_EQ(will.value("_type").toString(), "lwt");
    EXPECT_NEAR(double(will.value("tst").toInteger()), double(started), 30);
}

// No broker at all, and a small outbox: the oldest points are thinned, and
// that is said.
TEST(Publish, AFullOutboxIsThinnedAndSaid)
{
    ModemSimulator sim({"--interval", "0.1", "--ttff", "0.2"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    Tracker tracker;
    QTcpServer nobody; // a port that refuses, as a broker that is down
    ASSERT_TRUE(nobody.listen(QHostAddress::LocalHost, 0));
    const quint16 port = nobody.serverPort();
    nobody.close();
    HeadlessProgram track(tracker.arguments(sim, port) + QStringList {"--outbox-limit", "10"});
    const QString said = "The outbox is full (--outbox-limit 10): every second one of its oldest "
                         "points was dropped, "
                         "1 in all; 9 points wait.";
    ASSERT_TRUE(WaitUntil([&] { return track.err().contains(said); }, 20000))
        << track.err().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return track.lines().size() >= 16; }, 20000));
    ::kill(pid_t(track.process.processId()), SIGTERM);
    EXPECT_EQ(track.wait(), 0) << track.err().toStdString();
    const QStringList waiting = Waiting(tracker.outbox);
    EXPECT_LE(waiting.size(), 10);
    EXPECT_GE(waiting.size(), 8);
    // The newest are all there: the last fix printed is the last one waiting.
    const QJsonObject last = QJsonDocument::fromJson(waiting.last().toUtf8()).object();
    EXPECT_EQ(FixesIn(tracker.nmea).back().time, TimeOfDay(last));
    EXPECT_EQ(track.err().count("Not connected to the broker"), 1) << track.err().toStdString();
}

// The modem resets in the middle of a track (its ports go and come back):
// every fix before and after reaches the broker once, in order.
TEST(Publish, EveryFixArrivesOnceThroughAModemReset)
{
    if (!MosquittoBroker::available())
        GTEST_SKIP() << NoBroker;
    MosquittoBroker broker;
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    MqttSubscriber subscriber(broker.port(), Topic);
    ASSERT_TRUE(subscriber.waitSubscribed());
    Tracker tracker;
    const QString links = tracker.dir.filePath("dev");
    ModemSimulator sim({"--interval", "0.2", "--ttff", "0.3", "--reset-after", "1.5", "--reset-for",
                        "1", "--link-dir", links});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    HeadlessProgram track(
        tracker.arguments({"--control-port", links + "/control", "--data-port", links + "/data"},
                          broker.port())
        + QStringList {"--reconnect-wait", "30"});
    ASSERT_TRUE(WaitUntil([&] { return track.err().contains("The modem went away"); }, 20000))
        << track.err().toStdString();
    const int beforeReset = FixCount(tracker.nmea);
    ASSERT_TRUE(WaitUntil(
        [&] {
            return track.err().contains("NMEA comes in again from the modem: tracking goes on.");
        },
        20000))
        << track.err().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return FixCount(tracker.nmea) >= beforeReset + 5; }, 10000));
    ::kill(pid_t(track.process.processId()), SIGTERM);
    EXPECT_EQ(track.wait(), 0) << track.err().toStdString();
    EXPECT_TRUE(Waiting(tracker.outbox).isEmpty())
        << Waiting(tracker.outbox).join('\n').toStdString();
    const int fixes = FixCount(tracker.nmea);
    EXPECT_TRUE(WaitUntil([&] { return subscriber.payloads().size() >= fixes; }, 5000));
    subscriber.stop();
    EXPECT_GE(beforeReset, 3);
    ExpectEveryFixOnce(tracker.nmea, subscriber.payloads(), {});
    // The reset shows as a gap of a second or more between two fixes.
    const QStringList delivered = subscriber.payloads();
    qint64 longestGapMs = 0;
    for (int i = 1; i < delivered.size(); ++i) {
        const auto utc = [&](int at) {
            return QDateTime::fromString(
                QJsonDocument::fromJson(delivered[at].toUtf8()).object().value("utc").toString(),
                Qt::ISODateWithMs);
        };
        longestGapMs = std::max(longestGapMs, utc(i - 1).msecsTo(utc(i)));
    }
    EXPECT_GE(longestGapMs, 1000);
}

// The connection is lost while points are on their way: the broker (here a
// stand-in that speaks just enough MQTT) has acknowledged the first of them
// and not the others when it hangs up. Those go again, oldest first, once a
// connection works (the stand-in passes it on to a real broker then); the
// one acknowledged does not.
TEST(Publish, PointsNotAcknowledgedGoAgainOldestFirst)
{
    if (!MosquittoBroker::available())
        GTEST_SKIP() << NoBroker;
    MosquittoBroker broker;
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    MqttSubscriber subscriber(broker.port(), Topic);
    ASSERT_TRUE(subscriber.waitSubscribed());
    QTcpServer standIn;
    ASSERT_TRUE(standIn.listen(QHostAddress::LocalHost, 0));
    ModemSimulator sim({"--interval", "0.2", "--ttff", "0.3"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    Tracker tracker;
    HeadlessProgram track(tracker.arguments(sim, standIn.serverPort()));

    ASSERT_TRUE(WaitUntil([&] { return standIn.hasPendingConnections(); }))
        << track.err().toStdString();
    QTcpSocket *first = standIn.nextPendingConnection();
    QByteArray unread;
    std::vector<Packet> publishes;
    std::optional<Packet> connect;
    const auto read = [&] {
        unread += first->readAll();
        while (std::optional<Packet> packet = TakePacket(unread)) {
            if (packet->type() == 1)
                connect = packet;
            if (packet->type() == 3)
                publishes.push_back(*packet);
        }
    };
    ASSERT_TRUE(WaitUntil([&] {
        read();
        return connect.has_value();
    }));
    // Points gather in the outbox until the connection is accepted; then they go at once.
    ASSERT_TRUE(WaitUntil([&] { return FixCount(tracker.nmea) >= 4; }));
    first->write(QByteArray::fromHex("20020000")); // CONNACK: accepted
    ASSERT_TRUE(WaitUntil([&] {
        read();
        return !publishes.empty();
    }));
    const quint16 id = publishes.front().publishId();
    first->write(QByteArray::fromHex("4002") + char(id >> 8)
                 + char(id & 0xff)); // PUBACK of the first
    ASSERT_TRUE(WaitUntil([&] {
        read();
        return publishes.size() >= 3;
    }));
    first->close(); // without a PUBACK for the others
    for (const Packet &publish : publishes)
        EXPECT_EQ(publish.header & 0x06, 0x02) << "QoS 1";
    ASSERT_TRUE(WaitUntil([&] { return track.err().contains("Not connected to the broker"); }))
        << track.err().toStdString();

    ASSERT_TRUE(WaitUntil([&] { return standIn.hasPendingConnections(); }))
        << track.err().toStdString();
    Relay(standIn.nextPendingConnection(), broker.port());
    ASSERT_TRUE(WaitUntil([&] { return track.err().count("Connected to the broker") == 2; }))
        << track.err().toStdString();
    const int atReconnect = FixCount(tracker.nmea);
    ASSERT_TRUE(WaitUntil([&] { return FixCount(tracker.nmea) >= atReconnect + 3; }));
    ::kill(pid_t(track.process.processId()), SIGTERM);
    EXPECT_EQ(track.wait(), 0) << track.err().toStdString();
    EXPECT_TRUE(Waiting(tracker.outbox).isEmpty())
        << Waiting(tracker.outbox).join('\n').toStdString();
    const int fixes = FixCount(tracker.nmea);
    EXPECT_TRUE(WaitUntil([&] { return 1 + subscriber.payloads().size() >= fixes; }, 5000));
    subscriber.stop();

    const QStringList relayed = subscriber.payloads();
    ASSERT_GE(relayed.size(), int(publishes.size()) - 1);
    for (size_t i = 1; i < publishes.size(); ++i)
        EXPECT_EQ(relayed[int(i) - 1], publishes[i].publishPayload())
            << "the point in flight " << i << " went again";
    EXPECT_EQ(track.err().count("Not connected to the broker"), 1) << track.err().toStdString();
    ExpectEveryFixOnce(tracker.nmea, QStringList {publishes.front().publishPayload()} + relayed,
                       {});
}
