#include "position/PositionFeed.h"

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
    m_decoding = true;
    m_splitter.feed(chunk, [this](std::string_view sentence) {
        m_sentences.append(sentence.data(), sentence.size());
        m_sentences.append("\r\n", 2);
        if (!m_decoding)
            return;
        const TGPSInfo *fix = m_reader.feed(sentence);
        if (fix && m_onGpsFix && !m_onGpsFix(*fix))
            m_decoding = false;
    });
    if (!m_sentences.empty() && m_onSentences)
        m_onSentences(m_sentences);
}
