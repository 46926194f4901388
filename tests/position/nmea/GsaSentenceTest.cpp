// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/nmea/GsaSentence.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/WithChecksum.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Checks how ParseGSA turns a GSA sentence into a GsaSentence, first against a hand-written table
// and then against recorded receiver logs. A table row holds the sentence, whether it must decode
// and, if so, the values expected; a declined row needs only the first three members, the rest
// keep their defaults. Table rows that are not written out with their own checksum go through
// WithChecksum, so a declined one fails for the reason in its label and not for a bad sum. The log
// test decodes the same way but takes its expected values from Fields, a simple splitter that
// shares nothing with the parser.
struct GsaCase
{
    const char *label;
    std::string sentence;
    bool decoded;
    const char *talker = "";
    int fixType = 0;
    // Used satellites in sentence order with the empty slots left out: 20,,,,13,31,,04 is expected
    // as 20, 13, 31, 4.
    std::vector<int> used = {};
    double pdop = -1, hdop = -1, vdop = -1; // -1: empty
    // -1 stands both for a sentence that ends after the third DOP and for one whose system id
    // field is there but empty. The digit is hexadecimal, so A is expected as 10.
    int systemId = -1;
};

TEST(ParseGSA, SentenceTable)
{
    // A sentence has three leading fields, twelve satellite slots and three DOPs, 18 in all, or 19
    // with a system id. The too-short row has 8 fields and the too-long one 20. An empty checksum
    // after the star is accepted, a missing star is not.
    const GsaCase cases[] = {
        {"3D fix",
         "$GPGSA,A,3,20,16,09,03,07,10,23,19,27,30,,,1.64,0.98,1.31*05",
         true,
         "GP",
         3,
         {20, 16, 9, 3, 7, 10, 23, 19, 27, 30},
         1.64,
         0.98,
         1.31},
        {"gaps between used ones",
         "$GPGSA,A,3,20,,,,13,31,,04,,,,,02.7,01.4,02.3*05",
         true,
         "GP",
         3,
         {20, 13, 31, 4},
         2.7,
         1.4,
         2.3},
        {"no fix", "$GPGSA,A,1,,,,,,,,,,,,,,,*1E", true, "GP", 1, {}},
        {"no fix, empty system id", "$GPGSA,A,1,,,,,,,,,,,,,,,,*32", true, "GP", 1, {}},
        {"GN with system id GPS",
         "$GNGSA,A,3,13,15,17,19,,,,,,,,,2.7,1.1,2.4,1*3A",
         true,
         "GN",
         3,
         {13, 15, 17, 19},
         2.7,
         1.1,
         2.4,
         1},
        {"GN with system id GLONASS",
         "$GNGSA,A,3,78,69,88,87,68,,,,,,,,2.9,1.3,2.6,2*3E",
         true,
         "GN",
         3,
         {78, 69, 88, 87, 68},
         2.9,
         1.3,
         2.6,
         2},
        {"2D, manual",
         WithChecksum("GLGSA,M,2,65,66,67,,,,,,,,,,3.0,2.0,"),
         true,
         "GL",
         2,
         {65, 66, 67},
         3.0,
         2.0},
        {"twelve used, three-digit numbers",
         WithChecksum("GNGSA,A,3,1,2,3,4,5,6,7,8,9,10,301,412,1.0,0.5,0.9"),
         true,
         "GN",
         3,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 301, 412},
         1.0,
         0.5,
         0.9},
        {"hex system id",
         WithChecksum("GNGSA,A,3,1,,,,,,,,,,,,1.0,0.5,0.9,A"),
         true,
         "GN",
         3,
         {1},
         1.0,
         0.5,
         0.9,
         10},
        {"empty selection", WithChecksum("GPGSA,,1,,,,,,,,,,,,,,,"), true, "GP", 1, {}},
        {"nothing after the star", "$GPGSA,A,1,,,,,,,,,,,,,,,*", true, "GP", 1, {}},

        {"wrong checksum", "$GPGSA,A,1,,,,,,,,,,,,,,,*1F", false},
        {"no star", "$GPGSA,A,1,,,,,,,,,,,,,,,", false},
        {"too few fields", WithChecksum("GPGSA,A,3,20,16,1.6,0.9,1.3"), false},
        {"too many fields", WithChecksum("GPGSA,A,3,1,2,3,4,5,6,7,8,9,10,11,12,13,1.0,0.5,0.9,1"),
         false},
        {"fix type 0", WithChecksum("GPGSA,A,0,,,,,,,,,,,,,,,"), false},
        {"fix type 4", WithChecksum("GPGSA,A,4,,,,,,,,,,,,,,,"), false},
        {"fix type empty", WithChecksum("GPGSA,A,,,,,,,,,,,,,,,,"), false},
        {"selection X", WithChecksum("GPGSA,X,1,,,,,,,,,,,,,,,"), false},
        {"satellite 0", WithChecksum("GPGSA,A,3,0,,,,,,,,,,,,1.0,0.5,0.9"), false},
        {"satellite not a number", WithChecksum("GPGSA,A,3,1a,,,,,,,,,,,,1.0,0.5,0.9"), false},
        {"DOP with a comma inside", WithChecksum("GPGSA,A,3,1,,,,,,,,,,,,1;0,0.5,0.9"), false},
        {"DOP with a sign", WithChecksum("GPGSA,A,3,1,,,,,,,,,,,,-1.0,0.5,0.9"), false},
        {"DOP a lone point", WithChecksum("GPGSA,A,3,1,,,,,,,,,,,,.,0.5,0.9"), false},
        {"system id not a digit", WithChecksum("GNGSA,A,3,1,,,,,,,,,,,,1.0,0.5,0.9,Z"), false},
        {"another sentence", "$GPGSV,1,1,00*79", false},
        {"no dollar", "GPGSA,A,1,,,,,,,,,,,,,,,*1E", false},
        {"empty", "", false},
    };
    for (const GsaCase &c : cases) {
        GsaSentence s;
        // 99 is no fix type that decodes, so finding it afterwards shows that a declined sentence
        // did not write to the caller's struct.
        s.fixType = 99;
        // ASSERT ends the test at the first wrong verdict, because the comparisons below mean
        // nothing for a sentence that was not decoded as planned.
        ASSERT_EQ(ParseGSA(c.sentence, s), c.decoded) << c.label;
        if (!c.decoded) {
            EXPECT_EQ(s.fixType, 99) << c.label << ": left alone";
            continue;
        }
        EXPECT_EQ(std::string(s.talker.data(), 2), c.talker) << c.label;
        EXPECT_EQ(s.fixType, c.fixType) << c.label;
        // Only the first usedCount entries are compared; what lies behind them in the array is not
        // part of the result.
        EXPECT_EQ(std::vector<int>(s.used.begin(), s.used.begin() + s.usedCount), c.used)
            << c.label;
        // An absent DOP becomes -1 to match the table. No decoded value can be mistaken for it,
        // since a DOP with a sign is declined.
        auto dop = [](const std::optional<double> &d) { return d ? *d : -1.0; };
        EXPECT_DOUBLE_EQ(dop(s.pdop), c.pdop) << c.label;
        EXPECT_DOUBLE_EQ(dop(s.hdop), c.hdop) << c.label;
        EXPECT_DOUBLE_EQ(dop(s.vdop), c.vdop) << c.label;
        EXPECT_EQ(s.systemId, c.systemId) << c.label;
    }
}

std::vector<std::string> Fields(const std::string &sentence)
{
    // Starting with one empty field keeps back() valid from the first character and makes n commas
    // give n + 1 fields, trailing empty ones included.
    std::vector<std::string> fields(1);
    // Cuts off the star and checksum; without a star find() returns npos and the whole line is
    // split.
    for (char c : sentence.substr(0, sentence.find('*'))) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// Every GSA sentence of the recorded captures, against a plain reading of
// its fields. The captures hold only well-formed GSA apart from the cold-boot
// one, whose damaged lines must be declined.
TEST(ParseGSA, RecordedCaptures)
{
    struct Capture
    {
        const char *name;
        // The exact number of GSA lines that must decode, so a parser that declines too much or
        // too little fails even if each decoded line is right.
        int decoded;
    };
    for (const Capture capture :
         {Capture {"telit-he910.log", 224}, Capture {"quectel-eg25-g.log", 162},
          Capture {"haicom-305N.log", 26}, Capture {"mt3339.log", 30},
          Capture {"garmin25lp.log", 19}, Capture {"gp-320fw-2019-04-07-coldboot.log", 18}}) {
        int decoded = 0;
        for (const std::string &line : RecordedLog(capture.name).lines()) {
            GsaSentence s;
            // Takes lines with any two-character talker, as GSA is looked for from the fourth
            // character on. Declined lines are skipped silently and show up only in the count.
            if (line.compare(0, 1, "$") != 0 || line.compare(3, 4, "GSA,") != 0
                || !ParseGSA(line, s))
                continue;
            ++decoded;
            const std::vector<std::string> f = Fields(line);
            // The checks below index up to f[17], so a shorter split has to stop the test here.
            ASSERT_GE(f.size(), 18u) << line;
            EXPECT_EQ(s.fixType, std::stoi(f[2])) << line;
            std::vector<int> used;
            // Fields 3 to 14 are the twelve satellite slots; skipping the empty ones gives the
            // same closed-up list as the parser.
            for (std::size_t i = 3; i < 15; ++i)
                if (!f[i].empty())
                    used.push_back(std::stoi(f[i]));
            EXPECT_EQ(std::vector<int>(s.used.begin(), s.used.begin() + s.usedCount), used) << line;
            EXPECT_EQ(s.pdop.has_value(), !f[15].empty()) << line;
            if (s.pdop)
                EXPECT_DOUBLE_EQ(*s.pdop, std::stod(f[15])) << line;
            if (s.hdop)
                EXPECT_DOUBLE_EQ(*s.hdop, std::stod(f[16])) << line;
            if (s.vdop)
                EXPECT_DOUBLE_EQ(*s.vdop, std::stod(f[17])) << line;
            // Field 18 exists only in the 19-field form. std::stoi reads decimal, which agrees
            // with the hexadecimal digit for 0 to 9.
            EXPECT_EQ(s.systemId, f.size() == 19 && !f[18].empty() ? std::stoi(f[18]) : -1) << line;
        }
        EXPECT_EQ(decoded, capture.decoded) << capture.name;
    }
}

} // namespace
