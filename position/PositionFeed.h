#pragma once

#include "position/SkyState.h"
#include "position/SkyView.h"
#include "position/nmea/TGPSInfo.h"

#include <functional>
#include <string>
#include <string_view>

// Finds the first fix in the text of the data port, however the port cuts it.
//
// A serial port hands over arbitrary slices of the stream: a chunk may end in
// the middle of a sentence, or hold an RMC before the GGA. The feed keeps the
// text after the last line break and joins it with the next chunk, so every
// complete line reaches the decoders exactly once, in order. A line is read
// from its last "$": noise that runs into a sentence without a line break
// does not hide it.
class PositionFeed
{
public:
    // NMEA lines are at most 82 characters; a longer line (over MaxLine
    // bytes, however many chunks bring it) is noise and is never decoded.
    static constexpr std::size_t MaxLine = 1024;

    // Forgets the unfinished line and the satellites seen: the port was (re)opened.
    void reset();

    // Decodes the complete lines of the chunk. Each fix goes to `onFix` once
    // the lines after it, up to the next fix or the chunk's end, have reached
    // the satellites: the receiver sends the GSA and GSV of a fix after its
    // GGA, so skyState() then tells that fix's own satellites. `onFix`
    // returns false to stop: the rest of the chunk is not decoded.
    void feed(std::string_view chunk, const std::function<bool(const TGPSInfo &)> &onFix);

    // The same up to the first fix. Returns true with `fix` filled then.
    bool feed(std::string_view chunk, TGPSInfo &fix);

    // Satellites in view, from the GSV lines read so far.
    const SkyView &sky() const { return m_sky; }
    // Whether a GSV cycle was completed since the last call: sky() may read
    // differently.
    bool takeSkyChange()
    {
        const bool changed = m_skyChanged;
        m_skyChanged = false;
        return changed;
    }

    // Every satellite in view and the fix they give, from the GSV and GSA
    // lines read so far.
    const SkyState &skyState() const { return m_skyState; }
    // Whether skyState() reads differently since the last call.
    bool takeSkyStateChange()
    {
        const bool changed = m_skyStateChanged;
        m_skyStateChanged = false;
        return changed;
    }

private:
    bool decodeLine(std::string_view line, TGPSInfo &fix);

    std::string m_pending;  // start of a line whose end has not arrived yet
    bool m_discarding = false; // inside an overlong line: skip to its end
    SkyView m_sky;
    bool m_skyChanged = false;
    SkyState m_skyState;
    bool m_skyStateChanged = false;
};
