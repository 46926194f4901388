// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/GsvSentence.h"

#include "position/nmea/SentenceFields.h"

#include <cstddef>

namespace {

// `value` when it lies in 0 to `highest`, else -1.
int InRange(int value, int highest)
{
    return value >= 0 && value <= highest ? value : -1;
}

} // namespace

// $GPGSV,3,1,12,2,15,123,,5,45,347,45,6,58,198,,7,45,212,*77
//        | | |  satellite: number, elevation, azimuth, SNR (may be empty); up to four,
//        | | |  then (NMEA 4.10) the signal id: ...,07,45,212,,1*hh
//        | | satellites in view
//        | this sentence
//        sentences in the cycle
bool ParseGSV(std::string_view sentence, GsvSentence &out)
{
    const std::optional<std::string_view> body = SentenceBody(sentence, "GSV");
    if (!body)
        return false;

    std::string_view rest = *body;
    GsvSentence read;
    read.talker = {sentence[1], sentence[2]};
    read.total = ReadSmallNumber(NextField(rest));
    read.number = ReadSmallNumber(NextField(rest));
    read.inView = ReadSmallNumber(NextField(rest));
    if (read.total < 1 || read.number < 1 || read.number > read.total || read.inView < 0)
        return false;
    // Satellites of four fields each; a newer receiver adds one field (the
    // signal) after the last.
    while (!rest.empty()) {
        std::string_view fields[3];
        int given = 0;
        for (; given < 3 && !rest.empty(); ++given)
            fields[given] = NextField(rest); // satellite number, elevation, azimuth
        if (given == 1 && rest.empty()) {
            const int signal = fields[0].size() == 1 ? HexValue(fields[0][0]) : -1;
            read.signalId = signal > 0 ? signal : -1;
            break;
        }
        const std::string_view snr = rest.empty() ? std::string_view() : NextField(rest);
        if (given < 3)
            break;
        // NMEA's SNRs run from 0 to 99 dB-Hz: another is that satellite's
        // SNR unknown, not a reason to drop the sentence and its cycle.
        const int value = InRange(ReadSmallNumber(snr), 99);
        if (value > read.bestSnr)
            read.bestSnr = value;
        const int prn = ReadSmallNumber(fields[0]);
        if (prn < 1 || read.satelliteCount == int(read.satellites.size()))
            continue;
        GsvSatellite &satellite = read.satellites[std::size_t(read.satelliteCount++)];
        satellite.prn = prn;
        satellite.elevation = InRange(ReadSmallNumber(fields[1]), 90);
        satellite.azimuth = InRange(ReadSmallNumber(fields[2]), 359);
        satellite.snr = value;
    }
    out = read;
    return true;
}
