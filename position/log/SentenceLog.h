#pragma once

#include "position/log/LogStore.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>

// The whole NMEA sentences of the data port's stream, as an NMEA file holds
// them: each sentence as received, then CR LF.
//
// The text is kept once. A sentence that lies whole in a line of the data
// log (the chunks as they came) is found there and only its place is kept,
// and so is one that the end of a chunk cut in two (its two pieces end one
// line and begin the next). Only what is found nowhere in the data log (a
// sentence in three chunks, a byte that the log holds as "?") is kept here.
class SentenceLog
{
public:
    explicit SentenceLog(const LogStore &dataLog) : m_data(dataLog) {}

    // The whole sentences of one chunk, each followed by CR LF, after the
    // chunk's entry has gone to the data log.
    void add(std::string_view sentences);

    std::size_t count() const { return m_count; }
    // How many of them are kept here, not found in the data log.
    std::size_t keptHere() const { return m_cut.lineCount(); }
    // The file's bytes, in pieces, first to last.
    void forEachPiece(const std::function<void(std::string_view)> &write) const;

private:
    // A sentence, or its first piece (length with Continued), in line
    // `line` of the data log at `offset`; with length 0, line `line` of
    // m_cut.
    struct Place {
        std::uint32_t line;
        std::uint16_t offset;
        std::uint16_t length;
    };
    static constexpr std::uint16_t Continued = 0x8000; // the next place holds the rest
    std::string_view text(const Place &place) const;
    bool findWhole(std::string_view sentence, std::size_t &line, std::size_t &from);
    bool findCut(std::string_view sentence);

    const LogStore &m_data;
    LogStore m_cut;             // the sentences not found in the data log
    std::deque<Place> m_places; // every sentence, in order
    std::size_t m_searched = 0; // data log lines before those not yet searched
    std::size_t m_count = 0;
};
