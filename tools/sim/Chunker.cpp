// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/Chunker.h"

#include <algorithm>

namespace sim {
namespace {

    // A last line without LF still becomes a piece: "ab\ncd" gives "ab\n" and "cd".
    std::vector<std::string> byLine(const std::string &bytes)
    {
        std::vector<std::string> pieces;
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find('\n', start);
            // One past the LF, so the LF stays with its line and the next search starts behind it.
            end = end == std::string::npos ? bytes.size() : end + 1;
            pieces.push_back(bytes.substr(start, end - start));
            start = end;
        }
        return pieces;
    }

    std::vector<std::string> atRandom(const std::string &bytes, std::mt19937 &random)
    {
        // No more pieces than bytes, as no piece may be empty.
        const std::size_t most = std::min<std::size_t>(4, bytes.size());
        const std::size_t count = std::uniform_int_distribution<std::size_t>(1, most)(random);
        // Both ends are cuts too, so count pieces need count + 1 entries. Ten bytes in 3 pieces:
        // {0, 10, 7, 3} sorts to 0, 3, 7, 10, which gives lengths 3, 4 and 3.
        std::vector<std::size_t> cuts {0, bytes.size()};
        std::uniform_int_distribution<std::size_t> position(1, bytes.size() - 1);
        while (cuts.size() < count + 1) {
            const std::size_t cut = position(random);
            // A position drawn twice would make an empty piece, so it is drawn again.
            if (std::find(cuts.begin(), cuts.end(), cut) == cuts.end())
                cuts.push_back(cut);
        }
        std::sort(cuts.begin(), cuts.end());
        std::vector<std::string> pieces;
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
            pieces.push_back(bytes.substr(cuts[i], cuts[i + 1] - cuts[i]));
        return pieces;
    }

} // namespace

std::vector<std::string> chunk(const std::string &bytes, Chunking mode, std::mt19937 &random)
{
    // atRandom() relies on this: size() - 1 would wrap around for empty input.
    if (bytes.empty())
        return {};
    switch (mode) {
    case Chunking::Burst:
        return {bytes};
    case Chunking::Line:
        return byLine(bytes);
    case Chunking::Random:
        return atRandom(bytes, random);
    }
    return {bytes};
}

} // namespace sim
