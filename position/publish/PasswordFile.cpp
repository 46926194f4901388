// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/publish/PasswordFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes a password from the first line of a file, once the open file has proved to be a regular
// one without permissions for group or others. fromCredentials() only finds a path, which the
// caller then hands to read().
QString tr(const char *text)
{
    return QCoreApplication::translate("PasswordFile", text);
}

} // namespace

std::optional<QByteArray> PasswordFile::read(const QString &path, QString *error)
{
    auto fail = [&](const QString &message) -> std::optional<QByteArray> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    // Read through one descriptor, so that what is checked is what is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fail(tr("Could not read the password file %1 (%2).")
                        .arg(path, QString::fromLocal8Bit(strerror(errno))));
    struct stat info
    { };
    QByteArray bytes;
    bool ok = ::fstat(fd, &info) == 0;
    // A file of the wrong kind or mode is not read, but `ok` stays true so that the fuller
    // messages below are reached.
    if (ok && S_ISREG(info.st_mode) && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0) {
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0 && bytes.size() < 65536)
            bytes.append(buffer, got);
        // Only the end of the file gives 0. A read error leaves -1, and a file beyond 65536 bytes
        // leaves the loop with a positive count; both fail.
        ok = got == 0;
    }
    ::close(fd);
    if (!ok)
        return fail(tr("Could not read the password file %1.").arg(path));
    if (!S_ISREG(info.st_mode))
        return fail(tr("The password file %1 is not a regular file.").arg(path));
    if (info.st_mode & (S_IRWXG | S_IRWXO))
        return fail(
            tr("Others may read or change the password file %1 (mode %2): make it yours alone with "
               "\"chmod 600 %1\".")
                .arg(path, QString::number(info.st_mode & 07777, 8).rightJustified(4, u'0')));
    const int end = bytes.indexOf('\n');
    if (end >= 0)
        bytes.truncate(end);
    // A line ended by CR LF loses both; spaces stay part of the password.
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    if (bytes.isEmpty())
        return fail(tr("The password file %1 is empty: its first line is the password.").arg(path));
    return bytes;
}

QString PasswordFile::fromCredentials()
{
    const QString folder = qEnvironmentVariable("CREDENTIALS_DIRECTORY");
    if (folder.isEmpty())
        return {};
    const QString path = folder + QStringLiteral("/mqtt-password");
    // A missing file is no error: the empty path means that there is no password.
    return QFileInfo::exists(path) ? path : QString();
}
