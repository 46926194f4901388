// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/PositionFeed.h"

// Gathers a chunk's sentences into one buffer, passes them on together, then decodes them one by
// one until a handler returns false.
PositionFeed::PositionFeed()
{
    m_reader.setEpochHandler([this](const Epoch &epoch) {
        if (m_onEpoch && !m_onEpoch(epoch))
            m_decoding = false;
    });
}

void PositionFeed::reset()
{
    m_splitter.reset();
    m_reader.reset();
}

void PositionFeed::feed(std::string_view chunk)
{
    m_sentences.clear();
    m_ends.clear();
    m_splitter.feed(chunk, [this](std::string_view sentence) {
        m_sentences.append(sentence.data(), sentence.size());
        m_sentences.append("\r\n", 2);
        m_ends.push_back(m_sentences.size());
    });
    if (m_sentences.empty())
        return;
    if (m_onSentences)
        m_onSentences(m_sentences);
    // Set again for each chunk, so a handler's stop lasts only to the end of the chunk in which it
    // was asked.
    m_decoding = true;
    std::size_t start = 0;
    for (const std::size_t end : m_ends) {
        if (!m_decoding)
            break;
        // The view leaves out the two bytes of CR LF, as EpochReader::feed() takes a sentence
        // without its line end.
        const TGPSInfo *fix =
            m_reader.feed(std::string_view(m_sentences).substr(start, end - 2 - start));
        if (fix && m_onGpsFix && !m_onGpsFix(*fix))
            m_decoding = false;
        start = end;
    }
}
