// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/GsaSentence.h"

#include "position/nmea/SentenceFields.h"

#include <cstddef>

namespace {

// A DOP: digits, optionally a point and more digits. False for anything
// else; `value` stays empty for an empty field.
bool ReadDop(std::string_view s, std::optional<double> &value)
{
    if (s.empty())
        return true;
    double read = 0;
    if (s.size() > 8 || !ReadDecimal(s, read))
        return false;
    value = read;
    return true;
}

} // namespace

// $GNGSA,A,3,13,15,17,19,,,,,,,,,2.7,1.1,2.4,1*3A
//        | | 12 fields: the satellites used, empty ones anywhere among them
//        | | (gap-free order is not promised)          PDOP, HDOP, VDOP
//        | fix: 1 none, 2 2D, 3 3D                      system id (NMEA 4.10)
//        selection: A automatic, M manual
bool ParseGSA(std::string_view sentence, GsaSentence &out)
{
    const std::optional<std::string_view> body = SentenceBody(sentence, "GSA");
    if (!body)
        return false;

    std::array<std::string_view, 19> fields;
    std::size_t count = 0;
    std::string_view rest = *body;
    for (;;) {
        if (count == fields.size())
            return false;
        const bool last = rest.find(',') == std::string_view::npos;
        fields[count++] = NextField(rest);
        if (last)
            break;
    }
    if (count != 17 && count != 18)
        return false;

    GsaSentence read;
    read.talker = {sentence[1], sentence[2]};
    if (fields[0].size() > 1 || (fields[0].size() == 1 && fields[0] != "A" && fields[0] != "M"))
        return false;
    read.selection = fields[0].empty() ? 0 : fields[0][0];
    read.fixType = ReadSmallNumber(fields[1]);
    if (read.fixType < 1 || read.fixType > 3)
        return false;
    for (std::size_t i = 2; i < 14; ++i) {
        if (fields[i].empty())
            continue;
        const int prn = ReadSmallNumber(fields[i]);
        if (prn < 1)
            return false;
        read.used[std::size_t(read.usedCount++)] = prn;
    }
    if (!ReadDop(fields[14], read.pdop) || !ReadDop(fields[15], read.hdop)
        || !ReadDop(fields[16], read.vdop))
        return false;
    if (count == 18 && !fields[17].empty()) {
        read.systemId = fields[17].size() == 1 ? HexValue(fields[17][0]) : -1;
        if (read.systemId < 0)
            return false;
    }
    out = read;
    return true;
}
