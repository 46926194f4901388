// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

struct Epoch;

// A fix in the JSON that OwnTracks' phone apps publish, so that their
// recorder, Home Assistant's OwnTracks integration and Node-RED flows read
// it unchanged:
//   {"_type":"location","lat":40.4169633,"lon":-3.7035800,"alt":658,"acc":4,
//    "vel":3,"cog":271,"tst":1798786234,"tid":"an","utc":"2027-01-01T03:30:34.250Z"}
// lat and lon in decimal degrees; alt in metres; acc in metres, the
// receiver's own error (GST) when it sends one, else HDOP x 5 m; vel in
// km/h and cog in degrees when the receiver sent them; tst the fix's own
// UTC time in whole seconds, as OwnTracks has it; utc the same with its
// fraction, which tells apart the fixes of one second.
struct OwnTracksPayload
{
    qint64 tst = 0;
    QByteArray json;

    // `utcNow` dates a fix whose cycle gave no date (no RMC) and stands for
    // a fix without a time.
    static OwnTracksPayload location(const Epoch &epoch, const QString &tid,
                                     const QDateTime &utcNow = QDateTime::currentDateTimeUtc());
    // The last will: the broker publishes it when the tracker is gone
    // without saying goodbye (OwnTracks' "lwt").
    static QByteArray lastWill(const QDateTime &utcNow);
    // The two characters that name the tracker on a map: the end of the
    // topic's last level.
    static QString trackerId(const QString &topic);
};
