// SPDX-License-Identifier: GPL-3.0-or-later
// The thread that waits on the disk for the GPX track: one job at a time,
// results back on the event loop, and never an unbounded wait for it.
#include "position/share/DiskWorker.h"
#include "tests/support/FakeDevice.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// A job held until the test lets it go; it notes the thread it ran on. Its
// state lives as long as the job, which may outlive its worker.
struct Held
{
    QSemaphore entered;
    QSemaphore gate;
    std::atomic<QThread *> ranOn {nullptr};
};

DiskWorker::Job HeldJob(const std::shared_ptr<Held> &held, const QString &failure)
{
    return [held, failure] {
        held->ranOn = QThread::currentThread();
        held->entered.release();
        held->gate.acquire();
        return failure;
    };
}

TEST(DiskWorker, RunsOneJobAtATimeBesideTheEventLoop)
{
    DiskWorker worker;
    QSignalSpy done(&worker, &DiskWorker::done);
    const auto held = std::make_shared<Held>();
    ASSERT_TRUE(worker.start(HeldJob(held, QStringLiteral("Input/output error"))));
    ASSERT_TRUE(held->entered.tryAcquire(1, 10000));
    EXPECT_NE(held->ranOn.load(), QThread::currentThread());
    EXPECT_TRUE(worker.busy());
    EXPECT_FALSE(worker.start([] { return QString(); })) << "a second job while one runs";
    held->gate.release();
    ASSERT_TRUE(WaitUntil([&] { return done.count() == 1; }));
    EXPECT_EQ(done.first().first().toString(), QStringLiteral("Input/output error"));
    EXPECT_FALSE(worker.busy());
    ASSERT_TRUE(worker.start([] { return QString(); }));
    ASSERT_TRUE(WaitUntil([&] { return done.count() == 2; }));
    EXPECT_EQ(done.last().first().toString(), QString());
}

// finish() waits no longer than it is told; the end never waits at all: a
// job the disk holds is left to end on its own.
TEST(DiskWorker, WaitsForTheDiskOnlyAsLongAsItIsTold)
{
    const auto held = std::make_shared<Held>();
    QElapsedTimer clock;
    {
        DiskWorker worker;
        QSignalSpy done(&worker, &DiskWorker::done);
        ASSERT_TRUE(worker.start(HeldJob(held, QString())));
        ASSERT_TRUE(held->entered.tryAcquire(1, 10000));
        clock.start();
        EXPECT_FALSE(worker.finish(200).has_value());
        EXPECT_GE(clock.elapsed(), 150);
        EXPECT_TRUE(worker.busy());
        clock.restart();
    }
    EXPECT_LT(clock.elapsed(), 150) << "the end waited for the disk";
    held->gate.release(); // the job ends after its worker
    {
        DiskWorker worker;
        ASSERT_TRUE(worker.start(HeldJob(held, QStringLiteral("No space left on device"))));
        held->gate.release();
        EXPECT_EQ(worker.finish(10000),
                  std::optional<QString>(QStringLiteral("No space left on device")));
        EXPECT_FALSE(worker.busy());
        EXPECT_EQ(worker.finish(0), std::optional<QString>(QString())) << "nothing runs";
    }
}

} // namespace
