// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// How a session switches the receiver on: the mode, and for assisted GPS the
// APN and the SUPL server.
struct SessionSettings
{
    enum class Mode { None, Standalone, Assisted };
    Mode mode = Mode::Standalone;
    QString apn;        // as typed, not trimmed
    QString suplServer; // as typed, not trimmed
};
