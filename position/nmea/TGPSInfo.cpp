// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/TGPSInfo.h"

#include "position/nmea/Checksum.h"
#include "position/nmea/Trim.h"
#include "position/nmea/UtcTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace {

// Fields up to the altitude unit; later ones are never read.
constexpr int GgaFields = 11;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whole degrees, e.g. "48" or "011": blanks and tabs before an optional sign,
// then digits to the end. Anything else reads as 0.
long ReadDegrees(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    if (i == s.size())
        return 0;
    std::int64_t value = 0;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i]))
            return 0;
        value = value * 10 + (s[i] - '0');
        if (value > 2147483648LL)
            return 0;
    }
    if (negative)
        value = -value;
    return value > 2147483647LL ? 0 : static_cast<long>(value);
}

// Minutes, e.g. "07.038" or "45.03351845", in degrees (minutes / 60). The
// text is an optional sign, digits with an optional full stop, an optional
// exponent; the full stop is the decimal separator whatever the locale.
// Anything else reads as 0.
long double ReadMinutesAsDegrees(std::string_view s)
{
    // Powers of ten that a long double holds exactly, even times 60.
    static const long double Pow10[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L,
        1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L};
    constexpr int MaxExact = 25;

    s = TrimControl(s);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';

    // Digits beyond what 63 bits hold are dropped; long double keeps fewer.
    constexpr std::uint64_t RoomForDigit = (INT64_MAX - 9) / 10;
    std::uint64_t mantissa = 0;
    int exponent = 0;
    bool anyDigit = false;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        anyDigit = true;
        if (mantissa <= RoomForDigit)
            mantissa = mantissa * 10 + (s[i] - '0');
        else
            ++exponent;
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && IsDigit(s[i]); ++i) {
            anyDigit = true;
            if (mantissa <= RoomForDigit) {
                mantissa = mantissa * 10 + (s[i] - '0');
                --exponent;
            }
        }
    }
    if (!anyDigit)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negativeExponent = s[i++] == '-';
        if (i == s.size() || !IsDigit(s[i]))
            return 0;
        int written = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i)
            written = written < 100000 ? written * 10 + (s[i] - '0') : written;
        exponent += negativeExponent ? -written : written;
    }
    if (i != s.size())
        return 0;

    const long double digits = static_cast<long double>(static_cast<std::int64_t>(mantissa));
    long double value;
    if (exponent <= 0 && -exponent <= MaxExact) {
        // The usual case, rounded once.
        value = digits / (Pow10[-exponent] * 60);
    } else {
        value = digits * std::pow(10.0L, exponent) / 60;
        if (!std::isfinite(value))
            return 0;
    }
    return negative ? -value : value;
}

// 60 * 10^k, exact.
constexpr long double MinuteScale[] = {60e0L,  60e1L,  60e2L,  60e3L,  60e4L,  60e5L,  60e6L,
                                       60e7L,  60e8L,  60e9L,  60e10L, 60e11L, 60e12L, 60e13L,
                                       60e14L, 60e15L, 60e16L, 60e17L, 60e18L};

// Whether `text`, from its first character not a blank, starts with a sign.
bool StartsWithSign(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first != std::string_view::npos && (text[first] == '+' || text[first] == '-');
}

// Degrees and minutes as received ("4807.038", the degrees in the first
// `degreeDigits` characters) in decimal degrees, into `angle`. False for an
// angle no receiver can mean: a sign on the degrees or the minutes, minutes
// of 60 or more, or more than `limit` degrees.
template<std::size_t degreeDigits>
bool ReadAngle(std::string_view text, bool negative, long limit, long double &angle)
{
    // What receivers send, digits with a full stop among the minutes, in one
    // pass; to the bit the value of the general reading below.
    constexpr std::size_t MostDigits = 18; // 10^18 fits in 63 bits
    const std::size_t n = text.size();
    long double value = -1;
    if (n >= degreeDigits && n - degreeDigits <= MostDigits) {
        long degrees = 0;
        std::size_t i = 0;
        for (; i < degreeDigits; ++i) {
            const unsigned digit = static_cast<unsigned char>(text[i]) - '0';
            if (digit > 9)
                break;
            degrees = degrees * 10 + digit;
        }
        std::uint64_t mantissa = 0;
        std::uint64_t wholeMinutes = 0;
        std::size_t decimals = 0;
        auto readDigits = [&] {
            for (; i < n; ++i) {
                const unsigned digit = static_cast<unsigned char>(text[i]) - '0';
                if (digit > 9)
                    break;
                mantissa = mantissa * 10 + digit;
            }
        };
        if (i == degreeDigits) {
            readDigits();
            wholeMinutes = mantissa;
            if (i < n && text[i] == '.') {
                const std::size_t stop = i++;
                readDigits();
                decimals = n - 1 - stop;
            }
        }
        if (i == n) {
            if (wholeMinutes >= 60)
                return false;
            value = degrees
                + static_cast<long double>(static_cast<std::int64_t>(mantissa))
                    / MinuteScale[decimals];
        }
    }
    if (value < 0) {
        const std::size_t cut = text.size() < degreeDigits ? text.size() : degreeDigits;
        const std::string_view degrees = text.substr(0, cut), minutes = text.substr(cut);
        if (StartsWithSign(degrees) || StartsWithSign(minutes))
            return false;
        const long double fraction = ReadMinutesAsDegrees(minutes);
        if (fraction >= 1)
            return false;
        value = ReadDegrees(degrees) + fraction;
    }
    if (value > limit)
        return false;
    angle = negative ? -value : value;
    return true;
}

// A count as receivers write it: one to nine digits ("08").
std::optional<int> ReadCount(std::string_view text)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned char>(c) - '0';
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}

// A decimal number as receivers write it: digits with at most one full stop
// among them ("0.9", "00459.9"), after a minus sign where `mayBeNegative`;
// the full stop is the decimal separator whatever the locale. The nearest
// double, as any correct reading of the same text gives it.
std::optional<double> ReadDecimal(std::string_view text, bool mayBeNegative)
{
    // Powers of ten that a double holds exactly.
    static const double Pow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Up to fifteen digits the digits as a whole number stay below 2^53,
    // exact in a double.
    constexpr std::size_t MostExact = 15;

    const char *p = text.data();
    const char *const end = p + text.size();
    const bool negative = mayBeNegative && p != end && *p == '-';
    p += negative;
    const std::size_t length = static_cast<std::size_t>(end - p);
    std::uint64_t mantissa = 0;
    unsigned digit;
    for (; p != end && (digit = static_cast<unsigned char>(*p) - '0') <= 9; ++p)
        mantissa = mantissa * 10 + digit;
    const bool wholeDigits = p != text.data() + negative;
    std::size_t decimals = 0;
    if (p != end && *p == '.') {
        const char *const first = ++p;
        for (; p != end && (digit = static_cast<unsigned char>(*p) - '0') <= 9; ++p)
            mantissa = mantissa * 10 + digit;
        decimals = static_cast<std::size_t>(p - first);
    }
    if (p != end || (!wholeDigits && decimals == 0))
        return std::nullopt;
    if (length <= MostExact) {
        // Both exact, so the quotient is rounded once.
        const double value = static_cast<double>(mantissa) / Pow10[decimals];
        return negative ? -value : value;
    }
    // More digits than a double holds: the library rounds them.
    double value = 0;
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

long DaysFromCivil(long year, unsigned month, unsigned day)
{
    // Proleptic Gregorian calendar, days relative to 1970-01-01.
    year -= month <= 2;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long>(dayOfEra) - 719468;
}

// The local clock as days since 1899-12-30 plus the fraction of the day.
//
// Turning a second into a local date is the costly part, so it is done once
// per second and per zone: within one second only the fraction changes. The
// zone is told by what tzset() last set, so a new TZ counts from the next call;
// a change that leaves those alone (two zones with the same names and offset)
// counts from the next second.
double LocalNow()
{
    constexpr double DaysFrom1899To1970 = 25569;
    constexpr double NanosecondsPerDay = 86400e9;
    std::timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);

    struct Second
    {
        std::time_t second = 0;
        const char *standardName = nullptr;
        const char *summerName = nullptr;
        long standardOffset = 0;
        int hasSummerTime = 0;
        double days = 0; // at the start of `second`
    };
    thread_local Second cached;
    if (now.tv_sec != cached.second || tzname[0] != cached.standardName
        || tzname[1] != cached.summerName || timezone != cached.standardOffset
        || daylight != cached.hasSummerTime || cached.standardName == nullptr) {
        std::tm local {};
        localtime_r(&now.tv_sec, &local);
        const long days =
            DaysFromCivil(local.tm_year + 1900L, static_cast<unsigned>(local.tm_mon + 1),
                          static_cast<unsigned>(local.tm_mday));
        const long seconds = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
        cached.second = now.tv_sec;
        cached.standardName = tzname[0];
        cached.summerName = tzname[1];
        cached.standardOffset = timezone;
        cached.hasSummerTime = daylight;
        cached.days = static_cast<double>(days) + DaysFrom1899To1970 + seconds / 86400.0;
    }
    return cached.days + static_cast<double>(now.tv_nsec) / NanosecondsPerDay;
}

// What the field reader looks for.
constexpr unsigned char Separator = 1;
constexpr unsigned char Quote = 2;
constexpr unsigned char Star = 3;
struct CharKinds
{
    unsigned char kind[256] = {};
    constexpr CharKinds()
        : kind {}
    {
        kind[static_cast<unsigned char>(',')] = Separator;
        kind[static_cast<unsigned char>('\r')] = Separator;
        kind[static_cast<unsigned char>('\n')] = Separator;
        kind[static_cast<unsigned char>('\'')] = Quote;
        kind[static_cast<unsigned char>('"')] = Quote;
        kind[static_cast<unsigned char>('*')] = Star;
    }
};
constexpr CharKinds CharKinds;

// What NMEA allows between the "$" and the "*": printable ASCII less its
// reserved characters, and the quotes, which no receiver sends and which
// would move fields; CR and LF split fields like a comma.
struct AllowedChars
{
    bool allowed[256] = {};
    constexpr AllowedChars()
        : allowed {}
    {
        for (int c = 0x20; c < 0x7f; ++c)
            allowed[c] = true;
        for (const char c : {'$', '!', '\\', '^', '~', '*', '"', '\''})
            allowed[static_cast<unsigned char>(c)] = false;
        allowed[static_cast<unsigned char>('\r')] = true;
        allowed[static_cast<unsigned char>('\n')] = true;
    }
};
constexpr AllowedChars AllowedChars;

bool OnlyAllowedChars(std::string_view text)
{
    bool allowed = true;
    for (const char c : text)
        allowed &= AllowedChars.allowed[static_cast<unsigned char>(c)];
    return allowed;
}

// The checksum field after the "*" at `star`: two hex digits, at the end of
// the text or of its line, that match the sentence.
bool ChecksumFieldHolds(std::string_view sentence, std::size_t star)
{
    if (sentence.size() - star < 3)
        return false;
    const std::size_t after = star + 3;
    if (after < sentence.size() && sentence[after] != '\r' && sentence[after] != '\n')
        return false;
    const int high = HexValue(sentence[star + 1]);
    const int low = HexValue(sentence[star + 2]);
    return high >= 0 && low >= 0
        && static_cast<unsigned>(high * 16 + low) == XorOf(sentence.substr(1, star - 1));
}

// Hands out the fields of a sentence up to its first "*" one after the
// other, empty ones included. Commas, CRs and LFs separate them. A ' or "
// opens a quoted stretch up to the next same quote in which separators do
// not split; the quotes stay in the field. (A doubled quote inside a stretch
// closes and at once reopens it, so the stretch goes on.)
class FieldReader
{
public:
    // `star` points at the first "*" at or after `begin`.
    FieldReader(const char *begin, const char *star)
        : m_next(begin)
        , m_star(star)
    { }

    // The next field; empty, without counting, once all are taken.
    std::string_view Next()
    {
        if (m_next > m_star)
            return {};
        const char *begin = m_next;
        const char *end = begin;
        // The star stops this at the latest.
        while (CharKinds.kind[static_cast<unsigned char>(*end)] == 0)
            ++end;
        if (CharKinds.kind[static_cast<unsigned char>(*end)] == Quote)
            end = EndOfQuoted(end);
        m_next = end + 1;
        ++m_count;
        return std::string_view(begin, static_cast<std::size_t>(end - begin));
    }

    // How many fields Next() has handed out.
    int Count() const { return m_count; }

private:
    // The end of the field whose quoted stretch opens at `quote`. Out of
    // Next()'s way, so that its loop stays short.
    const char *EndOfQuoted(const char *quote) const
    {
        const char *end = quote;
        for (;;) {
            const void *close =
                std::memchr(end + 1, *end, static_cast<std::size_t>(m_star - end - 1));
            end = close != nullptr ? static_cast<const char *>(close) + 1 : m_star;
            while (CharKinds.kind[static_cast<unsigned char>(*end)] == 0)
                ++end;
            if (CharKinds.kind[static_cast<unsigned char>(*end)] != Quote)
                return end;
        }
    }

    const char *m_next;
    const char *m_star;
    int m_count = 0;
};

// `text` into `out`: the same as assign(), with less checking on the way
// to the copy.
void Write(std::string &out, std::string_view text)
{
    out.clear();
    out.append(text.data(), text.size());
}

// Two neighbouring fields of a sentence joined by a blank: their text with
// the separator between them turned into the blank.
void AssignPair(std::string &out, std::string_view first, std::string_view second)
{
    const char *end = second.data() + second.size();
    Write(out, std::string_view(first.data(), static_cast<std::size_t>(end - first.data())));
    out[first.size()] = ' ';
}

// The numbers of the fields, beside their texts.
void ReadValues(FixValues &values, std::string_view quality, std::string_view satellites,
                std::string_view hdop, std::string_view altitude, std::string_view altitudeUnit)
{
    values.quality = ReadCount(quality);
    values.satellites = ReadCount(satellites);
    values.hdop = ReadDecimal(hdop, false);
    values.altitude = ReadDecimal(altitude, true);
    Write(values.altitudeText, altitude);
    Write(values.altitudeUnit, altitudeUnit);
}

} // namespace

// $GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47
//        time   lat      N/S lon     E/W q sat hdop alt unit ...   checksum
bool ParseNMEA(std::string_view chunk, TGPSInfo &info)
{
    const std::string_view text = TrimControl(chunk);
    if (text.substr(0, 3) != "$GP")
        return false;
    std::optional<UtcTime> time;
    return ParseGGA(text, info, time);
}

// The same for a GGA of any talker: "$GN", "$GL", "$BD", ...
bool ParseGGA(std::string_view text, TGPSInfo &info, std::optional<UtcTime> &time)
{
    if (text.size() < 3 || text[0] != '$' || text[1] < 'A' || text[1] > 'Z' || text[2] < 'A'
        || text[2] > 'Z')
        return false;

    // Only the first sentence counts: up to its "*".
    const std::size_t star = text.find('*', 3);
    if (star == std::string_view::npos)
        return false;

    FieldReader fields(text.data() + 3, text.data() + star);
    if (fields.Next() != "GGA")
        return false;
    const std::string_view utc = fields.Next();
    const std::string_view latitude = fields.Next();
    const std::string_view northSouth = fields.Next();
    const std::string_view longitude = fields.Next();
    const std::string_view eastWest = fields.Next();
    const std::string_view quality = fields.Next();
    const std::string_view satellites = fields.Next();
    const std::string_view hdop = fields.Next();
    const std::string_view altitude = fields.Next();
    const std::string_view altitudeUnit = fields.Next();
    // The time of a sound sentence counts also without a fix: it tells one
    // receiver cycle from the next.
    const bool checksumHolds = ChecksumFieldHolds(text, star);
    UtcTime readTime;
    if (checksumHolds && ReadUtcTime(utc, readTime))
        time = readTime;
    // Receivers send GGA without a fix while they search: cut short, no
    // quality or quality 0, or an empty position.
    if (fields.Count() < GgaFields || quality.empty() || quality == "0" || latitude.empty()
        || northSouth.empty() || longitude.empty() || eastWest.empty())
        return false;

    if (!checksumHolds || !OnlyAllowedChars(text.substr(3, star - 3)))
        return false;
    // One letter each, as the position below is built.
    if (northSouth != "N" && northSouth != "S")
        return false;
    if (eastWest != "E" && eastWest != "W")
        return false;
    long double latitudeDegrees, longitudeDegrees;
    if (!ReadAngle<2>(latitude, northSouth[0] == 'S', 90, latitudeDegrees)
        || !ReadAngle<3>(longitude, eastWest[0] == 'W', 180, longitudeDegrees))
        return false;

    // N4807.038,E01131.000 from the sentence's 4807.038,N,01131.000 of the
    // same length, whose longitude is already in place: the latitude moves
    // up by one, the letters go around it.
    const char *end = longitude.data() + longitude.size();
    Write(info.Position,
          std::string_view(latitude.data(), static_cast<std::size_t>(end - latitude.data())));
    char *out = &info.Position[0];
    std::memmove(out + 1, out, latitude.size());
    out[0] = northSouth[0];
    out[latitude.size() + 1] = ',';
    out[latitude.size() + 2] = eastWest[0];
    AssignPair(info.LatitudeText, latitude, northSouth);
    AssignPair(info.LongitudeText, longitude, eastWest);
    info.Latitude = latitudeDegrees;
    info.Longitude = longitudeDegrees;
    info.Timestamp = LocalNow();
    Write(info.FixQuality, quality);
    Write(info.Satellites, satellites);
    Write(info.HDOP, hdop);
    AssignPair(info.Altitude, altitude, altitudeUnit);
    ReadValues(info.values, quality, satellites, hdop, altitude, altitudeUnit);
    return true;
}
