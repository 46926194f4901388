// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>

// Whether two names reach the same file: the same device and inode when
// both exist, else the same path once "." and "..", links in the folders and
// a relative start are resolved.
inline bool SameFile(const QString &a, const QString &b)
{
    struct stat first, second;
    if (::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    auto resolved = [](const QString &name) {
        const QFileInfo info(name);
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + u'/'
                               + info.fileName());
    };
    return resolved(a) == resolved(b);
}
