// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/SimulatedSky.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

    const int PerSystem = 12;
    const double Pi = 3.14159265358979323846;

    // The numbers each system's satellites go by.
    const int Numbers[SimulatedSky::SystemCount][PerSystem] {
        {2, 5, 7, 9, 12, 13, 15, 18, 20, 26, 29, 31},
        {65, 66, 67, 71, 72, 73, 74, 78, 79, 81, 87, 88},
        {1, 3, 4, 7, 9, 11, 13, 19, 21, 26, 27, 33},
    };

    // Below this a satellite is lost in the ground clutter...
    const int LowestTracked = 10;
    // ...and a building to the south-west hides the low ones behind it.
    const int BlockedFrom = 200, BlockedTo = 250, BlockedBelow = 25;

    // A satellite's path, made up from its place in the table so that the sky
    // looks the same run after run.
    struct Pass
    {
        double start; // share of the period at which it rises
        int peak;     // highest elevation, degrees
        int rise;     // azimuth where it rises
        int sweep;    // degrees of azimuth it crosses, signed
        int bias;     // dB added to the signal of its elevation
    };

    Pass passOf(int system, int k)
    {
        Pass p;
        p.start = (k + system / 3.0) / PerSystem;
        p.peak = 25 + (k * 37 + system * 11) % 61;
        p.rise = (k * 97 + system * 53) % 360;
        p.sweep = (k % 2 ? 1 : -1) * (110 + (k * 29 + system * 17) % 90);
        p.bias = (k * 5 + system * 3) % 7 - 3;
        return p;
    }

    int snrAt(const Pass &pass, int elevation, int azimuth)
    {
        if (elevation < LowestTracked)
            return -1;
        if (elevation < BlockedBelow && azimuth >= BlockedFrom && azimuth <= BlockedTo)
            return -1;
        return std::min(50, 22 + elevation * 3 / 10 + pass.bias);
    }

} // namespace

SimulatedSky::SimulatedSky(std::uint32_t seed)
    : m_offsetSeconds(static_cast<double>(seed % 3600))
{ }

std::vector<SimulatedSky::Satellite> SimulatedSky::above(double seconds) const
{
    const double period = 2 * PassSeconds;
    const double t = std::fmod(std::max(0.0, seconds) + m_offsetSeconds, period) / period;
    std::vector<Satellite> up;
    for (int system = 0; system < SystemCount; ++system) {
        for (int k = 0; k < PerSystem; ++k) {
            const Pass pass = passOf(system, k);
            // Where in its pass it is: 0 rising, 1 setting; beyond 1 below the horizon.
            const double along = std::fmod(t - pass.start + 1.0, 1.0) * 2;
            if (along >= 1)
                continue;
            const int elevation = static_cast<int>(std::lround(pass.peak * std::sin(Pi * along)));
            const int azimuth =
                ((pass.rise + static_cast<int>(std::lround(pass.sweep * along))) % 360 + 360) % 360;
            up.push_back({static_cast<System>(system), Numbers[system][k], elevation, azimuth,
                          snrAt(pass, elevation, azimuth)});
        }
    }
    std::sort(up.begin(), up.end(), [](const Satellite &a, const Satellite &b) {
        return a.system != b.system ? a.system < b.system : a.prn < b.prn;
    });
    return up;
}

} // namespace sim
