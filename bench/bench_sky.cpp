// What the satellites window costs: the UI thread's CPU time with the data
// port at its full line rate (11,520 bytes a second of GSV and GSA for GPS,
// GLONASS and Galileo, every cycle different), with the window closed and
// open. The difference is the window's cost.
//
//   bench_sky [--seconds=N] [google benchmark flags]
//
// --seconds sets how long each run lasts (default 30).

#include "app/window/GPSUnit.h"
#include "bench/LineRate.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/WithChecksum.h"

#include <QAbstractButton>
#include <QTableWidget>

#include <string>
#include <vector>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

int g_seconds = 30;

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

        state.counters["cpu_percent_of_one_core"] = cpuPercentAtLineRate(master, writes, g_seconds);
        if (open) {
            auto *table = form.findChild<QTableWidget *>("tblSatellites");
            state.counters["table_rows"] = table ? table->rowCount() : -1;
        }
        form.findChild<QAbstractButton *>("btnStop")->click();
        ::close(master);
        ::close(slave);
    }
}

} // namespace

BENCHMARK(BM_SkyWindowAtLineRate)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv, g_seconds);
}
