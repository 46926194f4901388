// SPDX-License-Identifier: GPL-3.0-or-later
// The satellites' part of the --locate JSON.

#include "app/cli/SkyJson.h"
#include "position/SkyState.h"
#include "tests/support/FeedSky.h"
#include "tests/support/WithChecksum.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Checks the JSON made from satellite data by running NMEA sentences through the same path for
// each case: the sentences go in order into a fresh SkyState, SkyJson turns the result into an
// object, and that is compared with a parsed literal. As no state outlives a call, the cases
// cannot affect each other.
QJsonObject jsonOf(const std::vector<std::string> &sentences)
{
    SkyState sky;
    for (const std::string &s : sentences)
        FeedSky(sky, s);
    return SkyJson(sky);
}

TEST(SkyJson, ListsEachSatelliteWithTheFixTypeAndDops)
{
    const struct
    {
        const char *label;
        std::vector<std::string> sentences;
        // Key order is free here, but the order of the "sky" array counts: in the 3D case
        // Galileo's 11 follows GLONASS's 65. Empty fields become null, not 0, so "09,07,201,"
        // gives "snr":null, while "010" gives azimuth 10.
        const char *json;
    } cases[] = {
        {"nothing heard yet", {}, R"({"fixType":null,"pdop":null,"sky":[],"vdop":null})"},
        {"searching: in view, one without a signal, none used",
         {WithChecksum("GNGSA,A,1,,,,,,,,,,,,,,,,1"),
          WithChecksum("GPGSV,1,1,02,05,41,287,42,09,07,201,")},
         R"({"fixType":1,"pdop":null,"sky":[)"
         R"({"azimuth":287,"elevation":41,"prn":5,"snr":42,"system":"GPS","used":false},)"
         R"({"azimuth":201,"elevation":7,"prn":9,"snr":null,"system":"GPS","used":false}],"vdop":null})"},
        {"a 3D fix from GPS, GLONASS and Galileo, one in view not used",
         {WithChecksum("GNGSA,A,3,05,,,,,,,,,,,,1.9,1.1,1.5,1"),
          WithChecksum("GNGSA,A,3,65,,,,,,,,,,,,1.9,1.1,1.5,2"),
          WithChecksum("GNGSA,A,3,11,,,,,,,,,,,,1.9,1.1,1.5,3"),
          WithChecksum("GPGSV,1,1,02,05,41,287,42,09,12,201,30"),
          WithChecksum("GLGSV,1,1,01,65,60,010,38"), WithChecksum("GAGSV,1,1,01,11,33,145,35")},
         R"({"fixType":3,"pdop":1.9,"sky":[)"
         R"({"azimuth":287,"elevation":41,"prn":5,"snr":42,"system":"GPS","used":true},)"
         R"({"azimuth":201,"elevation":12,"prn":9,"snr":30,"system":"GPS","used":false},)"
         R"({"azimuth":10,"elevation":60,"prn":65,"snr":38,"system":"GLONASS","used":true},)"
         R"({"azimuth":145,"elevation":33,"prn":11,"snr":35,"system":"Galileo","used":true}],"vdop":1.5})"},
        {"no place given",
         {WithChecksum("GPGSV,1,1,01,40,,,")},
         R"({"fixType":null,"pdop":null,"sky":[{"azimuth":null,"elevation":null,"prn":40,"snr":null,"system":"SBAS","used":false}],"vdop":null})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QJsonObject expected = QJsonDocument::fromJson(c.json).object();
        // A mistyped literal parses to an empty object; stopping here keeps that from looking like
        // a fault in SkyJson.
        ASSERT_FALSE(expected.isEmpty()) << c.json;
        // The second jsonOf call runs only on a mismatch, to print the actual JSON.
        EXPECT_EQ(jsonOf(c.sentences), expected)
            << QJsonDocument(jsonOf(c.sentences)).toJson(QJsonDocument::Compact).toStdString();
    }
}

} // namespace
