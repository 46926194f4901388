// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Cuts the data port's stream, in chunks of any size, into whole NMEA
// sentences, byte for byte as received, without CR or LF. A line still open
// at the end of a chunk is held until a later chunk ends it. A line's
// sentence starts at its last "$", so noise that ran into a sentence without
// a line end does not hide it; a line without "$" that starts with "!" (AIS)
// is a sentence too. Other lines (noise, a sentence whose start was lost)
// are dropped, and so is a line longer than LongestLine bytes, so that
// garbage without line ends never piles up.
class SentenceSplitter
{
public:
    static constexpr std::size_t LongestLine = 1024;

    // Calls `sentence` for every sentence that `chunk` completes, in order.
    void feed(std::string_view chunk, const std::function<void(std::string_view)> &sentence);

    // Forgets the line held so far (the port was closed or opened again).
    void reset();

private:
    void endLine(std::string_view tail, const std::function<void(std::string_view)> &sentence);

    std::string m_line;      // the open line's bytes so far
    bool m_overlong = false; // the open line is too long: drop it up to its end
};
