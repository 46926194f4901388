// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/EpochReader.h"

#include "position/nmea/GllSentence.h"
#include "position/nmea/GnsSentence.h"
#include "position/nmea/GsaSentence.h"
#include "position/nmea/GstSentence.h"
#include "position/nmea/GsvSentence.h"
#include "position/nmea/RmcSentence.h"
#include "position/nmea/Trim.h"
#include "position/nmea/VtgSentence.h"

#include <cmath>
#include <cstring>

namespace {

// Turns each NMEA sentence into a change to m_epoch and decides where one receiver cycle stops and
// the next begins. feed() picks a decoder by sentence type; the decoder calls arrive() before it
// stores its own values, because arrive() may first finish the open cycle, and values stored
// earlier would go out with the wrong epoch. m_last, m_counts and m_ender hold what is needed to
// recognise a cycle's closing sentence, so that later cycles can go out at once instead of waiting
// for the next time of fix. Every ending goes through finish(), which dates the epoch, calls the
// handler and clears all but the sky.
constexpr double HalfDay = 12 * 3600;
// More sentences than a serial line carries in about three seconds: a
// stream without times or silences (noise that looks like sentences) still
// comes out in cycles of bounded size.
constexpr std::size_t LongestCycle = 32 * 1024;
constexpr double MetresPerSecondPerKnot = 1852.0 / 3600.0;

} // namespace

const TGPSInfo *EpochReader::feed(std::string_view sentence)
{
    // Six bytes are "$", two of talker and three of type. The fixed offsets below and the
    // five-byte copy in arrive() rely on this check.
    if (sentence.size() < 6 || sentence[0] != '$')
        return nullptr;
    using Decoder = void (EpochReader::*)(std::string_view);
    static const struct
    {
        char type[4];
        Decoder decode;
    } Decoders[] = {
        {"GGA", &EpochReader::gga}, {"RMC", &EpochReader::rmc}, {"GSA", &EpochReader::gsa},
        {"GSV", &EpochReader::gsv}, {"GLL", &EpochReader::gll}, {"VTG", &EpochReader::vtg},
        {"GST", &EpochReader::gst}, {"GNS", &EpochReader::gns},
    };
    // Cleared for each sentence, so a fix from an earlier GGA is not returned again.
    m_gpsFixFound = false;
    const char *type = sentence.data() + 3;
    Decoder decode = nullptr;
    for (const auto &entry : Decoders)
        if (std::memcmp(entry.type, type, 3) == 0)
            decode = entry.decode;
    if (decode)
        (this->*decode)(sentence);
    else
        arrive(sentence, std::nullopt);
    // Checked after the decoder has run, so the closing sentence's own values are in the epoch. If
    // GPRMC closed the cycle before as the first of its address, the first GPRMC of this cycle
    // ends it here.
    if (m_ender && m_last == *m_ender)
        finish();
    return m_gpsFixFound ? &m_gpsFix : nullptr;
}

void EpochReader::endCycle()
{
    if (!m_open)
        return;
    if (m_epoch.time) // a cycle of noise teaches nothing
        learnEnder();
    finish();
}

void EpochReader::reset()
{
    // Unlike finish(), this drops the sky too. m_last and m_lastSeconds may keep old values:
    // arrive() sets m_last before it is read, and m_lastSeconds is read only when m_lastDate is
    // set.
    m_epoch = Epoch();
    m_open = false;
    m_counts.clear();
    m_ender.reset();
    m_lastDate.reset();
}

void EpochReader::arrive(std::string_view sentence, const std::optional<UtcTime> &time,
                         bool endsGroup)
{
    // Both sides need a time: a sentence without one joins the open cycle, and a cycle without one
    // takes the first time that comes. m_last is still the sentence before this one, which is what
    // learnEnder() must see.
    if (m_open && time && m_epoch.time && !(*time == *m_epoch.time)) {
        learnEnder();
        finish();
    } else if (m_open && m_epoch.sentences.size() > LongestCycle) {
        // A cut by size falls at an arbitrary sentence, so no ender is learnt from it. The check
        // comes before the append, so a cycle can pass the limit by its last sentence.
        finish();
    }
    if (time && !m_epoch.time)
        m_epoch.time = time;
    m_open = true;
    m_epoch.sentences.append(sentence.data(), sentence.size());
    m_epoch.sentences.append("\r\n", 2);

    Place place;
    std::memcpy(place.address.data(), sentence.data() + 1, 5);
    if (!endsGroup) {
        place.count = 0; // never the end of a cycle
    } else {
        int *count = nullptr;
        for (Place &p : m_counts)
            if (p.address == place.address)
                count = &p.count;
        if (!count) {
            m_counts.push_back(place);
            // Taken only after push_back(), which may move the vector's elements. The new entry
            // starts at 0, so the first sentence of an address gets place 1.
            count = &m_counts.back().count;
        }
        place.count = ++*count;
    }
    m_last = place;
}

// The cycle's last sentence closes the cycles after it. A GSV sentence
// inside its group never does.
void EpochReader::learnEnder()
{
    if (m_last.count > 0)
        m_ender = m_last;
}

// Hands the cycle on and starts the next; the sky and the fix type stay,
// as the receiver does not repeat them every cycle.
void EpochReader::finish()
{
    if (!m_epoch.date && m_epoch.time && m_lastDate) {
        // The date of the cycle before, moved on by a day when the time of
        // day has wrapped past midnight since.
        const double apart = SecondsOfDay(*m_epoch.time) - m_lastSeconds;
        // From 23:59:59 to 00:00:00 the difference is -86399 s, below -43200, so the day moves on.
        // A small step back, such as -1 s, keeps the date.
        m_epoch.date = apart < -HalfDay ? AddDay(*m_lastDate, 1) : *m_lastDate;
    }
    // A derived date is stored as well, so a run of cycles without a valid RMC can be dated one
    // from the next, across midnight too.
    if (m_epoch.date && m_epoch.time) {
        m_lastDate = m_epoch.date;
        m_lastSeconds = SecondsOfDay(*m_epoch.time);
    }
    m_open = false;
    if (m_onEpoch)
        m_onEpoch(m_epoch);
    m_epoch.fix.reset();
    m_epoch.fixTalker = {};
    m_epoch.time.reset();
    m_epoch.date.reset();
    m_epoch.speed.reset();
    m_epoch.course.reset();
    m_epoch.horizontalError.reset();
    m_epoch.verticalError.reset();
    m_epoch.sentences.clear();
    m_counts.clear();
}

void EpochReader::gga(std::string_view sentence)
{
    TGPSInfo fix;
    std::optional<UtcTime> time;
    const bool found = ParseGGA(TrimControl(sentence), fix, time);
    // Called even when there is no fix: the sentence still belongs to a cycle, and its time may
    // end the one before.
    arrive(sentence, time);
    if (!found)
        return;
    const std::array<char, 2> talker {sentence[1], sentence[2]};
    if (talker[0] == 'G' && talker[1] == 'P') {
        m_gpsFix = fix;
        m_gpsFixFound = true;
    }
    if (!m_epoch.fix) {
        m_epoch.fix = std::move(fix);
        m_epoch.fixTalker = talker;
    }
}

void EpochReader::rmc(std::string_view sentence)
{
    RmcSentence rmc;
    if (!ParseRMC(sentence, rmc)) {
        arrive(sentence, std::nullopt);
        return;
    }
    arrive(sentence, rmc.time);
    if (!rmc.valid)
        return;
    // Taken only together with a time, since finish() compares later times of day with the one
    // stored beside the date.
    if (rmc.date && rmc.time)
        m_epoch.date = rmc.date;
    if (rmc.speedKnots)
        m_epoch.speed = *rmc.speedKnots * MetresPerSecondPerKnot;
    if (rmc.course)
        m_epoch.course = rmc.course;
}

void EpochReader::gsa(std::string_view sentence)
{
    GsaSentence gsa;
    const bool read = ParseGSA(sentence, gsa);
    arrive(sentence, std::nullopt);
    if (read)
        m_epoch.sky.add(gsa);
}

void EpochReader::gsv(std::string_view sentence)
{
    GsvSentence gsv;
    const bool read = ParseGSV(sentence, gsv);
    // In a group of three, only sentence 3 gets a place that can close a cycle. One that cannot be
    // parsed counts like an ordinary sentence.
    arrive(sentence, std::nullopt, !read || gsv.number == gsv.total);
    if (read)
        m_epoch.sky.add(gsv);
}

void EpochReader::gll(std::string_view sentence)
{
    GllSentence gll;
    arrive(sentence, ParseGLL(sentence, gll) ? gll.time : std::nullopt);
}

void EpochReader::gns(std::string_view sentence)
{
    GnsSentence gns;
    arrive(sentence, ParseGNS(sentence, gns) ? gns.time : std::nullopt);
}

void EpochReader::vtg(std::string_view sentence)
{
    VtgSentence vtg;
    arrive(sentence, std::nullopt);
    if (!ParseVTG(sentence, vtg))
        return;
    // RMC wins in either order: VTG fills only an empty value, while rmc() overwrites. 10 knots
    // become about 5.14 m/s.
    if (vtg.speedKnots && !m_epoch.speed)
        m_epoch.speed = *vtg.speedKnots * MetresPerSecondPerKnot;
    if (vtg.course && !m_epoch.course)
        m_epoch.course = vtg.course;
}

void EpochReader::gst(std::string_view sentence)
{
    GstSentence gst;
    if (!ParseGST(sentence, gst)) {
        arrive(sentence, std::nullopt);
        return;
    }
    arrive(sentence, gst.time);
    // Both parts are needed for a horizontal figure: errors of 3 m and 4 m give 5 m.
    if (gst.latitudeError && gst.longitudeError)
        m_epoch.horizontalError = std::hypot(*gst.latitudeError, *gst.longitudeError);
    if (gst.altitudeError)
        m_epoch.verticalError = gst.altitudeError;
}
