// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/SentenceSplitter.h"
#include "position/share/NmeaFileWriter.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/SmallDisk.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The marker text keeps an unreadable file from passing for an empty one.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

// The data port's stream in random pieces, noise and cut lines included:
// after every piece the file on disk holds whole sentences only, each with
// CR LF, after what it held before.
TEST(NmeaFileWriter, HoldsWholeSentencesWhateverThePieces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("track.nmea"));
    const QByteArray before = "$GPTXT,01,01,02,from an earlier run*00\r\n";
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(before);
    }
    QByteArray stream;
    for (const char *file : {"gp-320fw-2019-04-07-coldboot.log", "telit-he910.log"}) {
        stream += QByteArray::fromStdString(RecordedLog(file).bytes());
    }

    NmeaFileWriter writer;
    ASSERT_TRUE(writer.open(path)) << writer.errorString().toStdString();
    SentenceSplitter splitter;
    QByteArray expected = before;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> size(0, 200);
    int pieces = 0;
    for (qsizetype at = 0; at < stream.size(); ++pieces) {
        const QByteArray piece = stream.mid(at, size(random));
        at += piece.size();
        // The sentences of a piece go in one write, as a session hands them on.
        std::string sentences;
        splitter.feed(piece.toStdString(), [&](std::string_view sentence) {
            sentences.append(sentence.data(), sentence.size());
            sentences += "\r\n";
        });
        writer.write(sentences);
        expected += QByteArray::fromStdString(sentences);
        ASSERT_EQ(Contents(path), expected) << "after piece " << pieces;
    }
    EXPECT_GT(expected.count("\r\n"), 1000);
    // Lines of noise are not in it; the sentences of the cold start are.
    for (const QByteArray &line : expected.split('\n'))
        EXPECT_TRUE(line.isEmpty() || line.startsWith('$') || line.startsWith('!'))
            << line.toStdString();
    EXPECT_TRUE(expected.contains(
        "$GPRMC,000345.03,A,4808.9993,N,01135.0798,E,000.1,000.0,070419,003.0,E,A*33\r\n"));
}

// A disk that fills up: the write that does not fit is left out whole, so
// the file ends with a whole line, and the message gives the system's reason.
TEST(NmeaFileWriter, AFullDiskLeavesWholeLines)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const QString path = disk.filePath(QStringLiteral("track.nmea"));
    NmeaFileWriter writer;
    ASSERT_TRUE(writer.open(path)) << writer.errorString().toStdString();
    QStringList messages;
    QObject::connect(&writer, &NmeaFileWriter::failed,
                     [&](const QString &message) { messages << message; });
    // A cycle's sentences, not a divisor of the disk's pages.
    std::string cycle;
    while (cycle.size() < 3000)
        cycle += "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
    QByteArray expected;
    for (int i = 0; i < 2 * SmallDisk::Size / int(cycle.size()) && messages.isEmpty(); ++i) {
        writer.write(cycle);
        if (messages.isEmpty())
            expected += QByteArray::fromStdString(cycle);
    }
    ASSERT_EQ(messages.size(), 1) << "the disk never filled";
    EXPECT_TRUE(messages[0].contains(QStringLiteral("No space left on device")))
        << messages[0].toStdString();
    EXPECT_EQ(Contents(path), expected);
    EXPECT_GT(expected.size(), SmallDisk::Size / 2);
    writer.write(cycle); // nothing more after the failure
    EXPECT_EQ(Contents(path), expected);
    EXPECT_EQ(messages.size(), 1);
}

TEST(NmeaFileWriter, SaysWhyItCannotOpen)
{
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case
    {
        QString path;
        const char *says;
    };
    const Case cases[] = {
        {dir.path(), "it is a folder"},
        {dir.filePath(QStringLiteral("missing/track.nmea")),
         "Choose a file in a folder you can write to"},
        {dir.filePath(QStringLiteral("plain/track.nmea")),
         "Choose a file in a folder you can write to"},
        {QStringLiteral("/dev/null"),
         "it is a character device, and only a regular file is written"},
    };
    for (const Case &c : cases) {
        NmeaFileWriter writer;
        EXPECT_FALSE(writer.open(c.path));
        EXPECT_TRUE(writer.errorString().contains(QString::fromUtf8(c.says))
                    && writer.errorString().contains(c.path))
            << writer.errorString().toStdString();
    }
}

} // namespace
