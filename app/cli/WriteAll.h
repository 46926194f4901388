#pragma once

#include <QByteArray>

// Writes all of `bytes` to a file descriptor, going on after interruptions
// and short writes. False when the descriptor would not take them (a closed
// pipe, a full disk).
bool WriteAll(int fd, const QByteArray &bytes);
