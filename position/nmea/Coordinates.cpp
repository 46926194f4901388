// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/Coordinates.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Beyond this the value is not a coordinate and millionths would overflow.
constexpr long double largestRounded = 1e12L;

struct Millionths
{
    bool exact;         // false: not finite or too large to round here
    std::int64_t value; // degrees * 1e6, rounded half away from zero
};

Millionths round6(long double degrees)
{
    if (!std::isfinite(degrees) || std::fabs(degrees) >= largestRounded)
        return {false, 0};
    return {true, std::llround(degrees * 1000000.0L)};
}

// |millionths| as "d.dddddd"; the caller writes the sign.
std::string absoluteText(std::int64_t millionths)
{
    const std::uint64_t magnitude = millionths < 0 ? 0 - static_cast<std::uint64_t>(millionths)
                                                   : static_cast<std::uint64_t>(millionths);
    std::string fraction = std::to_string(magnitude % 1000000);
    return std::to_string(magnitude / 1000000) + '.' + std::string(6 - fraction.size(), '0')
        + fraction;
}

// What is left when the value cannot be rounded: "inf", "nan" or a long
// number, still written without the locale.
std::string fallbackText(long double degrees)
{
    char text[400]; // the largest double written out in full, with six decimals
    const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(degrees),
                                      std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return std::isnan(degrees) ? "nan" : degrees < 0 ? "-inf" : "inf";
    return std::string(text, result.ptr);
}

std::string signedText(long double degrees)
{
    const Millionths m = round6(degrees);
    if (!m.exact)
        return fallbackText(degrees);
    return (m.value < 0 ? "-" : "") + absoluteText(m.value);
}

std::string hemisphereText(long double degrees, const char *positive, const char *negative)
{
    const Millionths m = round6(degrees);
    if (!m.exact)
        return fallbackText(std::fabs(degrees)) + "\u00b0 " + (degrees < 0 ? negative : positive);
    return absoluteText(m.value) + "\u00b0 " + (m.value < 0 ? negative : positive);
}

} // namespace

bool ValidPosition(long double latitude, long double longitude)
{
    // Written so that NaN fails every comparison and so the test.
    return std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180;
}

std::string DecimalDegrees(long double degrees)
{
    return signedText(degrees);
}

double RoundedDegrees(long double degrees)
{
    const Millionths m = round6(degrees);
    if (!m.exact) // written in full: its own nearest double
        return static_cast<double>(degrees);
    constexpr std::int64_t exactInDouble = std::int64_t(1) << 53;
    if (m.value > -exactInDouble && m.value < exactInDouble)
        return static_cast<double>(m.value) / 1e6; // both exact, so rounded once
    // Billions of degrees, far off any map: too many digits to divide exactly.
    const std::string text = signedText(degrees);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string DecimalPosition(long double latitude, long double longitude)
{
    return signedText(latitude) + ", " + signedText(longitude);
}

std::string HemispherePosition(long double latitude, long double longitude)
{
    return hemisphereText(latitude, "N", "S") + ", " + hemisphereText(longitude, "E", "W");
}

std::string MapUrl(long double latitude, long double longitude)
{
    const std::string lat = signedText(latitude), lon = signedText(longitude);
    return "https://www.openstreetmap.org/?mlat=" + lat + "&mlon=" + lon + "#map=17/" + lat + '/'
        + lon;
}
