// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/log/LogStore.h"

#include <algorithm>

namespace {

// Length of the valid UTF-8 sequence at the start of `s` (not empty), or 0.
int sequenceLength(std::string_view s)
{
    const auto at = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = at(0);
    int length;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (b0 < 0x80)
        return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        length = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0)
            low = 0xA0; // overlong
        if (b0 == 0xED)
            high = 0x9F; // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0)
            low = 0x90; // overlong
        if (b0 == 0xF4)
            high = 0x8F; // beyond U+10FFFF
    } else
        return 0;
    if (s.size() < std::size_t(length) || at(1) < low || at(1) > high)
        return 0;
    for (int k = 2; k < length; ++k)
        if ((at(k) & 0xC0) != 0x80)
            return 0;
    return length;
}

} // namespace

// Room for `bytes` more bytes in the last block, in a new one if they do not
// fit. Lines never cross a block.
char *LogStore::room(std::size_t bytes)
{
    if (m_blocks.empty() || m_blocks.back().size - m_blocks.back().used < bytes) {
        Block block;
        block.size = std::uint32_t(std::max<std::size_t>(BlockSize, bytes));
        block.bytes.reset(new char[block.size]);
        m_blocks.push_back(std::move(block));
    }
    return m_blocks.back().bytes.get() + m_blocks.back().used;
}

// "$GPGSA,A,1*1E\r\n$GPRMC,V*7B" holds two lines; so does "ATI\r\r\nOK".
// "a\x80" is the line "a?".
void LogStore::append(std::string_view entry)
{
    // What is kept is at most twice what came, and CR LF: a lone CR or LF
    // becomes CR LF, a byte that is not UTF-8 one "?".
    char *out = room(2 * entry.size() + 2);
    Block &block = m_blocks.back();
    const std::uint32_t blockIndex = std::uint32_t(m_blocks.size() - 1);
    char *const begin = block.bytes.get();

    char *lineBegin = out;
    std::uint64_t units = 0; // UTF-16 length of the line so far
    auto endLine = [&] {
        const std::uint64_t start = m_lines.empty() ? 0 : m_length + 1;
        m_lines.push_back(Line {blockIndex, std::uint32_t(lineBegin - begin), start});
        m_length = start + units;
        *out++ = '\r';
        *out++ = '\n';
        lineBegin = out;
        units = 0;
    };

    const std::size_t n = entry.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = entry[i];
        if (c >= 0x20 && c < 0x7F) { // the bulk of NMEA and AT text
            *out++ = c;
            ++units;
            ++i;
            continue;
        }
        if (c == '\r') {
            std::size_t j = i;
            while (j + 1 < n && entry[j + 1] == '\r')
                ++j;
            i = (j + 1 < n && entry[j + 1] == '\n') ? j + 2 : i + 1;
            endLine();
            continue;
        }
        if (c == '\n') {
            ++i;
            endLine();
            continue;
        }
        const int length = sequenceLength(entry.substr(i));
        if (length == 0) {
            *out++ = '?';
            ++units;
            ++i;
            continue;
        }
        out = std::copy_n(entry.data() + i, length, out);
        units += length == 4 ? 2 : 1; // a surrogate pair beyond U+FFFF
        i += std::size_t(length);
    }
    endLine();
    block.used = std::uint32_t(out - begin);
}

void LogStore::clear()
{
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_lines.clear();
    m_lines.shrink_to_fit();
    m_length = 0;
}

std::string_view LogStore::line(std::size_t i) const
{
    const Line &l = m_lines[i];
    const Block &block = m_blocks[l.block];
    const std::uint32_t end = (i + 1 < m_lines.size() && m_lines[i + 1].block == l.block)
        ? m_lines[i + 1].offset
        : block.used;
    return std::string_view(block.bytes.get() + l.offset, end - l.offset - 2); // less its CR LF
}

std::string_view LogStore::piece(std::size_t i) const
{
    return std::string_view(m_blocks[i].bytes.get(), m_blocks[i].used);
}

std::uint64_t LogStore::lineLength(std::size_t i) const
{
    return (i + 1 < m_lines.size() ? m_lines[i + 1].start - 1 : m_length) - m_lines[i].start;
}

std::size_t LogStore::lineAt(std::uint64_t position) const
{
    if (m_lines.empty())
        return 0;
    auto it = std::upper_bound(m_lines.begin(), m_lines.end(), position,
                               [](std::uint64_t p, const Line &l) { return p < l.start; });
    return std::size_t(it - m_lines.begin()) - 1;
}
