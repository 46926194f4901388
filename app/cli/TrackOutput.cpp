/*
 * Parses the one-shot fix object back from its JSON text and adds the tracking fields that are
 * known, leaving the others out rather than null.
 */
#include "app/cli/TrackOutput.h"

#include "app/cli/FixOutput.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

QByteArray TrackFixJson(const TGPSInfo &fix, double timeToFirstFixSeconds, const QDateTime &time,
                        const std::optional<TrackPoint> &point, const std::optional<RmcSentence> &rmc,
                        const QJsonObject &more)
{
    QJsonObject object = QJsonDocument::fromJson(FixJson(fix, timeToFirstFixSeconds, time, more)).object();
    // Converted to UTC first, so 14:00 at +02:00 is written as 12:00:00.000Z.
    if (point && point->time.isValid())
        object.insert("utc", QLocale::c().toString(point->time.toUTC(),
                                                   QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'")));
    if (rmc && rmc->speedKnots)
        object.insert("speed", *rmc->speedMetresPerSecond());
    if (rmc && rmc->course)
        object.insert("course", *rmc->course);
    // The compact form has no line breaks, so the added one ends the record.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}
