// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/log/SentenceLog.h"

#include <algorithm>
#include <string>

void SentenceLog::add(std::string_view sentences)
{
    // Each sentence is looked for after the one before it, in the lines the
    // data log gained since the last call.
    std::size_t line = m_searched;
    bool first = true;
    while (!sentences.empty()) {
        const std::size_t end = sentences.find("\r\n");
        const std::string_view sentence = sentences.substr(0, end);
        sentences.remove_prefix(end == std::string_view::npos ? sentences.size() : end + 2);
        // Only the first sentence of a chunk can have begun in the one before.
        const bool found = findWhole(sentence, line) || (first && findCut(sentence, line));
        first = false;
        if (!found) {
            m_cut.append(sentence);
            m_places.push_back(Place(Kept | (m_cut.lineCount() - 1)));
        }
    }
    m_searched = m_data.lineCount();
}

std::string_view SentenceLog::tail(std::size_t line) const
{
    const std::string_view text = m_data.line(line);
    const std::size_t dollar = text.rfind('$');
    return dollar == std::string_view::npos ? std::string_view() : text.substr(dollar);
}

bool SentenceLog::findWhole(std::string_view sentence, std::size_t &line)
{
    for (std::size_t l = line; l < m_data.lineCount() && l <= LineBits; ++l) {
        if (tail(l) != sentence)
            continue;
        m_places.push_back(Place(Tail | l));
        line = l + 1;
        return true;
    }
    return false;
}

// The end of one line and the whole next: the line before the chunk's entry
// and its first, found among the lines since the last search. Or that end
// alone, when only the line end came in the next chunk.
bool SentenceLog::findCut(std::string_view sentence, std::size_t &line)
{
    for (std::size_t next = std::max<std::size_t>(m_searched, 1);
         next <= m_data.lineCount() && next <= LineBits; ++next) {
        const std::string_view head = tail(next - 1);
        if (head.empty())
            continue;
        if (head == sentence) {
            m_places.push_back(Place(Tail | (next - 1)));
            line = next;
            return true;
        }
        if (next == m_data.lineCount())
            break;
        if (head.size() < sentence.size() && sentence.substr(0, head.size()) == head
            && m_data.line(next) == sentence.substr(head.size())) {
            m_places.push_back(Place(Cut | (next - 1)));
            line = next + 1;
            return true;
        }
    }
    return false;
}

// Written in pieces of about 64 KiB, not a sentence at a time.
void SentenceLog::forEachPiece(const std::function<void(std::string_view)> &write) const
{
    constexpr std::size_t PieceSize = 64 * 1024;
    std::string piece;
    piece.reserve(PieceSize + 2048);
    for (const Place place : m_places) {
        const std::size_t line = place & LineBits;
        switch (place & ~LineBits) {
        case Tail:
            piece += tail(line);
            break;
        case Cut:
            piece += tail(line);
            piece += m_data.line(line + 1);
            break;
        default:
            piece += m_cut.line(line);
            break;
        }
        piece.append("\r\n", 2);
        if (piece.size() >= PieceSize) {
            write(piece);
            piece.clear();
        }
    }
    if (!piece.empty())
        write(piece);
}
