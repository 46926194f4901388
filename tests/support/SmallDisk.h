// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>

// A file system of 64 KiB (tmpfs) mounted on a new folder, so that a write
// meets a full disk for real; unmounted at the end. Mounting needs root:
// without it, mounted() is false and why() says so.
class SmallDisk
{
public:
    static constexpr int Size = 64 * 1024;

    SmallDisk()
    {
        const QByteArray where = QFile::encodeName(m_dir.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") == 0)
            m_mounted = true;
        else
            m_why = "cannot mount a 64 KiB tmpfs to fill (" + std::string(std::strerror(errno))
                + "); run the test as root to see a full disk";
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    const std::string &why() const { return m_why; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    std::string m_why;
};
