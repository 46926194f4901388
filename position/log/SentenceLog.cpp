#include "position/log/SentenceLog.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

constexpr std::size_t MostLines = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t MostOffset = std::numeric_limits<std::uint16_t>::max();
constexpr std::size_t MostLength = 0x7FFF;

} // namespace

void SentenceLog::add(std::string_view sentences)
{
    // Each sentence is looked for after the one before it, in the lines the
    // data log gained since the last call.
    std::size_t line = m_searched;
    std::size_t from = 0;
    bool first = true;
    while (!sentences.empty()) {
        const std::size_t end = sentences.find("\r\n");
        const std::string_view sentence = sentences.substr(0, end);
        sentences.remove_prefix(end == std::string_view::npos ? sentences.size() : end + 2);
        ++m_count;
        // Only the first sentence of a chunk can have begun in the one before.
        const bool found = findWhole(sentence, line, from) || (first && findCut(sentence));
        first = false;
        if (!found) {
            m_cut.append(sentence);
            m_places.push_back({std::uint32_t(m_cut.lineCount() - 1), 0, 0});
        }
    }
    m_searched = m_data.lineCount();
}

bool SentenceLog::findWhole(std::string_view sentence, std::size_t &line, std::size_t &from)
{
    if (sentence.size() > MostLength)
        return false;
    for (std::size_t l = line; l < m_data.lineCount() && l <= MostLines; ++l) {
        const std::size_t at = m_data.line(l).find(sentence, l == line ? from : 0);
        if (at == std::string_view::npos || at > MostOffset)
            continue;
        m_places.push_back({std::uint32_t(l), std::uint16_t(at), std::uint16_t(sentence.size())});
        line = l;
        from = at + sentence.size();
        return true;
    }
    return false;
}

// The end of one line, from its last "$", and the start of the next: the
// line before the chunk's entry and its first, found among the lines since
// the last search. Or that end alone, when only the line end came later.
bool SentenceLog::findCut(std::string_view sentence)
{
    if (sentence.size() > MostLength)
        return false;
    for (std::size_t next = std::max<std::size_t>(m_searched, 1); next <= m_data.lineCount() && next <= MostLines;
         ++next) {
        const std::string_view before = m_data.line(next - 1);
        const std::size_t dollar = before.rfind('$');
        if (dollar == std::string_view::npos || dollar > MostOffset)
            continue;
        const std::string_view head = before.substr(dollar);
        if (head == sentence) { // whole, its line end in the next chunk
            m_places.push_back({std::uint32_t(next - 1), std::uint16_t(dollar), std::uint16_t(head.size())});
            return true;
        }
        if (next == m_data.lineCount())
            break;
        const std::string_view after = m_data.line(next);
        if (head.size() >= sentence.size() || sentence.substr(0, head.size()) != head
            || after.substr(0, sentence.size() - head.size()) != sentence.substr(head.size()))
            continue;
        m_places.push_back({std::uint32_t(next - 1), std::uint16_t(dollar), std::uint16_t(head.size() | Continued)});
        m_places.push_back({std::uint32_t(next), 0, std::uint16_t(sentence.size() - head.size())});
        return true;
    }
    return false;
}

std::string_view SentenceLog::text(const Place &place) const
{
    if (place.length == 0)
        return m_cut.line(place.line);
    return m_data.line(place.line).substr(place.offset, place.length & ~Continued);
}

// Written in pieces of about 64 KiB, not a sentence at a time.
void SentenceLog::forEachPiece(const std::function<void(std::string_view)> &write) const
{
    constexpr std::size_t PieceSize = 64 * 1024;
    std::string piece;
    piece.reserve(PieceSize + 1024);
    for (const Place &place : m_places) {
        const std::string_view s = text(place);
        piece.append(s.data(), s.size());
        if (place.length & Continued)
            continue;
        piece.append("\r\n", 2);
        if (piece.size() >= PieceSize) {
            write(piece);
            piece.clear();
        }
    }
    if (!piece.empty())
        write(piece);
}
