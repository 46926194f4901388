// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/nmea/TGPSInfo.h"
#include "tests/support/WithChecksum.h"

#include <gtest/gtest.h>

#include <string>

// The record ParseNMEA makes of a sentence the test knows to hold a fix. A
// sentence that ends in a bare "*" gets its checksum written after it first.
inline TGPSInfo decoded(const std::string &sentence)
{
    const bool bareStar = sentence.size() > 2 && sentence.front() == '$' && sentence.back() == '*';
    const std::string complete =
        bareStar ? WithChecksum(sentence.substr(1, sentence.size() - 2)) : sentence;
    TGPSInfo fix;
    EXPECT_TRUE(ParseNMEA(complete, fix)) << complete;
    return fix;
}
