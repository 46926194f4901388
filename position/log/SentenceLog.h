// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/log/LogStore.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>

// The whole NMEA sentences of the data port's stream, as an NMEA file holds
// them: each sentence as received, then CR LF.
//
// The text is kept once. A sentence ends a line of the data log (the chunks
// as they came), from the line's last "$" on, or, when the end of a chunk
// cut it in two, ends one line and makes up the next: it is found there and
// only its place is kept, four bytes. Only what is found nowhere in the data log (a
// sentence in three chunks, a byte that the log holds as "?") is kept here.
class SentenceLog
{
public:
    explicit SentenceLog(const LogStore &dataLog)
        : m_data(dataLog)
    { }

    // The whole sentences of one chunk, each followed by CR LF, after the
    // chunk's entry has gone to the data log.
    void add(std::string_view sentences);

    std::size_t count() const { return m_places.size(); }
    // How many of them are kept here, not found in the data log.
    std::size_t keptHere() const { return m_cut.lineCount(); }
    // The file's bytes, in pieces, first to last.
    void forEachPiece(const std::function<void(std::string_view)> &write) const;

private:
    // Where a sentence lies: a line number in the low bits, and how the
    // sentence is read there in the top two.
    using Place = std::uint32_t;
    enum Kind : std::uint32_t {
        Tail = 0u << 30, // the data log line's text from its last "$"
        Cut = 1u << 30,  // that, and the whole line after it
        Kept = 2u << 30, // line of m_cut
    };
    static constexpr std::uint32_t LineBits = (1u << 30) - 1;

    std::string_view tail(std::size_t line) const;
    bool findWhole(std::string_view sentence, std::size_t &line);
    bool findCut(std::string_view sentence, std::size_t &line);

    const LogStore &m_data;
    LogStore m_cut;             // the sentences not found in the data log
    std::deque<Place> m_places; // every sentence, in order
    std::size_t m_searched = 0; // data log lines before those not yet searched
};
