// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QString>

#include <optional>

struct Epoch;

// One fix as a track keeps it.
struct TrackPoint
{
    long double latitude = 0;        // decimal degrees, negative in the south
    long double longitude = 0;       // decimal degrees, negative in the west
    std::optional<double> elevation; // metres above mean sea level
    QDateTime time;                  // UTC; not valid when the receiver gave none
    std::optional<int> satellites;   // used in the fix
    std::optional<double> hdop;
    QString fix; // "2d", "3d", "dgps" or "pps"; empty when not known
};

// The point of an epoch that has a fix. Its time is the epoch's time of fix
// on the epoch's date, or, while no RMC gave one, on the date of `utcNow`
// moved by a day when the time lies across midnight from it. The fix kind
// comes from the GGA quality, else from the latest GSA's fix type, else
// from whether the GGA gave an altitude.
TrackPoint TrackPointOf(const Epoch &epoch,
                        const QDateTime &utcNow = QDateTime::currentDateTimeUtc());
