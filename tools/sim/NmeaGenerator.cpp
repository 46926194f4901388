// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/NmeaGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace sim {
namespace {

    using Satellite = SimulatedSky::Satellite;

    // Satellites this high or higher, once tracked, are used for the fix, at
    // most twelve of a system (a GSA has twelve fields).
    const int LowestUsedElevation = 15;
    const int MostUsed = 12;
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

    const char *const GsvTalker[SimulatedSky::SystemCount] {"GP", "GL", "GA"};
    const int GsaSystemId[SimulatedSky::SystemCount] {1, 2, 3};

    bool isUsed(const Satellite &s)
    {
        return s.snr >= 0 && s.elevation >= LowestUsedElevation;
    }

    bool byNumber(const Satellite &a, const Satellite &b)
    {
        return a.system != b.system ? a.system < b.system : a.prn < b.prn;
    }

    // -1, 0 or +1 dB, the same for the same seed, satellite and second.
    int flicker(std::uint32_t seed, int prn, long long second)
    {
        std::uint64_t x =
            (std::uint64_t(seed) << 32) ^ (std::uint64_t(prn) << 24) ^ std::uint64_t(second);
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
    : m_centre(centre)
    , m_ttffSeconds(ttffSeconds)
    , m_seed(seed)
    , m_sky(seed)
    , m_random(seed)
{ }

std::string NmeaGenerator::burst(double secondsSinceOn, const UtcTime &now)
{
    return hasFix(secondsSinceOn) ? fixBurst(secondsSinceOn, now)
                                  : searchingBurst(secondsSinceOn, now);
}

// $GPGGA,064753.89,4025.0162,N,00342.2158,W,1,12,1.1,656.2,M,51.6,M,,*hh
// $GNGSA,A,3,05,13,15,29,,,,,,,,,1.9,1.1,1.5,1*hh  (and one each for GLONASS, Galileo)
// $GPGSV,2,1,06,05,41,287,42,...  (and GLGSV, GAGSV: see gsv())
// $GPRMC,064753.89,A,4025.0162,N,00342.2158,W,0.05,,151226,,,A*5B
std::string NmeaGenerator::fixBurst(double secondsSinceOn, const UtcTime &now)
{
    std::normal_distribution<double> horizontal(0.0, 1.5), vertical(0.0, 2.0);
    std::uniform_real_distribution<double> speed(0.0, 0.1);
    const double lat = m_centre.latitude + horizontal(m_random) / MetresPerDegree;
    const double lon = m_centre.longitude
        + horizontal(m_random) / (MetresPerDegree * std::max(0.01, std::cos(lat * Pi / 180)));
    const double alt = m_centre.altitude + vertical(m_random);

    const InView inView = m_sky.above(secondsSinceOn);
    std::string gsa;
    int usedCount = 0;
    for (int system = 0; system < SimulatedSky::SystemCount; ++system) {
        std::string used;
        int count = 0;
        for (const Satellite &s : inView) {
            if (static_cast<int>(s.system) == system && isUsed(s) && count < MostUsed) {
                used += format("%02d,", s.prn);
                ++count;
            }
        }
        for (int i = count; i < MostUsed; ++i)
            used += ",";
        usedCount += count;
        gsa += nmeaSentence("GNGSA,A,3," + used + Pdop + ',' + Hdop + ',' + Vdop
                            + format(",%d", GsaSystemId[system]));
    }

    // GGA's count of satellites used holds 00 to 12.
    const std::string position = nmeaLatitude(lat) + ',' + hemisphereNS(lat) + ','
        + nmeaLongitude(lon) + ',' + hemisphereEW(lon);
    return nmeaSentence("GPGGA," + nmeaTime(now) + ',' + position
                        + format(",1,%02d,%s,%.1f,M,%.1f,M,,", std::min(usedCount, MostUsed), Hdop,
                                 alt, GeoidSeparation))
        + gsa + gsv(inView)
        + nmeaSentence("GPRMC," + nmeaTime(now) + ",A," + position
                       + format(",%.2f,,", speed(m_random)) + nmeaDate(now) + ",,,A");
}

// $GPGGA,064753.39,,,,,0,,,,M,,M,,*41
// $GNGSA,A,1,,,,,,,,,,,,,,,,1*hh  (and one each for GLONASS, Galileo)
// $GPGSV (see gsv())
// $GPRMC,064753.39,V,,,,,,,151226,,,N*77
std::string NmeaGenerator::searchingBurst(double secondsSinceOn, const UtcTime &now)
{
    std::string gsa;
    for (int system = 0; system < SimulatedSky::SystemCount; ++system)
        gsa += nmeaSentence(format("GNGSA,A,1,,,,,,,,,,,,,,,,%d", GsaSystemId[system]));
    return nmeaSentence("GPGGA," + nmeaTime(now) + ",,,,,0,,,,M,,M,,") + gsa
        + gsv(searchingSky(secondsSinceOn))
        + nmeaSentence("GPRMC," + nmeaTime(now) + ",V,,,,,,," + nmeaDate(now) + ",,,N");
}

// The sky as the receiver knows it while searching: the highest satellites
// come into view first, then get a signal that grows.
NmeaGenerator::InView NmeaGenerator::searchingSky(double secondsSinceOn) const
{
    const double progress =
        m_ttffSeconds > 0 ? std::min(1.0, std::max(0.0, secondsSinceOn) / m_ttffSeconds) : 1.0;
    InView above = m_sky.above(secondsSinceOn);
    std::stable_sort(above.begin(), above.end(), [](const Satellite &a, const Satellite &b) {
        return a.elevation > b.elevation;
    });
    const int count = static_cast<int>(above.size());
    const int visible = std::min(count, static_cast<int>(count * progress / AllInViewAt));
    const long long second = static_cast<long long>(std::min(1e15, std::max(0.0, secondsSinceOn)));

    InView inView;
    for (int rank = 0; rank < visible; ++rank) {
        Satellite s = above[rank];
        const double trackedAt = FirstTrackedAt + (LastTrackedAt - FirstTrackedAt) * rank / count;
        if (s.snr >= 0 && progress >= trackedAt) {
            const double ramp = std::min(1.0, (progress - trackedAt) / RampShare);
            s.snr =
                std::min(s.snr,
                         static_cast<int>(std::lround(WeakSnr + (s.snr - WeakSnr) * ramp))
                             + flicker(m_seed, s.prn + 100 * static_cast<int>(s.system), second));
        } else {
            s.snr = -1;
        }
        inView.push_back(s);
    }
    // Listed by system and number, as receivers list them.
    std::sort(inView.begin(), inView.end(), byNumber);
    return inView;
}

// Each system's satellites in view as its own GSV cycle, four to a sentence,
// the signal-to-noise ratio empty for those not tracked. A system with none
// in view says so in one sentence.
// $GPGSV,2,1,07,02,64,123,45,05,41,287,26,07,23,054,,09,17,201,*7E
// $GPGSV,2,2,07,13,55,310,40,15,32,162,23,29,47,018,34*4D
// $GLGSV,1,1,00*65
std::string NmeaGenerator::gsv(const InView &inView)
{
    std::string out;
    for (int system = 0; system < SimulatedSky::SystemCount; ++system) {
        InView own;
        for (const Satellite &s : inView)
            if (static_cast<int>(s.system) == system)
                own.push_back(s);
        const int count = static_cast<int>(own.size());
        const int sentences = std::max(1, (count + 3) / 4);
        for (int n = 0; n < sentences; ++n) {
            std::string body =
                format("%sGSV,%d,%d,%02d", GsvTalker[system], sentences, n + 1, count);
            for (int i = n * 4; i < count && i < n * 4 + 4; ++i) {
                const Satellite &s = own[i];
                body += format(",%02d,%02d,%03d,", s.prn, s.elevation, s.azimuth);
                if (s.snr >= 0)
                    body += format("%02d", std::min(99, s.snr));
            }
            out += nmeaSentence(body);
        }
    }
    return out;
}

} // namespace sim
