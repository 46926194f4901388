// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/Defaults.h"

// Picks each port's first non-empty name, so giving only control still takes data from the
// settings file, which is consulted on every call.
PortNames SessionPorts(const PortNames &given, const QString &settingsFile)
{
    const PortNames remembered = LoadPortChoice(settingsFile);
    const auto first = [](const QString &a, const QString &b, QLatin1String fallback) {
        return !a.isEmpty() ? a : !b.isEmpty() ? b : QString(fallback);
    };
    return {first(given.control, remembered.control, DefaultControlPort),
            first(given.data, remembered.data, DefaultDataPort)};
}
