// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/GllSentence.h"

#include "position/nmea/SentenceFields.h"

// $GPGLL,4916.45,N,12311.12,W,225444,A,A*5C
//        lat     N/S lon     E/W time  status mode
bool ParseGLL(std::string_view sentence, GllSentence &out)
{
    const std::optional<std::string_view> body = SentenceBody(sentence, "GLL");
    if (!body)
        return false;
    std::string_view rest = *body;
    // Steps over latitude, N/S, longitude and E/W, so that in the example `rest` then begins at
    // 225444. Their text is not checked.
    for (int skipped = 0; skipped < 4; ++skipped)
        NextField(rest);
    const std::string_view time = NextField(rest);
    // In a sentence cut short NextField() gives an empty status, which ReadStatus() declines
    // below.
    const std::string_view status = NextField(rest);

    GllSentence read;
    read.talker = {sentence[1], sentence[2]};
    if (!ReadStatus(status, read.valid))
        return false;
    if (!ReadTimeIfGiven(time, read.time))
        return false;
    out = read;
    return true;
}
