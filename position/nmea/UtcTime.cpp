// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/UtcTime.h"

namespace {

// Reads the time and date fields of NMEA sentences and steps a date by one day. Both readers test
// length and digits first, since TwoDigits checks nothing itself, then the ranges, and write their
// result only at the end. DaysInMonth serves ReadUtcDate as well as AddDay, so both share one leap
// year rule.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Two digits at `at`; the caller has checked that they are digits.
int TwoDigits(std::string_view s, std::size_t at)
{
    return (s[at] - '0') * 10 + (s[at + 1] - '0');
}

bool AllDigits(std::string_view s)
{
    for (char c : s)
        if (!IsDigit(c))
            return false;
    return true;
}

int DaysInMonth(int year, int month)
{
    static const int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year, 2100 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[month - 1];
}

} // namespace

bool ReadUtcTime(std::string_view field, UtcTime &out)
{
    if (field.size() < 6 || !AllDigits(field.substr(0, 6)))
        return false;
    int millisecond = 0;
    if (field.size() > 6) {
        const std::string_view fraction = field.substr(7);
        if (field[6] != '.' || fraction.empty() || !AllDigits(fraction))
            return false;
        // Missing digits count as zero and those after the third are dropped, not rounded: ".71"
        // gives 710, ".9996" gives 999.
        for (std::size_t i = 0; i < 3; ++i)
            millisecond = millisecond * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    }
    const UtcTime read {TwoDigits(field, 0), TwoDigits(field, 2), TwoDigits(field, 4), millisecond};
    if (read.hour > 23 || read.minute > 59 || read.second > 60)
        return false;
    out = read;
    return true;
}

bool ReadUtcDate(std::string_view field, UtcDate &out)
{
    if (field.size() != 6 || !AllDigits(field))
        return false;
    const int yy = TwoDigits(field, 4);
    const UtcDate read {yy >= 80 ? 1900 + yy : 2000 + yy, TwoDigits(field, 2), TwoDigits(field, 0)};
    // The month must be tested before DaysInMonth uses it as an array index.
    if (read.month < 1 || read.month > 12 || read.day < 1
        || read.day > DaysInMonth(read.year, read.month))
        return false;
    out = read;
    return true;
}

UtcDate AddDay(const UtcDate &date, int days)
{
    UtcDate next = date;
    // Only the sign counts: a larger number still moves one day, and 0 moves back.
    if (days > 0) {
        if (++next.day > DaysInMonth(next.year, next.month)) {
            next.day = 1;
            if (++next.month > 12) {
                next.month = 1;
                ++next.year;
            }
        }
    } else if (--next.day < 1) {
        if (--next.month < 1) {
            next.month = 12;
            --next.year;
        }
        // Needs the month and year already stepped back: 2024-03-01 becomes 2024-02-29.
        next.day = DaysInMonth(next.year, next.month);
    }
    return next;
}
