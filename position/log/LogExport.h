#pragma once

#include <QString>

class LogStore;

// Saves the lines of a log to `path` as its store holds them: each line in
// UTF-8 followed by CR LF, no byte-order mark. The file is replaced only once
// everything is written, so a failed export leaves an existing file as it
// was. An existing file that its user may not write is refused and kept.
// Throws std::runtime_error with the message to show.
void ExportLog(const QString &path, const LogStore &log);
