// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the program runs it: its sessions reach what the sharing
// options name (the server's client, the NMEA file, the track), wired by
// the program itself.
#include "app/window/WindowProgram.h"
#include "tests/support/FreePort.h"
#include "tests/support/MosquittoBroker.h"
#include "tests/support/GpxSchema.h"
#include "tests/support/ModemSimulator.h"
#include "tests/support/ReadFile.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QWidget *MainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("MainForm") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

TEST(WindowProgram, ItsSessionsReachTheServerTheFileAndTheTrack)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config"))); // no remembered ports
    ModemSimulator sim({"--interval", "0.2", "--ttff", "0.6"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    const quint16 port = FreePort();
    const QString nmea = dir.filePath("session.nmea");
    const QString gpx = dir.filePath("track.gpx");
    SharingOptions options;
    options.serveNmea = QString::number(port);
    options.nmeaFile = nmea;
    options.gpxFile = gpx;

    QTcpSocket client;
    QByteArray received;
    QObject::connect(&client, &QTcpSocket::readyRead, [&] { received += client.readAll(); });
    bool started = false;
    QString latitude;
    QTimer watch; // what a user does: Start, then wait for the fix; then close the window
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *form = MainWindow();
        if (!form)
            return;
        auto *start = form->findChild<QPushButton *>(QStringLiteral("btnStart"));
        if (!started) {
            client.connectToHost(QHostAddress::LocalHost, port);
            start->click();
            started = true;
            return;
        }
        latitude = form->findChild<QLineEdit *>(QStringLiteral("txtLat"))->text();
        if (!latitude.isEmpty() && start->isEnabled() && received.contains("$GPGGA"))
            QApplication::closeAllWindows();
    });
    watch.start(100);
    QTimer::singleShot(60000, [] { QApplication::closeAllWindows(); }); // a failing test ends too

    EXPECT_EQ(
        RunWindowProgram(QStringLiteral("quarlen-gps"), options, sim.control(), sim.data(), 0), 0);
    EXPECT_FALSE(latitude.isEmpty()) << "no fix in the window";
    EXPECT_TRUE(received.contains("$GPGGA")) << "the server's client got no GGA";
    EXPECT_TRUE(readFile(nmea).contains("$GPGGA")) << "the NMEA file holds no GGA";
    EXPECT_EQ(readFile(gpx).count("<trkpt "), 1) << readFile(gpx).toStdString();
    EXPECT_EQ(GpxSchemaProblem(gpx), "");
}

// The Satellites window says what is shared and counts it as it goes: the
// server's clients as they come, the track's points and the NMEA file's
// sentences as they are written.
TEST(WindowProgram, SatellitesWindowSaysWhatIsShared)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config"))); // no remembered ports
    ModemSimulator sim({"--interval", "0.2", "--ttff", "0.6"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    const quint16 port = FreePort();
    const QString nmea = dir.filePath("session.nmea");
    SharingOptions options;
    options.serveNmea = QString::number(port);
    options.nmeaFile = nmea;
    options.gpxFile = dir.filePath("track.gpx");
    const QString served = QStringLiteral("Serving NMEA on 127.0.0.1:%1 to ").arg(port);

    QTcpSocket client;
    QStringList seen; // each text of lblSharing, in turn
    int step = 0;
    bool counted = false; // the line counted the point and every sentence in the file
    QTimer watch; // a user: opens the Satellites window, a client connects, Start, the fix; then
                  // closes
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *form = MainWindow();
        if (!form)
            return;
        auto *start = form->findChild<QPushButton *>(QStringLiteral("btnStart"));
        auto *line = form->findChild<QLabel *>(QStringLiteral("lblSharing"));
        if (line && line->isVisible() && (seen.isEmpty() || seen.back() != line->text()))
            seen << line->text();
        switch (step) {
        case 0:
            form->findChild<QAbstractButton *>(QStringLiteral("btnSky"))->click();
            ++step;
            break;
        case 1: // nobody yet
            if (seen.contains(
                    served
                    + "0 clients \u00b7 track.gpx: 0 points \u00b7 session.nmea: 0 sentences")) {
                client.connectToHost(QHostAddress::LocalHost, port);
                ++step;
            }
            break;
        case 2:
            if (!seen.isEmpty() && seen.back().startsWith(served + "1 client \u00b7")) {
                start->click();
                ++step;
            }
            break;
        case 3: // the fix ended the session, and the file has its sentences
            if (start->isEnabled()
                && !form->findChild<QLineEdit *>(QStringLiteral("txtLat"))->text().isEmpty()) {
                const int lines = int(readFile(nmea).count('\n'));
                if (lines > 0 && !seen.isEmpty()
                    && seen.back()
                        == served
                            + QStringLiteral("1 client \u00b7 track.gpx: 1 point \u00b7 "
                                             "session.nmea: %1 sentences")
                                  .arg(lines)) {
                    counted = true;
                    QApplication::closeAllWindows();
                }
            }
            break;
        }
    });
    watch.start(50);
    QTimer::singleShot(60000, [] { QApplication::closeAllWindows(); }); // a failing test ends too

    EXPECT_EQ(
        RunWindowProgram(QStringLiteral("quarlen-gps"), options, sim.control(), sim.data(), 0), 0);
    EXPECT_TRUE(counted) << "stuck at step " << step
                         << "; the line said: " << seen.join(" | ").toStdString()
                         << "; the file has " << readFile(nmea).count('\n') << " lines";
}

// With --publish the window's fix goes to the broker, and the status line's
// tooltip says where and how many points wait; its text stays its own.
TEST(WindowProgram, ItPublishesAndItsStatusTooltipSaysSo)
{
    if (!MosquittoBroker::available())
        GTEST_SKIP() << "Debian's mosquitto and mosquitto-clients are not installed";
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    MosquittoBroker broker;
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    MqttSubscriber subscriber(broker.port(), "window/van");
    ASSERT_TRUE(subscriber.waitSubscribed());
    ModemSimulator sim({"--interval", "0.2", "--ttff", "0.6"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    PublishOptions publish;
    publish.address = QString("mqtt://127.0.0.1:%1/window/van").arg(broker.port());
    publish.outboxFile = dir.filePath("outbox.sqlite");

    QString tooltipAtStart, tooltip, status, sharing;
    bool started = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *form = MainWindow();
        if (!form)
            return;
        auto *label = form->findChild<QLabel *>(QStringLiteral("lblStatus"));
        if (!started) {
            tooltipAtStart = label->toolTip();
            form->findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
            started = true;
            return;
        }
        tooltip = label->toolTip();
        status = label->text();
        sharing = form->findChild<QLabel *>(QStringLiteral("lblSharing"))->text();
        if (!subscriber.payloads().isEmpty()
            && tooltip.endsWith("points waiting in the outbox: 0."))
            QApplication::closeAllWindows();
    });
    watch.start(100);
    QTimer::singleShot(60000, [] { QApplication::closeAllWindows(); });

    EXPECT_EQ(RunWindowProgram(QStringLiteral("quarlen-gps"), SharingOptions(), sim.control(),
                               sim.data(), 0, publish),
              0);
    ASSERT_EQ(subscriber.payloads().size(), 1); // the session ends at its first fix
    EXPECT_TRUE(subscriber.payloads().first().startsWith("{\"_type\":\"location\",\"lat\":40.41"));
    const QString where =
        QString("Publishing to mqtt://127.0.0.1:%1/window/van: ").arg(broker.port());
    // The tooltip's last line is the publishing's, below the whole status text.
    EXPECT_TRUE(tooltipAtStart.section('\n', -1).startsWith(where)) << tooltipAtStart.toStdString();
    EXPECT_EQ(tooltip.section('\n', -1).toStdString(),
              (where + "connected; points waiting in the outbox: 0.").toStdString());
    EXPECT_TRUE(tooltip.startsWith(status.remove(QStringLiteral("\u2026"))))
        << tooltip.toStdString();
    EXPECT_FALSE(status.contains("Publishing")) << status.toStdString();
    // The Satellites window's line of what is shared says it too.
    EXPECT_EQ(sharing.toStdString(),
              QString("publishing to mqtt://127.0.0.1:%1/window/van: 0 points waiting")
                  .arg(broker.port())
                  .toStdString());
}
