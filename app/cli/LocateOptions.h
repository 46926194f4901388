// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/session/SessionSettings.h"

#include <QString>

// What `quarlen-gps --locate` was asked to do.
struct LocateOptions
{
    enum class Format { Text, Json };

    QString controlPort; // empty: the remembered one, else DefaultControlPort
    QString dataPort;    // empty: the remembered one, else DefaultDataPort
    SessionSettings settings;
    double timeoutSeconds = 600;
    Format format = Format::Text;
    bool verbose = false;
};
