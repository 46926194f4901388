#pragma once

#include "position/SentenceSplitter.h"
#include "position/log/LogStore.h"

#include <string_view>

// The whole NMEA sentences of the data port's stream, kept once, as an NMEA
// file holds them: each sentence as received, then CR LF (the store's
// pieces are the file's bytes; see ExportLog). Chunks may cut sentences
// anywhere; a sentence counts once its line end has come.
class SentenceLog
{
public:
    void feed(std::string_view chunk);
    // The port was opened again: a sentence left open before never ends.
    void restart() { m_splitter.reset(); }

    std::size_t count() const { return m_store.lineCount(); }
    const LogStore &store() const { return m_store; }

private:
    SentenceSplitter m_splitter;
    LogStore m_store;
};
