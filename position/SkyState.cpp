// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/SkyState.h"

#include <algorithm>
#include <tuple>

// Keeps the satellite lists of each talker and signal apart and joins them into one sorted list
// only when somebody asks. addGsv() collects a group in its source's `reading` and swaps it into
// `latest` once whole; addGsa() replaces the used numbers of the systems it speaks for. Both set
// m_stale, and settle() then lets rebuild() merge the sources and mark the used satellites. The
// feed() overloads settle at once to report a change, while add() leaves that to the next call of
// satellites().
void SkyState::reset()
{
    *this = SkyState();
}

bool SkyState::feed(const GsvSentence &sentence)
{
    const bool known = m_viewKnown;
    if (!addGsv(sentence))
        return false;
    // The first complete cycle counts as a change even when it lists no satellites, because
    // viewKnown() has turned true.
    return settle() || !known;
}

bool SkyState::feed(const GsaSentence &sentence)
{
    const bool fixChanged = addGsa(sentence);
    // settle() stands first so that it runs even when the fix has changed; the other way round, ||
    // would skip it and leave the list stale.
    return settle() || fixChanged;
}

bool SkyState::addGsv(const GsvSentence &sentence)
{
    if (SystemOfTalker(sentence.talker) == SatelliteSystem::Unknown
        && !(sentence.talker[0] == 'G' && sentence.talker[1] == 'N'))
        return false; // a vendor's own list ($PQGSV...)

    auto source = std::find_if(m_sources.begin(), m_sources.end(), [&](const Source &s) {
        return s.talker == sentence.talker && s.signalId == sentence.signalId;
    });
    if (source == m_sources.end()) {
        m_sources.push_back({sentence.talker, sentence.signalId});
        source = m_sources.end() - 1;
    }
    if (sentence.number == 1) {
        source->total = sentence.total; // a cycle still open is cut short: dropped
        // Sentence 1 starts afresh whatever was being read, while `latest` keeps the last whole
        // list until the new one is complete.
        source->reading.clear();
    } else if (source->total != sentence.total || source->next != sentence.number) {
        // With 1 of 3 followed by 3 of 3, `next` is 2 and the group is given up. A total of 0 then
        // turns away the rest of the group until a new sentence 1.
        source->total = 0; // a sentence is missing
        return false;
    }
    source->next = sentence.number + 1;
    for (int i = 0; i < sentence.satelliteCount; ++i) {
        const GsvSatellite &s = sentence.satellites[std::size_t(i)];
        const SatelliteSystem system = SystemOfSatellite(sentence.talker, s.prn);
        if (system != SatelliteSystem::Unknown)
            source->reading.push_back({system, s.prn, s.elevation, s.azimuth, s.snr, false});
    }
    if (sentence.number < source->total)
        return false;
    // Swapped only when whole, so readers never see half a list. The old list's memory is reused
    // for the next cycle.
    source->latest.swap(source->reading);
    source->reading.clear();
    source->total = 0;
    m_viewKnown = true;
    m_stale = true;
    return true;
}

bool SkyState::addGsa(const GsaSentence &sentence)
{
    // The systems this sentence speaks for: its system id; else its talker's
    // system and those of the satellites it lists.
    std::array<bool, SatelliteSystemCount> speaksFor {};
    auto mark = [&speaksFor](SatelliteSystem system) {
        if (system != SatelliteSystem::Unknown)
            speaksFor[std::size_t(system)] = true;
    };
    // A known system id settles the matter alone; talker and satellite numbers are consulted only
    // without one.
    const SatelliteSystem byId = SystemOfId(sentence.systemId);
    mark(byId);
    if (byId == SatelliteSystem::Unknown) {
        mark(SystemOfTalker(sentence.talker));
        for (int i = 0; i < sentence.usedCount; ++i)
            mark(SystemOfSatellite(sentence.talker, sentence.used[std::size_t(i)]));
        // No fix and nothing to go by (an empty $GNGSA): nothing is used.
        if (sentence.fixType == 1
            && std::find(speaksFor.begin(), speaksFor.end(), true) == speaksFor.end())
            speaksFor.fill(true);
    }
    for (std::size_t system = 0; system < speaksFor.size(); ++system) {
        if (!speaksFor[system])
            continue;
        std::vector<int> &used = m_used[system];
        // Emptied before refilling, so a GSA that lists no satellites clears the use of each
        // system it speaks for.
        used.clear();
        for (int i = 0; i < sentence.usedCount; ++i) {
            const int prn = sentence.used[std::size_t(i)];
            const SatelliteSystem of =
                byId != SatelliteSystem::Unknown ? byId : SystemOfSatellite(sentence.talker, prn);
            // Without a system id, one sentence may list satellites of several systems; each
            // number goes only to its own system's list.
            if (std::size_t(of) == system)
                used.push_back(prn);
        }
    }
    // Compared before the members are overwritten just below.
    const bool fixChanged = m_fixType != sentence.fixType || m_pdop != sentence.pdop
        || m_hdop != sentence.hdop || m_vdop != sentence.vdop;
    m_fixType = sentence.fixType;
    m_pdop = sentence.pdop;
    m_hdop = sentence.hdop;
    m_vdop = sentence.vdop;
    m_stale = true;
    return fixChanged;
}

bool SkyState::settle() const
{
    if (!m_stale)
        return false;
    // Changes mutable members from a const method, so even the reading accessors need a lock when
    // several threads share one object.
    m_stale = false;
    return rebuild();
}

// Joins the latest cycles of all sources into one list; true when it differs
// from the one before.
bool SkyState::rebuild() const
{
    std::vector<SkySatellite> &all = m_joined;
    all.clear();
    for (const Source &source : m_sources)
        all.insert(all.end(), source.latest.begin(), source.latest.end());
    auto key = [](const SkySatellite &s) { return std::make_tuple(s.system, s.prn); };
    // Stable, so entries for the same satellite stay in the order of their sources, and the merge
    // below prefers the earlier source's position.
    std::stable_sort(all.begin(), all.end(), [&key](const SkySatellite &a, const SkySatellite &b) {
        return key(a) < key(b);
    });

    // Merged in place: sorted, the same satellite's entries lie side by side.
    std::size_t count = 0;
    // `count` never runs ahead of the entry being read, so writing into the same vector loses
    // nothing unread.
    for (const SkySatellite &s : all) {
        if (count == 0 || key(all[count - 1]) != key(s)) {
            all[count++] = s;
            continue;
        }
        SkySatellite &into = all[count - 1]; // the same satellite on another signal
        // Elevation and azimuth are replaced as a pair, so the position never mixes two reports.
        if (into.elevation < 0 || into.azimuth < 0) {
            into.elevation = s.elevation;
            into.azimuth = s.azimuth;
        }
        // 31 and 38 dB-Hz give 38; an untracked signal's -1 loses to any real reading.
        into.snr = std::max(into.snr, s.snr);
    }
    all.resize(count);
    for (SkySatellite &s : all) {
        const std::vector<int> &used = m_used[std::size_t(s.system)];
        s.used = std::find(used.begin(), used.end(), s.prn) != used.end();
    }
    // The comparison covers the used marks too, so a GSA that changes only those still counts as a
    // change.
    if (all == m_satellites)
        return false;
    m_satellites.swap(all);
    return true;
}

int SkyState::usedCount() const
{
    // The two satellites() calls give iterators into the same list: whichever runs first settles
    // it, and the other finds nothing stale.
    return int(std::count_if(satellites().begin(), satellites().end(),
                             [](const SkySatellite &s) { return s.used; }));
}

int SkyState::bestSnr() const
{
    int best = -1;
    for (const SkySatellite &s : satellites())
        best = std::max(best, s.snr);
    return best;
}

int SkyState::averageUsedSnr() const
{
    int sum = 0, count = 0;
    for (const SkySatellite &s : satellites()) {
        if (s.used && s.snr >= 0) {
            sum += s.snr;
            ++count;
        }
    }
    // Adding half the count rounds to the nearest whole number: 30 and 31 give (61 + 1) / 2 = 31.
    // The test for 0 also prevents a division by zero.
    return count == 0 ? -1 : (sum + count / 2) / count;
}
