#include "position/log/SentenceLog.h"

#include <limits>
#include <string>

void SentenceLog::add(std::string_view sentences)
{
    // Each sentence is looked for after the one before it, in the lines the
    // data log gained since the last call.
    std::size_t line = m_searched;
    std::size_t from = 0;
    const std::size_t lines = m_data.lineCount();
    while (!sentences.empty()) {
        const std::size_t end = sentences.find("\r\n");
        const std::string_view sentence = sentences.substr(0, end);
        sentences.remove_prefix(end == std::string_view::npos ? sentences.size() : end + 2);

        bool found = false;
        for (std::size_t l = line; l < lines && !found && l <= std::numeric_limits<std::uint32_t>::max(); ++l) {
            const std::size_t at = m_data.line(l).find(sentence, l == line ? from : 0);
            if (at == std::string_view::npos || at > std::numeric_limits<std::uint16_t>::max()
                || sentence.size() > std::numeric_limits<std::uint16_t>::max())
                continue;
            m_places.push_back({std::uint32_t(l), std::uint16_t(at), std::uint16_t(sentence.size())});
            line = l;
            from = at + sentence.size();
            found = true;
        }
        if (!found) {
            m_cut.append(sentence);
            m_places.push_back({std::uint32_t(m_cut.lineCount() - 1), 0, 0});
        }
    }
    m_searched = lines;
}

std::string_view SentenceLog::sentence(const Place &place) const
{
    if (place.length == 0)
        return m_cut.line(place.line);
    return m_data.line(place.line).substr(place.offset, place.length);
}

// Written in pieces of about 64 KiB, not a sentence at a time.
void SentenceLog::forEachPiece(const std::function<void(std::string_view)> &write) const
{
    constexpr std::size_t PieceSize = 64 * 1024;
    std::string piece;
    piece.reserve(PieceSize + 1024);
    for (const Place &place : m_places) {
        const std::string_view s = sentence(place);
        piece.append(s.data(), s.size());
        piece.append("\r\n", 2);
        if (piece.size() >= PieceSize) {
            write(piece);
            piece.clear();
        }
    }
    if (!piece.empty())
        write(piece);
}
