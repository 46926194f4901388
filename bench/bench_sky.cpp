// SPDX-License-Identifier: GPL-3.0-or-later
// What the satellites window costs: the UI thread's CPU time with the data
// port at its full line rate (11,520 bytes a second of GSV and GSA for GPS,
// GLONASS and Galileo, every cycle different), with the window closed and
// open; the window alone, hidden and shown; one paint of its history strip.
// The first seconds of a run, where the session starts and the windows are
// laid out and painted for the first time, are left out of the figures.
//
//   bench_sky [--seconds=N] [google benchmark flags]
//
// --seconds sets how long each run is measured (default 30).

#include "app/window/GPSUnit.h"
#include "app/window/SkyForm.h"
#include "app/window/SkyHistory.h"
#include "bench/LineRate.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/WithChecksum.h"
#include "position/PositionFeed.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QImage>
#include <QTableWidget>
#include <QWindow>

#include <cmath>
#include <string>
#include <vector>

namespace {

int g_seconds = 30;
constexpr int WarmupSeconds = 3;

std::string two(int v)
{
    return (v < 10 ? "0" : "") + std::to_string(v);
}

// One second of a receiver that searches with three systems; `step` moves
// the signals and the elevations, so no two bursts read the same.
QByteArray burst(int step)
{
    auto satellite = [step](int prn, int elevation, int azimuth) {
        const int snr = 15 + (prn * 7 + step) % 35;
        return "," + two(prn) + "," + two((elevation + step / 10) % 90) + ","
            + std::to_string(azimuth) + "," + two(snr);
    };
    std::vector<std::string> lines = {
        "GPGGA,123518,,,,,0,00,,,M,,M,,",
        "GPGSA,A,3,05,12,17,25,,,,,,,,,1.8,1.0,1.5,1",
        "GLGSA,A,3,65,72,,,,,,,,,,,1.8,1.0,1.5,2",
        "GAGSA,A,3,04,,,,,,,,,,,,1.8,1.0,1.5,3",
        "GPGSV,3,1,10" + satellite(5, 45, 120) + satellite(12, 80, 10) + satellite(17, 10, 300)
            + satellite(25, 30, 200),
        "GPGSV,3,2,10" + satellite(29, 20, 150) + satellite(2, 5, 40) + satellite(6, 60, 250)
            + satellite(9, 35, 330),
        "GPGSV,3,3,10" + satellite(14, 15, 95) + satellite(19, 50, 180),
        "GLGSV,2,1,06" + satellite(65, 50, 90) + satellite(72, 5, 270) + satellite(66, 25, 135)
            + satellite(70, 40, 315),
        "GLGSV,2,2,06" + satellite(74, 12, 20) + satellite(80, 66, 200),
        "GAGSV,1,1,03" + satellite(4, 52, 298) + satellite(9, 3, 322) + satellite(11, 30, 45)
            + ",7",
        "GPRMC,123518,V,,,,,,,150305,,,N",
    };
    QByteArray text;
    for (const std::string &line : lines)
        text += QByteArray::fromStdString(WithChecksum(line)) + "\r\n";
    return text;
}

// Puts `seconds` of a session into the history strip, its signal changing
// every second and missing now and then: the most it has to draw.
void fillHistory(SkyHistory &history, int seconds)
{
    for (int i = 0; i < seconds; ++i)
        history.addPoint(10 + i / 7 % 5, 5 + i / 11 % 4, i / 13 % 3 == 0 ? -1 : 30 + i % 9);
}

// The CPU time this thread spends delivering events to one window: its
// timers (the repaint and the history's samples), its widgets' layout and
// paint, its backing store. This is the window's own work, measured event by
// event, so the rest of the program's cost and its noise stay out of it.
class WindowCpu : public QObject
{
public:
    explicit WindowCpu(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    double seconds() const { return m_seconds; }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (m_inside || !belongs(receiver))
            return false;
        m_inside = true; // events sent while this one is handled count once
        const double start = threadCpuSeconds();
        QCoreApplication::sendEvent(receiver, event);
        m_seconds += threadCpuSeconds() - start;
        m_inside = false;
        return true;
    }

private:
    bool belongs(QObject *receiver) const
    {
        if (receiver == m_window->windowHandle())
            return true;
        if (auto *widget = qobject_cast<QWidget *>(receiver))
            return widget->window() == m_window;
        return qobject_cast<QTimer *>(receiver) && receiver->parent() == m_window;
    }

    QWidget *m_window;
    double m_seconds = 0;
    bool m_inside = false;
};

// One slice of a run: this thread's CPU time and the window's own share of
// it, and the times the event loop waited, each per second.
struct Slice
{
    ThreadCpu cpu;     // percent of one core
    double window = 0; // percent of one core
    double waits = 0;
};

// The mean of `values` and its standard error.
std::pair<double, double> meanAndError(const std::vector<double> &values)
{
    const double n = double(values.size());
    double sum = 0, squares = 0;
    for (double v : values)
        sum += v;
    const double mean = sum / n;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    return {mean, n > 1 ? std::sqrt(squares / (n - 1) / n) : 0.0};
}

// The window's cost at the line rate. One session runs while the window is
// closed and open in turn, a slice of a few seconds each, in the order
// closed, open, open, closed, closed, open, ... so that a machine that gets
// faster or slower over the run weighs on both alike; the half second after
// each change (the window's layout and first full paint, or its closing) is
// left out. Each open slice is compared with the closed one beside it. The
// history strip holds half an hour of points, as late in a long session.
//
// Counters, in percent of one core, each the mean over the pairs with its
// standard error (_err):
//   open, closed       the UI thread's CPU time (user and kernel)
//   growth             open - closed; on a virtual machine its error is large,
//                      as a poll() costs there many times what it does on
//                      bare metal and varies from minute to minute
//   growth_user/_kernel the same, split (the split is sampled by the kernel)
//   window             the CPU time of the events the window itself handles,
//                      open - closed: its repaint, paint and timers
//   waits_open/_closed the times a second the event loop waited: the same
//                      when the window adds no wake-ups of its own
void BM_SkyWindowAtLineRate(benchmark::State &state)
{
    constexpr double Settle = 0.5, Measured = 2; // seconds of each slice
    const int slices = std::max(4, (2 * g_seconds / int(Measured) + 3) / 4 * 4);
    for (auto _ : state) {
        FakeDevice data;
        ScriptedModem control;
        TMainForm form;
        form.findChild<QObject *>("srControl")->setProperty("Device", control.path());
        form.findChild<QObject *>("srData")->setProperty("Device", data.path());
        form.show();
        form.findChild<QAbstractButton *>("btnStart")->click();
        auto *sky = form.findChild<QWidget *>("SkyForm");
        WindowCpu windowCpu(sky);
        int waits = 0;
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, &windowCpu, [&] { ++waits; });

        QList<QByteArray> writes;
        for (int step = 0; step < 200; ++step)
            for (const QByteArray &line : burst(step).split('\n'))
                if (!line.isEmpty())
                    writes << line + '\n';

        auto isOpen = [](int slice) { return (slice + 1) / 2 % 2 == 1; };
        std::vector<Slice> measured;
        {
            LineRateWriter writer(data.masterHandle(), writes);
            runEventLoopFor(WarmupSeconds);
            fillHistory(*sky->findChild<SkyHistory *>("skyHistory"), SkyHistory::MaxPoints);
            for (int i = 0; i < slices; ++i) {
                if (isOpen(i))
                    form.findChild<QAbstractButton *>("btnSky")->click();
                else
                    sky->close();
                runEventLoopFor(Settle);
                const ThreadCpu cpuStart = ThreadCpu::now();
                const double windowStart = windowCpu.seconds();
                waits = 0;
                QElapsedTimer wall;
                wall.start();
                runEventLoopFor(Measured);
                const double percent = 100.0 / (wall.nsecsElapsed() / 1e9);
                const ThreadCpu cpu = ThreadCpu::now() - cpuStart;
                measured.push_back({{cpu.user * percent, cpu.system * percent},
                                    (windowCpu.seconds() - windowStart) * percent,
                                    waits * percent / 100});
            }
        }

        // Slices 2k and 2k+1 are one closed and one open, in either order.
        std::vector<double> open, closed, growth, user, kernel, window, waitsOpen, waitsClosed;
        for (int i = 0; i + 1 < slices; i += 2) {
            const Slice &o = measured[std::size_t(isOpen(i) ? i : i + 1)];
            const Slice &c = measured[std::size_t(isOpen(i) ? i + 1 : i)];
            open.push_back(o.cpu.total());
            closed.push_back(c.cpu.total());
            growth.push_back(o.cpu.total() - c.cpu.total());
            user.push_back(o.cpu.user - c.cpu.user);
            kernel.push_back(o.cpu.system - c.cpu.system);
            window.push_back(o.window - c.window);
            waitsOpen.push_back(o.waits);
            waitsClosed.push_back(c.waits);
        }
        auto report = [&](const char *name, const std::vector<double> &values,
                          bool withError = true) {
            const auto [mean, error] = meanAndError(values);
            state.counters[name] = mean;
            if (withError)
                state.counters[std::string(name) + "_err"] = error;
        };
        report("open", open);
        report("closed", closed);
        report("growth", growth);
        report("growth_user", user, false);
        report("growth_kernel", kernel, false);
        report("window", window);
        report("waits_open", waitsOpen, false);
        report("waits_closed", waitsClosed, false);
        state.counters["pairs"] = double(growth.size());
        auto *table = form.findChild<QTableWidget *>("tblSatellites");
        state.counters["table_rows"] = table ? table->rowCount() : -1;
        form.findChild<QAbstractButton *>("btnStop")->click();
    }
}

// The window alone, hidden (0) or shown (1), given a new sky at the pace the
// line rate brings whole bursts, its history strip full: the same work as the
// window's own in the run above, without the serial port, the decoding and
// the main window, and with the hidden window's cost to compare.
void BM_SkyWindowAlone(benchmark::State &state)
{
    // The skies as the program's position feed reads them from the bursts.
    std::vector<SkyState> skies;
    PositionFeed decoder;
    for (int step = 0; step < 200; ++step) {
        const QByteArray text = burst(step);
        decoder.feed(std::string_view(text.constData(), std::size_t(text.size())));
        skies.push_back(decoder.current().sky);
    }
    const int burstsPerSecond = int(11520 / burst(0).size());
    for (auto _ : state) {
        SkyForm form {QString()};
        form.sessionStarted();
        fillHistory(*form.findChild<SkyHistory *>("skyHistory"), SkyHistory::MaxPoints);
        if (state.range(0) != 0)
            form.show();
        std::size_t next = 0;
        QTimer feed;
        QObject::connect(&feed, &QTimer::timeout,
                         [&] { form.showSky(skies[next++ % skies.size()]); });
        feed.start(1000 / burstsPerSecond);

        runEventLoopFor(WarmupSeconds);
        const double cpuStart = threadCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runEventLoopFor(g_seconds);
        state.counters["cpu_percent_of_one_core"] =
            100.0 * (threadCpuSeconds() - cpuStart) / (wall.nsecsElapsed() / 1e9);
        state.counters["bursts_per_second"] = burstsPerSecond;
        state.counters["satellites"] = double(skies.back().satellites().size());
    }
}

// One paint of the history strip after `range(0)` seconds of a session (it
// keeps the last 30 minutes); the window paints it once a second while open.
// A minute and half an hour: a long session costs no more than a short one
// (the signal here changes every second, the worst case for the strip).
void BM_SkyHistoryPaint(benchmark::State &state)
{
    SkyHistory history;
    history.resize(440, 110);
    fillHistory(history, int(state.range(0)));
    QImage image(history.size(), QImage::Format_RGB32);
    for (auto _ : state)
        history.render(&image);
}

} // namespace

BENCHMARK(BM_SkyHistoryPaint)->Arg(60)->Arg(SkyHistory::MaxPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkyWindowAtLineRate)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_SkyWindowAlone)
    ->Arg(0)
    ->Arg(1)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv, g_seconds);
}
