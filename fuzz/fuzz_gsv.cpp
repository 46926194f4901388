// libFuzzer target: any bytes as lines of the data port, through the GSV
// decoder and the sky view. Neither may crash nor read outside the line, and
// what they report must stay within what a GSV cycle can say.
#include "position/SkyView.h"
#include "position/nmea/GsvSentence.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    SkyView sky;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);

        GsvSentence sentence;
        if (ParseGSV(line, sentence)
            && (sentence.total < 1 || sentence.number < 1 || sentence.number > sentence.total
                || sentence.inView < 0 || sentence.bestSnr < -1))
            std::abort();
        const bool completed = sky.feed(line);
        if (completed && !sky.known())
            std::abort();
        if (sky.satellitesInView() < 0 || sky.bestSnr() < -1
            || (!sky.known() && (sky.satellitesInView() != 0 || sky.bestSnr() != -1)))
            std::abort();
    }
    return 0;
}
