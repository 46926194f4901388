// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Whether a line of a modem's answer ends the answer (V.250 final result
// codes): "OK", "ERROR", "NO CARRIER", "COMMAND NOT SUPPORTED",
// "+CME ERROR: 3", "+CMS ERROR: 500". The line comes without its CR LF.
bool IsFinalResultCode(const QByteArray &line);
