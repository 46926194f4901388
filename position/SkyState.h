// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/nmea/GsaSentence.h"
#include "position/nmea/GsvSentence.h"
#include "position/nmea/SatelliteSystem.h"

#include <array>
#include <optional>
#include <vector>

// One satellite in view as the receiver last reported it.
struct SkySatellite
{
    SatelliteSystem system = SatelliteSystem::Unknown;
    int prn = 0;
    int elevation = -1; // degrees, 0 to 90; -1 when not given
    int azimuth = -1;   // degrees clockwise from north, 0 to 359; -1 when not given
    int snr = -1;       // dB-Hz; -1 when not tracked
    bool used = false;  // in the fix, by the latest GSA of its system

    bool operator==(const SkySatellite &o) const
    {
        return system == o.system && prn == o.prn && elevation == o.elevation
            && azimuth == o.azimuth && snr == o.snr && used == o.used;
    }
    bool operator!=(const SkySatellite &o) const { return !(*this == o); }
};

// The satellites in view, each with its place, signal and use, and the fix
// they give, from the receiver's GSV and GSA sentences.
//
// GSV: each talker and signal (GPGSV, GLGSV, GNGSV, ... and the NMEA 4.10
// signal id) sends its list as a cycle of sentences 1 to N. A complete cycle
// replaces what that cycle sent before, so a satellite that a later complete
// cycle lacks is gone; a cycle cut short (a sentence missing, a new sentence
// 1 before N) changes nothing. A satellite reported on several signals shows
// its strongest.
//
// GSA: the latest one of a system says which of its satellites are used;
// the latest of all gives the fix type and the DOPs.
class SkyState
{
public:
    void reset(); // the data port was (re)opened

    // Each returns true when what the accessors below say has changed.
    bool feed(const GsvSentence &sentence);
    bool feed(const GsaSentence &sentence);
    // The same without saying what changed: the satellites of all sources
    // are joined once, when they are next read, not after every sentence.
    void add(const GsvSentence &sentence) { addGsv(sentence); }
    void add(const GsaSentence &sentence) { addGsa(sentence); }

    // Satellites in view by system, then number; each one once.
    const std::vector<SkySatellite> &satellites() const
    {
        settle();
        return m_satellites;
    }
    int fixType() const { return m_fixType; } // 1 none, 2 2D, 3 3D; 0 before any GSA
    std::optional<double> pdop() const { return m_pdop; }
    std::optional<double> hdop() const { return m_hdop; }
    std::optional<double> vdop() const { return m_vdop; }

    // Whether a complete GSV cycle has been read: satellites() then tells
    // what is in view, also when that is nothing.
    bool viewKnown() const { return m_viewKnown; }
    int usedCount() const;
    int bestSnr() const;        // dB-Hz over all satellites; -1 when none tracked
    int averageUsedSnr() const; // dB-Hz, rounded, over the used ones that report one; -1 when none

private:
    struct Source
    { // one talker and signal
        std::array<char, 2> talker {};
        int signalId = -1;
        int total = 0; // of the cycle being read; 0: none
        int next = 0;
        std::vector<SkySatellite> reading;
        std::vector<SkySatellite> latest; // of the latest complete cycle
    };
    bool addGsv(const GsvSentence &sentence); // true when a cycle completed
    bool addGsa(const GsaSentence &sentence); // true when the fix type or a DOP changed
    bool settle() const; // joins the sources when they changed; true when the list did
    bool rebuild() const;

    std::vector<Source> m_sources;
    std::array<std::vector<int>, SatelliteSystemCount> m_used; // numbers, per system
    mutable std::vector<SkySatellite> m_satellites;
    mutable std::vector<SkySatellite> m_joined; // rebuild()'s, kept for its room
    mutable bool m_stale = false;               // m_satellites is behind the sources
    bool m_viewKnown = false;
    int m_fixType = 0;
    std::optional<double> m_pdop, m_hdop, m_vdop;
};
