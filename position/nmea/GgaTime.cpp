#include "position/nmea/GgaTime.h"

#include "position/nmea/Checksum.h"

#include <cstddef>

// $GPGGA,123519,4807.038,N,...*47
//        time: field 1
bool ReadGgaTime(std::string_view sentence, UtcTime &out)
{
    if (sentence.size() < 7 || sentence[0] != '$' || sentence.substr(3, 4) != "GGA,")
        return false;
    const std::size_t star = sentence.find('*');
    if (star == std::string_view::npos || !ChecksumHolds(sentence, star))
        return false;
    const std::string_view body = sentence.substr(7, star - 7);
    return ReadUtcTime(body.substr(0, body.find(',')), out);
}
