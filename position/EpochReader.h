// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/Epoch.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// Decodes whole sentences into one receiver state, and hands that state on
// as one Epoch at the end of each receiver cycle.
//
// One table sends each sentence type to its decoder: GGA, RMC, GSA, GSV,
// GLL, VTG, GST and GNS; every other sentence only counts for the cycle. A cycle
// ends, as gpsd decides it:
// - before a sentence that carries a time of fix other than the cycle's;
// - after the sentence that closed the cycles before (the same talker and
//   type, as many times into the cycle), once one has been seen;
// - at a silence, which the caller says with endCycle();
// - when it holds more than a receiver could send in a cycle.
// Where a chunk of the port ends plays no part.
class EpochReader
{
public:
    using EpochHandler = std::function<void(const Epoch &)>;

    explicit EpochReader(EpochHandler onEpoch = {})
        : m_onEpoch(std::move(onEpoch))
    { }
    void setEpochHandler(EpochHandler onEpoch) { m_onEpoch = std::move(onEpoch); }

    // Reads one whole sentence, from its "$", without its line end. A cycle
    // that ends before or after it is handed on from inside this call.
    // Returns the fix when the sentence is a GGA of the GPS talker that
    // ParseNMEA() takes, nullptr otherwise.
    const TGPSInfo *feed(std::string_view sentence);

    // The cycle being read: what has come of it so far.
    const Epoch &current() const { return m_epoch; }

    // The cycle read so far ends (a silence on the port, the session's end).
    void endCycle();
    // Whether a cycle has begun and not ended.
    bool cycleOpen() const { return m_open; }

    // Forgets everything (the port was opened again).
    void reset();

private:
    // A sentence's place in its cycle: its address ("GPGSV") and how many
    // sentences of that address the cycle had up to it; for GSV, whether it
    // was the last of its group (a receiver adds GSV sentences as more
    // satellites come into view).
    struct Place
    {
        std::array<char, 5> address {};
        int count = 0;
        bool operator==(const Place &o) const { return address == o.address && count == o.count; }
    };

    // The decoders, one for each sentence type that the table names.
    void gga(std::string_view sentence);
    void rmc(std::string_view sentence);
    void gsa(std::string_view sentence);
    void gsv(std::string_view sentence);
    void gll(std::string_view sentence);
    void gns(std::string_view sentence);
    void vtg(std::string_view sentence);
    void gst(std::string_view sentence);
    // A sentence arrives with its time of fix, if it has one: it may end
    // the cycle before it, and then belongs to the cycle it opens.
    void arrive(std::string_view sentence, const std::optional<UtcTime> &time,
                bool endsGroup = true);
    void learnEnder();
    void finish();

    EpochHandler m_onEpoch;
    Epoch m_epoch;     // the cycle being read; its sky carries on
    TGPSInfo m_gpsFix; // the latest $GP fix, for feed()'s result
    bool m_gpsFixFound = false;
    bool m_open = false;
    std::vector<Place> m_counts;  // sentences of each address in this cycle
    Place m_last;                 // the latest sentence's
    std::optional<Place> m_ender; // the place that closed the cycles before
    // The date and time of day of the latest dated cycle, to date the cycles
    // after it that no RMC dates.
    std::optional<UtcDate> m_lastDate;
    double m_lastSeconds = 0;
};
