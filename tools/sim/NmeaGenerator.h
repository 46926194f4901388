#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tools/sim/NmeaSentence.h"
#include "tools/sim/Options.h"

namespace sim {

// Makes the sentences a receiver sends once per interval: GGA, GSA, GSV
// (as many as the sky needs) and RMC, in that order. Until the time to first
// fix has passed they carry no position (GGA fix quality 0, GSA mode 1, RMC
// status V) while satellites are being acquired; after it, a fix that
// wanders a few metres around the centre position.
class NmeaGenerator {
public:
    NmeaGenerator(GeoPosition centre, double ttffSeconds, std::uint32_t seed);

    bool hasFix(double secondsSinceOn) const { return secondsSinceOn >= m_ttffSeconds; }
    std::string burst(double secondsSinceOn, const UtcTime &now);

private:
    std::string fixBurst(const UtcTime &now);
    std::string searchingBurst(double secondsSinceOn, const UtcTime &now);
    std::string searchingGsv(double secondsSinceOn) const;

    struct InView {
        int satellite; // index into the sky
        int snr;       // dB-Hz; negative while not tracked
    };
    static std::vector<InView> fullSky();
    static std::string gsv(const std::vector<InView> &inView);

    GeoPosition m_centre;
    double m_ttffSeconds;
    std::uint32_t m_seed;
    std::mt19937 m_random;
};

} // namespace sim
