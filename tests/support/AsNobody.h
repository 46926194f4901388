// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

// Root may open and write anything, so a test of "permission denied" that
// runs as root does the refused step in a forked child whose user is nobody.
//
// Runs `step` there and returns what it returned, or the message of what it
// threw. Empty when the child could not give up root's rights (the test
// should skip then). A child that fails otherwise is reported as a test
// failure and gives an empty result as well.
std::optional<std::string> RunAsNobody(const std::function<std::string()> &step);
