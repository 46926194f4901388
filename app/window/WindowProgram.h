// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/publish/PublishOptions.h"
#include "position/share/SharingOptions.h"

#include <QString>

// The window as the program runs it: what the sharing options name opened
// and the publishing to a broker set up (status 2 with the reason on
// standard error when one cannot be; the status line's tooltip says what
// is published and how many points wait), the
// window shown with its ports, the event loop run. A QApplication exists;
// `program` starts the lines on standard error.
int RunWindowProgram(const QString &program, const SharingOptions &sharing,
                     const QString &controlPort, const QString &dataPort, int reconnectWaitSeconds,
                     const PublishOptions &publish = PublishOptions());
