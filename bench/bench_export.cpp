// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a data log of 100,000 entries (about 8 MB) with ExportLog, against
// writing the same bytes to the same folder with one plain write() call.
// BM_ExportLog reports its time as a multiple of BM_PlainWrite's in the
// counter "x_plain_write" (the goal is at most 3). It saves the lines from a
// LogStore, as the window's export does.
//
// ExportLog syncs the file to the disk before it takes the place of the old
// one; BM_PlainWriteAndSync, one write() and one fsync(), shows what that
// sync costs on its own, and "x_write_and_sync" compares against it (the
// goal is at most 1.5).
//
// The file goes to the system's temporary folder; set TMPDIR to measure
// another disk.
#include "position/log/LogExport.h"
#include "position/log/LogStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Entries = 100000;

// GGA-like lines of about 78 characters, each one different.
const QStringList &logLines()
{
    static const QStringList lines = [] {
        QStringList result;
        result.reserve(Entries);
        for (int i = 0; i < Entries; ++i) {
            const int second = i % 86400;
            result << QStringLiteral(
                          "$GPGGA,%1%2%3.00,4807.%4,N,01131.%5,E,1,08,0.9,%6.4,M,46.9,M,,*47")
                          .arg(second / 3600, 2, 10, QLatin1Char('0'))
                          .arg(second / 60 % 60, 2, 10, QLatin1Char('0'))
                          .arg(second % 60, 2, 10, QLatin1Char('0'))
                          .arg(i % 1000, 3, 10, QLatin1Char('0'))
                          .arg((i * 7) % 1000, 3, 10, QLatin1Char('0'))
                          .arg(500 + i % 100);
        }
        return result;
    }();
    return lines;
}

const QByteArray &fileBytes()
{
    static const QByteArray bytes = [] {
        QByteArray result;
        for (const QString &line : logLines())
            result += line.toUtf8() + "\r\n";
        return result;
    }();
    return bytes;
}

QString target()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/bench_export-XXXXXX"));
    return folder.filePath(QStringLiteral("export.nmea"));
}

// Mean time of one iteration of the two plain writes.
double plainWriteSeconds = 0;
double writeAndSyncSeconds = 0;

void plainWrite(benchmark::State &state, bool sync, double &seconds)
{
    const QByteArray &bytes = fileBytes();
    const QByteArray path = QFile::encodeName(target());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size()
            || (sync && ::fsync(fd) != 0)) {
            state.SkipWithError("plain write failed");
            break;
        }
        ::close(fd);
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    seconds = spent.count() / double(state.iterations());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_PlainWrite(benchmark::State &state)
{
    plainWrite(state, false, plainWriteSeconds);
}

void BM_PlainWriteAndSync(benchmark::State &state)
{
    plainWrite(state, true, writeAndSyncSeconds);
}

// The same lines as the window's data log holds them.
const LogStore &logStore()
{
    static const LogStore store = [] {
        LogStore result;
        for (const QString &line : logLines())
            result.append(line.toStdString());
        return result;
    }();
    return store;
}

// Saves the data log's store.
void BM_ExportLog(benchmark::State &state)
{
    const LogStore &store = logStore();
    const QString path = target();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        ExportLog(path, store);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const double seconds = spent.count() / double(state.iterations());
    if (plainWriteSeconds > 0)
        state.counters["x_plain_write"] = seconds / plainWriteSeconds;
    if (writeAndSyncSeconds > 0)
        state.counters["x_write_and_sync"] = seconds / writeAndSyncSeconds;
    QFile written(path);
    if (written.size() != fileBytes().size())
        state.SkipWithError("the exported file has the wrong size");
    state.SetBytesProcessed(state.iterations() * fileBytes().size());
}

} // namespace

BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteAndSync)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportLog)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
