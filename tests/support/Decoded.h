#pragma once

#include "position/nmea/TGPSInfo.h"

#include <gtest/gtest.h>

#include <string>

// The record ParseNMEA makes of a sentence the test knows to hold a fix.
inline TGPSInfo decoded(const std::string &sentence)
{
    TGPSInfo fix;
    EXPECT_TRUE(ParseNMEA(sentence, fix)) << sentence;
    return fix;
}
