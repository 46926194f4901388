// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tools/sim/NmeaSentence.h"
#include "tools/sim/Options.h"
#include "tools/sim/SimulatedSky.h"

namespace sim {

// Makes the sentences a multi-system receiver sends once per interval: GGA,
// one GNGSA per system (GPS, GLONASS, Galileo, with the system id), the GSV
// cycles of GPS, GLONASS and Galileo (GPGSV, GLGSV, GAGSV) and RMC, in that
// order. Until the time to first fix has passed they carry no position (GGA
// fix quality 0, GSA mode 1, RMC status V) while satellites are being
// acquired; after it, a fix that wanders a few metres around the centre
// position. The satellites rise and set as SimulatedSky moves them.
class NmeaGenerator
{
public:
    NmeaGenerator(GeoPosition centre, double ttffSeconds, std::uint32_t seed);

    bool hasFix(double secondsSinceOn) const { return secondsSinceOn >= m_ttffSeconds; }
    std::string burst(double secondsSinceOn, const UtcTime &now);

private:
    using InView = std::vector<SimulatedSky::Satellite>; // snr -1 while not tracked
    std::string fixBurst(double secondsSinceOn, const UtcTime &now);
    std::string searchingBurst(double secondsSinceOn, const UtcTime &now);
    InView searchingSky(double secondsSinceOn) const;
    static std::string gsv(const InView &inView);

    GeoPosition m_centre;
    double m_ttffSeconds;
    std::uint32_t m_seed;
    SimulatedSky m_sky;
    std::mt19937 m_random;
};

} // namespace sim
