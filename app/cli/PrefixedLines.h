#pragma once

#include <QByteArray>

// A log entry as lines for a terminal or a log file: every line of `entry`
// (ended by CR LF, LF or CR) begins with `prefix` and ends with LF. Control
// characters other than tab, and bytes that are not UTF-8, become "?", so
// nothing the modem sends can move the cursor or recolour the terminal. An
// empty entry gives one line holding only the prefix.
QByteArray PrefixedLines(const QByteArray &prefix, const QByteArray &entry);
