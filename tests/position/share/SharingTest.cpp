// SPDX-License-Identifier: GPL-3.0-or-later
// The one object that hands the data port's stream on: whole sentences to
// the NMEA file and the server's clients, fixes to the GPX track.
#include "position/share/NmeaServer.h"
#include "position/share/Sharing.h"
#include "position/PositionFeed.h"
#include "position/Epoch.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/ReadFile.h"
#include "tests/support/WithChecksum.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

const QByteArray Stream = "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n"
                          "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"
                          "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n"
                          "noise without a dollar\r\n"
                          "$GPGGA,123520,4807.039,N,01131.001,E,1,08,0.9,545.6,M,46.9,M,,*4F\r\n";
const QByteArray Sentences =
    Stream.left(Stream.indexOf("noise")) + Stream.mid(Stream.indexOf("$GPGGA,123520"));

} // namespace

// The stream in random pieces, twice, with the modem lost and found in
// between: the file holds whole sentences only, a client gets them too, and
// the track has a point per fix in two segments.
TEST(Sharing, HandsWholeSentencesOnWhateverTheChunks)
{
    QTemporaryDir dir;
    QTcpServer probe; // a free port
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const QString address = QString("127.0.0.1:%1").arg(probe.serverPort());
    probe.close();
    Sharing sharing;
    ASSERT_TRUE(sharing.open({address, dir.filePath("t.nmea"), dir.filePath("t.gpx")}))
        << sharing.errorString().toStdString();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, sharing.server()->serverPort());
    ASSERT_TRUE(WaitUntil([&] { return sharing.server()->clientCount() == 1; }));

    // The stream reaches the sharing as it does from a session.
    PositionFeed feed;
    feed.onSentences(
        [&](std::string_view s) { sharing.feed(QByteArray(s.data(), qsizetype(s.size()))); });
    feed.onEpoch([&](const Epoch &epoch) {
        sharing.addEpoch(epoch);
        return true;
    });
    std::mt19937 random(7);
    int points = 0;
    QObject::connect(&sharing, &Sharing::pointAdded, [&] { ++points; });
    for (int round = 0; round < 2; ++round) {
        for (int at = 0; at < Stream.size();) {
            const int length = std::uniform_int_distribution<int>(1, 30)(random);
            feed.feed(std::string_view(Stream.constData() + at,
                                       size_t(std::min<int>(length, int(Stream.size()) - at))));
            at += length;
        }
        feed.endCycle();
        feed.feed("$GPGGA,1235"); // a piece the lost modem never finished
        if (round == 0) {
            feed.reset();
            sharing.restart();
        }
    }

    EXPECT_EQ(points, 4);
    EXPECT_EQ(readFile(dir.filePath("t.nmea")), Sentences + Sentences);
    QByteArray received;
    EXPECT_TRUE(WaitUntil([&] {
        received += client.readAll();
        return received.size() >= 2 * Sentences.size();
    }));
    EXPECT_EQ(received, Sentences + Sentences);
    // In place once the disk has the first point.
    EXPECT_TRUE(WaitUntil([&] { return readFile(dir.filePath("t.gpx")).count("<trkpt") == 4; }));
    const QByteArray gpx = readFile(dir.filePath("t.gpx"));
    EXPECT_EQ(gpx.count("<trkpt"), 4);
    EXPECT_EQ(gpx.count("<trkseg>"), 2) << gpx.toStdString();
    ASSERT_TRUE(sharing.lastPoint());
    EXPECT_EQ(sharing.lastPoint()->time.toString(Qt::ISODate).toStdString(),
              "1994-03-23T12:35:20+00:00")
        << "dated by the RMC";
}

// A server that cannot listen leaves nothing open, and says why.
TEST(Sharing, AnAddressInUseFailsTheWhole)
{
    QTemporaryDir dir;
    NmeaServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    Sharing sharing;
    EXPECT_FALSE(sharing.open(
        {QString("127.0.0.1:%1").arg(taken.serverPort()), dir.filePath("t.nmea"), {}}));
    EXPECT_TRUE(sharing.errorString().contains(QString::number(taken.serverPort())))
        << sharing.errorString().toStdString();
    EXPECT_EQ(sharing.server(), nullptr);
    sharing.feed(Sentences); // goes nowhere
    EXPECT_FALSE(QFile::exists(dir.filePath("t.nmea")));
}

// The NMEA file gets a cycle's sentences in one write once the cycle has
// ended, and whatever waits when the session ends or the sharing closes.
TEST(Sharing, TheNmeaFileIsWrittenOnceACycle)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.nmea");
    const QByteArray first = Stream.left(Stream.indexOf("noise"));
    const QByteArray second = Stream.mid(Stream.indexOf("$GPGGA,123520"));
    {
        Sharing sharing;
        ASSERT_TRUE(sharing.open({{}, path, {}})) << sharing.errorString().toStdString();
        sharing.feed(first);
        EXPECT_EQ(readFile(path), "") << "the cycle goes on";
        sharing.addEpoch(Epoch());
        EXPECT_EQ(readFile(path), first);
        sharing.feed(second);
        sharing.flush(); // the session ended
        EXPECT_EQ(readFile(path), first + second);
        sharing.feed(first);
    }
    EXPECT_EQ(readFile(path), first + second + first) << "written as the sharing closes";
}

// Time runs forwards within a segment: a jump back, or a date years away,
// starts a new one and says so; a plain next second does not.
TEST(Sharing, ATimeThatGoesBackStartsANewSegment)
{
    QTemporaryDir dir;
    Sharing sharing;
    ASSERT_TRUE(sharing.open({{}, {}, dir.filePath("t.gpx")}))
        << sharing.errorString().toStdString();
    QSignalSpy notices(&sharing, &Sharing::notice);
    PositionFeed feed;
    feed.onEpoch([&](const Epoch &epoch) {
        sharing.addEpoch(epoch);
        return true;
    });
    const char *times[][2] = {{"120000", "230394"},
                              {"120001", "230394"},
                              {"115900", "230394"},
                              {"115901", "230394"},
                              {"115902", "230379"}};
    for (const auto &t : times) {
        feed.feed(WithChecksum(std::string("GPRMC,") + t[0] + ",A,4807.038,N,01131.000,E,,," + t[1]
                               + ",,")
                  + "\r\n"
                  + WithChecksum(std::string("GPGGA,") + t[0]
                                 + ",4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
                  + "\r\n");
        feed.endCycle();
    }
    EXPECT_EQ(notices.count(), 2);
    EXPECT_TRUE(WaitUntil([&] { return readFile(dir.filePath("t.gpx")).count("<trkpt") == 5; }));
    const QByteArray gpx = readFile(dir.filePath("t.gpx"));
    EXPECT_EQ(gpx.count("<trkpt"), 5);
    EXPECT_EQ(gpx.count("<trkseg>"), 3) << gpx.toStdString();
}

// When one output is refused, nothing the other ones made is left behind:
// no NMEA file, no socket file.
TEST(Sharing, ARefusedOutputLeavesNoFileBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    struct Case
    {
        const char *label;
        QString gpx;
    };
    const Case cases[] = {
        {"the track is a folder", dir.filePath("folder")},
        {"the track's folder does not exist", dir.filePath("none/t.gpx")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString nmea = dir.filePath("t.nmea");
        const QString socket = dir.filePath("nmea.sock");
        Sharing sharing;
        SharingOptions options;
        options.nmeaFile = nmea;
        options.gpxFile = c.gpx;
        options.serveSocket = "unix:" + socket;
        EXPECT_FALSE(sharing.open(options));
        EXPECT_TRUE(sharing.errorString().contains(c.gpx)) << sharing.errorString().toStdString();
        EXPECT_FALSE(QFile::exists(nmea));
        EXPECT_FALSE(QFile::exists(socket));
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList {"folder"});
    }
}
