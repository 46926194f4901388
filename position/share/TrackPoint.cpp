// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/share/TrackPoint.h"

#include "position/Epoch.h"

#include <QTimeZone>

namespace {

constexpr qint64 HalfDay = 12 * 3600;

QTime ToQTime(const UtcTime &t)
{
    // A leap second is kept within its minute.
    return t.second == 60 ? QTime(t.hour, t.minute, 59, 999)
                          : QTime(t.hour, t.minute, t.second, t.millisecond);
}

// The time on the date it most likely has: that of `reference`, moved by a
// day when the two lie more than half a day apart.
QDateTime Dated(const QTime &time, const QDateTime &reference)
{
    QDateTime result(reference.date(), time, QTimeZone::utc());
    const qint64 apart = reference.secsTo(result);
    if (apart < -HalfDay)
        result = result.addDays(1);
    else if (apart > HalfDay)
        result = result.addDays(-1);
    return result;
}

} // namespace

TrackPoint TrackPointOf(const Epoch &epoch, const QDateTime &utcNow)
{
    TrackPoint point;
    if (!epoch.fix)
        return point;
    const TGPSInfo &fix = *epoch.fix;
    point.latitude = fix.Latitude;
    point.longitude = fix.Longitude;
    if (fix.values.altitude && fix.values.altitudeUnit == "M")
        point.elevation = fix.values.altitude;
    if (epoch.time && epoch.date)
        point.time = QDateTime(QDate(epoch.date->year, epoch.date->month, epoch.date->day),
                               ToQTime(*epoch.time), QTimeZone::utc());
    else if (epoch.time)
        point.time = Dated(ToQTime(*epoch.time), utcNow.toUTC());
    point.satellites = fix.values.satellites;
    point.hdop = fix.values.hdop;
    const int fixType = epoch.sky.fixType();
    if (fix.values.quality == 2)
        point.fix = QStringLiteral("dgps");
    else if (fix.values.quality == 3)
        point.fix = QStringLiteral("pps");
    else if (fixType == 2 || fixType == 3)
        point.fix = fixType == 3 ? QStringLiteral("3d") : QStringLiteral("2d");
    else
        point.fix = point.elevation ? QStringLiteral("3d") : QStringLiteral("2d");
    return point;
}
