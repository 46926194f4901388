// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/SatelliteSystem.h"

// Maps what NMEA sentences say about a satellite's origin, a talker, a number or a system id, to
// one enum, and that enum to a display name. The talker is looked at first; the satellite's number
// refines the answer for GP and decides it for GN. The functions keep no state, and input they do
// not recognise gives Unknown.
SatelliteSystem SystemOfTalker(const std::array<char, 2> &talker)
{
    if (talker[0] == 'B' && talker[1] == 'D')
        return SatelliteSystem::BeiDou;
    if (talker[0] != 'G')
        return SatelliteSystem::Unknown;
    switch (talker[1]) {
    case 'P':
        return SatelliteSystem::Gps;
    case 'L':
        return SatelliteSystem::Glonass;
    case 'A':
        return SatelliteSystem::Galileo;
    case 'B':
        return SatelliteSystem::BeiDou;
    case 'Q':
        return SatelliteSystem::Qzss;
    default:
        return SatelliteSystem::Unknown;
    }
}

SatelliteSystem SystemOfSatellite(const std::array<char, 2> &talker, int prn)
{
    const SatelliteSystem system = SystemOfTalker(talker);
    if (system == SatelliteSystem::Gps) {
        // GP numbers outside the two ranges below stay GPS, so 70 is GPS here but GLONASS under
        // GN.
        if (prn >= 33 && prn <= 64)
            return SatelliteSystem::Sbas;
        if (prn >= 193 && prn <= 202)
            return SatelliteSystem::Qzss;
        return SatelliteSystem::Gps;
    }
    // Leaves for talkers that name one system, whatever the number, and for unknown ones; from
    // here on the talker is GN.
    if (system != SatelliteSystem::Unknown || talker[0] != 'G' || talker[1] != 'N')
        return system;
    if (prn >= 1 && prn <= 32)
        return SatelliteSystem::Gps;
    if (prn >= 33 && prn <= 64)
        return SatelliteSystem::Sbas;
    if (prn >= 65 && prn <= 96)
        return SatelliteSystem::Glonass;
    // Ends at 200, not 202 as for GP: number 201 is BeiDou under GN but QZSS under GP.
    if (prn >= 193 && prn <= 200)
        return SatelliteSystem::Qzss;
    if ((prn >= 201 && prn <= 235) || (prn >= 401 && prn <= 437))
        return SatelliteSystem::BeiDou;
    if (prn >= 301 && prn <= 336)
        return SatelliteSystem::Galileo;
    return SatelliteSystem::Unknown;
}

// A GsaSentence without the field holds -1, which falls to Unknown like other unlisted ids.
SatelliteSystem SystemOfId(int systemId)
{
    switch (systemId) {
    case 1:
        return SatelliteSystem::Gps;
    case 2:
        return SatelliteSystem::Glonass;
    case 3:
        return SatelliteSystem::Galileo;
    case 4:
        return SatelliteSystem::BeiDou;
    case 5:
        return SatelliteSystem::Qzss;
    default:
        return SatelliteSystem::Unknown;
    }
}

const char *SatelliteSystemName(SatelliteSystem system)
{
    switch (system) {
    case SatelliteSystem::Gps:
        return "GPS";
    case SatelliteSystem::Glonass:
        return "GLONASS";
    case SatelliteSystem::Galileo:
        return "Galileo";
    case SatelliteSystem::BeiDou:
        return "BeiDou";
    case SatelliteSystem::Qzss:
        return "QZSS";
    case SatelliteSystem::Sbas:
        return "SBAS";
    case SatelliteSystem::Unknown:
        break;
    }
    // Also reached by a value outside the enum, so the result is never null.
    return "";
}
