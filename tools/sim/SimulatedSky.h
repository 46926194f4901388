// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace sim {

// The simulated receiver's sky: twelve satellites each of GPS, GLONASS and
// Galileo on made-up passes. A satellite rises, climbs to its own highest
// elevation and sets again within PassSeconds, then stays below the horizon
// as long; the passes of a system are spread so that about half of its
// satellites are up at any time. The seed shifts the sky in time.
class SimulatedSky
{
public:
    enum class System { Gps, Glonass, Galileo };
    static constexpr int SystemCount = 3;
    static constexpr double PassSeconds = 1800;

    struct Satellite
    {
        System system;
        int prn;       // as the system's own GSV gives it: GLONASS 65 to 96
        int elevation; // degrees, 0 to 90
        int azimuth;   // degrees clockwise from north, 0 to 359
        int snr;       // dB-Hz the receiver gets once it tracks it; -1: never tracked
    };

    explicit SimulatedSky(std::uint32_t seed);

    // The satellites above the horizon `seconds` after the receiver was
    // switched on, by system, then number.
    std::vector<Satellite> above(double seconds) const;

private:
    double m_offsetSeconds;
};

} // namespace sim
