// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The name the program was started by ("quarlen-gps"), for the start of its
// own lines on standard error.
QString ProgramName();

// Names the application (its title and `version`) for Qt and the lines
// that say them.
void NameApplication(const QString &version);
