// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/PrefixedLines.h"

#include "modem/link/VisibleText.h"

// Splits an entry at its line breaks in one pass that runs one index past the end, so "a\n" gives
// two lines, the second holding only the prefix.
QByteArray PrefixedLines(const QByteArray &prefix, const QByteArray &entry)
{
    QByteArray out;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= entry.size(); ++i) {
        if (i < entry.size() && entry[i] != '\r' && entry[i] != '\n')
            continue;
        out += prefix + VisibleText(entry.mid(start, i - start)).toUtf8() + '\n';
        // Steps over the LF of a CR LF pair, which would otherwise end an extra, empty line.
        if (i + 1 < entry.size() && entry[i] == '\r' && entry[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return out;
}
