// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "tools/sim/Chunker.h"
#include "tools/sim/Noise.h"

namespace {

using sim::Chunking;

// Three sentences, each with its CR LF, so cutting by line must give exactly three pieces.
const std::string burst = "$GPGGA,,,,,,0,,,,M,,M,,*66\r\n$GPGSA,A,1,,,,,,,,,,,,,,,*1E\r\n"
                          "$GPRMC,,V,,,,,,,,,,N*53\r\n";

std::string joined(const std::vector<std::string> &pieces)
{
    std::string all;
    for (const std::string &p : pieces)
        all += p;
    return all;
}

TEST(SimChunker, CutsWithoutLosingAByte)
{
    const struct
    {
        const char *label;
        Chunking mode;
        std::string input;
        std::size_t fewest, most;
    } cases[] = {
        {"burst", Chunking::Burst, burst, 1, 1},
        {"line", Chunking::Line, burst, 3, 3},
        {"line, last line unended", Chunking::Line, "$A*00\r\n$B", 2, 2},
        {"random", Chunking::Random, burst, 1, 4},
        {"random, one byte", Chunking::Random, "$", 1, 1},
        {"random, two bytes", Chunking::Random, "\r\n", 1, 2},
        {"nothing", Chunking::Random, "", 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // Every row runs with 200 seeds, including the modes with a fixed number of pieces, so
        // those are shown not to vary with the random numbers.
        for (std::uint32_t seed = 0; seed < 200; ++seed) {
            std::mt19937 random(seed);
            const auto pieces = sim::chunk(c.input, c.mode, random);
            ASSERT_EQ(joined(pieces), c.input) << "seed " << seed;
            ASSERT_GE(pieces.size(), c.fewest);
            ASSERT_LE(pieces.size(), c.most);
            // No piece may be empty, which is why an empty input has to give no pieces instead of
            // a single empty one.
            for (const std::string &p : pieces)
                ASSERT_FALSE(p.empty());
            if (c.mode == Chunking::Line) {
                // front() exists here because both line rows ask for at least two pieces. The last
                // piece is not checked, since it may lack its line end.
                EXPECT_EQ(pieces.front().back(), '\n');
            }
        }
    }
}

TEST(SimChunker, RandomCutsVaryAndRepeatWithTheSeed)
{
    std::set<std::size_t> counts, firstLengths;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        // Two engines with the same seed, so that the second call starts from the same state
        // whatever the first one has drawn.
        std::mt19937 random(seed), again(seed);
        const auto pieces = sim::chunk(burst, Chunking::Random, random);
        EXPECT_EQ(pieces, sim::chunk(burst, Chunking::Random, again));
        counts.insert(pieces.size());
        firstLengths.insert(pieces.front().size());
    }
    // Comparing sets demands that each count from 1 to 4 turns up among the seeds, and no other.
    EXPECT_EQ(counts, (std::set<std::size_t> {1, 2, 3, 4}));
    // The burst has only three line ends, so more than 20 different first lengths cannot come from
    // cuts at line ends.
    EXPECT_GT(firstLengths.size(), 20u) << "cuts fall at many places, inside sentences too";
}

TEST(SimNoise, NeverStartsASentence)
{
    // One engine runs through all 500 rounds, so each round goes on from the state the last one
    // left.
    std::mt19937 random(1);
    for (int i = 0; i < 500; ++i) {
        const std::string bytes = sim::noise(random);
        ASSERT_GE(bytes.size(), 1u);
        ASSERT_LE(bytes.size(), 32u);
        ASSERT_EQ(bytes.find('$'), std::string::npos);
    }
}

} // namespace
