// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a GPX track at the path given, one point after the other, and says
// on standard output how many points the file holds after each, until it is
// killed (or after a million points). A new segment starts at point 50.
// The events are handled between points, as a program does.
#include "position/share/GpxTrackWriter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimeZone>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TRACK.gpx\n", argv[0]);
        return 2;
    }
    GpxTrackWriter writer;
    if (!writer.open(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s\n", qPrintable(writer.errorString()));
        return 1;
    }
    const QDateTime start(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());
    for (int i = 0; i < 1000000; ++i) {
        if (i == 50)
            writer.newSegment();
        TrackPoint point;
        point.latitude = 48.1 + i * 1e-5L;
        point.longitude = 11.5 - i * 1e-5L;
        point.elevation = 500 + i % 10;
        point.time = start.addSecs(i);
        point.satellites = 8;
        point.hdop = 0.9;
        point.fix = QStringLiteral("3d");
        writer.addPoint(point);
        // The first point's file takes the track's name once it is on disk.
        while (i == 0 && writer.syncing())
            app.processEvents(QEventLoop::WaitForMoreEvents);
        app.processEvents();
        std::printf("%d\n", writer.pointCount());
        std::fflush(stdout);
    }
    return 0;
}
