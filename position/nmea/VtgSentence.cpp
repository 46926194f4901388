// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/VtgSentence.h"

#include "position/nmea/SentenceFields.h"

// $GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A*25
//        true    magnetic knots   km/h    mode
bool ParseVTG(std::string_view sentence, VtgSentence &out)
{
    // The fields are taken from the front of the body one by one, so the order of the calls below
    // is the order in the sentence.
    const std::optional<std::string_view> body = SentenceBody(sentence, "VTG");
    if (!body)
        return false;
    std::string_view rest = *body;
    const std::string_view course = NextField(rest);
    std::string_view second = NextField(rest);
    std::string_view speed;
    // The second field tells the forms apart: in the older one it is the magnetic course, so the
    // speed comes right after it.
    if (second == "T") { // with unit letters
        NextField(rest); // magnetic
        NextField(rest); // M
        speed = NextField(rest);
        // The unit matters only when there is a speed to go with it.
        if (NextField(rest) != "N" && !speed.empty())
            return false;
    } else { // the older form: true, magnetic, knots, km/h
        speed = NextField(rest);
    }

    VtgSentence read;
    read.talker = {sentence[1], sentence[2]};
    if (!ReadDecimalIfGiven(course, read.course) || !ReadDecimalIfGiven(speed, read.speedKnots))
        return false;
    if (read.course && *read.course > 360)
        return false;
    out = read;
    return true;
}
