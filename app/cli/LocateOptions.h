#pragma once

#include "modem/session/SessionSettings.h"

#include <QString>

// What `quarlen-gps --locate` was asked to do.
struct LocateOptions
{
    enum class Format { Text, Json };

    QString controlPort; // empty: the window's default ("COM5")
    QString dataPort;    // empty: the window's default ("COM4")
    SessionSettings settings;
    double timeoutSeconds = 600;
    Format format = Format::Text;
    bool verbose = false;
};
