// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/AtCommands.h"

#include <cctype>

namespace sim {
namespace {

    // Drops blanks and upper-cases letters outside double quotes:
    // at_ogpscont=1,"IP", "web.Example" -> AT_OGPSCONT=1,"IP","web.Example"
    std::string normalise(const std::string &line)
    {
        std::string out;
        // A quote that is never closed leaves the rest of the line as typed; isQuotedString then
        // refuses such a value for lack of its closing quote.
        bool quoted = false;
        for (char c : line) {
            if (c == '"')
                quoted = !quoted;
            if (quoted || c == '"')
                out += c;
            else if (c != ' ')
                out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return out;
    }

    bool startsWith(const std::string &text, const std::string &prefix)
    {
        // compare cuts the range at the end of the text, so a text shorter than the prefix is
        // simply unequal.
        return text.compare(0, prefix.size(), prefix) == 0;
    }

    // One double-quoted string and nothing after it: "internet"
    bool isQuotedString(const std::string &text)
    {
        // The minimum of 2 keeps a lone quote from serving as both opening and closing one. The
        // search from position 1 must first meet the last character, which refuses a value like
        // "a"b".
        return text.size() >= 2 && text.front() == '"' && text.back() == '"'
            && text.find('"', 1) == text.size() - 1;
    }

    bool twoDigits(const std::string &text, std::size_t at, int &value)
    {
        // The length is checked before the characters are read. On failure `value` stays unset, so
        // callers may use it only after true.
        if (at + 2 > text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))
            || !std::isdigit(static_cast<unsigned char>(text[at + 1])))
            return false;
        value = (text[at] - '0') * 10 + (text[at + 1] - '0');
        return true;
    }

    // "24/05/17,09:05:03", optionally with the time zone in quarter hours: "24/05/17,09:05:03+08"
    bool isClockValue(const std::string &text)
    {
        if (!isQuotedString(text))
            return false;
        const std::string v = text.substr(1, text.size() - 2);
        // 17 characters without a zone, 20 with a sign and two digits. The fixed positions read
        // below rely on this check.
        if (v.size() != 17 && v.size() != 20)
            return false;
        int yy, mo, dd, hh, mi, ss;
        if (!twoDigits(v, 0, yy) || v[2] != '/' || !twoDigits(v, 3, mo) || v[5] != '/'
            || !twoDigits(v, 6, dd) || v[8] != ',' || !twoDigits(v, 9, hh) || v[11] != ':'
            || !twoDigits(v, 12, mi) || v[14] != ':' || !twoDigits(v, 15, ss))
            return false;
        if (v.size() == 20) {
            int zone;
            // 96 quarter hours are 24 hours.
            if ((v[17] != '+' && v[17] != '-') || !twoDigits(v, 18, zone) || zone > 96)
                return false;
        }
        // February has 29 here and common years are handled below. The month is checked before it
        // serves as index: "24/04/31" gives daysIn[3] = 30, and 31 is refused.
        static const int daysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (mo < 1 || mo > 12 || dd < 1 || dd > daysIn[mo - 1])
            return false;
        // The division by 4 is enough in this range because 2000 was a leap year: 24/02/29 passes,
        // 23/02/29 does not.
        if (mo == 2 && dd == 29 && yy % 4 != 0) // years 2000 to 2099
            return false;
        return hh <= 23 && mi <= 59 && ss <= 59;
    }

    const std::vector<std::string> &identification()
    {
        static const std::vector<std::string> lines {
            "Manufacturer: Quarlen Simulated Modem",
            "Model: QSM-3G GPS",
            "Revision: QSM 1.0 (simulator)",
            "Serial number: QSM-000001",
        };
        return lines;
    }

    const std::vector<std::string> &capabilities()
    {
        static const std::vector<std::string> lines {
            "_OIFACE: CONTROL,\"AT commands\"",
            "_OIFACE: DATA,\"NMEA 0183 output\"",
            "_OIFACE: GPS,\"standalone, assisted (SUPL)\"",
        };
        return lines;
    }

} // namespace

AtResult runAtCommand(const std::string &line)
{
    const std::string c = normalise(line);
    AtResult r;
    // Starts from OK, unlike the default in AtResult, so the branches below only have to deal with
    // refusal. A bare AT needs nothing more.
    r.ok = true;

    if (c == "AT") {
    } else if (c == "ATI") {
        r.information = identification();
    } else if (c == "ATE0") {
        r.effect = AtEffect::EchoOff;
    } else if (c == "ATE1") {
        r.effect = AtEffect::EchoOn;
    } else if (c == "AT_OIFACE?") {
        r.information = capabilities();
    } else if (startsWith(c, "AT+CCLK=")) {
        // 8 is the length of "AT+CCLK=".
        r.ok = isClockValue(c.substr(8));
    } else if (startsWith(c, "AT_OGPSP=")) {
        // The mode must match exactly, so AT_OGPSP=7,3 ends in ERROR.
        r.ok = c == "AT_OGPSP=7,1" || c == "AT_OGPSP=7,2";
    } else if (startsWith(c, "AT_OGPSCONT=")) {
        // Written as normalise leaves it, without the blank a user may put after the comma. Case
        // counts inside quotes, so "ip" is refused. startsWith must come first, since substr
        // throws when the line is shorter than the head.
        const std::string head = "AT_OGPSCONT=1,\"IP\",";
        r.ok = startsWith(c, head) && isQuotedString(c.substr(head.size()));
    } else if (startsWith(c, "AT_OGPSLS=")) {
        const std::string head = "AT_OGPSLS=1,";
        r.ok = startsWith(c, head) && isQuotedString(c.substr(head.size()));
    } else if (c == "AT_OGPS=1") {
        r.effect = AtEffect::ReceiverOn;
    } else if (c == "AT_OGPS=0") {
        r.effect = AtEffect::ReceiverOff;
    } else {
        r.ok = false;
    }
    // A refused line must change neither the echo nor the receiver.
    if (!r.ok)
        r.effect = AtEffect::None;
    return r;
}

} // namespace sim
