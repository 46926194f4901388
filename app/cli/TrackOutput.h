#pragma once

#include "position/nmea/RmcSentence.h"
#include "position/nmea/TGPSInfo.h"
#include "position/share/TrackPoint.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>

#include <optional>

// One fix of `quarlen-gps --track --format json`: the object --locate prints
// (with the fields of `more`, e.g. SkyJson()), plus "utc" (the receiver's date and time, ISO 8601 in UTC) when the point
// has one, and "speed" (m/s) and "course" (degrees true) when an RMC
// sentence gave them. One line.
QByteArray TrackFixJson(const TGPSInfo &fix, double timeToFirstFixSeconds, const QDateTime &time,
                        const std::optional<TrackPoint> &point, const std::optional<RmcSentence> &rmc,
                        const QJsonObject &more = {});
