// SPDX-License-Identifier: GPL-3.0-or-later
// The memory the window's whole process takes for what the data port brings:
// the real window (TMainForm, offscreen unless a platform is set), tracking,
// fed through a pseudo-terminal with the simulator's own sentences (GGA,
// GNGSA, GPGSV, GLGSV, GAGSV, RMC) at the line rate's volume: 11,520 bytes
// (115200 bit/s, 8N1) per receiver second, each burst cut in 1 to 4 writes
// as the simulator cuts it. Each write is read by the window on its own, as
// at the real rate, so the data pane gets one entry per write; the bytes go
// as fast as the window takes them.
//
//   bench_window_memory [--seconds=N]   (receiver seconds; default 3600, 41.5 MB)
//
// Prints the growth of /proc/self/smaps_rollup's Private_Dirty, Pss and Rss
// over the run per character logged in the data pane. The window is all that
// runs in this process besides the feed, whose few kilobytes stay the same.

#include "app/window/GPSUnit.h"
#include "app/window/LogPane.h"
#include "modem/link/SerialPort.h"
#include "modem/session/Locator.h"
#include "tests/support/FakeDevice.h"
#include "tools/sim/Chunker.h"
#include "tools/sim/NmeaGenerator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>

namespace {

const double LineBytesPerSecond = 11520;
const double WarmupSeconds = 10; // the first paints, fonts and satellites, not counted

// Private_Dirty, Pss and Rss of this whole process, in bytes.
struct Memory
{
    double privateDirty = 0, pss = 0, rss = 0;

    static Memory now()
    {
        Memory m;
        QFile f(QStringLiteral("/proc/self/smaps_rollup"));
        if (!f.open(QIODevice::ReadOnly))
            return m;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            const double bytes = words.value(1).toDouble() * 1024; // kB
            if (words.value(0) == "Private_Dirty:")
                m.privateDirty = bytes;
            else if (words.value(0) == "Pss:")
                m.pss = bytes;
            else if (words.value(0) == "Rss:")
                m.rss = bytes;
        }
        return m;
    }
};

// The receiver's clock `seconds` after 2026-12-15 11:00:00 UTC.
sim::UtcTime utcAt(double seconds)
{
    const std::time_t t = std::time_t(1797332400 + seconds);
    std::tm tm {};
    gmtime_r(&t, &tm);
    sim::UtcTime u;
    u.year = tm.tm_year + 1900;
    u.month = tm.tm_mon + 1;
    u.day = tm.tm_mday;
    u.hour = tm.tm_hour;
    u.minute = tm.tm_min;
    u.second = tm.tm_sec;
    u.hundredths = int((seconds - double(std::int64_t(seconds))) * 100);
    return u;
}

// The simulator's receiver with a fix, its bursts cut as the simulator cuts them.
class Receiver
{
public:
    // The next write, and the receiver's clock moved on by what it takes on the line.
    QByteArray next()
    {
        if (m_pieces.empty()) {
            const std::string burst = m_generator.burst(m_seconds + 1, utcAt(m_seconds));
            m_seconds += double(burst.size()) / LineBytesPerSecond;
            m_pieces = sim::chunk(burst, sim::Chunking::Random, m_random);
            m_at = 0;
        }
        const QByteArray piece = QByteArray::fromStdString(m_pieces[m_at++]);
        if (m_at == m_pieces.size())
            m_pieces.clear();
        return piece;
    }
    double seconds() const { return m_seconds; }

private:
    sim::NmeaGenerator m_generator {{40.41694, -3.70361, 657}, 0, 1};
    std::mt19937 m_random {1};
    std::vector<std::string> m_pieces;
    std::size_t m_at = 0;
    double m_seconds = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    double seconds = 3600;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seconds=", 10) == 0) {
            seconds = std::max(1.0, std::atof(argv[i] + 10));
        } else {
            std::fprintf(stderr, "bench_window_memory: unknown option %s; option: --seconds=N\n",
                         argv[i]);
            return 1;
        }
    }

    ScriptedModem control;
    FakeDevice data;
    TMainForm form; // remembers nothing
    form.setDevices(control.path(), data.path());
    form.findChild<QAbstractButton *>("btnTrack")->setChecked(true);
    form.show();

    Locator *locator = form.locator();
    qint64 read = 0, entries = 0, logged = 0, fixes = 0;
    QEventLoop taken; // quits when the window has read all that was written
    QTimer stuck;     // or when it has read nothing for 10 s
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, &taken, &QEventLoop::quit);
    qint64 written = 0;
    QObject::connect(locator, &Locator::dataEntry, [&](const QByteArray &entry) {
        ++entries;
        logged += entry.size();
    });
    QObject::connect(locator, &Locator::fixFound, [&] { ++fixes; });
    QObject::connect(locator, &Locator::dataReceived, [&](const QByteArray &chunk) {
        read += chunk.size();
        if (read >= written)
            taken.quit();
    });

    form.findChild<QAbstractButton *>("btnStart")->click();
    if (!control.waitForReceived("AT_OGPS=1\r\n")) {
        std::fprintf(stderr, "bench_window_memory: the window sent no AT_OGPS=1\n");
        return 1;
    }
    // The session opens the data port right after the modem's answer.
    if (!WaitUntil([&] { return locator->dataPort()->isActive(); })) {
        std::fprintf(stderr, "bench_window_memory: the session did not open the data port\n");
        return 1;
    }

    Receiver receiver;
    auto feedUntil = [&](double receiverSeconds) {
        while (receiver.seconds() < receiverSeconds) {
            const QByteArray piece = receiver.next();
            written += piece.size();
            data.send(piece);
            if (read < written) {
                stuck.start(10000);
                taken.exec();
            }
            if (read < written)
                return false;
        }
        return true;
    };
    auto *pane = form.findChild<LogPane *>("txtData");
    if (!feedUntil(WarmupSeconds)) {
        std::fprintf(stderr, "bench_window_memory: the window stopped reading the data port\n");
        return 1;
    }
    pane->showPending();
    QCoreApplication::processEvents();

    const Memory before = Memory::now();
    const qint64 entriesBefore = entries, loggedBefore = logged, readBefore = read,
                 fixesBefore = fixes;
    QElapsedTimer wall;
    wall.start();
    if (!feedUntil(WarmupSeconds + seconds)) {
        std::fprintf(stderr, "bench_window_memory: the window stopped reading the data port\n");
        return 1;
    }
    pane->showPending();
    QCoreApplication::processEvents();
    const Memory after = Memory::now();

    const double chars = double(logged - loggedBefore);
    std::printf("# the window's whole process (this one), tracking, offscreen; data port fed %.0f "
                "receiver seconds "
                "in %.0f s\n",
                seconds, wall.nsecsElapsed() / 1e9);
    std::printf("receiver_s=%.0f nmea_MB=%.1f fixes=%lld entries=%lld logged_MB=%.1f "
                "private_dirty_growth_MB=%.1f "
                "pss_growth_MB=%.1f rss_growth_MB=%.1f\n",
                seconds, double(read - readBefore) / 1e6,
                static_cast<long long>(fixes - fixesBefore),
                static_cast<long long>(entries - entriesBefore), chars / 1e6,
                (after.privateDirty - before.privateDirty) / 1e6, (after.pss - before.pss) / 1e6,
                (after.rss - before.rss) / 1e6);
    std::printf("private_dirty_B_per_char=%.2f pss_B_per_char=%.2f rss_B_per_char=%.2f goal=1.6\n",
                (after.privateDirty - before.privateDirty) / chars,
                (after.pss - before.pss) / chars, (after.rss - before.rss) / chars);
    form.findChild<QAbstractButton *>("btnStop")->click();
    return 0;
}
