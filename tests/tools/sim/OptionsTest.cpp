// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "tools/sim/Options.h"

namespace {

using sim::Chunking;
using sim::Options;

// Checks sim::parseOptions from both sides: argument lists it must accept and ones it must refuse.
// Both tests walk a table whose rows hold a label, the arguments and what to expect; the first
// looks at the parsed fields, the second at the error text. An empty error stands for success, and
// bad input comes back as text in the same result. Rows share no state, so they can be added or
// reordered freely.
TEST(SimOptions, AcceptsEachOption)
{
    const struct
    {
        const char *label;
        std::vector<std::string> args;
        // A predicate per row lets a case check just the fields its arguments touch, whatever
        // their types.
        std::function<bool(const Options &)> holds;
    } cases[] = {
        {"defaults",
         {},
         [](const Options &o) {
             // Pins the default values: a change to one in the parser has to be made here too. The
             // seed and the unplug time must test as false when not given.
             return o.intervalSeconds == 1.0 && o.ttffSeconds == 3.0
                 && o.chunking == Chunking::Random && !o.seed && !o.unplugAfterSeconds && !o.noise
                 && !o.silent && o.linkDir.empty() && o.replayFile.empty() && !o.help;
         }},
        {"fractional interval",
         {"--interval", "0.2"},
         [](const Options &o) { return o.intervalSeconds == 0.2; }},
        {"value after =",
         {"--interval=0.5"},
         [](const Options &o) { return o.intervalSeconds == 0.5; }},
        {"ttff of 0", {"--ttff", "0"}, [](const Options &o) { return o.ttffSeconds == 0; }},
        {"southern and western position",
         {"--position", "-34.6037,-58.3816,25"},
         [](const Options &o) {
             // Comparing doubles with == works here as long as the parser rounds the text to the
             // same double as the compiler rounds the literal.
             return o.position.latitude == -34.6037 && o.position.longitude == -58.3816
                 && o.position.altitude == 25;
         }},
        {"chunking by line",
         {"--chunking", "line"},
         [](const Options &o) { return o.chunking == Chunking::Line; }},
        {"chunking by burst",
         {"--chunking=burst"},
         [](const Options &o) { return o.chunking == Chunking::Burst; }},
        {"largest seed",
         {"--seed", "4294967295"},
         [](const Options &o) { return o.seed == 4294967295u; }},
        {"unplug",
         {"--unplug-after", "2.5"},
         [](const Options &o) { return o.unplugAfterSeconds == 2.5; }},
        {"reset",
         {"--reset-after", "3", "--reset-for=0.5"},
         [](const Options &o) { return o.resetAfterSeconds == 3.0 && o.resetForSeconds == 0.5; }},
        {"switches", {"--noise", "--silent"}, [](const Options &o) { return o.noise && o.silent; }},
        {"link dir and replay",
         {"--link-dir", "/tmp/q", "--replay", "a.log"},
         [](const Options &o) { return o.linkDir == "/tmp/q" && o.replayFile == "a.log"; }},
        {"help", {"--help"}, [](const Options &o) { return o.help; }},
    };
    for (const auto &c : cases) {
        // Names the row in the message of a failure further down; without it a failed predicate
        // would not tell which case broke.
        SCOPED_TRACE(c.label);
        const sim::ParsedOptions parsed = sim::parseOptions(c.args);
        EXPECT_EQ(parsed.error, "");
        EXPECT_TRUE(c.holds(parsed.options));
    }
}

// Each row breaks one rule and gives the part of the message that must show it. The seed
// 4294967296 is one more than the largest seed accepted above, so the two rows together fix the
// limit. "52,5,13,4,0" splits into five fields where three are needed, which is how a comma used
// as decimal sign shows up.
TEST(SimOptions, NamesWhatIsWrong)
{
    const struct
    {
        const char *label;
        std::vector<std::string> args;
        // A substring, not the whole message: some rows fix a full sentence, others just the
        // option and the start of the complaint, which leaves the rest free to change.
        const char *errorContains;
    } cases[] = {
        {"unknown option", {"--fast"}, "There is no option --fast."},
        {"stray argument", {"/dev/ttyUSB0"}, "\"/dev/ttyUSB0\""},
        {"value missing at the end", {"--interval"}, "--interval needs a value."},
        {"interval of 0",
         {"--interval", "0"},
         "--interval needs a number of seconds greater than 0, not \"0\"."},
        {"interval with a unit", {"--interval", "1s"}, "not \"1s\""},
        {"interval not a number", {"--interval", "nan"}, "not \"nan\""},
        {"negative ttff", {"--ttff", "-1"}, "--ttff needs a number of seconds of 0 or more"},
        {"negative unplug time", {"--unplug-after=-2"}, "--unplug-after needs"},
        {"reset time not a number", {"--reset-for", "soon"}, "--reset-for needs"},
        {"position without altitude", {"--position", "52.5,13.4"}, "--position needs LAT,LON,ALT"},
        {"latitude beyond the pole", {"--position", "91,13.4,0"}, "--position needs"},
        {"longitude out of range", {"--position", "52,181,0"}, "--position needs"},
        {"position with a comma decimal", {"--position", "52,5,13,4,0"}, "--position needs"},
        {"unknown chunking",
         {"--chunking", "bytes"},
         "--chunking takes burst, line or random, not \"bytes\"."},
        {"negative seed", {"--seed", "-1"}, "--seed needs a whole number"},
        {"seed too large", {"--seed", "4294967296"}, "--seed needs a whole number"},
        {"value on a switch", {"--noise=yes"}, "--noise takes no value."},
        {"empty link dir", {"--link-dir="}, "--link-dir needs a directory."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const std::string error = sim::parseOptions(c.args).error;
        // An empty error, meaning the arguments were accepted, fails here too, since it contains
        // none of the expected texts.
        EXPECT_NE(error.find(c.errorContains), std::string::npos) << error;
    }
}

} // namespace
