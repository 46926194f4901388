/*
 * Cuts a byte stream into lines, whatever the chunk borders, and decodes each line's sentence.
 * Satellite sentences update the two sky members and their change flags, while the others may
 * yield a fix for the callback. An unfinished line is kept between calls, so chunks must come in
 * order, with reset() before an unrelated stream.
 */
#include "position/PositionFeed.h"

#include "position/nmea/GsaSentence.h"
#include "position/nmea/GsvSentence.h"

#include <optional>

void PositionFeed::reset()
{
    m_pending.clear();
    m_discarding = false;
    m_sky.reset();
    m_skyChanged = false;
    m_skyState.reset();
    m_skyStateChanged = false;
}

bool PositionFeed::feed(std::string_view chunk, TGPSInfo &fix)
{
    bool found = false;
    feed(chunk, [&](const TGPSInfo &first) {
        fix = first;
        found = true;
        // Ends the reading at the first fix. If a second one follows in the chunk, the lines after
        // it are not read.
        return false;
    });
    return found;
}

void PositionFeed::feed(std::string_view chunk, const std::function<bool(const TGPSInfo &)> &onFix)
{
    std::optional<TGPSInfo> waiting; // a fix whose satellites are still being read
    while (!chunk.empty()) {
        // Either character ends a line, so CR LF leaves an empty piece between them, which decodes
        // to nothing.
        const std::size_t end = chunk.find_first_of("\r\n");
        const std::string_view piece = chunk.substr(0, end);

        if (end == std::string_view::npos) { // the line goes on in the next chunk
            if (!m_discarding && m_pending.size() + piece.size() <= MaxLine) {
                m_pending.append(piece);
            } else {
                // Too long to be a sentence: what was gathered is dropped, and the rest is skipped
                // up to the next line end, so memory stays bounded.
                m_pending.clear();
                m_discarding = true;
            }
            break;
        }

        chunk.remove_prefix(end + 1);
        const bool wasDiscarding = m_discarding;
        m_discarding = false;
        if (wasDiscarding) {
            m_pending.clear();
            continue;
        }
        TGPSInfo fix;
        bool found;
        if (m_pending.empty()) {
            // A line that lies whole in the chunk is decoded in place, without a copy.
            found = piece.size() <= MaxLine && decodeLine(piece, fix);
        } else {
            m_pending.append(piece);
            found = m_pending.size() <= MaxLine && decodeLine(m_pending, fix);
            m_pending.clear();
        }
        if (!found)
            continue;
        // A fix is held until the next one or the end of the chunk, so that satellite sentences
        // sent after it are taken in before the callback runs.
        if (waiting && !onFix(*waiting))
            return;
        waiting = fix;
    }
    if (waiting)
        onFix(*waiting);
}

bool PositionFeed::decodeLine(std::string_view line, TGPSInfo &fix)
{
    // The last dollar sign counts: in "$GPGG$GPRMC,..." the broken-off beginning is skipped and
    // the sentence after it is still read.
    const std::size_t dollar = line.rfind('$');
    if (dollar == std::string_view::npos)
        return false;
    const std::string_view sentence = line.substr(dollar);
    // $GPGSV,... and $GNGSA,... go to the satellites, decoded once here.
    if (sentence.size() > 6 && sentence.compare(3, 3, "GSV") == 0) {
        GsvSentence gsv;
        if (ParseGSV(sentence, gsv)) {
            m_skyChanged |= m_sky.feed(gsv);
            m_skyStateChanged |= m_skyState.feed(gsv);
        }
        return false;
    }
    if (sentence.size() > 6 && sentence.compare(3, 3, "GSA") == 0) {
        GsaSentence gsa;
        if (ParseGSA(sentence, gsa))
            m_skyStateChanged |= m_skyState.feed(gsa);
        return false;
    }
    return ParseNMEA(sentence, fix);
}
