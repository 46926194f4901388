// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/nmea/Checksum.h"
#include "position/nmea/UtcTime.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>

// Reading the fields of one sentence, for the decoders of each type.
//
//   $GPGSV,3,1,12,2,15,123,,5,45,347,45,6,58,198,,7,45,212,*77
//          \______________ body ______________________________/

// The text between "$ttTTT," and the "*" of a sentence of type `type`
// ("GSV"), or nothing when the sentence is of another type, has no "*", or
// its checksum does not hold.
inline std::optional<std::string_view> SentenceBody(std::string_view sentence,
                                                    std::string_view type)
{
    if (sentence.size() < 7 || sentence[0] != '$' || sentence.substr(3, 3) != type
        || sentence[6] != ',')
        return std::nullopt;
    const std::size_t star = sentence.find('*');
    if (star == std::string_view::npos || !ChecksumHolds(sentence, star))
        return std::nullopt;
    return sentence.substr(7, star - 7);
}

// The text up to the next comma, taken off the front of `rest`.
inline std::string_view NextField(std::string_view &rest)
{
    const std::size_t comma = rest.find(',');
    const std::string_view field = rest.substr(0, comma);
    rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    return field;
}

// A whole number of one to three digits ("08", "359"); -1 for anything else.
inline int ReadSmallNumber(std::string_view s)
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

// Digits with at most one full stop among or after them: "022.4", "0.14".
inline bool ReadDecimal(std::string_view s, double &out)
{
    bool stop = false, digit = false;
    for (char c : s) {
        if (c == '.' && !stop)
            stop = true;
        else if (c >= '0' && c <= '9')
            digit = true;
        else
            return false;
    }
    if (!digit)
        return false;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), out);
    return result.ec == std::errc() && result.ptr == s.data() + s.size();
}

// An empty field leaves `out` unset; any other must read as ReadDecimal().
inline bool ReadDecimalIfGiven(std::string_view field, std::optional<double> &out)
{
    return field.empty() || ReadDecimal(field, out.emplace());
}

// An empty field leaves `out` unset; any other must read as ReadUtcTime().
inline bool ReadTimeIfGiven(std::string_view field, std::optional<UtcTime> &out)
{
    return field.empty() || ReadUtcTime(field, out.emplace());
}

// A status field: "A" (valid, true) or "V" (void, false); nothing else reads.
inline bool ReadStatus(std::string_view field, bool &valid)
{
    if (field != "A" && field != "V")
        return false;
    valid = field == "A";
    return true;
}
