// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/GstSentence.h"

#include "position/nmea/SentenceFields.h"

// $GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031*6A
//        time     rms   major minor orient lat  lon   alt
bool ParseGST(std::string_view sentence, GstSentence &out)
{
    const std::optional<std::string_view> body = SentenceBody(sentence, "GST");
    if (!body)
        return false;
    std::string_view rest = *body;
    const std::string_view time = NextField(rest);
    // Steps over rms, major, minor and orientation unread; the three errors wanted start at the
    // sixth field.
    for (int skipped = 0; skipped < 4; ++skipped)
        NextField(rest);
    // Once `rest` is used up NextField() keeps giving empty fields, so a sentence cut short here
    // still parses, with the missing errors unset.
    const std::string_view latitude = NextField(rest);
    const std::string_view longitude = NextField(rest);
    const std::string_view altitude = NextField(rest);

    GstSentence read;
    read.talker = {sentence[1], sentence[2]};
    if (!ReadTimeIfGiven(time, read.time))
        return false;
    // ReadDecimal() takes no sign, so an error such as "-0.02" fails the whole sentence.
    if (!ReadDecimalIfGiven(latitude, read.latitudeError)
        || !ReadDecimalIfGiven(longitude, read.longitudeError)
        || !ReadDecimalIfGiven(altitude, read.altitudeError))
        return false;
    out = read;
    return true;
}
