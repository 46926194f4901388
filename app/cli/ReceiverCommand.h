// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/cli/LocateOptions.h"

#include <unistd.h>

// `quarlen-gps --receiver on|off`: switches the receiver and says what the
// modem answered, on standard output when it took every command, on
// standard error otherwise. The dialogue goes to standard error with
// --verbose. Returns the exit status: 0 the modem answered OK, 1 it refused
// or did not answer, 3 the control port could not be opened, 4 it went away.
int ReceiverCommand(const LocateOptions &options, bool on, int outFd = STDOUT_FILENO,
                    int errFd = STDERR_FILENO);
