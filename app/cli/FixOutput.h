// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/nmea/TGPSInfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>

// The first fix as `quarlen-gps --locate` prints it.

// "48.117300 11.516667 545.4\n": latitude and longitude in decimal degrees
// (six decimals, negative in the south and west), then the altitude as the
// receiver sent it; the altitude is left out when the receiver sent no number.
QByteArray FixText(const TGPSInfo &fix);

// One JSON object on one line:
// {"latitude":48.1173,"longitude":11.516667,"altitude":545.4,"altitudeUnit":"M",
//  "position":"N4807.038,E01131.000","latitudeText":"4807.038 N",
//  "longitudeText":"01131.000 E","fixQuality":1,"satellites":8,"hdop":0.9,
//  "timeToFirstFix":3.217,"time":"2024-05-17T09:05:03.120+02:00"}
// A number the receiver left empty, or sent as something else, is null.
// The fields of `more` (e.g. SkyJson()) follow.
QByteArray FixJson(const TGPSInfo &fix, double timeToFirstFixSeconds, const QDateTime &time,
                   const QJsonObject &more = {});
// The same object, for adding to before it is written.
QJsonObject FixObject(const TGPSInfo &fix, double timeToFirstFixSeconds, const QDateTime &time,
                      const QJsonObject &more = {});
// One object as one line.
QByteArray JsonLine(const QJsonObject &object);
