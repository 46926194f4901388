// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as the data port's stream, cut into sentences
// by the splitter (in two chunks, split where the first byte says) and read
// by the RMC decoder and the GGA time reader. None may crash nor read
// outside its input; the splitter hands out only sentences of a sound
// length without line ends, and what the readers report must be a time, a
// date and a position that can be.
#include "position/SentenceSplitter.h"
#include "position/nmea/GgaTime.h"
#include "position/nmea/RmcSentence.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool SoundTime(const UtcTime &t)
{
    return t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0
        && t.second <= 60 && t.millisecond >= 0 && t.millisecond <= 999;
}

void Check(std::string_view sentence)
{
    if (sentence.empty() || sentence.size() > SentenceSplitter::LongestLine
        || (sentence[0] != '$' && sentence[0] != '!')
        || sentence.find_first_of("\r\n") != std::string_view::npos)
        std::abort();
    RmcSentence rmc;
    if (ParseRMC(sentence, rmc)) {
        if (rmc.time && !SoundTime(*rmc.time))
            std::abort();
        if (rmc.date
            && (rmc.date->year < 1980 || rmc.date->year > 2079 || rmc.date->month < 1
                || rmc.date->month > 12 || rmc.date->day < 1 || rmc.date->day > 31))
            std::abort();
        if (rmc.latitude.has_value() != rmc.longitude.has_value()
            || (rmc.latitude
                && (!(*rmc.latitude >= -90 && *rmc.latitude <= 90)
                    || !(*rmc.longitude >= -180 && *rmc.longitude <= 180))))
            std::abort();
        if ((rmc.speedKnots && !(*rmc.speedKnots >= 0))
            || (rmc.course && !(*rmc.course >= 0 && *rmc.course <= 360)))
            std::abort();
    }
    UtcTime time;
    if (ReadGgaTime(sentence, time) && !SoundTime(time))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::size_t cut = size == 0 ? 0 : data[0] % size;
    SentenceSplitter splitter;
    splitter.feed(bytes.substr(0, cut), Check);
    splitter.feed(bytes.substr(cut), Check);
    splitter.feed("\n", Check);
    return 0;
}
