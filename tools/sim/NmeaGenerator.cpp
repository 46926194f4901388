#include "tools/sim/NmeaGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace sim {
namespace {

struct Satellite {
    int prn, elevation, azimuth, snr;
};

// The satellites in view; those at 15 degrees or higher are used for the fix.
const std::vector<Satellite> sky{
    {2, 64, 123, 45}, {5, 41, 287, 42}, {7, 23, 54, 38},  {9, 17, 201, 36}, {13, 55, 310, 44},
    {15, 32, 162, 40}, {20, 11, 88, 31}, {26, 8, 250, 28}, {29, 47, 18, 43},
};
const int lowestUsedElevation = 15;
const char *const pdop = "1.9";
const char *const hdop = "1.1";
const char *const vdop = "1.5";
// Height of the geoid above the ellipsoid near Madrid; no geoid model here.
const double geoidSeparation = 51.6;
const double metresPerDegree = 111320.0;
const double pi = 3.14159265358979323846;

std::string format(const char *pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char *pattern, ...)
{
    char text[128];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

} // namespace

NmeaGenerator::NmeaGenerator(GeoPosition centre, double ttffSeconds, std::uint32_t seed)
    : centre_(centre), ttffSeconds_(ttffSeconds), random_(seed)
{
}

std::string NmeaGenerator::burst(double secondsSinceOn, const UtcTime &now)
{
    return hasFix(secondsSinceOn) ? fixBurst(now) : searchingBurst(secondsSinceOn, now);
}

// $GPGGA,064753.89,4025.0162,N,00342.2158,W,1,07,1.1,656.2,M,51.6,M,,*73
// $GPGSA,A,3,02,05,07,09,13,15,29,,,,,,1.9,1.1,1.5*3A
// $GPGSV,3,1,09,02,64,123,45,05,41,287,42,07,23,054,38,09,17,201,36*7D  (and 2 more)
// $GPRMC,064753.89,A,4025.0162,N,00342.2158,W,0.05,,151226,,,A*5B
std::string NmeaGenerator::fixBurst(const UtcTime &now)
{
    std::normal_distribution<double> horizontal(0.0, 1.5), vertical(0.0, 2.0);
    std::uniform_real_distribution<double> speed(0.0, 0.1);
    const double lat = centre_.latitude + horizontal(random_) / metresPerDegree;
    const double lon = centre_.longitude
        + horizontal(random_) / (metresPerDegree * std::max(0.01, std::cos(lat * pi / 180)));
    const double alt = centre_.altitude + vertical(random_);

    std::string used;
    int usedCount = 0;
    for (const Satellite &s : sky) {
        if (s.elevation >= lowestUsedElevation && usedCount < 12) {
            used += format("%02d,", s.prn);
            ++usedCount;
        }
    }
    for (int i = usedCount; i < 12; ++i)
        used += ",";

    const std::string position = nmeaLatitude(lat) + ',' + hemisphereNS(lat) + ','
        + nmeaLongitude(lon) + ',' + hemisphereEW(lon);
    return nmeaSentence("GPGGA," + nmeaTime(now) + ',' + position
                        + format(",1,%02d,%s,%.1f,M,%.1f,M,,", usedCount, hdop, alt, geoidSeparation))
        + nmeaSentence("GPGSA,A,3," + used + pdop + ',' + hdop + ',' + vdop)
        + gsv(static_cast<int>(sky.size()))
        + nmeaSentence("GPRMC," + nmeaTime(now) + ",A," + position
                       + format(",%.2f,,", speed(random_)) + nmeaDate(now) + ",,,A");
}

// $GPGGA,064753.39,,,,,0,,,,M,,M,,*41
// $GPGSA,A,1,,,,,,,,,,,,,,,*1E
// $GPGSV,3,2,09,13,55,310,,15,32,162,,20,11,088,,26,08,250,*78  (and 2 more)
// $GPRMC,064753.39,V,,,,,,,151226,,,N*77
std::string NmeaGenerator::searchingBurst(double secondsSinceOn, const UtcTime &now)
{
    const int tracked = ttffSeconds_ > 0
        ? static_cast<int>(sky.size() * std::max(0.0, secondsSinceOn) / ttffSeconds_)
        : 0;
    return nmeaSentence("GPGGA," + nmeaTime(now) + ",,,,,0,,,,M,,M,,")
        + nmeaSentence("GPGSA,A,1,,,,,,,,,,,,,,,")
        + gsv(tracked)
        + nmeaSentence("GPRMC," + nmeaTime(now) + ",V,,,,,,," + nmeaDate(now) + ",,,N");
}

// Satellites in view, four to a sentence; the first `tracked` ones with their
// signal-to-noise ratio, the others with that field empty.
std::string NmeaGenerator::gsv(int tracked) const
{
    const int count = static_cast<int>(sky.size());
    const int sentences = (count + 3) / 4;
    std::string out;
    for (int n = 0; n < sentences; ++n) {
        std::string body = format("GPGSV,%d,%d,%02d", sentences, n + 1, count);
        for (int i = n * 4; i < count && i < n * 4 + 4; ++i) {
            const Satellite &s = sky[i];
            body += format(",%02d,%02d,%03d,", s.prn, s.elevation, s.azimuth);
            if (i < tracked)
                body += format("%02d", s.snr);
        }
        out += nmeaSentence(body);
    }
    return out;
}

} // namespace sim
