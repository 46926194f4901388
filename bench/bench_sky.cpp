// What the satellites window costs: the UI thread's CPU time with the data
// port at its full line rate (11,520 bytes a second of GSV and GSA for GPS,
// GLONASS and Galileo, every cycle different), with the window closed and
// open. The difference is the window's cost. Both runs decode the same
// sentences (the window is fed while closed too); the first seconds of each
// run, where the session starts and the windows are laid out and painted for
// the first time, are left out of the figure.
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
#include "position/nmea/GsaSentence.h"
#include "position/nmea/GsvSentence.h"

#include <QAbstractButton>
#include <QImage>
#include <QTableWidget>

#include <string>
#include <vector>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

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
        return "," + two(prn) + "," + two((elevation + step / 10) % 90) + "," + std::to_string(azimuth) + "," + two(snr);
    };
    std::vector<std::string> lines = {
        "GPGGA,123518,,,,,0,00,,,M,,M,,",
        "GPGSA,A,3,05,12,17,25,,,,,,,,,1.8,1.0,1.5,1",
        "GLGSA,A,3,65,72,,,,,,,,,,,1.8,1.0,1.5,2",
        "GAGSA,A,3,04,,,,,,,,,,,,1.8,1.0,1.5,3",
        "GPGSV,3,1,10" + satellite(5, 45, 120) + satellite(12, 80, 10) + satellite(17, 10, 300) + satellite(25, 30, 200),
        "GPGSV,3,2,10" + satellite(29, 20, 150) + satellite(2, 5, 40) + satellite(6, 60, 250) + satellite(9, 35, 330),
        "GPGSV,3,3,10" + satellite(14, 15, 95) + satellite(19, 50, 180),
        "GLGSV,2,1,06" + satellite(65, 50, 90) + satellite(72, 5, 270) + satellite(66, 25, 135) + satellite(70, 40, 315),
        "GLGSV,2,2,06" + satellite(74, 12, 20) + satellite(80, 66, 200),
        "GAGSV,1,1,03" + satellite(4, 52, 298) + satellite(9, 3, 322) + satellite(11, 30, 45) + ",7",
        "GPRMC,123518,V,,,,,,,150305,,,N",
    };
    QByteArray text;
    for (const std::string &line : lines)
        text += QByteArray::fromStdString(WithChecksum(line)) + "\r\n";
    return text;
}

// Argument: 0 with the window closed, 1 with it open.
void BM_SkyWindowAtLineRate(benchmark::State &state)
{
    const bool open = state.range(0) != 0;
    for (auto _ : state) {
        int master = -1, slave = -1;
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
            state.SkipWithError("openpty failed");
            return;
        }
        termios raw{};
        tcgetattr(slave, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);

        ScriptedModem control;
        TMainForm form;
        form.findChild<QObject *>("srControl")->setProperty("Device", control.path());
        form.findChild<QObject *>("srData")->setProperty("Device", QString::fromLocal8Bit(name));
        form.show();
        if (open)
            form.findChild<QAbstractButton *>("btnSky")->click();
        form.findChild<QAbstractButton *>("btnStart")->click();

        QList<QByteArray> writes;
        for (int step = 0; step < 200; ++step)
            for (const QByteArray &line : burst(step).split('\n'))
                if (!line.isEmpty())
                    writes << line + '\n';

        state.counters["cpu_percent_of_one_core"] = cpuPercentAtLineRate(master, writes, g_seconds, nullptr, WarmupSeconds);
        if (open) {
            auto *table = form.findChild<QTableWidget *>("tblSatellites");
            state.counters["table_rows"] = table ? table->rowCount() : -1;
        }
        form.findChild<QAbstractButton *>("btnStop")->click();
        ::close(master);
        ::close(slave);
    }
}

// The window alone, hidden (0) or shown (1), given a new sky at the pace the
// line rate brings them (16 bursts a second). The difference is the same
// work as that of the runs above, without the serial port, the decoding and
// the main window's panes, whose own cost here varies from run to run by more
// than a percent of a core and hides the window's.
void BM_SkyWindowAlone(benchmark::State &state)
{
    std::vector<SkyState> skies;
    SkyState sky;
    for (int step = 0; step < 200; ++step) {
        for (const QByteArray &line : burst(step).split('\n')) {
            const std::string text = line.trimmed().toStdString();
            GsvSentence gsv;
            GsaSentence gsa;
            if (ParseGSV(text, gsv))
                sky.feed(gsv);
            else if (ParseGSA(text, gsa))
                sky.feed(gsa);
        }
        skies.push_back(sky);
    }
    const int burstsPerSecond = int(11520 / burst(0).size());
    for (auto _ : state) {
        SkyForm form{QString()};
        form.sessionStarted();
        if (state.range(0) != 0)
            form.show();
        std::size_t next = 0;
        QTimer feed;
        QObject::connect(&feed, &QTimer::timeout, [&] { form.showSky(skies[next++ % skies.size()]); });
        feed.start(1000 / burstsPerSecond);

        double cpuStart = 0;
        QElapsedTimer wall;
        QEventLoop loop;
        QTimer::singleShot(WarmupSeconds * 1000, &loop, [&] {
            cpuStart = threadCpuSeconds();
            wall.start();
        });
        QTimer::singleShot((WarmupSeconds + g_seconds) * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["cpu_percent_of_one_core"] = 100.0 * (threadCpuSeconds() - cpuStart) / (wall.nsecsElapsed() / 1e9);
        state.counters["bursts_per_second"] = burstsPerSecond;
    }
}

// One paint of the history strip after `range(0)` seconds of a session (it
// keeps the last 30 minutes); the window paints it once a second while open.
// The runs above are short; this shows what a long one adds (the signal here
// changes every second, the worst case for the strip).
void BM_SkyHistoryPaint(benchmark::State &state)
{
    SkyHistory history;
    history.resize(440, 110);
    for (int i = 0; i < state.range(0); ++i)
        history.addPoint(10 + i / 7 % 5, 5 + i / 11 % 4, i / 13 % 3 == 0 ? -1 : 30 + i % 9);
    QImage image(history.size(), QImage::Format_RGB32);
    for (auto _ : state)
        history.render(&image);
}

} // namespace

BENCHMARK(BM_SkyHistoryPaint)->Arg(60)->Arg(SkyHistory::MaxPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkyWindowAtLineRate)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_SkyWindowAlone)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv, g_seconds);
}
