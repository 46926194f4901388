// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/Replay.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace sim {

bool isGgaLine(const std::string &line)
{
    // The length test must come first, since compare() throws when its start lies past the end.
    // Positions 1 and 2, the talker, are not looked at.
    return line.size() >= 7 && line[0] == '$' && line.compare(3, 4, "GGA,") == 0;
}

ReplayCapture loadReplay(const std::string &path)
{
    ReplayCapture capture;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        capture.error =
            "Cannot read the replay file \"" + path + "\": " + std::strerror(errno) + ".";
        return capture;
    }

    std::string line;
    while (std::getline(file, line)) {
        // getline() removes only the LF. Dropping the CR before the next test lets a blank CR LF
        // line count as empty.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // The first kept line opens a burst even if it is no GGA, so back() below has an element.
        if (capture.bursts.empty() || isGgaLine(line))
            capture.bursts.emplace_back();
        capture.bursts.back() += line + "\r\n";
    }
    if (file.bad())
        capture.error = "Reading the replay file \"" + path + "\" failed.";
    else if (capture.bursts.empty())
        capture.error = "The replay file \"" + path + "\" holds no NMEA lines.";
    return capture;
}

} // namespace sim
