// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The satellite systems a receiver reports, in the order they are shown.
enum class SatelliteSystem { Gps, Glonass, Galileo, BeiDou, Qzss, Sbas, Unknown };

constexpr int SatelliteSystemCount = 6; // Unknown not counted

// The system a talker speaks for: GP GPS, GL GLONASS, GA Galileo, GB and BD
// BeiDou, GQ QZSS. GN (several systems) and every other talker give Unknown:
// their satellites are told apart by number, see SystemOfSatellite().
SatelliteSystem SystemOfTalker(const std::array<char, 2> &talker);

// The system of satellite `prn` in a sentence of `talker`. A single-system
// talker names it, except that GP also carries SBAS (33 to 64) and, from some
// receivers, QZSS (193 to 202). For GN the numbers of NMEA 4.x decide:
//   1-32 GPS, 33-64 SBAS, 65-96 GLONASS, 193-200 QZSS, 201-235 and 401-437
//   BeiDou, 301-336 Galileo.
// Unknown for a number outside them.
SatelliteSystem SystemOfSatellite(const std::array<char, 2> &talker, int prn);

// The system id field of a GSA sentence (NMEA 4.10): 1 GPS, 2 GLONASS,
// 3 Galileo, 4 BeiDou, 5 QZSS; Unknown for any other.
SatelliteSystem SystemOfId(int systemId);

// "GPS", "GLONASS", "Galileo", "BeiDou", "QZSS", "SBAS"; empty for Unknown.
const char *SatelliteSystemName(SatelliteSystem system);
