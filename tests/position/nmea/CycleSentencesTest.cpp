// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences a receiver cycle takes its time, speed and stated accuracy
// from, besides GGA and RMC: GLL, GNS, VTG and GST.
#include "position/nmea/GllSentence.h"
#include "position/nmea/GnsSentence.h"
#include "position/nmea/GstSentence.h"
#include "position/nmea/VtgSentence.h"
#include "tests/support/WithChecksum.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Number(const std::optional<double> &value)
{
    return value ? std::to_string(*value).substr(0, std::to_string(*value).find('.') + 4) : "-";
}

} // namespace

TEST(ParseGLL, SentenceTable)
{
    struct Case
    {
        std::string sentence;
        bool decoded;
        bool valid;
        std::string time;
    };
    // Being decoded and being valid are separate: status V still decodes and still gives its time,
    // whereas an unknown status X declines the sentence. An empty time is accepted as absent, but
    // 256144, with hour 25 and minute 61, is not.
    const Case cases[] = {
        {WithChecksum("GPGLL,4916.45,N,12311.12,W,225444,A,A"), true, true, "22:54:44"},
        {WithChecksum("GNGLL,,,,,225445.00,V,N"), true, false, "22:54:45"},
        {WithChecksum("GPGLL,4916.45,N,12311.12,W,,A"), true, true, "-"},
        {WithChecksum("GPGLL,4916.45,N,12311.12,W,225444,X"), false, false, "-"},
        {WithChecksum("GPGLL,4916.45,N,12311.12,W,256144,A"), false, false, "-"},
        {"$GPGLL,4916.45,N,12311.12,W,225444,A,A*00", false, false, "-"},
        {WithChecksum("GPGGA,225444,4916.45,N,12311.12,W,1,08,0.9,545.4,M,,M,,"), false, false,
         "-"},
    };
    for (const Case &c : cases) {
        GllSentence gll;
        ASSERT_EQ(ParseGLL(c.sentence, gll), c.decoded) << c.sentence;
        if (!c.decoded)
            continue;
        EXPECT_EQ(gll.valid, c.valid) << c.sentence;
        // The parts are not padded, so a time of 09:05:07 would have to stand in the table as
        // "9:5:7".
        const std::string time = gll.time ? std::to_string(gll.time->hour) + ":"
                + std::to_string(gll.time->minute) + ":" + std::to_string(gll.time->second)
                                          : "-";
        EXPECT_EQ(time, c.time) << c.sentence;
    }
}

TEST(ParseVTG, SentenceTable)
{
    struct Case
    {
        std::string sentence;
        bool decoded;
        std::string course, knots;
    };
    // The second row has no unit letters, which moves the knots from the fifth value to the third;
    // both layouts must give the same result. Empty numbers decode as absent, but a course of 361
    // or a word in place of the speed declines the whole sentence.
    const Case cases[] = {
        {WithChecksum("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A"), true, "54.700", "5.500"},
        {WithChecksum("GPVTG,054.7,034.4,005.5,010.2"), true, "54.700", "5.500"},
        {WithChecksum("GNVTG,,T,,M,0.012,N,0.022,K,A"), true, "-", "0.012"},
        {WithChecksum("GPVTG,,T,,M,,N,,K,N"), true, "-", "-"},
        {WithChecksum("GPVTG,361.0,T,034.4,M,005.5,N,010.2,K,A"), false, "", ""},
        {WithChecksum("GPVTG,054.7,T,034.4,M,fast,N,010.2,K,A"), false, "", ""},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A*00", false, "", ""},
    };
    for (const Case &c : cases) {
        VtgSentence vtg;
        ASSERT_EQ(ParseVTG(c.sentence, vtg), c.decoded) << c.sentence;
        if (!c.decoded)
            continue;
        EXPECT_EQ(Number(vtg.course), c.course) << c.sentence;
        EXPECT_EQ(Number(vtg.speedKnots), c.knots) << c.sentence;
    }
}

TEST(ParseGST, SentenceTable)
{
    struct Case
    {
        std::string sentence;
        bool decoded;
        std::string latitude, longitude, altitude;
    };
    // The errors checked are the last three fields. In the second row the fields between are
    // empty, which must not shift them. A negative error declines the sentence, and so does an
    // impossible time, although the time itself is not compared here.
    const Case cases[] = {
        {WithChecksum("GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031"), true, "0.023",
         "0.020", "0.031"},
        {WithChecksum("GNGST,172814.00,1.2,,,,2.5,1.9,4.0"), true, "2.500", "1.900", "4.000"},
        {WithChecksum("GPGST,172814.0,,,,,,,"), true, "-", "-", "-"},
        {WithChecksum("GPGST,172814.0,0.006,0.023,0.020,273.6,-1,0.020,0.031"), false, "", "", ""},
        {WithChecksum("GPGST,999999,0.006,0.023,0.020,273.6,0.023,0.020,0.031"), false, "", "", ""},
    };
    for (const Case &c : cases) {
        GstSentence gst;
        ASSERT_EQ(ParseGST(c.sentence, gst), c.decoded) << c.sentence;
        if (!c.decoded)
            continue;
        EXPECT_EQ(Number(gst.latitudeError), c.latitude) << c.sentence;
        EXPECT_EQ(Number(gst.longitudeError), c.longitude) << c.sentence;
        EXPECT_EQ(Number(gst.altitudeError), c.altitude) << c.sentence;
    }
}

TEST(ParseGNS, SentenceTable)
{
    struct Case
    {
        std::string sentence;
        bool decoded;
        int second;
    };
    // Only the second is compared: 191503.010 gives 3. A sentence without a position still gives
    // its time, and one with an empty time is decoded too.
    const Case cases[] = {
        {WithChecksum("GNGNS,191503.010,4025.0166,N,00342.2168,W,AAN,07,1.1,656.0,51.0,,,V"), true,
         3},
        {WithChecksum("GNGNS,191518.00,,,,,NNN,00,,,,,,V"), true, 18},
        {WithChecksum("GNGNS,,,,,,NNN,00,,,,,,V"), true, -1},
        {WithChecksum("GNGNS,196118.00,,,,,NNN,00,,,,,,V"), false, -1},
        {"$GNGNS,191518.00,,,,,NNN,00,,,,,,V*00", false, -1},
    };
    for (const Case &c : cases) {
        GnsSentence gns;
        ASSERT_EQ(ParseGNS(c.sentence, gns), c.decoded) << c.sentence;
        // -1 stands for an absent time, since no second read from a sentence can equal it.
        if (c.decoded)
            EXPECT_EQ(gns.time ? gns.time->second : -1, c.second) << c.sentence;
    }
}
