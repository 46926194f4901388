// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/ports/PortSettings.h"

#include <QLatin1String>
#include <QString>

// What a session uses where nobody said otherwise. The window's fields open
// with these, the command line falls back on them and its help names them.
// The window's title, the error box's.
inline constexpr const char *ApplicationTitle = "Quarlen 3G GPS tracker";
constexpr QLatin1String DefaultControlPort("COM5");
constexpr QLatin1String DefaultDataPort("COM4");
constexpr QLatin1String DefaultApn("prointernet");
constexpr QLatin1String DefaultSuplServer("http://supl.google.com:7276");

// The modem ports a session opens, each on its own: the name given for this
// run (a command-line option), else the one remembered in `settingsFile`
// (the Modem ports dialog's choice), else the default. The window and every
// mode without one take their ports from here.
PortNames SessionPorts(const PortNames &given, const QString &settingsFile);
