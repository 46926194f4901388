// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window benchmarks share: the UI thread's CPU time while a writer
// thread feeds a pseudo-terminal at the data port's line rate, and a main()
// that takes --seconds=N beside Google Benchmark's own flags.

#include "bench/EventLoopWaits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

inline double threadCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// This thread's CPU time so far, in user space (the program's own work) and
// in the kernel (its system calls: on a virtual machine a poll() there costs
// many times what it does on bare metal, and varies from minute to minute).
struct ThreadCpu
{
    double user = 0;
    double system = 0;

    static ThreadCpu now()
    {
        rusage usage {};
        getrusage(RUSAGE_THREAD, &usage);
        auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
        return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
    }
    ThreadCpu operator-(const ThreadCpu &o) const { return {user - o.user, system - o.system}; }
    double total() const { return user + system; }
};

// Writes `writes` in turn, over and over, into `masterFd` at 11,520 bytes a
// second (115200 bit/s, 8N1) from a thread of its own until it is destroyed,
// while the thread that made it runs its event loop.
class LineRateWriter
{
public:
    LineRateWriter(int masterFd, const QList<QByteArray> &writes)
        : m_thread([this, masterFd, writes] { run(masterFd, writes); })
    { }
    ~LineRateWriter()
    {
        m_done = true;
        m_thread.join();
    }

private:
    void run(int masterFd, const QList<QByteArray> &writes)
    {
        const auto start = std::chrono::steady_clock::now();
        const double bytesPerSecond = 11520;
        long long sent = 0;
        qsizetype next = 0, offset = 0; // offset: bytes of writes[next] already sent
        while (!m_done) {
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            while (sent + writes[next].size() - offset <= (long long)(elapsed * bytesPerSecond)) {
                const ssize_t n = ::write(masterFd, writes[next].constData() + offset,
                                          size_t(writes[next].size() - offset));
                if (n <= 0)
                    break; // the device is full: the next round tries again
                sent += n;
                offset += n;
                if (offset == writes[next].size()) {
                    offset = 0;
                    next = (next + 1) % writes.size();
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::atomic<bool> m_done {false};
    std::thread m_thread;
};

// Feeds `writes` into `masterFd` at the line rate for `warmupSeconds` and then
// `seconds`, while this thread runs its event loop. Returns this thread's CPU
// time over the last `seconds` as a percentage of one core, so that a
// window's first layout and paint, and the session's start, are not counted
// as the cost of the line rate; `wallSeconds` gets that part's length.
inline double cpuPercentAtLineRate(int masterFd, const QList<QByteArray> &writes, int seconds,
                                   double *wallSeconds = nullptr, int warmupSeconds = 0)
{
    LineRateWriter writer(masterFd, writes);
    runEventLoopFor(warmupSeconds);
    const double cpuStart = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runEventLoopFor(seconds);
    const double cpu = threadCpuSeconds() - cpuStart;
    const double elapsed = wall.nsecsElapsed() / 1e9;
    if (wallSeconds)
        *wallSeconds = elapsed;
    return 100.0 * cpu / elapsed;
}

// main() of a window benchmark: offscreen unless a platform is set,
// --seconds=N into `seconds`, the rest to Google Benchmark.
inline int runWindowBenchmarks(int argc, char **argv, int &seconds)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seconds=", 10) == 0)
            seconds = std::max(1, std::atoi(argv[i] + 10));
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    QApplication app(count, args.data());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
