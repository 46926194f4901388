// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QString>

#include <sys/stat.h>

// What a file that is not a regular one is, as a message says it ("a
// FIFO"); empty for a regular file.
inline QString FileKind(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("FileKind", "a FIFO");
    if (S_ISCHR(mode))
        return QCoreApplication::translate("FileKind", "a character device");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("FileKind", "a block device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("FileKind", "a socket");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("FileKind", "a folder");
    return QCoreApplication::translate("FileKind", "not a regular file");
}
