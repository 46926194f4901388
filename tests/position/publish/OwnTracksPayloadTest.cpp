// SPDX-License-Identifier: GPL-3.0-or-later
// A fix as OwnTracks' location JSON.
#include "position/publish/OwnTracksPayload.h"

#include "position/Epoch.h"
#include "position/PositionFeed.h"
#include "tests/support/WithChecksum.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// The epochs of `sentences` (bodies without "$" and checksum), the last
// cycle ended too.
std::vector<Epoch> EpochsOf(const std::vector<std::string> &sentences)
{
    PositionFeed feed;
    std::vector<Epoch> epochs;
    feed.onEpoch([&](const Epoch &epoch) {
        epochs.push_back(epoch);
        return true;
    });
    std::string chunk;
    for (const std::string &body : sentences)
        chunk += WithChecksum(body) + "\r\n";
    feed.feed(chunk);
    feed.endCycle();
    return epochs;
}

QJsonObject Json(const OwnTracksPayload &payload)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload.json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << payload.json.toStdString();
    return document.object();
}

const QDateTime Now(QDate(2027, 1, 1), QTime(3, 0), QTimeZone::utc());

} // namespace

TEST(OwnTracksPayload, AFixWithItsDateSpeedAndCourse)
{
    const auto epochs =
        EpochsOf({"GPGGA,123519.25,4807.038,N,01131.000,E,1,08,0.9,545.6,M,46.9,M,,",
                  "GPRMC,123519.25,A,4807.038,N,01131.000,E,022.4,359.7,230394,003.1,W"});
    ASSERT_EQ(epochs.size(), 1u);
    const OwnTracksPayload payload = OwnTracksPayload::location(epochs[0], "an", Now);
    const QJsonObject json = Json(payload);
    EXPECT_EQ(json.value("_type").toString(), "location");
    EXPECT_DOUBLE_EQ(json.value("lat").toDouble(), 48.1173);
    EXPECT_DOUBLE_EQ(json.value("lon").toDouble(), 11.5166667);
    EXPECT_EQ(json.value("alt").toInt(-1), 546);
    EXPECT_EQ(json.value("acc").toInt(-1), 5);           // HDOP 0.9 x 5 m: no GST came
    EXPECT_EQ(json.value("vel").toInt(-1), 41);          // 22.4 knots
    EXPECT_EQ(json.value("cog").toInt(-1), 0);           // 359.7 degrees, rounded within the circle
    EXPECT_EQ(json.value("tst").toInteger(), 764426119); // 1994-03-23T12:35:19Z
    EXPECT_EQ(payload.tst, 764426119);
    EXPECT_EQ(json.value("tid").toString(), "an");
    EXPECT_EQ(json.value("utc").toString(), "1994-03-23T12:35:19.250Z");
    // Integers where OwnTracks has them.
    for (const char *field : {"alt", "acc", "vel", "cog", "tst"})
        EXPECT_FALSE(payload.json.contains(QByteArray("\"") + field + "\":"
                                           + QByteArray::number(json.value(field).toInteger())
                                           + "."))
            << field;
}

TEST(OwnTracksPayload, TheReceiversOwnErrorWinsOverTheEstimate)
{
    const auto epochs = EpochsOf({"GNGGA,235959.00,4025.0166,N,00342.2168,W,1,07,1.1,656.0,M,,M,,",
                                  "GNGST,235959.00,2.0,,,,3.0,4.0,6.0"});
    ASSERT_EQ(epochs.size(), 1u);
    const QJsonObject json = Json(OwnTracksPayload::location(epochs[0], "x\"y", Now));
    EXPECT_EQ(json.value("acc").toInt(-1), 5); // hypot(3, 4)
    EXPECT_DOUBLE_EQ(json.value("lat").toDouble(), 40.4169433);
    EXPECT_DOUBLE_EQ(json.value("lon").toDouble(), -3.7036133);
    // No RMC: the fix took the date of `Now`, the day before as 23:59:59 lies across midnight.
    EXPECT_EQ(json.value("utc").toString(), "2026-12-31T23:59:59.000Z");
    EXPECT_FALSE(json.contains("vel"));
    EXPECT_FALSE(json.contains("cog"));
    EXPECT_EQ(json.value("tid").toString(), "x\"y");
}

TEST(OwnTracksPayload, WhatTheReceiverLeftOutIsLeftOut)
{
    const auto epochs = EpochsOf({"GPGGA,120000,4807.038,N,01131.000,E,1,,,,M,,M,,"});
    ASSERT_EQ(epochs.size(), 1u);
    const QJsonObject json = Json(OwnTracksPayload::location(epochs[0], "an", Now));
    for (const char *field : {"alt", "acc", "vel", "cog"})
        EXPECT_FALSE(json.contains(field)) << field;
    EXPECT_EQ(json.value("tst").toInteger(), Now.addSecs(9 * 3600).toSecsSinceEpoch());
}

TEST(OwnTracksPayload, TheLastWillAndTheTrackerId)
{
    EXPECT_EQ(OwnTracksPayload::lastWill(Now), "{\"_type\":\"lwt\",\"tst\":1798772400}");
    EXPECT_EQ(OwnTracksPayload::trackerId("owntracks/anna/van"), "an");
    EXPECT_EQ(OwnTracksPayload::trackerId("fleet/"), "qg");
}
