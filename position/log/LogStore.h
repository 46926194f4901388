// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The text of a log, as lines of UTF-8.
//
// Entries arrive as bytes. Each byte that is not part of a valid UTF-8
// sequence is kept as "?". CR LF, a lone CR, a lone LF and the CR CR LF of a
// modem that echoes "ATI\r" before its "\r\nOK\r\n" each end a line, and
// every entry ends one, so an empty entry is an empty line. Every other
// character is kept as it came.
//
// The bytes live in large blocks that never move, beside a small record per
// line, so a long log takes little more memory than its text and appending
// costs the same at any length. Each line is kept with a CR LF after it, so
// the blocks are the bytes of an export as they stand.
//
// Positions (start(), position arguments) count UTF-16 code units of the
// whole text, with one unit for the line end between two lines: the text as
// a text widget would hold it.
class LogStore
{
public:
    void append(std::string_view entry);
    void clear();

    std::size_t lineCount() const { return m_lines.size(); }
    std::string_view line(std::size_t i) const;

    std::uint64_t length() const { return m_length; }
    std::uint64_t start(std::size_t line) const { return m_lines[line].start; }
    std::uint64_t lineLength(std::size_t line) const;
    // The line that holds `position` (its end included); lineCount() if empty.
    std::size_t lineAt(std::uint64_t position) const;

    // The log as a file holds it: every line followed by CR LF, in the
    // pieces it is kept in, first to last.
    std::size_t pieceCount() const { return m_blocks.size(); }
    std::string_view piece(std::size_t i) const;

private:
    struct Block
    {
        std::unique_ptr<char[]> bytes;
        std::uint32_t size = 0;
        std::uint32_t used = 0;
    };
    struct Line
    {
        std::uint32_t block;
        std::uint32_t offset;
        std::uint64_t start;
    };
    char *room(std::size_t bytes);

    static constexpr std::uint32_t BlockSize = 1 << 20;
    std::vector<Block> m_blocks;
    std::deque<Line> m_lines;
    std::uint64_t m_length = 0;
};
