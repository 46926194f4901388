// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/publish/OwnTracksPayload.h"

#include "position/Epoch.h"
#include "position/share/TrackPoint.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

namespace {

// A receiver's HDOP times the error of one satellite's range in a plain fix.
constexpr double RangeError = 5.0;

// Builds the JSON of a location message by joining bytes, which fixes the order of the keys and
// the decimals of each number. An optional value that is absent or not finite leaves its key out,
// as JSON has no way to write NaN. The last will and the tracker's short name are made here too,
// and nothing is kept between calls.
QByteArray Number(double value, int decimals)
{
    return QByteArray::number(value, 'f', decimals);
}

QByteArray Whole(double value)
{
    // llround() has no defined result for NaN or infinity, so callers test isfinite() first.
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return QByteArray::number(qint64(std::llround(value)));
}

QByteArray JsonString(const QString &text)
{
    // QJsonDocument escapes it; take it out of a one-element array.
    const QByteArray array = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    // ["an"] is 6 bytes; the 4 from the second on are "an" with its quotes.
    return array.mid(1, array.size() - 2);
}

} // namespace

OwnTracksPayload OwnTracksPayload::location(const Epoch &epoch, const QString &tid,
                                            const QDateTime &utcNow)
{
    OwnTracksPayload payload;
    // Without a fix the JSON stays empty and tst 0.
    if (!epoch.fix)
        return payload;
    const TrackPoint point = TrackPointOf(epoch, utcNow);
    const QDateTime time = point.time.isValid() ? point.time : utcNow.toUTC();
    payload.tst = time.toSecsSinceEpoch();

    QByteArray &json = payload.json;
    json.reserve(200);
    json += "{\"_type\":\"location\",\"lat\":" + Number(double(point.latitude), 7)
        + ",\"lon\":" + Number(double(point.longitude), 7);
    if (point.elevation && std::isfinite(*point.elevation))
        json += ",\"alt\":" + Whole(*point.elevation);
    std::optional<double> accuracy = epoch.horizontalError;
    // An HDOP of 0.9 gives 4.5 m, written as 5.
    if (!accuracy && point.hdop)
        accuracy = *point.hdop * RangeError;
    if (accuracy && std::isfinite(*accuracy))
        json += ",\"acc\":" + Whole(std::max(*accuracy, 0.0));
    if (epoch.speed && std::isfinite(*epoch.speed))
        json += ",\"vel\":" + Whole(*epoch.speed * 3.6);
    // Brought into 0 to 359 after rounding: 359.6 rounds to 360 and becomes 0, and -10 becomes
    // 350.
    if (epoch.course && std::isfinite(*epoch.course))
        json += ",\"cog\":" + QByteArray::number((std::llround(*epoch.course) % 360 + 360) % 360);
    json += ",\"tst\":" + QByteArray::number(payload.tst) + ",\"tid\":" + JsonString(tid)
        + ",\"utc\":\"" + time.toTimeSpec(Qt::UTC).toString(Qt::ISODateWithMs).toLatin1() + "\"}";
    return payload;
}

QByteArray OwnTracksPayload::lastWill(const QDateTime &utcNow)
{
    return "{\"_type\":\"lwt\",\"tst\":" + QByteArray::number(utcNow.toSecsSinceEpoch()) + "}";
}

QString OwnTracksPayload::trackerId(const QString &topic)
{
    // "owntracks/anna/van" gives "an"; a topic that ends in a slash has an empty last level and
    // gives "qg".
    const QString last = topic.section(u'/', -1).trimmed();
    return last.isEmpty() ? QStringLiteral("qg") : last.right(2);
}
