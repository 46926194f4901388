// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/GnsSentence.h"

#include "position/nmea/SentenceFields.h"

// $GNGNS,191503.010,4025.0166,N,00342.2168,W,AAN,07,1.1,656.0,51.0,,,V*6B
//        time       lat       N/S lon      E/W mode sats hdop alt ...
bool ParseGNS(std::string_view sentence, GnsSentence &out)
{
    const std::optional<std::string_view> body = SentenceBody(sentence, "GNS");
    if (!body)
        return false;
    std::string_view rest = *body;
    const std::string_view time = NextField(rest);

    // Filled apart from `out`, which is assigned once the time has been read.
    GnsSentence read;
    read.talker = {sentence[1], sentence[2]};
    // An empty time passes and stays unset. The fields after it are not looked at, so bad text
    // there does not fail the sentence.
    if (!ReadTimeIfGiven(time, read.time))
        return false;
    out = read;
    return true;
}
