#include "position/share/TrackPointReader.h"

#include "position/nmea/Checksum.h"
#include "position/nmea/GgaTime.h"
#include "position/nmea/RmcSentence.h"
#include "position/nmea/TGPSInfo.h"

#include <QTimeZone>

#include <utility>

namespace {

constexpr qint64 kHalfDay = 12 * 3600;

// The fix mode of a GSA sentence, "$GPGSA,A,3,...": 2 (2D) or 3 (3D); 0 for
// anything else.
int GsaMode(std::string_view sentence)
{
    if (sentence.size() < 11 || sentence[0] != '$' || sentence.substr(3, 4) != "GSA,")
        return 0;
    const std::size_t star = sentence.find('*');
    if (star == std::string_view::npos || !ChecksumHolds(sentence, star))
        return 0;
    const std::size_t comma = sentence.find(',', 7);
    if (comma == std::string_view::npos || comma + 2 > star)
        return 0;
    const std::string_view mode = sentence.substr(comma + 1, star - comma - 1).substr(0, 2);
    return mode == "2," || mode == "2" ? 2 : mode == "3," || mode == "3" ? 3 : 0;
}

QTime ToQTime(const UtcTime &t)
{
    // A leap second is kept within its minute.
    return t.second == 60 ? QTime(t.hour, t.minute, 59, 999) : QTime(t.hour, t.minute, t.second, t.millisecond);
}

// "545.4 M" -> 545.4; nothing for another unit or no number.
std::optional<double> Metres(const std::string &altitude)
{
    const QString text = QString::fromStdString(altitude);
    if (text.section(u' ', 1) != QStringLiteral("M"))
        return std::nullopt;
    bool ok = false;
    const double value = text.section(u' ', 0, 0).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

TrackPointReader::TrackPointReader(Clock utcNow) : m_utcNow(std::move(utcNow)) {}

void TrackPointReader::reset()
{
    m_rmcTime = QDateTime();
    m_gsaMode = 0;
}

bool TrackPointReader::feed(std::string_view sentence, TrackPoint &point)
{
    RmcSentence rmc;
    if (ParseRMC(sentence, rmc)) {
        if (rmc.valid && rmc.date && rmc.time)
            m_rmcTime = QDateTime(QDate(rmc.date->year, rmc.date->month, rmc.date->day),
                                  ToQTime(*rmc.time), QTimeZone::utc());
        return false;
    }
    if (const int mode = GsaMode(sentence)) {
        m_gsaMode = mode;
        return false;
    }
    TGPSInfo info;
    if (!ParseNMEA(sentence, info))
        return false;

    TrackPoint read;
    read.latitude = info.Latitude;
    read.longitude = info.Longitude;
    read.elevation = Metres(info.Altitude);
    UtcTime time;
    if (ReadGgaTime(sentence, time))
        read.time = dated(ToQTime(time));
    bool ok = false;
    const int satellites = QString::fromStdString(info.Satellites).toInt(&ok);
    if (ok)
        read.satellites = satellites;
    const double hdop = QString::fromStdString(info.HDOP).toDouble(&ok);
    if (ok)
        read.hdop = hdop;
    if (info.FixQuality == "2")
        read.fix = QStringLiteral("dgps");
    else if (info.FixQuality == "3")
        read.fix = QStringLiteral("pps");
    else if (m_gsaMode != 0)
        read.fix = m_gsaMode == 3 ? QStringLiteral("3d") : QStringLiteral("2d");
    else
        read.fix = read.elevation ? QStringLiteral("3d") : QStringLiteral("2d");
    point = read;
    return true;
}

// The time on the date it most likely has: that of the latest RMC, or the
// system's, whichever is known, moved by a day when the two lie more than
// half a day apart (the GGA came just across midnight from it).
QDateTime TrackPointReader::dated(const QTime &time) const
{
    const QDateTime reference = m_rmcTime.isValid() ? m_rmcTime : m_utcNow().toUTC();
    QDateTime result(reference.date(), time, QTimeZone::utc());
    const qint64 apart = reference.secsTo(result);
    if (apart < -kHalfDay)
        result = result.addDays(1);
    else if (apart > kHalfDay)
        result = result.addDays(-1);
    return result;
}
