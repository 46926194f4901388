// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/cli/CommandLine.h"

#include <QString>

// Runs what the command line asks for that opens no window (--help,
// --version, --list-ports, --probe-ports, --locate, --track, --receiver, a
// usage error) and returns the exit status. A QCoreApplication exists;
// `programFile` is the name the program was started by.
int RunCommand(const CommandLine &commandLine, const QString &programFile);
