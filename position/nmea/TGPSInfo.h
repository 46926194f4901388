#pragma once
#include <string>
#include <string_view>

// One fix, decoded from a GGA sentence.
struct TGPSInfo {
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
};

// Decodes a chunk of receiver text that begins with a GGA sentence holding a
// fix. Returns false for anything else and then leaves `info` untouched; on
// true every field of `info` has been written.
bool ParseNMEA(std::string_view chunk, TGPSInfo &info);

inline bool ParseNMEA(const std::string &chunk, TGPSInfo &info)
{
    return ParseNMEA(std::string_view(chunk), info);
}

// Without this a string literal would fit both overloads above equally well.
inline bool ParseNMEA(const char *chunk, TGPSInfo &info)
{
    return ParseNMEA(std::string_view(chunk), info);
}
