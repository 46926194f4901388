// SPDX-License-Identifier: GPL-3.0-or-later
// The points that wait for the broker, on disk.
#include "position/publish/Outbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::vector<qint64> Tsts(const QVector<Outbox::Point> &points)
{
    std::vector<qint64> tsts;
    for (const Outbox::Point &point : points)
        tsts.push_back(point.tst);
    return tsts;
}

} // namespace

TEST(Outbox, OldestFirstAndWhatIsLeftSurvivesAReopen)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("state/quarlen-gps/outbox.sqlite"); // its folders are made
    {
        Outbox outbox;
        ASSERT_TRUE(outbox.open(file, 1000)) << outbox.errorString().toStdString();
        EXPECT_EQ(outbox.count(), 0);
        for (qint64 tst = 1; tst <= 5; ++tst)
            ASSERT_TRUE(outbox.add(tst, "{\"tst\":" + QByteArray::number(tst) + "}"));
        EXPECT_EQ(outbox.count(), 5);
        const QVector<Outbox::Point> first = outbox.next(0, 3);
        EXPECT_EQ(Tsts(first), (std::vector<qint64> {1, 2, 3}));
        EXPECT_EQ(first[1].payload, "{\"tst\":2}");
        EXPECT_EQ(Tsts(outbox.next(first.last().id, 10)), (std::vector<qint64> {4, 5}));
        outbox.remove(first[0].id);
        outbox.remove(first[1].id);
        QCoreApplication::processEvents(); // one write for both
        EXPECT_EQ(outbox.count(), 3);
        outbox.remove(first[2].id); // written as the outbox closes
    }
    Outbox again;
    ASSERT_TRUE(again.open(file, 1000)) << again.errorString().toStdString();
    EXPECT_EQ(again.count(), 2);
    const QVector<Outbox::Point> left = again.next(0, 10);
    EXPECT_EQ(Tsts(left), (std::vector<qint64> {4, 5}));
    ASSERT_TRUE(again.add(6, "{}"));
    EXPECT_GT(again.next(left.last().id, 1).value(0).id, left.last().id); // ids go on growing
}

// Full: every second one of the oldest fifth goes; the newest stay whole.
TEST(Outbox, AFullOutboxThinsItsOldestPoints)
{
    QTemporaryDir dir;
    Outbox outbox;
    ASSERT_TRUE(outbox.open(dir.filePath("outbox.sqlite"), 100));
    QSignalSpy thinned(&outbox, &Outbox::thinned);
    for (qint64 tst = 1; tst <= 100; ++tst)
        ASSERT_TRUE(outbox.add(tst, "{}"));
    EXPECT_EQ(thinned.count(), 0);
    ASSERT_TRUE(outbox.add(101, "{}"));
    ASSERT_EQ(thinned.count(), 1);
    EXPECT_EQ(thinned[0][0].toLongLong(), 10); // dropped
    EXPECT_EQ(thinned[0][1].toLongLong(), 90); // kept, before the new one
    EXPECT_EQ(outbox.count(), 91);
    std::vector<qint64> expected;
    for (qint64 tst = 1; tst < 20; tst += 2)
        expected.push_back(tst);
    for (qint64 tst = 21; tst <= 101; ++tst)
        expected.push_back(tst);
    EXPECT_EQ(Tsts(outbox.next(0, 1000)), expected);

    // Filling it again and again: never more than the limit, the newest whole.
    for (qint64 tst = 102; tst <= 1000; ++tst)
        ASSERT_TRUE(outbox.add(tst, "{}"));
    EXPECT_LE(outbox.count(), 100);
    const std::vector<qint64> left = Tsts(outbox.next(0, 1000));
    ASSERT_EQ(qint64(left.size()), outbox.count());
    EXPECT_EQ(left.front(), 1); // the very first point is kept, thinner and thinner around it
    for (qint64 i = 0; i < 50; ++i)
        EXPECT_EQ(left[left.size() - 1 - size_t(i)], 1000 - i);
}

// One program at a time: a second one is told to give its own file.
TEST(Outbox, ASecondHolderIsRefused)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("outbox.sqlite");
    Outbox first;
    ASSERT_TRUE(first.open(file, 100));
    ASSERT_TRUE(first.add(1, "{}"));
    Outbox second;
    EXPECT_FALSE(second.open(file, 100));
    EXPECT_TRUE(second.errorString().contains("in use by another running quarlen-gps"))
        << second.errorString().toStdString();
    EXPECT_TRUE(second.errorString().contains("--outbox"));
    EXPECT_EQ(first.count(), 1);
    EXPECT_TRUE(QFile::exists(file + "-wal")); // write-ahead log
}

TEST(Outbox, AFileThatIsNoDatabaseIsSaid)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("outbox.sqlite");
    QFile junk(file);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(8192, 'x'));
    junk.close();
    Outbox outbox;
    EXPECT_FALSE(outbox.open(file, 100));
    EXPECT_TRUE(outbox.errorString().contains("Could not open the outbox"))
        << outbox.errorString().toStdString();
    EXPECT_TRUE(outbox.errorString().contains("move the file away"));
    EXPECT_FALSE(outbox.open(dir.path(), 100)); // a folder
}
