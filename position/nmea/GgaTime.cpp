// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/GgaTime.h"

#include "position/nmea/SentenceFields.h"

#include <cstddef>

// $GPGGA,123519,4807.038,N,...*47
//        time: field 1
bool ReadGgaTime(std::string_view sentence, UtcTime &out)
{
    std::optional<std::string_view> body = SentenceBody(sentence, "GGA");
    // The time is GGA's first field, so one NextField() reaches it; an empty one is not let
    // through here.
    return body && ReadUtcTime(NextField(*body), out);
}
