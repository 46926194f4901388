// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/Epoch.h"
#include "position/EpochReader.h"
#include "position/SentenceSplitter.h"
#include "position/nmea/TGPSInfo.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Reads the data port's stream once: each chunk is cut into whole sentences
// (SentenceSplitter), each sentence decoded once (EpochReader), and each
// receiver cycle handed on once, as an Epoch.
//
// For every chunk, in this order: all the whole sentences it completed,
// together, for those that pass them on (a file, a server, a log); then,
// as each is decoded, the GPS talker's fixes as their GGA is read (what the
// window's GPS data fields show) and the epochs of the cycles that end.
class PositionFeed
{
public:
    // Returns false to stop decoding the rest of the chunk (the session has
    // ended); its sentences are handed on all the same.
    using FixHandler = std::function<bool(const TGPSInfo &)>;
    using EpochHandler = std::function<bool(const Epoch &)>;
    // The sentences of one chunk, each followed by CR LF; valid during the
    // call only.
    using SentencesHandler = std::function<void(std::string_view)>;

    PositionFeed();

    void onGpsFix(FixHandler handler) { m_onGpsFix = std::move(handler); }
    void onEpoch(EpochHandler handler) { m_onEpoch = std::move(handler); }
    void onSentences(SentencesHandler handler) { m_onSentences = std::move(handler); }

    void feed(std::string_view chunk);
    // The cycle read so far ends: the port fell silent, or the session ended.
    void endCycle() { m_reader.endCycle(); }
    bool cycleOpen() const { return m_reader.cycleOpen(); }
    // What the cycle being read holds so far (its sky is the latest one).
    const Epoch &current() const { return m_reader.current(); }

    // Forgets the unfinished line and all the receiver said: the port was
    // (re)opened.
    void reset();

private:
    SentenceSplitter m_splitter;
    EpochReader m_reader;
    FixHandler m_onGpsFix;
    EpochHandler m_onEpoch;
    SentencesHandler m_onSentences;
    std::string m_sentences;         // the chunk's, each followed by CR LF
    std::vector<std::size_t> m_ends; // where each of them ends in m_sentences
    bool m_decoding = true;          // within a chunk: no handler asked to stop
};
