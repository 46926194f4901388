// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "position/nmea/UtcTime.h"

#include <optional>
#include <string>
#include <string_view>

// The numbers of a GGA fix, read in the same pass as the texts of TGPSInfo.
// A field that was empty, or held something else than a number, has none.
struct FixValues
{
    std::optional<int> quality;     // 1
    std::optional<int> satellites;  // 8, sent as "08"
    std::optional<double> hdop;     // 0.9
    std::optional<double> altitude; // 545.4, negative below the sea
    std::string altitudeText;       // 545.4 as sent: some receivers write 00459.9
    std::string altitudeUnit;       // M
};

// One fix, decoded from a GGA sentence.
struct TGPSInfo
{
    std::string Position;      // N4807.038,E01131.000
    std::string LatitudeText;  // 4807.038 N
    std::string LongitudeText; // 01131.000 E
    long double Latitude = 0;  // decimal degrees, negative in the south
    long double Longitude = 0; // decimal degrees, negative in the west
    double Timestamp = 0;      // local time of decoding: days since 1899-12-30 plus fraction of day
    std::string FixQuality;    // 1
    std::string Satellites;    // 08
    std::string HDOP;          // 0.9
    std::string Altitude;      // 545.4 M
    FixValues values;          // the same fix in numbers
};

// Decodes a chunk of receiver text that begins with a GGA sentence holding a
// fix. Returns false for anything else and then leaves `info` untouched; on
// true every field of `info` has been written.
bool ParseNMEA(std::string_view chunk, TGPSInfo &info);

// The same decoding for one sentence of any talker ("$GNGGA", "$GLGGA", ...),
// without the trimming: `sentence` begins with its "$". Also sets `time` to
// the sentence's UTC time when its checksum holds and the time reads, with a
// fix or without one.
bool ParseGGA(std::string_view sentence, TGPSInfo &info, std::optional<UtcTime> &time);

inline bool ParseNMEA(const std::string &chunk, TGPSInfo &info)
{
    return ParseNMEA(std::string_view(chunk), info);
}

// Without this a string literal would fit both overloads above equally well.
inline bool ParseNMEA(const char *chunk, TGPSInfo &info)
{
    return ParseNMEA(std::string_view(chunk), info);
}
