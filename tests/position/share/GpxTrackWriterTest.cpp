// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/SentenceSplitter.h"
#include "position/share/GpxTrackWriter.h"
#include "position/PositionFeed.h"
#include "tests/support/GpxSchema.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Gpsbabel.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/WithChecksum.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSemaphore>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/stat.h>

#include <grp.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Opens the path afresh on each call, so it sees what another reader would find there, not what a
// writer still holds in memory. A file that cannot be opened gives an empty array, which
// XmlProblem then reports as having no gpx element.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empty when the file is a well-formed GPX document, else what is wrong.
std::string XmlProblem(const QString &path)
{
    QXmlStreamReader xml(Contents(path));
    if (!xml.readNextStartElement() || xml.name() != QStringLiteral("gpx"))
        return "no gpx element";
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? xml.errorString().toStdString() : GpxSchemaProblem(path);
}

std::vector<std::string> Sentences(const char *file)
{
    std::vector<std::string> sentences;
    SentenceSplitter splitter;
    splitter.feed(RecordedLog(file).bytes(),
                  [&](std::string_view s) { sentences.emplace_back(s); });
    return sentences;
}

QDateTime Utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

// The epochs of whole sentences, as a session's feed makes them, the last
// one closed by a silence.
std::vector<Epoch> EpochsOf(const std::vector<std::string> &sentences)
{
    PositionFeed feed;
    std::vector<Epoch> epochs;
    feed.onEpoch([&](const Epoch &e) {
        epochs.push_back(e);
        return true;
    });
    for (const std::string &sentence : sentences)
        feed.feed(sentence + "\r\n");
    feed.endCycle();
    return epochs;
}

// Once the disk has taken what the writer asked of it (the first point's
// file in place): the syncs and the rename run beside the event loop.
bool Settled(const GpxTrackWriter &writer)
{
    return WaitUntil([&] { return !writer.syncing(); });
}

// A value the receiver gave as something else than a number (inf, nan, an
// exponent, a negative HDOP) is left out of the point, as the JSON has it
// null.
TEST(TrackPoint, ValuesThatAreNoNumbersAreLeftOut)
{
    for (const char *altitude : {"inf", "nan", "1e+308"}) {
        for (const char *hdop : {"-5", "nan", "inf"}) {
            const std::string gga =
                WithChecksum(std::string("GPGGA,105153,5050.4122,N,00420.8266,E,1,07,") + hdop + ","
                             + altitude + ",M,45.8,M,,");
            const std::vector<Epoch> epochs = EpochsOf({gga});
            ASSERT_TRUE(!epochs.empty() && epochs.back().hasFix()) << gga;
            const TrackPoint point = TrackPointOf(epochs.back());
            EXPECT_FALSE(point.elevation) << gga;
            EXPECT_FALSE(point.hdop) << gga;
        }
    }
}

TEST(TrackPoint, PointsFromEpochs)
{
    const std::string gga =
        WithChecksum("GPGGA,105153.71,5050.4122,N,00420.8266,E,1,07,1.2,120.2,M,45.8,M,,");
    const std::string ggaJustAfterMidnight =
        WithChecksum("GPGGA,000000.50,5050.4122,N,00420.8266,E,1,07,1.2,120.2,M,,M,,");
    const std::string ggaJustBeforeMidnight =
        WithChecksum("GPGGA,235959,5050.4122,N,00420.8266,E,1,07,1.2,120.2,M,,M,,");
    const std::string rmc =
        WithChecksum("GPRMC,105152.71,A,5050.4122,N,00420.8266,E,0.14,303.60,120319,,,A");
    const std::string rmcLate =
        WithChecksum("GPRMC,235959.50,A,5050.4122,N,00420.8266,E,0.14,303.60,311219,,,A");
    const std::string rmcVoid = WithChecksum("GPRMC,105152.71,V,,,,,,,220899,,,N");
    const std::string gsa2d = WithChecksum("GPGSA,A,2,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
    const std::string dgps =
        WithChecksum("GPGGA,105153,5050.4122,N,00420.8266,W,2,11,0.8,-3.5,M,,M,,");
    const std::string feet =
        WithChecksum("GPGGA,105153,5050.4122,S,00420.8266,E,1,04,,394.4,F,,M,,");
    const std::string noFix = WithChecksum("GPGGA,105153,,,,,0,00,,,M,,M,,");
    // The system's clock, a few seconds away from the receiver's time or
    // across midnight from it.
    QDateTime now = Utc(2024, 5, 1, 10, 51, 50);

    struct Case
    {
        const char *label;
        QDateTime clock;
        std::vector<std::string> sentences; // the last one is the fix
        QDateTime time;
        const char *fix;
        std::optional<double> elevation;
        std::optional<int> satellites;
        std::optional<double> hdop;
        long double latitude, longitude;
    };
    const Case cases[] = {
        {"date from RMC",
         now,
         {rmc, gga},
         Utc(2019, 3, 12, 10, 51, 53, 710),
         "3d",
         120.2,
         7,
         1.2,
         50.84020333L,
         4.34711L},
        {"no RMC: the system's date",
         now,
         {gga},
         Utc(2024, 5, 1, 10, 51, 53, 710),
         "3d",
         120.2,
         7,
         1.2,
         50.84020333L,
         4.34711L},
        {"void RMC does not date",
         now,
         {rmcVoid, gga},
         Utc(2024, 5, 1, 10, 51, 53, 710),
         "3d",
         120.2,
         7,
         1.2,
         50.84020333L,
         4.34711L},
        {"GGA just after the RMC's midnight",
         now,
         {rmcLate, ggaJustAfterMidnight},
         Utc(2020, 1, 1, 0, 0, 0, 500),
         "3d",
         120.2,
         7,
         1.2,
         50.84020333L,
         4.34711L},
        {"system just after midnight",
         Utc(2024, 5, 2, 0, 0, 1),
         {ggaJustBeforeMidnight},
         Utc(2024, 5, 1, 23, 59, 59),
         "3d",
         120.2,
         7,
         1.2,
         50.84020333L,
         4.34711L},
        {"system just before midnight",
         Utc(2024, 5, 1, 23, 59, 59),
         {ggaJustAfterMidnight},
         Utc(2024, 5, 2, 0, 0, 0, 500),
         "3d",
         120.2,
         7,
         1.2,
         50.84020333L,
         4.34711L},
        {"2D from GSA",
         now,
         {gsa2d, gga},
         Utc(2024, 5, 1, 10, 51, 53, 710),
         "2d",
         120.2,
         7,
         1.2,
         50.84020333L,
         4.34711L},
        {"differential, below sea level, west",
         now,
         {dgps},
         Utc(2024, 5, 1, 10, 51, 53),
         "dgps",
         -3.5,
         11,
         0.8,
         50.84020333L,
         -4.34711L},
        {"altitude in feet, no HDOP, south",
         now,
         {feet},
         Utc(2024, 5, 1, 10, 51, 53),
         "2d",
         std::nullopt,
         4,
         std::nullopt,
         -50.84020333L,
         4.34711L},
    };
    for (const Case &c : cases) {
        const std::vector<Epoch> epochs = EpochsOf(c.sentences);
        ASSERT_FALSE(epochs.empty()) << c.label;
        for (std::size_t i = 0; i + 1 < epochs.size(); ++i)
            ASSERT_FALSE(epochs[i].hasFix()) << c.label;
        ASSERT_TRUE(epochs.back().hasFix()) << c.label;
        const TrackPoint point = TrackPointOf(epochs.back(), c.clock);
        EXPECT_EQ(point.time, c.time)
            << c.label << ": " << point.time.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_EQ(point.fix, QString::fromLatin1(c.fix)) << c.label;
        EXPECT_EQ(point.elevation, c.elevation) << c.label;
        EXPECT_EQ(point.satellites, c.satellites) << c.label;
        EXPECT_EQ(point.hdop, c.hdop) << c.label;
        EXPECT_NEAR(double(point.latitude), double(c.latitude), 1e-8) << c.label;
        EXPECT_NEAR(double(point.longitude), double(c.longitude), 1e-8) << c.label;
        EXPECT_FALSE(EpochsOf({noFix}).back().hasFix()) << c.label;
    }
}

// The module in a modem's capture as a track, with a new segment half way:
// a whole GPX document after every point, which gpsbabel reads.
TEST(GpxTrackWriter, CaptureAsATrackThatGpsbabelReads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("track.gpx"));
    GpxTrackWriter writer;
    ASSERT_TRUE(writer.open(path)) << writer.errorString().toStdString();
    // The first fix's cycle holds the capture's first RMC, which dates it.
    int points = 0;
    for (const Epoch &epoch : EpochsOf(Sentences("telit-he910.log"))) {
        if (!epoch.hasFix())
            continue;
        const TrackPoint point = TrackPointOf(epoch, Utc(2024, 5, 1, 10, 50, 0));
        if (++points == 100)
            writer.newSegment();
        writer.addPoint(point);
        ASSERT_TRUE(Settled(writer));
        ASSERT_EQ(XmlProblem(path), "") << "after point " << points;
    }
    ASSERT_EQ(points, 187);
    EXPECT_EQ(writer.pointCount(), 187);
    const QByteArray gpx = Contents(path);
    EXPECT_EQ(gpx.count("<trkseg>"), 2);
    EXPECT_EQ(gpx.count("<trkpt "), 187);
    EXPECT_TRUE(gpx.contains(
        "<trkpt lat=\"50.8402033\" lon=\"4.3471100\"><ele>109.44</ele>"
        "<time>2019-03-12T10:51:53.710Z</time><fix>3d</fix><sat>4</sat><hdop>2.25</hdop></trkpt>"))
        << gpx.left(600).toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList {QStringLiteral("track.gpx")});

    if (!HaveGpsbabel())
        GTEST_SKIP() << NoGpsbabel;
    const QStringList rows = Gpsbabel(path);
    ASSERT_EQ(rows.size(), 187);
    EXPECT_EQ(rows.first(),
              QStringLiteral("50.840203,4.347110,109.4,\"3d\",2.25,4,2019/03/12,10:51:53.710"));
    for (qsizetype i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].section(u',', 6, 6), QStringLiteral("2019/03/12"))
            << rows[i].toStdString();
}

TEST(GpxTrackWriter, ReplacesAnExistingFileOnlyAtTheFirstPoint)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("track.gpx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the track of yesterday");
    }
    GpxTrackWriter writer;
    ASSERT_TRUE(writer.open(path));
    writer.newSegment();
    EXPECT_EQ(Contents(path), "the track of yesterday");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList {QStringLiteral("track.gpx")});

    TrackPoint point;
    point.latitude = -33.5L;
    point.longitude = 151.25L;
    writer.addPoint(point);
    ASSERT_TRUE(Settled(writer));
    EXPECT_EQ(XmlProblem(path), "");
    EXPECT_TRUE(Contents(path).contains("<trkpt lat=\"-33.5000000\" lon=\"151.2500000\"></trkpt>"));
    EXPECT_EQ(Contents(path).count("<trkseg>"), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList {QStringLiteral("track.gpx")});
}

// A track that replaces another keeps its mode, a private one private, and
// its group where the program may give it.
TEST(GpxTrackWriter, AReplacedTrackKeepsItsModeAndGroup)
{
    const group *dialout = getgrnam("dialout");
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0644)}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("track.gpx"));
        const QByteArray name = QFile::encodeName(path);
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        }
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
        // As root any group can be given; otherwise the file keeps the user's.
        const bool otherGroup = dialout && ::geteuid() == 0
            && ::chown(name.constData(), uid_t(-1), dialout->gr_gid) == 0;
        struct stat before;
        ASSERT_EQ(::stat(name.constData(), &before), 0);

        GpxTrackWriter writer;
        ASSERT_TRUE(writer.open(path));
        writer.addPoint(TrackPoint());
        ASSERT_TRUE(Settled(writer));
        struct stat after;
        ASSERT_EQ(::stat(name.constData(), &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino) << "replaced";
        EXPECT_EQ(after.st_mode & 07777, mode) << std::oct << mode;
        if (otherGroup)
            EXPECT_EQ(after.st_gid, dialout->gr_gid);
    }
}

// A track deleted while it is written starts again at its name, said once,
// instead of going on into a file no name reaches.
TEST(GpxTrackWriter, ADeletedTrackStartsAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("track.gpx"));
    GpxTrackWriter writer;
    QSignalSpy notices(&writer, &GpxTrackWriter::notice);
    QSignalSpy failures(&writer, &GpxTrackWriter::failed);
    ASSERT_TRUE(writer.open(path));
    writer.addPoint(TrackPoint());
    writer.addPoint(TrackPoint());
    ASSERT_TRUE(Settled(writer));
    ASSERT_TRUE(QFile::remove(path));
    TrackPoint later;
    later.latitude = 10;
    writer.addPoint(later);
    writer.addPoint(later);
    ASSERT_TRUE(Settled(writer));
    EXPECT_EQ(notices.count(), 1);
    EXPECT_EQ(failures.count(), 0);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(XmlProblem(path), "");
    EXPECT_EQ(Contents(path).count("<trkpt "), 2);
    EXPECT_EQ(Contents(path).count("<trkseg>"), 1);
    EXPECT_TRUE(Contents(path).contains("lat=\"10.0000000\""));
}

// The hidden file the track starts in has a name no one can guess, and is
// made anew: a link put in its way by another user (at the name it had,
// with the program's process id) writes nothing through it.
TEST(GpxTrackWriter, ALinkPutInTheWayOfTheHiddenFileIsNotFollowed)
{
    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("victim"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not to be touched");
    }
    const QString planted =
        dir.filePath(QStringLiteral(".track.gpx.%1.part").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(QFile::link(victim, planted));
    const QString path = dir.filePath(QStringLiteral("track.gpx"));
    GpxTrackWriter writer;
    ASSERT_TRUE(writer.open(path)) << writer.errorString().toStdString();
    TrackPoint point;
    point.latitude = 48.1L;
    point.longitude = 11.5L;
    writer.addPoint(point);
    writer.addPoint(point);
    ASSERT_TRUE(Settled(writer));
    EXPECT_EQ(Contents(victim), "not to be touched");
    EXPECT_EQ(QFileInfo(planted).symLinkTarget(), victim) << "left where it was";
    EXPECT_EQ(XmlProblem(path), "");
    EXPECT_EQ(Contents(path).count("<trkpt "), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList {QFileInfo(planted).fileName(), QStringLiteral("track.gpx"),
                            QStringLiteral("victim")}));
    // Readable by others as a file the program makes otherwise is.
    QFile made(dir.filePath(QStringLiteral("made")));
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    EXPECT_EQ(QFileInfo(path).permissions(), made.permissions());
}

// What is not a regular file is refused, not replaced by the track: it is
// left as it was.
TEST(GpxTrackWriter, SaysWhyItCannotWrite)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing/track.gpx"));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_TRUE(MakeFifo(fifo));
    const QString socket = dir.filePath(QStringLiteral("socket"));
    ASSERT_TRUE(MakeSocket(socket)) << std::strerror(errno);
    // Never the system's /dev/null: a writer that replaced it would break
    // the machine.
    const QString device = dir.filePath(QStringLiteral("null"));
    const bool haveDevice = MakeNullDevice(device);
    const QString linkToFifo = dir.filePath(QStringLiteral("link-to-fifo"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const QString linkToNothing = dir.filePath(QStringLiteral("link-to-nothing"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nothing")), linkToNothing));
    const char *notFile = "only a regular file is replaced by the track. Give the name of a "
                          "regular file or a new one";
    struct Case
    {
        QString path;
        const char *kind; // what it is, and stays
        const char *says;
    };
    const Case cases[] = {
        {dir.path(), "a folder", "it is a folder"},
        {missing, nullptr, "does not exist"},
        {haveDevice ? device : fifo, haveDevice ? "a character device" : "a FIFO", notFile},
        {fifo, "a FIFO", notFile},
        {socket, "a socket", notFile},
        {linkToFifo, "a FIFO", notFile},
        {linkToNothing, nullptr, "it is a symbolic link to"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        GpxTrackWriter writer;
        EXPECT_FALSE(writer.open(c.path));
        writer.addPoint(TrackPoint()); // goes nowhere
        EXPECT_TRUE(writer.errorString().contains(QString::fromUtf8(c.says))
                    && writer.errorString().contains(c.path))
            << writer.errorString().toStdString();
        if (c.kind)
            EXPECT_TRUE(writer.errorString().contains(QStringLiteral("it is %1").arg(c.kind)))
                << writer.errorString().toStdString();
        if (c.kind)
            EXPECT_TRUE(IsSpecial(c.path)) << "replaced";
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nothing"))));
}

// Through a symbolic link the file it names gets the track; the link stays.
TEST(GpxTrackWriter, ThroughASymbolicLinkTheFileItNamesGetsTheTrack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tracks")));
    const QString real = dir.filePath(QStringLiteral("tracks/today.gpx"));
    {
        QFile old(real);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the track of yesterday");
    }
    const QString link = dir.filePath(QStringLiteral("track.gpx"));
    ASSERT_TRUE(QFile::link(QStringLiteral("tracks/today.gpx"), link));
    GpxTrackWriter writer;
    ASSERT_TRUE(writer.open(link)) << writer.errorString().toStdString();
    TrackPoint point;
    point.latitude = -33.5L;
    point.longitude = 151.25L;
    writer.addPoint(point);
    writer.addPoint(point);
    ASSERT_TRUE(Settled(writer));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(XmlProblem(real), "");
    EXPECT_EQ(Contents(real).count("<trkpt "), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList {QStringLiteral("track.gpx")});
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("tracks"))).entryList(QDir::Files | QDir::Hidden),
              QStringList {QStringLiteral("today.gpx")});
}

// A disk that fills up: the point that does not fit is left out whole, the
// track stays a GPX document with every point said to be in it, and the
// message gives the system's reason.
TEST(GpxTrackWriter, AFullDiskLeavesAWholeTrack)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const QString path = disk.filePath(QStringLiteral("track.gpx"));
    GpxTrackWriter writer;
    ASSERT_TRUE(writer.open(path)) << writer.errorString().toStdString();
    QStringList messages;
    QObject::connect(&writer, &GpxTrackWriter::failed,
                     [&](const QString &message) { messages << message; });
    TrackPoint point;
    point.elevation = 545.4;
    point.time = Utc(2024, 5, 1, 12, 0, 0);
    point.fix = QStringLiteral("3d");
    point.satellites = 8;
    point.hdop = 0.9;
    for (int i = 0; i < 2 * SmallDisk::Size / 100 && messages.isEmpty(); ++i) {
        point.latitude = 48.1L + i / 1e5L;
        point.longitude = 11.5L;
        if (i % 100 == 99)
            writer.newSegment();
        writer.addPoint(point);
    }
    ASSERT_EQ(messages.size(), 1) << "the disk never filled";
    ASSERT_TRUE(Settled(writer));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("No space left on device")))
        << messages[0].toStdString();
    EXPECT_EQ(XmlProblem(path), "");
    const QByteArray gpx = Contents(path);
    EXPECT_TRUE(gpx.endsWith("</trkpt>\n  </trkseg>\n </trk>\n</gpx>\n"))
        << gpx.right(200).toStdString();
    EXPECT_EQ(gpx.count("<trkpt "), writer.pointCount());
    EXPECT_GT(writer.pointCount(), 100);
    writer.addPoint(point); // nothing more after the failure
    EXPECT_EQ(Contents(path), gpx);
    EXPECT_EQ(messages.size(), 1);
}

// A disk already full: the track of before stays as it was, and nothing
// hidden is left beside it.
TEST(GpxTrackWriter, AFullDiskKeepsTheOldTrack)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const QString path = disk.filePath(QStringLiteral("track.gpx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the track of yesterday");
        old.close(); // on the disk before it fills
        QFile filler(disk.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        for (int i = 0;
             i < 2 * SmallDisk::Size / block.size() && filler.write(block) == block.size(); ++i) { }
    }
    GpxTrackWriter writer;
    ASSERT_TRUE(writer.open(path)) << writer.errorString().toStdString();
    QStringList messages;
    QObject::connect(&writer, &GpxTrackWriter::failed,
                     [&](const QString &message) { messages << message; });
    writer.addPoint(TrackPoint());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("No space left on device")))
        << messages[0].toStdString();
    EXPECT_EQ(Contents(path), "the track of yesterday");
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList {QStringLiteral("filler"), QStringLiteral("track.gpx")}));
}

// Killed in the middle of a track, the writer leaves a file gpsbabel reads.
TEST(GpxTrackWriter, ReadableAfterSigkill)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("killed.gpx"));
    QProcess child;
    child.start(QStringLiteral(GPX_TRACK_CHILD), {path});
    ASSERT_TRUE(child.waitForStarted(10000));
    int written = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            while (child.canReadLine())
                written = child.readLine().trimmed().toInt();
            return written >= 300 || child.state() == QProcess::NotRunning;
        },
        30000));
    child.kill(); // SIGKILL, while it goes on writing
    ASSERT_TRUE(child.waitForFinished(10000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
        << child.readAllStandardError().toStdString();
    while (child.canReadLine())
        written = child.readLine().trimmed().toInt();

    ASSERT_EQ(XmlProblem(path), "");
    const QByteArray gpx = Contents(path);
    EXPECT_GE(gpx.count("<trkpt "), written);
    EXPECT_EQ(gpx.count("<trkseg>"), 2);
    if (!HaveGpsbabel())
        GTEST_SKIP() << NoGpsbabel;
    const QStringList rows = Gpsbabel(path);
    EXPECT_GE(rows.size(), written);
    EXPECT_EQ(rows.size(), gpx.count("<trkpt "));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first(),
              QStringLiteral("48.100000,11.500000,500.0,\"3d\",0.90,8,2024/05/01,12:00:00"));
}

} // namespace

namespace {

// A disk for the writer's syncs: each call is noted (a folder or a file,
// and whether the track's name held a point then); a closed gate holds the
// syncs until the test opens it, and `failing` gives an error instead.
class TestDisk
{
public:
    struct Call
    {
        bool folder;
        bool trackInPlace;
    };

    explicit TestDisk(QString target)
        : m_target(std::move(target))
    { }

    GpxTrackWriter::SyncFunction function()
    {
        return [this](int fd) {
            struct stat status
            { };
            ::fstat(fd, &status);
            const bool folder = S_ISDIR(status.st_mode);
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_calls.push_back({folder, Contents(m_target).contains("<trkpt")});
            }
            m_entered.release();
            if (m_closed && !m_gate.tryAcquire(1, 5000))
                m_heldTooLong = true; // the caller waited for the disk
            if (folder ? m_failFolder : m_failFile)
                return EIO;
            return ::fsync(fd) == 0 ? 0 : errno;
        };
    }
    void close() { m_closed = true; }
    void open()
    {
        m_closed = false;
        m_gate.release(100);
    }
    void failFile() { m_failFile = true; }
    void failFolder() { m_failFolder = true; }
    bool entered() { return m_entered.tryAcquire(1, 10000); }
    bool heldTooLong() const { return m_heldTooLong; }
    std::vector<Call> calls()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    QString m_target;
    std::mutex m_mutex;
    std::vector<Call> m_calls;
    QSemaphore m_entered;
    QSemaphore m_gate;
    std::atomic<bool> m_closed {false};
    std::atomic<bool> m_heldTooLong {false};
    std::atomic<bool> m_failFile {false};
    std::atomic<bool> m_failFolder {false};
};

TrackPoint PointAt(long double latitude)
{
    TrackPoint point;
    point.latitude = latitude;
    point.longitude = 11.5L;
    return point;
}

// The disk takes its time (a slow card, NFS): the points, and whatever else
// the event loop has to do, go on meanwhile. The old track stays until the
// first point is on disk; then the file takes its name with every point.
TEST(GpxTrackWriter, ASlowDiskHoldsUpNoPoint)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("track.gpx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the track of yesterday");
    }
    TestDisk disk(path);
    disk.close();
    GpxTrackWriter writer;
    writer.setSyncFunction(disk.function());
    ASSERT_TRUE(writer.open(path));
    writer.addPoint(PointAt(48.1L));
    ASSERT_TRUE(disk.entered()) << "the first point is synced";
    writer.addPoint(PointAt(48.2L));
    writer.addPoint(PointAt(48.3L));
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    EXPECT_TRUE(WaitUntil([&] { return served; }));
    EXPECT_TRUE(writer.syncing());
    EXPECT_EQ(writer.pointCount(), 3);
    EXPECT_EQ(Contents(path), "the track of yesterday") << "replaced before its file was on disk";

    disk.open();
    ASSERT_TRUE(Settled(writer));
    EXPECT_FALSE(disk.heldTooLong()) << "a point waited for the disk";
    EXPECT_EQ(XmlProblem(path), "");
    EXPECT_EQ(Contents(path).count("<trkpt "), 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList {QStringLiteral("track.gpx")});
}

// The file is synced before it takes the track's name, the folder after, so
// that the rename is on disk too; at the end the last points are synced.
TEST(GpxTrackWriter, SyncsTheFileThenTheFolderAndTheLastPointsAtTheEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("track.gpx"));
    TestDisk disk(path);
    {
        GpxTrackWriter writer;
        writer.setSyncFunction(disk.function());
        ASSERT_TRUE(writer.open(path));
        writer.addPoint(PointAt(48.1L));
        ASSERT_TRUE(Settled(writer));
        const std::vector<TestDisk::Call> calls = disk.calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_FALSE(calls[0].folder);
        EXPECT_FALSE(calls[0].trackInPlace);
        EXPECT_TRUE(calls[1].folder);
        EXPECT_TRUE(calls[1].trackInPlace);
        writer.addPoint(PointAt(48.2L));
    }
    const std::vector<TestDisk::Call> calls = disk.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FALSE(calls[2].folder) << "the last point, synced at the end";
}

// The end waits for a slow disk (within GpxTrackWriter::MostWaitAtEnd): the
// first point's file takes the track's name before the program ends, and the
// track is a whole document.
TEST(GpxTrackWriter, TheEndWaitsForTheDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("track.gpx"));
    TestDisk disk(path);
    disk.close();
    std::thread slow;
    {
        GpxTrackWriter writer;
        writer.setSyncFunction(disk.function());
        ASSERT_TRUE(writer.open(path));
        writer.addPoint(PointAt(48.1L));
        writer.addPoint(PointAt(48.2L));
        ASSERT_TRUE(disk.entered());
        // The disk is done a moment after the end began.
        slow = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            disk.open();
        });
    }
    slow.join();
    EXPECT_EQ(XmlProblem(path), "");
    EXPECT_EQ(Contents(path).count("<trkpt "), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList {QStringLiteral("track.gpx")});
    const std::vector<TestDisk::Call> calls = disk.calls();
    ASSERT_EQ(calls.size(), 3u) << "the file, the folder, the last point";
    EXPECT_TRUE(calls[1].folder);
}

// A sync that fails is said once, with the system's reason: before the
// rename the track is given up and the old file kept; after it (the folder)
// the track goes on.
TEST(GpxTrackWriter, AFailedSyncIsSaid)
{
    struct Case
    {
        const char *label;
        bool file; // the file's sync fails, else the folder's
    };
    for (const Case c : {Case {"the file", true}, Case {"the folder", false}}) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("track.gpx"));
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the track of yesterday");
        }
        TestDisk disk(path);
        if (c.file)
            disk.failFile();
        else
            disk.failFolder();
        GpxTrackWriter writer;
        writer.setSyncFunction(disk.function());
        QSignalSpy failures(&writer, &GpxTrackWriter::failed);
        QSignalSpy notices(&writer, &GpxTrackWriter::notice);
        ASSERT_TRUE(writer.open(path));
        writer.addPoint(PointAt(48.1L));
        ASSERT_TRUE(Settled(writer));
        writer.addPoint(PointAt(48.2L));
        ASSERT_TRUE(Settled(writer));
        const QSignalSpy &said = c.file ? failures : notices;
        ASSERT_EQ(said.count(), 1);
        EXPECT_EQ((c.file ? notices : failures).count(), 0);
        const QString message = said.first().first().toString();
        EXPECT_TRUE(message.contains(QStringLiteral("Input/output error"))
                    && message.contains(path))
            << message.toStdString();
        if (c.file) {
            EXPECT_EQ(Contents(path), "the track of yesterday");
        } else {
            EXPECT_EQ(XmlProblem(path), "");
            EXPECT_EQ(Contents(path).count("<trkpt "), 2);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList {QStringLiteral("track.gpx")});
    }
}

} // namespace
