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
// log (the chunks as they came) is found there and only its place is kept;
// a sentence that the end of a chunk cut in two is kept here.
class SentenceLog
{
public:
    explicit SentenceLog(const LogStore &dataLog) : m_data(dataLog) {}

    // The whole sentences of one chunk, each followed by CR LF, after the
    // chunk's entry has gone to the data log.
    void add(std::string_view sentences);

    std::size_t count() const { return m_places.size(); }
    // The file's bytes, in pieces, first to last.
    void forEachPiece(const std::function<void(std::string_view)> &write) const;

private:
    // A sentence in line `line` of the data log at `offset`; with length 0,
    // line `line` of m_cut.
    struct Place {
        std::uint32_t line;
        std::uint16_t offset;
        std::uint16_t length;
    };
    std::string_view sentence(const Place &place) const;

    const LogStore &m_data;
    LogStore m_cut;             // the sentences not found in the data log
    std::deque<Place> m_places; // every sentence, in order
    std::size_t m_searched = 0; // data log lines before those not yet searched
};
