// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/SentenceSplitter.h"

namespace {

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The sentence of a line, from its last "$"; empty when it has none.
std::string_view SentenceOf(std::string_view line)
{
    const std::size_t dollar = line.rfind('$');
    if (dollar != std::string_view::npos)
        return line.substr(dollar);
    return !line.empty() && line[0] == '!' ? line : std::string_view();
}

} // namespace

void SentenceSplitter::feed(std::string_view chunk,
                            const std::function<void(std::string_view)> &sentence)
{
    while (!chunk.empty()) {
        std::size_t end = 0;
        while (end < chunk.size() && !IsLineEnd(chunk[end]))
            ++end;
        if (end == chunk.size()) {
            // The line goes on in a later chunk.
            if (!m_overlong && m_line.size() + end > LongestLine) {
                m_overlong = true;
                m_line.clear();
            }
            if (!m_overlong)
                m_line.append(chunk.data(), end);
            return;
        }
        endLine(chunk.substr(0, end), sentence);
        chunk.remove_prefix(end + 1);
    }
}

void SentenceSplitter::reset()
{
    m_line.clear();
    m_overlong = false;
}

// A line end after `tail` (the open line's last bytes): hands on the whole
// line when it is a sentence of a sound length. CR LF makes an empty line
// between the two, which counts for nothing.
void SentenceSplitter::endLine(std::string_view tail,
                               const std::function<void(std::string_view)> &sentence)
{
    const bool overlong = m_overlong || m_line.size() + tail.size() > LongestLine;
    if (!overlong) {
        std::string_view line = tail;
        if (!m_line.empty()) {
            m_line.append(tail.data(), tail.size());
            line = m_line;
        }
        if (const std::string_view found = SentenceOf(line); !found.empty())
            sentence(found);
    }
    m_line.clear();
    m_overlong = false;
}
