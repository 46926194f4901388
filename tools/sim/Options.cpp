// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace sim {
namespace {

    // Takes the text only if all of it is one finite number. The value may be overwritten even
    // when this returns false, so callers must look at the result first.
    bool readNumber(const std::string &text, double &value)
    {
        // For empty text strtod() converts nothing and leaves end at the terminating null, which
        // the check below would take for a valid 0.
        if (text.empty())
            return false;
        char *end = nullptr;
        // strtod() sets errno on a range error but does not clear it on success, so an older error
        // would otherwise reject a good number.
        errno = 0;
        value = std::strtod(text.c_str(), &end);
        // The three tests catch different texts: "1e999" sets errno, "5s" leaves end at the "s",
        // and "inf" or "nan" convert without complaint but are not finite.
        return errno == 0 && *end == '\0' && std::isfinite(value);
    }

    // The bound completes the sentence, as in: --interval needs a number of seconds greater than
    // 0, not "0".
    std::string secondsError(const std::string &name, const std::string &text, const char *bound)
    {
        return name + " needs a number of seconds " + bound + ", not \"" + text + "\".";
    }

    // "52.5163,13.3777,34"
    bool readPosition(const std::string &text, GeoPosition &position)
    {
        // Starts with one empty part and each comma opens another, so empty fields are kept:
        // "1,2," gives three parts, the last of which readNumber() refuses.
        std::vector<std::string> parts {""};
        for (char c : text) {
            if (c == ',')
                parts.emplace_back();
            else
                parts.back() += c;
        }
        // The fields are filled in as the checks proceed, so a refused text can leave the position
        // partly changed. applyValue() then reports an error.
        return parts.size() == 3 && readNumber(parts[0], position.latitude)
            && readNumber(parts[1], position.longitude) && readNumber(parts[2], position.altitude)
            && std::fabs(position.latitude) <= 90 && std::fabs(position.longitude) <= 180;
    }

    bool readSeed(const std::string &text, std::uint32_t &seed)
    {
        // 4294967295 has ten digits, and ten digits cannot overflow the unsigned long long below,
        // so the range check sees the true value. Leading zeros count towards the ten. Testing for
        // digits also keeps out signs and spaces, which strtoull() would accept.
        if (text.empty() || text.size() > 10
            || text.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
        if (value > 0xFFFFFFFFull)
            return false;
        seed = static_cast<std::uint32_t>(value);
        return true;
    }

    // Must name the same options as the branches of applyValue(). One listed only here would be
    // accepted and ignored; one handled only there would be reported as unknown.
    bool takesValue(const std::string &name)
    {
        return name == "--link-dir" || name == "--interval" || name == "--ttff"
            || name == "--position" || name == "--replay" || name == "--chunking"
            || name == "--seed" || name == "--unplug-after" || name == "--reset-after"
            || name == "--reset-for";
    }

    // Returns an error sentence, or an empty string when the value was taken.
    std::string applyValue(Options &o, const std::string &name, const std::string &value)
    {
        // Numbers are read into this local first, so an option changes only after its value has
        // passed the check.
        double number = 0;
        if (name == "--link-dir") {
            if (value.empty())
                return "--link-dir needs a directory.";
            o.linkDir = value;
        } else if (name == "--interval") {
            // An interval of 0 is refused, while --ttff below allows it: NmeaGenerator then has a
            // fix from the first second on.
            if (!readNumber(value, number) || number <= 0)
                return secondsError(name, value, "greater than 0");
            o.intervalSeconds = number;
        } else if (name == "--ttff") {
            if (!readNumber(value, number) || number < 0)
                return secondsError(name, value, "of 0 or more");
            o.ttffSeconds = number;
        } else if (name == "--unplug-after") {
            if (!readNumber(value, number) || number < 0)
                return secondsError(name, value, "of 0 or more");
            // Setting the optional is what marks the option as given, so 0 differs from leaving it
            // out.
            o.unplugAfterSeconds = number;
        } else if (name == "--reset-after") {
            if (!readNumber(value, number) || number < 0)
                return secondsError(name, value, "of 0 or more");
            o.resetAfterSeconds = number;
        } else if (name == "--reset-for") {
            if (!readNumber(value, number) || number < 0)
                return secondsError(name, value, "of 0 or more");
            o.resetForSeconds = number;
        } else if (name == "--position") {
            if (!readPosition(value, o.position))
                return "--position needs LAT,LON,ALT in decimal degrees and metres, south and west "
                       "negative (for example 52.5163,13.3777,34), not \""
                    + value + "\".";
        } else if (name == "--replay") {
            if (value.empty())
                return "--replay needs a file.";
            o.replayFile = value;
        } else if (name == "--chunking") {
            if (value == "burst")
                o.chunking = Chunking::Burst;
            else if (value == "line")
                o.chunking = Chunking::Line;
            else if (value == "random")
                o.chunking = Chunking::Random;
            else
                return "--chunking takes burst, line or random, not \"" + value + "\".";
        } else if (name == "--seed") {
            // Read into a local because o.seed is an optional, which must stay unset unless the
            // value is good.
            std::uint32_t seed = 0;
            if (!readSeed(value, seed))
                return "--seed needs a whole number from 0 to 4294967295, not \"" + value + "\".";
            o.seed = seed;
        }
        return {};
    }

} // namespace

// Works from left to right and stops at the first error, returning it with the options read up to
// then. An option given twice keeps its last value, and --help does not end the parsing, so a
// later mistake is still reported.
ParsedOptions parseOptions(const std::vector<std::string> &args)
{
    ParsedOptions result;
    Options &o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        const auto equals = name.find('=');
        // Only the first "=" splits, so a value may hold more of them: "--replay=a=b" gives the
        // name "--replay" and the value "a=b". Arguments without the leading "--" stay whole.
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
            // Needed besides the value itself, because "--link-dir=" gives an empty value, which
            // applyValue() refuses, while "--link-dir" takes the next argument.
            hasValue = true;
        }

        if (name == "--help" || name == "-h") {
            o.help = true;
        } else if (name == "--version") {
            o.version = true;
        } else if (name == "--noise" || name == "--silent") {
            if (hasValue) {
                result.error = name + " takes no value.";
                return result;
            }
            (name == "--noise" ? o.noise : o.silent) = true;
        } else if (takesValue(name)) {
            if (!hasValue) {
                if (i + 1 == args.size()) {
                    result.error = name + " needs a value.";
                    return result;
                }
                // The next argument is taken whatever it looks like, so that "--position
                // -33.9,151.2,10" works although the value starts with "-". It also means "--seed
                // --noise" tries to read "--noise" as the seed. Advancing i keeps the loop from
                // parsing the value as an option.
                value = args[++i];
            }
            result.error = applyValue(o, name, value);
            if (!result.error.empty())
                return result;
        } else if (name.rfind("-", 0) == 0) {
            result.error = "There is no option " + name + ".";
            return result;
        } else {
            result.error =
                "Unexpected argument \"" + name + "\": the simulator takes options only.";
            return result;
        }
    }
    return result;
}

std::string usageText()
{
    // The defaults quoted here are written by hand and must follow the initial values in Options,
    // just as the list must follow parseOptions(). The text may not contain a closing parenthesis
    // directly followed by a double quote, which would end the raw string.
    return R"(Usage: quarlen-modem-sim [OPTION]...
Plays a 3G modem with a GPS receiver on two pseudo-terminals: AT commands on
the control port, NMEA 0183 on the data port. Prints the two device paths as
"control PATH" and "data PATH", then runs until it is killed or its standard
input closes (so "< /dev/null" ends it at once).

  --link-dir DIR        also make the links DIR/control and DIR/data
  --interval SECONDS    time between two NMEA bursts (default 1, fractions allowed)
  --ttff SECONDS        time from AT_OGPS=1 to the first fix (default 3); until
                        then satellites come into view and their signals grow
  --position LAT,LON,ALT
                        where the fixes lie: decimal degrees, south and west
                        negative, altitude in metres (default 40.41694,-3.70361,657)
  --replay FILE         send a recorded NMEA capture instead, one burst (the lines
                        from one GGA to the next) per interval; lines starting
                        with "#" are skipped
  --chunking MODE       how each burst is written: burst (one write), line (one
                        write per sentence) or random (1 to 4 writes cut at random
                        places; the default)
  --seed N              seed for the random choices, for repeatable runs
  --unplug-after SECONDS
                        close both pseudo-terminals after this time, as an
                        unplugged modem would
  --reset-after SECONDS
                        once the receiver has been on this long, close both
                        pseudo-terminals and make new ones --reset-for seconds
                        later, with the receiver off, as a modem that resets;
                        the --link-dir links then point to the new devices
  --reset-for SECONDS   how long a reset modem stays away (default 5)
  --noise               put random bytes that are not NMEA between bursts
  --silent              never answer on the control port
  --help                show this text
  --version             show the version

Commands understood on the control port: AT, ATI, ATE0, ATE1, AT_OIFACE?,
AT+CCLK="yy/MM/dd,hh:mm:ss", AT_OGPSP=7,1, AT_OGPSP=7,2,
AT_OGPSCONT=1,"IP","APN", AT_OGPSLS=1,"URL", AT_OGPS=1, AT_OGPS=0.
)";
}

} // namespace sim
