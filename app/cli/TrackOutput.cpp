// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/TrackOutput.h"

#include "app/cli/FixOutput.h"
#include "app/cli/SkyJson.h"
#include "position/Epoch.h"
#include "position/share/TrackPoint.h"

#include <QJsonObject>
#include <QLocale>

// Extends the object built from the fix and sky with whichever optional values exist; the epoch
// must hold a fix, which is dereferenced at once.
QByteArray TrackFixJson(const Epoch &epoch, double timeToFirstFixSeconds, const QDateTime &time)
{
    QJsonObject object = FixObject(*epoch.fix, timeToFirstFixSeconds, time, SkyJson(epoch.sky));
    const TrackPoint point = TrackPointOf(epoch);
    // The 'Z' is literal text, so toUTC() must come first: 14:00 at +02:00 is written as 12:00.
    if (point.time.isValid())
        object.insert("utc",
                      QLocale::c().toString(point.time.toUTC(),
                                            QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'")));
    // Tests presence, not value: a speed of 0 is still written.
    if (epoch.speed)
        object.insert("speed", *epoch.speed);
    if (epoch.course)
        object.insert("course", *epoch.course);
    return JsonLine(object);
}
