// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/NmeaSentence.h"

#include <cmath>
#include <cstdio>

namespace sim {
namespace {

    // Degrees as dd(d)mm.mmmm with the degree digits given.
    std::string degreesMinutes(double degrees, int degreeDigits)
    {
        // Rounds once, in the smallest unit printed, before splitting. Minutes that round up to 60
        // thus carry into the degrees instead of printing as "60.0000". For 40.41694 this is
        // 24250164: 40 degrees and a rest of 250164, printed as 25.0164.
        const long long tenThousandths = std::llround(std::fabs(degrees) * 60 * 10000);
        const long long whole = tenThousandths / (60 * 10000);
        const long long rest = tenThousandths % (60 * 10000);
        char text[32];
        std::snprintf(text, sizeof text, "%0*lld%02lld.%04lld", degreeDigits, whole, rest / 10000,
                      rest % 10000);
        return text;
    }

} // namespace

std::string nmeaSentence(const std::string &body)
{
    // The sum covers the body alone, without the "$" and the "*" added below.
    unsigned char sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
    return "$" + body + tail;
}

std::string nmeaTime(const UtcTime &t)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d.%02d", t.hour, t.minute, t.second, t.hundredths);
    return text;
}

std::string nmeaDate(const UtcTime &t)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d", t.day, t.month, t.year % 100);
    return text;
}

std::string nmeaLatitude(double degrees)
{
    return degreesMinutes(degrees, 2);
}
std::string nmeaLongitude(double degrees)
{
    return degreesMinutes(degrees, 3);
}
char hemisphereNS(double latitude)
{
    // Supplies the sign that degreesMinutes() drops; zero counts as north.
    return latitude < 0 ? 'S' : 'N';
}
char hemisphereEW(double longitude)
{
    // As for latitude, zero falls on the positive side, east.
    return longitude < 0 ? 'W' : 'E';
}

} // namespace sim
