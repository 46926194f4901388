// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the program runs it: its sessions reach what the sharing
// options name (the server's client, the NMEA file, the track), wired by
// the program itself.
#include "app/window/WindowProgram.h"
#include "tests/support/FreePort.h"
#include "tests/support/GpxSchema.h"
#include "tests/support/ModemSimulator.h"
#include "tests/support/ReadFile.h"

#include <QApplication>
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

    EXPECT_EQ(RunWindowProgram(QStringLiteral("quarlen-gps"), options, sim.control(), sim.data(), 0), 0);
    EXPECT_FALSE(latitude.isEmpty()) << "no fix in the window";
    EXPECT_TRUE(received.contains("$GPGGA")) << "the server's client got no GGA";
    EXPECT_TRUE(readFile(nmea).contains("$GPGGA")) << "the NMEA file holds no GGA";
    EXPECT_EQ(readFile(gpx).count("<trkpt "), 1) << readFile(gpx).toStdString();
    EXPECT_EQ(GpxSchemaProblem(gpx), "");
}
