// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A log entry as lines for a terminal or a log file: every line of `entry`
// (ended by CR LF, LF or CR) begins with `prefix` and ends with LF. The text
// is made visible (see VisibleText), so nothing the modem sends can move the
// cursor, recolour the terminal or reverse a line. An empty entry gives one
// line holding only the prefix.
QByteArray PrefixedLines(const QByteArray &prefix, const QByteArray &entry);
