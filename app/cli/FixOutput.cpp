#include "app/cli/FixOutput.h"

#include "position/nmea/Coordinates.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace {

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// The altitude field and its unit: "545.4 M".
QString altitudeNumber(const TGPSInfo &fix)
{
    return text(fix.Altitude).section(u' ', 0, 0);
}

QString altitudeUnit(const TGPSInfo &fix)
{
    return text(fix.Altitude).section(u' ', 1);
}

QJsonValue number(const QString &field)
{
    bool ok = false;
    const double value = field.toDouble(&ok);
    return ok && std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

// Six decimals, as the text form, so both forms give the same position.
QJsonValue degrees(long double value)
{
    return number(text(DecimalDegrees(value)));
}

// ISO 8601 with the offset written out, also for UTC ("+00:00", not "Z"):
// 2024-05-17T09:05:03.120+02:00.
QString isoWithOffset(const QDateTime &time)
{
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"))
        + (offset < 0 ? u'-' : u'+')
        + QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QJsonValue textOrNull(const QString &field)
{
    return field.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(field);
}

} // namespace

QByteArray FixText(const TGPSInfo &fix)
{
    QByteArray line = QByteArray::fromStdString(DecimalDegrees(fix.Latitude) + ' '
                                                + DecimalDegrees(fix.Longitude));
    const QString altitude = altitudeNumber(fix);
    if (!number(altitude).isNull())
        line += ' ' + altitude.toUtf8();
    return line + '\n';
}

QByteArray FixJson(const TGPSInfo &fix, double timeToFirstFixSeconds, const QDateTime &time)
{
    const QJsonObject object{
        {"latitude", degrees(fix.Latitude)},
        {"longitude", degrees(fix.Longitude)},
        {"altitude", number(altitudeNumber(fix))},
        {"altitudeUnit", textOrNull(altitudeUnit(fix))},
        {"position", text(fix.Position)},
        {"latitudeText", text(fix.LatitudeText)},
        {"longitudeText", text(fix.LongitudeText)},
        {"fixQuality", number(text(fix.FixQuality))},
        {"satellites", number(text(fix.Satellites))},
        {"hdop", number(text(fix.HDOP))},
        {"timeToFirstFix", std::round(timeToFirstFixSeconds * 1000) / 1000},
        {"time", isoWithOffset(time)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}
