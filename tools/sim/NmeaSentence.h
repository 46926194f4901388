// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace sim {

struct UtcTime
{
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, hundredths = 0;
};

// "GPGGA,..." -> "$GPGGA,...*hh\r\n", hh being the XOR of the body's bytes.
std::string nmeaSentence(const std::string &body);

// 13:05:09.25 -> "130509.25"
std::string nmeaTime(const UtcTime &t);
// 17 May 2024 -> "170524"
std::string nmeaDate(const UtcTime &t);
// 40.41694 -> "4025.0164" and 'N'; -3.70361 -> "00342.2166" and 'W'
std::string nmeaLatitude(double degrees);
std::string nmeaLongitude(double degrees);
char hemisphereNS(double latitude);
char hemisphereEW(double longitude);

} // namespace sim
