// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/FinalResultCode.h"

// Trims first, then compares the fixed codes whole and the numbered errors by prefix: "OK\r"
// counts, "OKAY" does not.
bool IsFinalResultCode(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    return text == "OK" || text == "ERROR" || text == "NO CARRIER"
        || text == "COMMAND NOT SUPPORTED" || text.startsWith("+CME ERROR:")
        || text.startsWith("+CMS ERROR:");
}
