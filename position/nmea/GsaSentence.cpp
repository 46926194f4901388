#include "position/nmea/GsaSentence.h"

#include "position/nmea/Checksum.h"

#include <cstddef>

namespace {

// A whole number of one to three digits; -1 for anything else.
int ReadNumber(std::string_view s)
{
    if (s.empty() || s.size() > 3)
        return -1;
    int value = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A DOP: digits, optionally a point and more digits. False for anything
// else; `value` stays empty for an empty field.
bool ReadDop(std::string_view s, std::optional<double> &value)
{
    if (s.empty())
        return true;
    if (s.size() > 8)
        return false;
    double whole = 0, scale = 1;
    bool point = false, digits = false;
    for (char c : s) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (point)
                scale /= 10;
            whole = whole * 10 + (c - '0');
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    value = whole * scale;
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
    if (sentence.size() < 7 || sentence[0] != '$' || sentence.substr(3, 4) != "GSA,")
        return false;
    const std::size_t star = sentence.find('*');
    if (star == std::string_view::npos || !ChecksumHolds(sentence, star))
        return false;

    std::array<std::string_view, 19> fields;
    std::size_t count = 0;
    std::string_view rest = sentence.substr(7, star - 7);
    for (;;) {
        if (count == fields.size())
            return false;
        const std::size_t comma = rest.find(',');
        fields[count++] = rest.substr(0, comma);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    if (count != 17 && count != 18)
        return false;

    GsaSentence read;
    read.talker = {sentence[1], sentence[2]};
    if (fields[0].size() > 1 || (fields[0].size() == 1 && fields[0] != "A" && fields[0] != "M"))
        return false;
    read.selection = fields[0].empty() ? 0 : fields[0][0];
    read.fixType = ReadNumber(fields[1]);
    if (read.fixType < 1 || read.fixType > 3)
        return false;
    for (std::size_t i = 2; i < 14; ++i) {
        if (fields[i].empty())
            continue;
        const int prn = ReadNumber(fields[i]);
        if (prn < 1)
            return false;
        read.used[std::size_t(read.usedCount++)] = prn;
    }
    if (!ReadDop(fields[14], read.pdop) || !ReadDop(fields[15], read.hdop) || !ReadDop(fields[16], read.vdop))
        return false;
    if (count == 18 && !fields[17].empty()) {
        read.systemId = fields[17].size() == 1 ? HexValue(fields[17][0]) : -1;
        if (read.systemId < 0)
            return false;
    }
    out = read;
    return true;
}
