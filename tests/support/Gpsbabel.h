// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Runs the external gpsbabel on a GPX file and turns its CSV output into rows a test can compare.
// HaveGpsbabel() searches the PATH, so that a test can find out beforehand whether the program is
// there.
inline bool HaveGpsbabel()
{
    return !QStandardPaths::findExecutable(QStringLiteral("gpsbabel")).isEmpty();
}

inline constexpr const char *NoGpsbabel =
    "gpsbabel is not installed (Debian: apt-get install gpsbabel); this test needs it.";

// The track's points as gpsbabel reads them: "lat,lon,alt,fix,hdop,sat,date,time" rows.
inline QStringList Gpsbabel(const QString &path)
{
    QProcess babel;
    babel.start(QStringLiteral("gpsbabel"),
                {QStringLiteral("-t"), QStringLiteral("-i"), QStringLiteral("gpx"),
                 QStringLiteral("-f"), path, QStringLiteral("-o"), QStringLiteral("unicsv"),
                 QStringLiteral("-F"), QStringLiteral("-")});
    EXPECT_TRUE(babel.waitForFinished(60000));
    EXPECT_EQ(babel.exitCode(), 0) << babel.readAllStandardError().toStdString();
    QStringList rows =
        QString::fromUtf8(babel.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_FALSE(rows.isEmpty());
    // EXPECT_FALSE does not leave the function, so takeFirst() needs its own guard against an
    // empty list. It also removes the header, leaving only points.
    if (!rows.isEmpty())
        EXPECT_EQ(rows.takeFirst().trimmed(),
                  QStringLiteral("No,Latitude,Longitude,Altitude,FIX,HDOP,Satellites,Date,Time"));
    // "1,52.5,13.4" becomes "52.5,13.4".
    for (QString &row : rows)
        row = row.trimmed().section(u',', 1); // without the running number
    return rows;
}
