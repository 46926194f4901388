// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/FixOutput.h"

#include "position/nmea/Coordinates.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// Turns a fix into the two forms printed on standard output: a plain text line, or a JSON object
// on one line. FixJson() is FixObject() followed by JsonLine(), so a caller that has fields to add
// can take the object first and write it afterwards. The helpers here map missing values to JSON
// null and keep numbers and times independent of the user's locale. Nothing is kept between calls.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// JSON has no NaN or infinity, so those become null just like an absent value. The cast to double
// lets integer fields pass through the same test.
template<typename Number>
QJsonValue number(std::optional<Number> value)
{
    return value && std::isfinite(double(*value)) ? QJsonValue(*value)
                                                  : QJsonValue(QJsonValue::Null);
}

// Six decimals, as the text form, so both forms give the same position.
QJsonValue degrees(long double value)
{
    // Goes through number() so that a position that is not finite also comes out as null.
    return number(std::optional<double>(RoundedDegrees(value)));
}

// ISO 8601 with the offset written out, also for UTC ("+00:00", not "Z"):
// 2024-05-17T09:05:03.120+02:00.
QString isoWithOffset(const QDateTime &time)
{
    const int offset = time.offsetFromUtc();
    // The sign is written separately, so the division works on the absolute value: -12600 s gives
    // 210 minutes, hence "-03:30". With the sign left in, both parts would be negative.
    const int minutes = std::abs(offset) / 60;
    return QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"))
        + (offset < 0 ? u'-' : u'+')
        + QStringLiteral("%1:%2")
              .arg(minutes / 60, 2, 10, QLatin1Char('0'))
              .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QJsonValue textOrNull(const QString &field)
{
    return field.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(field);
}

} // namespace

QByteArray FixText(const TGPSInfo &fix)
{
    std::string line = DecimalDegrees(fix.Latitude) + ' ' + DecimalDegrees(fix.Longitude);
    // The parsed number only decides whether there is an altitude; what is written is the
    // receiver's own text, so its digits are not reformatted.
    if (fix.values.altitude)
        line += ' ' + fix.values.altitudeText;
    return QByteArray::fromStdString(line + '\n');
}

QByteArray FixJson(const TGPSInfo &fix, double timeToFirstFixSeconds, const QDateTime &time,
                   const QJsonObject &more)
{
    return JsonLine(FixObject(fix, timeToFirstFixSeconds, time, more));
}

QByteArray JsonLine(const QJsonObject &object)
{
    // Compact output holds no line breaks of its own, so the one added here marks the end of the
    // object for readers that work line by line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QJsonObject FixObject(const TGPSInfo &fix, double timeToFirstFixSeconds, const QDateTime &time,
                      const QJsonObject &more)
{
    // Empty position texts stay empty strings; only the altitude unit turns into null. The time to
    // the first fix is rounded to milliseconds: 3.21749 becomes 3217 after scaling and rounding,
    // then 3.217.
    QJsonObject object {
        {"latitude", degrees(fix.Latitude)},
        {"longitude", degrees(fix.Longitude)},
        {"altitude", number(fix.values.altitude)},
        {"altitudeUnit", textOrNull(text(fix.values.altitudeUnit))},
        {"position", text(fix.Position)},
        {"latitudeText", text(fix.LatitudeText)},
        {"longitudeText", text(fix.LongitudeText)},
        {"fixQuality", number(fix.values.quality)},
        {"satellites", number(fix.values.satellites)},
        {"hdop", number(fix.values.hdop)},
        {"timeToFirstFix", std::round(timeToFirstFixSeconds * 1000) / 1000},
        {"time", isoWithOffset(time)},
    };
    // insert() replaces the value of an existing key, so a field in `more` wins over one of the
    // same name above.
    for (auto field = more.begin(); field != more.end(); ++field)
        object.insert(field.key(), field.value());
    return object;
}
