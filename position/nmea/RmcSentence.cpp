// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/RmcSentence.h"

#include "position/nmea/SentenceFields.h"

#include <charconv>
#include <cstddef>
#include <cstdint>

namespace {

// Fields from the time to the date; the magnetic variation and the mode
// after it are not read.
constexpr int RmcFields = 9;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Degrees and minutes as sent, "4807.038" or "01131.000": the whole part's
// last two digits are the minutes, those before them the degrees. The
// minutes must be below 60 and the result at most `limit` degrees.
bool ReadAngle(std::string_view text, std::string_view hemisphere, char positive, char negative,
               long double limit, long double &out)
{
    if (hemisphere.size() != 1 || (hemisphere[0] != positive && hemisphere[0] != negative))
        return false;
    std::size_t i = 0;
    std::int64_t whole = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (i == 5)
            return false; // more than dddmm
        whole = whole * 10 + (text[i] - '0');
    }
    if (i < 3)
        return false;
    std::int64_t fraction = 0;
    long double scale = 1;
    if (i < text.size()) {
        if (text[i] != '.' || i + 1 == text.size())
            return false;
        for (++i; i < text.size(); ++i) {
            if (!IsDigit(text[i]) || scale >= 1e15L)
                return false;
            fraction = fraction * 10 + (text[i] - '0');
            scale *= 10;
        }
    }
    const long double minutes = static_cast<long double>(whole % 100) + fraction / scale;
    if (minutes >= 60)
        return false;
    const long double degrees = static_cast<long double>(whole / 100) + minutes / 60;
    if (degrees > limit)
        return false;
    out = hemisphere[0] == negative ? -degrees : degrees;
    return true;
}

} // namespace

// $GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A
//        time   | lat      N/S lon     E/W speed course date  magnetic variation
//               status: A valid, V void                       (later fields: mode, ...)
bool ParseRMC(std::string_view sentence, RmcSentence &out)
{
    const std::optional<std::string_view> body = SentenceBody(sentence, "RMC");
    if (!body)
        return false;

    // The fields up to the date; a sentence cut short before it is declined.
    std::string_view rest = *body;
    std::string_view fields[RmcFields];
    bool more = true;
    for (std::string_view &field : fields) {
        if (!more)
            return false;
        const std::size_t comma = rest.find(',');
        field = rest.substr(0, comma);
        more = comma != std::string_view::npos;
        rest.remove_prefix(more ? comma + 1 : rest.size());
    }
    const std::string_view time = fields[0], status = fields[1], latitude = fields[2],
                           northSouth = fields[3], longitude = fields[4], eastWest = fields[5],
                           speed = fields[6], course = fields[7], date = fields[8];

    RmcSentence read;
    read.talker = {sentence[1], sentence[2]};
    if (!ReadStatus(status, read.valid))
        return false;
    if (!ReadTimeIfGiven(time, read.time))
        return false;
    if (!date.empty() && !ReadUtcDate(date, read.date.emplace()))
        return false;
    if (!latitude.empty() || !northSouth.empty() || !longitude.empty() || !eastWest.empty()) {
        long double lat = 0, lon = 0;
        if (!ReadAngle(latitude, northSouth, 'N', 'S', 90, lat)
            || !ReadAngle(longitude, eastWest, 'E', 'W', 180, lon))
            return false;
        read.latitude = lat;
        read.longitude = lon;
    }
    if (!speed.empty() && !ReadDecimal(speed, read.speedKnots.emplace()))
        return false;
    if (!course.empty() && (!ReadDecimal(course, read.course.emplace()) || *read.course > 360))
        return false;
    out = read;
    return true;
}
