// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// A serial device that could not be opened. The message says which, why and
// what to do; a front end may add its own way to choose another device.
class PortOpenError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
