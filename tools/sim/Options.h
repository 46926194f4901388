// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// Where the simulated receiver sits: decimal degrees (south and west
// negative) and metres above mean sea level.
struct GeoPosition
{
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
};

enum class Chunking { Burst, Line, Random };

struct Options
{
    std::string linkDir;
    double intervalSeconds = 1.0;
    double ttffSeconds = 3.0;
    // Madrid, Puerta del Sol.
    GeoPosition position {40.41694, -3.70361, 657.0};
    std::string replayFile;
    Chunking chunking = Chunking::Random;
    std::optional<std::uint32_t> seed;
    std::optional<double> unplugAfterSeconds;
    // A USB reset: after this long with the receiver on, both devices go
    // away and come back, new, resetForSeconds later with the receiver off.
    std::optional<double> resetAfterSeconds;
    double resetForSeconds = 5;
    bool noise = false;
    bool silent = false;
    bool help = false;
    bool version = false;
};

struct ParsedOptions
{
    Options options;
    // Empty when the command line was fine; otherwise a sentence for the user.
    std::string error;
};

// Reads the arguments after the program name. Accepts "--name value" and
// "--name=value".
ParsedOptions parseOptions(const std::vector<std::string> &args);

std::string usageText();

} // namespace sim
