#pragma once
#include <QDateTime>
#include <QString>

#include <optional>

// One fix as a track keeps it.
struct TrackPoint {
    long double latitude = 0;        // decimal degrees, negative in the south
    long double longitude = 0;       // decimal degrees, negative in the west
    std::optional<double> elevation; // metres above mean sea level
    QDateTime time;                  // UTC; not valid when the receiver gave none
    std::optional<int> satellites;   // used in the fix
    std::optional<double> hdop;
    QString fix;                     // "2d", "3d", "dgps" or "pps"; empty when not known
};
