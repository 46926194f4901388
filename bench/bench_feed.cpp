// SPDX-License-Identifier: GPL-3.0-or-later
// The position feed at the data port's full line rate, and the time from the
// last byte of a fix to the fix on screen. Run with the real window, offscreen,
// and a pseudo-terminal in place of the modem.
//
//   bench_feed [--seconds=N] [google benchmark flags]
//
// --seconds sets how long the line-rate run lasts (default 60).

#include "app/window/GPSUnit.h"
#include "app/window/LogPane.h"
#include "bench/LineRate.h"
#include "modem/link/TrimBytes.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/RecordedLog.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>
#include <vector>

#include <unistd.h>

namespace {

int g_seconds = 60;

// A burst of receiver output without a fix, as a receiver sends while it
// searches: GGA without position, GSA, GSV, RMC.
QByteArray noFixBurst()
{
    return "$GPGGA,123518,,,,,0,00,,,M,,M,,*66\r\n"
           "$GPGSA,A,1,,,,,,,,,,,,,,,*1E\r\n"
           "$GPGSV,3,1,12,02,15,123,,05,45,347,45,06,58,198,,07,45,212,*71\r\n"
           "$GPGSV,3,2,12,10,12,040,,13,29,210,40,15,33,070,40,16,05,184,*7A\r\n"
           "$GPRMC,123518,V,,,,,,,150305,,,N*7B\r\n";
}

// Data-port chunks cut from the receiver captures: their sentences in
// groups of one to four, trimmed as the window trims them, over and over.
const QList<QByteArray> &captureChunks()
{
    static const QList<QByteArray> chunks = [] {
        QList<QByteArray> sentences;
        for (const std::string &name : RecordedLog::names()) {
            if (name.find("fuzzy") != std::string::npos)
                continue; // made-up cases, not a receiver
            for (const std::string &line : RecordedLog(name).lines())
                sentences << QByteArray::fromStdString(line) + "\r\n";
        }
        QList<QByteArray> chunks;
        static const int groups[] = {1, 2, 3, 1, 4, 2};
        int g = 0;
        for (qsizetype at = 0; at < sentences.size(); g = (g + 1) % 6) {
            QByteArray chunk;
            for (int k = 0; k < groups[g] && at < sentences.size(); ++k)
                chunk += sentences[at++];
            chunks << TrimBytes(chunk);
        }
        return chunks;
    }();
    return chunks;
}

long residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Fills a log with `entries` capture chunks, shown in batches as the window
// shows them when they stream in. Returns the bytes appended.
qint64 fillLog(LogPane &pane, int entries)
{
    const QList<QByteArray> &chunks = captureChunks();
    qint64 bytes = 0;
    for (int i = 0; i < entries; ++i) {
        const QByteArray &chunk = chunks[i % chunks.size()];
        pane.appendEntry(chunk);
        bytes += chunk.size();
        if (i % 100 == 99)
            pane.showPending();
    }
    pane.showPending();
    return bytes;
}

struct Window
{
    Window(const QString &control, const QString &data)
    {
        form.findChild<QObject *>("srControl")->setProperty("Device", control);
        form.findChild<QObject *>("srData")->setProperty("Device", data);
        form.show();
    }
    template<typename T>
    T *get(const char *name)
    {
        return form.findChild<T *>(name);
    }
    TMainForm form;
};

// The data device receives 11,520 bytes a second (115200 bit/s, 8N1) with no
// fix in it, for --seconds. Reports the UI thread's CPU time as a share of one
// core. Argument: the size of the writes, 0 for one write per sentence (as a
// modem that sends each sentence in a USB packet), or N bytes for a stream cut
// every N bytes (as a UART delivers it).
//
// Second argument: entries put into the data log before the run, to show
// that a long log costs no more.
void BM_LineRate(benchmark::State &state)
{
    const int piece = int(state.range(0));
    const int prefill = int(state.range(1));
    for (auto _ : state) {
        // A writer thread paces the bytes into a pseudo-terminal of its own;
        // the UI thread only reads.
        FakeDevice data;
        ScriptedModem control;
        Window window(control.path(), data.path());
        fillLog(*window.get<LogPane>("txtData"), prefill);
        QCoreApplication::processEvents();
        const int linesBefore = int(window.get<LogPane>("txtData")->lines().size());
        window.get<QAbstractButton>("btnStart")->click();

        QList<QByteArray> writes;
        const QByteArray burst = noFixBurst();
        if (piece == 0) {
            for (const QByteArray &line : burst.split('\n'))
                if (!line.isEmpty())
                    writes << line + '\n';
        } else {
            for (qsizetype at = 0; at < burst.size(); at += piece)
                writes << burst.mid(at, piece);
        }

        auto *log = window.get<LogPane>("txtData");
        double seconds = 0;
        state.counters["cpu_percent_of_one_core"] =
            cpuPercentAtLineRate(data.masterHandle(), writes, g_seconds, &seconds);
        state.counters["log_lines_per_s"] = double(log->lines().size() - linesBefore) / seconds;
        window.get<QAbstractButton>("btnStop")->click();
    }
}

// Appending to a long data log costs as much as to a short one: the UI
// thread's CPU time to append and show 1,000 entries at the start of the log
// against the end of it. Each figure is the median of 21 batches of 1,000, so
// a few slow batches (the first glyphs drawn, page faults) do not decide it;
// CPU time rather than wall time, so that other processes on the machine do
// not either.
void BM_DataLogAppendsStayFlat(benchmark::State &state)
{
    const int entries = int(state.range(0));
    const QByteArray entry = "$GPGSV,3,1,12,02,15,123,,05,45,347,45,06,58,198,,07,45,212,*71\r\n"
                             "$GPRMC,123518,V,,,,,,,150305,,,N*7B";
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    for (auto _ : state) {
        LogPane pane;
        pane.resize(572, 216);
        pane.show();
        auto thousand = [&] {
            const double start = threadCpuSeconds();
            for (int i = 0; i < 1000; ++i)
                pane.appendEntry(entry);
            pane.showPending();
            pane.repaint();
            return threadCpuSeconds() - start;
        };
        std::vector<double> first, last;
        for (int i = 0; i < 21; ++i)
            first.push_back(thousand());
        for (int i = 21000; i < entries - 21000; i += 1000)
            thousand();
        for (int i = 0; i < 21; ++i)
            last.push_back(thousand());
        state.counters["first_1000_ms"] = median(first) * 1e3;
        state.counters["last_1000_ms"] = median(last) * 1e3;
        state.counters["last_over_first"] = median(last) / median(first);
    }
}

// The memory a long data log takes: resident memory growth over the bytes
// of the entries, for `entries` chunks of real receiver output. It runs
// first, before other benchmarks leave freed memory behind for it to reuse.
void BM_DataLogMemory(benchmark::State &state)
{
    const int entries = int(state.range(0));
    for (auto _ : state) {
        captureChunks(); // read the files before measuring
        LogPane pane;
        pane.resize(572, 216);
        pane.show();
        QCoreApplication::processEvents();
        const long before = residentBytes();
        const qint64 bytes = fillLog(pane, entries);
        pane.repaint();
        const long after = residentBytes();
        state.counters["text_MB"] = double(bytes) / 1e6;
        state.counters["growth_MB"] = double(after - before) / 1e6;
        state.counters["bytes_per_char"] = double(after - before) / double(bytes);
    }
}

// From writing the line end of a fixing GGA (what completes it) to txtLat
// showing it.
void BM_FixLatency(benchmark::State &state)
{
    ScriptedModem control;
    FakeDevice data;
    Window window(control.path(), data.path());
    auto *lat = window.get<QLineEdit>("txtLat");
    const QByteArray fix = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
    std::vector<double> latencies;
    for (auto _ : state) {
        state.PauseTiming();
        lat->clear();
        window.get<QAbstractButton>("btnStart")->click();
        data.send(noFixBurst() + fix.left(fix.size() - 2)); // all but its line end
        WaitUntil([&] { return data.unread() == 0; });
        QCoreApplication::processEvents();
        state.ResumeTiming();

        QEventLoop loop;
        QObject::connect(lat, &QLineEdit::textChanged, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        data.send(fix.right(2));
        loop.exec();
        if (lat->text().isEmpty()) {
            state.SkipWithError("the fix did not show within 10 s");
            return;
        }
        latencies.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
        state.counters["median_ms"] = latencies[latencies.size() / 2];
        state.counters["p95_ms"] = latencies[latencies.size() * 95 / 100];
    }
}

} // namespace

BENCHMARK(BM_DataLogMemory)->Arg(300000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_LineRate)
    ->Args({0, 0})
    ->Args({16, 0})
    ->Args({0, 300000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_DataLogAppendsStayFlat)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(300000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixLatency)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv, g_seconds);
}
