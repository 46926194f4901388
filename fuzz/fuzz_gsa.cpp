// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as lines of the data port, through the GSA and
// GSV decoders and the sky state. None may crash nor read outside the line,
// and what they report must stay within what the sentences can say.
#include "position/SkyState.h"
#include "position/nmea/GsaSentence.h"
#include "position/nmea/GsvSentence.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    SkyState sky;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);

        GsaSentence gsa;
        GsvSentence gsv;
        if (ParseGSA(line, gsa)) {
            if (gsa.fixType < 1 || gsa.fixType > 3 || gsa.usedCount < 0 || gsa.usedCount > 12
                || (gsa.pdop && *gsa.pdop < 0) || gsa.systemId < -1 || gsa.systemId > 15)
                std::abort();
            for (int i = 0; i < gsa.usedCount; ++i)
                if (gsa.used[std::size_t(i)] < 1 || gsa.used[std::size_t(i)] > 999)
                    std::abort();
            sky.feed(gsa);
        } else if (ParseGSV(line, gsv)) {
            if (gsv.satelliteCount < 0 || gsv.satelliteCount > 4 || gsv.signalId < -1
                || gsv.signalId > 15)
                std::abort();
            sky.feed(gsv);
        }
        int used = 0;
        for (const SkySatellite &s : sky.satellites()) {
            if (s.system == SatelliteSystem::Unknown || s.prn < 1 || s.elevation < -1
                || s.elevation > 90 || s.azimuth < -1 || s.azimuth > 359 || s.snr < -1)
                std::abort();
            used += s.used;
        }
        if (used != sky.usedCount() || sky.fixType() < 0 || sky.fixType() > 3)
            std::abort();
    }
    return 0;
}
