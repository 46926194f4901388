/*
 * Cuts received chunks into sentences and appends each to the store.
 */
#include "app/window/SentenceLog.h"

void SentenceLog::feed(std::string_view chunk)
{
    m_splitter.feed(chunk, [this](std::string_view sentence) { m_store.append(sentence); });
}
