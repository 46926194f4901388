// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

// A time of day and a date in UTC as the receiver sends them.

struct UtcTime
{
    int hour = 0;        // 0 to 23
    int minute = 0;      // 0 to 59
    int second = 0;      // 0 to 60 (a leap second)
    int millisecond = 0; // the fraction's first three digits
};

struct UtcDate
{
    int year = 0;  // four digits
    int month = 0; // 1 to 12
    int day = 0;   // 1 to the month's last day
};

inline bool operator==(const UtcTime &a, const UtcTime &b)
{
    return a.hour == b.hour && a.minute == b.minute && a.second == b.second
        && a.millisecond == b.millisecond;
}

inline bool operator==(const UtcDate &a, const UtcDate &b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// "hhmmss" with an optional fraction of any length: "123519", "105153.71".
// Returns false, leaving `out` alone, for anything else or a time that
// cannot be.
bool ReadUtcTime(std::string_view field, UtcTime &out);

// "ddmmyy": "150305" is 2005-03-15. Two-digit years from 80 on are taken as
// 1980 to 1999 (GPS began in 1980), the rest as 2000 to 2079. Returns false,
// leaving `out` alone, for anything else or a day the month does not have.
bool ReadUtcDate(std::string_view field, UtcDate &out);

// Seconds since midnight, the fraction included.
inline double SecondsOfDay(const UtcTime &t)
{
    return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

// The day after or before `date` (`days` is 1 or -1).
UtcDate AddDay(const UtcDate &date, int days);
