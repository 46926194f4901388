// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a data-port chunk. ParseNMEA must neither
// crash nor read outside the chunk, and a decoded record must hold what a
// fix always holds.
#include "position/nmea/TGPSInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view chunk(reinterpret_cast<const char *>(data), size);
    TGPSInfo info;
    if (!ParseNMEA(chunk, info))
        return 0;
    // A fix has both hemispheres, a comma between them and a quality.
    if (info.Position.find(',') == std::string::npos
        || info.LatitudeText.find(' ') == std::string::npos
        || info.LongitudeText.find(' ') == std::string::npos || info.FixQuality.empty()
        || info.FixQuality == "0" || info.Altitude.find(' ') == std::string::npos)
        std::abort();
    return 0;
}
