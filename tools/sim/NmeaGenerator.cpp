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
const std::vector<Satellite> Sky{
    {2, 64, 123, 45}, {5, 41, 287, 42}, {7, 23, 54, 38},  {9, 17, 201, 36}, {13, 55, 310, 44},
    {15, 32, 162, 40}, {20, 11, 88, 31}, {26, 8, 250, 28}, {29, 47, 18, 43},
};
const int LowestUsedElevation = 15;
const char *const Pdop = "1.9";
const char *const Hdop = "1.1";
const char *const Vdop = "1.5";
// Height of the geoid above the ellipsoid near Madrid; no geoid model here.
const double GeoidSeparation = 51.6;
const double MetresPerDegree = 111320.0;
const double Pi = 3.14159265358979323846;

// While searching, satellites come into view from the highest down until all
// are in view at this share of the time to first fix...
const double AllInViewAt = 0.5;
// ...and each is tracked from its own moment, the highest first, its signal
// growing from WeakSnr to its full strength over RampShare.
const double FirstTrackedAt = 0.1, LastTrackedAt = 0.7, RampShare = 0.3;
const int WeakSnr = 20;

// The sky's indices, highest satellite first.
std::vector<int> byElevation()
{
    std::vector<int> order(Sky.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(),
                     [](int a, int b) { return Sky[a].elevation > Sky[b].elevation; });
    return order;
}

// -1, 0 or +1 dB, the same for the same seed, satellite and second.
int flicker(std::uint32_t seed, int prn, long long second)
{
    std::uint64_t x = (std::uint64_t(seed) << 32) ^ (std::uint64_t(prn) << 24) ^ std::uint64_t(second);
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    x ^= x >> 31;
    return static_cast<int>(x % 3) - 1;
}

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
    : m_centre(centre), m_ttffSeconds(ttffSeconds), m_seed(seed), m_random(seed)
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
    const double lat = m_centre.latitude + horizontal(m_random) / MetresPerDegree;
    const double lon = m_centre.longitude
        + horizontal(m_random) / (MetresPerDegree * std::max(0.01, std::cos(lat * Pi / 180)));
    const double alt = m_centre.altitude + vertical(m_random);

    std::string used;
    int usedCount = 0;
    for (const Satellite &s : Sky) {
        if (s.elevation >= LowestUsedElevation && usedCount < 12) {
            used += format("%02d,", s.prn);
            ++usedCount;
        }
    }
    for (int i = usedCount; i < 12; ++i)
        used += ",";

    const std::string position = nmeaLatitude(lat) + ',' + hemisphereNS(lat) + ','
        + nmeaLongitude(lon) + ',' + hemisphereEW(lon);
    return nmeaSentence("GPGGA," + nmeaTime(now) + ',' + position
                        + format(",1,%02d,%s,%.1f,M,%.1f,M,,", usedCount, Hdop, alt, GeoidSeparation))
        + nmeaSentence("GPGSA,A,3," + used + Pdop + ',' + Hdop + ',' + Vdop)
        + gsv(fullSky())
        + nmeaSentence("GPRMC," + nmeaTime(now) + ",A," + position
                       + format(",%.2f,,", speed(m_random)) + nmeaDate(now) + ",,,A");
}

// $GPGGA,064753.39,,,,,0,,,,M,,M,,*41
// $GPGSA,A,1,,,,,,,,,,,,,,,*1E
// $GPGSV (see below)
// $GPRMC,064753.39,V,,,,,,,151226,,,N*77
std::string NmeaGenerator::searchingBurst(double secondsSinceOn, const UtcTime &now)
{
    return nmeaSentence("GPGGA," + nmeaTime(now) + ",,,,,0,,,,M,,M,,")
        + nmeaSentence("GPGSA,A,1,,,,,,,,,,,,,,,")
        + searchingGsv(secondsSinceOn)
        + nmeaSentence("GPRMC," + nmeaTime(now) + ",V,,,,,,," + nmeaDate(now) + ",,,N");
}

// $GPGSV,2,1,07,02,64,123,45,05,41,287,26,07,23,054,,09,17,201,*7E
// $GPGSV,2,2,07,13,55,310,40,15,32,162,23,29,47,018,34*4D
std::string NmeaGenerator::searchingGsv(double secondsSinceOn) const
{
    const double progress = m_ttffSeconds > 0
        ? std::min(1.0, std::max(0.0, secondsSinceOn) / m_ttffSeconds)
        : 1.0;
    const int count = static_cast<int>(Sky.size());
    const int visible = std::min(count, static_cast<int>(count * progress / AllInViewAt));
    const long long second = static_cast<long long>(std::min(1e15, std::max(0.0, secondsSinceOn)));
    static const std::vector<int> order = byElevation();

    std::vector<InView> inView;
    for (int rank = 0; rank < visible; ++rank) {
        const Satellite &s = Sky[order[rank]];
        const double trackedAt = FirstTrackedAt + (LastTrackedAt - FirstTrackedAt) * rank / count;
        int snr = -1;
        if (progress >= trackedAt) {
            const double ramp = std::min(1.0, (progress - trackedAt) / RampShare);
            snr = std::min(s.snr, static_cast<int>(std::lround(WeakSnr + (s.snr - WeakSnr) * ramp))
                                      + flicker(m_seed, s.prn, second));
        }
        inView.push_back({order[rank], snr});
    }
    // Listed in the sky's order, as receivers list by number.
    std::sort(inView.begin(), inView.end(),
              [](const InView &a, const InView &b) { return a.satellite < b.satellite; });
    return gsv(inView);
}

std::vector<NmeaGenerator::InView> NmeaGenerator::fullSky()
{
    std::vector<InView> all;
    for (std::size_t i = 0; i < Sky.size(); ++i)
        all.push_back({static_cast<int>(i), Sky[i].snr});
    return all;
}

// Satellites in view, four to a sentence, the signal-to-noise ratio empty for
// those not tracked. With none in view, one sentence says so.
std::string NmeaGenerator::gsv(const std::vector<InView> &inView)
{
    const int count = static_cast<int>(inView.size());
    const int sentences = std::max(1, (count + 3) / 4);
    std::string out;
    for (int n = 0; n < sentences; ++n) {
        std::string body = format("GPGSV,%d,%d,%02d", sentences, n + 1, count);
        for (int i = n * 4; i < count && i < n * 4 + 4; ++i) {
            const Satellite &s = Sky[inView[i].satellite];
            body += format(",%02d,%02d,%03d,", s.prn, s.elevation, s.azimuth);
            if (inView[i].snr >= 0)
                body += format("%02d", std::min(99, inView[i].snr));
        }
        out += nmeaSentence(body);
    }
    return out;
}

} // namespace sim
