// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace sim {

struct ReplayCapture
{
    std::vector<std::string> bursts; // each line ended by CR LF
    std::string error;               // a sentence for the user when the file is unusable
};

// Reads a recorded NMEA capture and groups its lines into bursts, a burst
// running from one GGA sentence to the next (lines before the first GGA form
// a burst of their own). Lines starting with "#" are the capture's notes and
// are skipped, as are empty lines; every other line is kept byte for byte
// and ended by CR LF, whatever its line end was in the file.
ReplayCapture loadReplay(const std::string &path);

// "$GPGGA,..." or "$GNGGA,...": a GGA sentence of any talker.
bool isGgaLine(const std::string &line);

} // namespace sim
