// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/SkyJson.h"

#include "position/SkyState.h"

#include <QJsonArray>

#include <cmath>

namespace {

// Turns the sky state into JSON fields, with null for what the receiver has not given. The caller
// of this overload decides what counts as known, because the limit differs: 0 is a real elevation,
// azimuth or snr, but not a fix type.
QJsonValue orNull(int value, bool known)
{
    return known ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

// To the hundredth the receiver gives at most, so 1.9 prints as 1.9.
QJsonValue orNull(const std::optional<double> &value)
{
    // NaN and infinity become null too, as JSON has no number for them; 1.234 becomes 1.23.
    return value && std::isfinite(*value) ? QJsonValue(std::round(*value * 100) / 100)
                                          : QJsonValue(QJsonValue::Null);
}

QJsonValue systemName(SatelliteSystem system)
{
    const char *name = SatelliteSystemName(system);
    // An empty name marks a system without one, and gives null instead of "".
    return *name ? QJsonValue(QString::fromLatin1(name)) : QJsonValue(QJsonValue::Null);
}

} // namespace

QJsonObject SkyJson(const SkyState &sky)
{
    QJsonArray satellites;
    for (const SkySatellite &s : sky.satellites()) {
        satellites.append(QJsonObject {
            {"system", systemName(s.system)},
            {"prn", s.prn},
            {"elevation", orNull(s.elevation, s.elevation >= 0)},
            {"azimuth", orNull(s.azimuth, s.azimuth >= 0)},
            {"snr", orNull(s.snr, s.snr >= 0)},
            {"used", s.used},
        });
    }
    return QJsonObject {
        {"fixType", orNull(sky.fixType(), sky.fixType() > 0)},
        {"pdop", orNull(sky.pdop())},
        {"vdop", orNull(sky.vdop())},
        {"sky", satellites},
    };
}
