// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class LogStore;
class SentenceLog;

// Saves the lines of a log to `path` as its store holds them: each line in
// UTF-8 followed by CR LF, no byte-order mark. The file is replaced only once
// everything is written, so a failed export leaves an existing file as it
// was; in a folder where no temporary file can be made, an existing file is
// written in place. An existing file that its user may not write is refused
// and kept, and so is anything that is not a regular file (a named pipe, a
// device), which is never opened. Throws std::runtime_error with the message
// to show: a failed write says "Stream write error" on its first line.
void ExportLog(const QString &path, const LogStore &log);

// The same for the sentences of a SentenceLog, each followed by CR LF.
void ExportLog(const QString &path, const SentenceLog &log);
