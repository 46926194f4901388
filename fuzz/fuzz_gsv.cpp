// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as chunks of the data port, through the
// position feed (the framer, every decoder, the receiver cycles) and, line
// by line, through the GSV decoder. Nothing may crash or read outside its
// input, and what they report must stay within what a receiver can say.
#include "position/PositionFeed.h"
#include "position/nmea/GsvSentence.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    std::string_view rest = input;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        GsvSentence sentence;
        if (ParseGSV(line, sentence)
            && (sentence.total < 1 || sentence.number < 1 || sentence.number > sentence.total
                || sentence.inView < 0 || sentence.bestSnr < -1))
            std::abort();
    }

    // The same bytes in chunks cut where the first byte says.
    PositionFeed feed;
    feed.onEpoch([](const Epoch &epoch) {
        if (epoch.sky.bestSnr() < -1 || epoch.sky.usedCount() > int(epoch.sky.satellites().size())
            || (!epoch.sky.viewKnown() && !epoch.sky.satellites().empty())
            || epoch.sky.fixType() < 0 || epoch.sky.fixType() > 3)
            std::abort();
        return true;
    });
    const std::size_t step = size == 0 ? 1 : 1 + data[0] % 64;
    for (std::size_t at = 0; at < size; at += step)
        feed.feed(input.substr(at, step));
    feed.endCycle();
    return 0;
}
