// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/log/LogExport.h"

#include "position/log/LogStore.h"
#include "position/log/SentenceLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace {

std::runtime_error cannotCreate(const QString &path, const QString &reason)
{
    return std::runtime_error(
        QStringLiteral("Unable to create file \"%1\": %2").arg(path, reason).toStdString());
}

// "Stream write error" first, then what the system said about which file.
std::runtime_error writeFailed(const QString &path, const QString &reason, bool inPlace)
{
    QString message = QStringLiteral("Stream write error\n%1: \"%2\"").arg(reason, path);
    if (inPlace)
        message += u'\n'
            + QCoreApplication::translate(
                       "LogExport",
                       "No temporary file could be made in its folder, so the file was written "
                       "in place and holds only what was written before the error.");
    return std::runtime_error(message.toStdString());
}

// What stands at `path` when it is something else than a regular file, in
// words; empty for a regular file or nothing. Asked without opening it: a
// named pipe would hold the open until a reader comes.
QString notARegularFile(const QString &path)
{
    struct stat st;
    if (stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return QString();
    const char *context = "LogExport";
    return S_ISDIR(st.st_mode) ? QCoreApplication::translate(
               context, "it is a folder, not a regular file; choose a file name")
        : S_ISFIFO(st.st_mode) ? QCoreApplication::translate(
              context, "it is a named pipe, not a regular file; choose a file name")
        : S_ISCHR(st.st_mode) ? QCoreApplication::translate(
              context, "it is a character device, not a regular file; choose a file name")
        : S_ISBLK(st.st_mode) ? QCoreApplication::translate(
              context, "it is a block device, not a regular file; choose a file name")
        : S_ISSOCK(st.st_mode)
        ? QCoreApplication::translate(context,
                                      "it is a socket, not a regular file; choose a file name")
        : QCoreApplication::translate(context,
                                      "it is not a file, not a regular file; choose a file name");
}

// Why a write to `file` came up short. Qt returns a short count without an
// error when part of the piece went to the disk; the system's reason is then
// in errno.
QString writeFailure(const QFileDevice &file, int systemError)
{
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return QString::fromLocal8Bit(std::strerror(systemError != 0 ? systemError : EIO));
}

} // namespace

// The lines "A", "" and "B" are saved as
//   41 0D 0A 0D 0A 42 0D 0A
// The bytes go to a temporary file beside `path`, which takes the place of
// `path` only once all of them are written. Where no temporary file can be
// made (a folder its user may not write), an existing file is written in
// place.
//
// `writeAll(write)` calls write(bytes, size) for each piece of the file, in
// order.
template<typename WriteAll>
static void save(const QString &path, WriteAll writeAll)
{
    const QString odd = notARegularFile(path);
    if (!odd.isEmpty())
        throw cannotCreate(path, odd);

    // The temporary file would replace a file its user may not write: refuse
    // such a file here, with the reason the system gives.
    QFile existing(path);
    if (existing.exists()
        && !existing.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        throw cannotCreate(path, existing.errorString());
    const bool exists = existing.isOpen();
    existing.close();

    // Unbuffered: QSaveFile::commit() of Qt 6.4 does not notice when writing
    // out its own buffer fails, and would put a cut-off file in place. So
    // every piece goes to the disk here and its result is checked.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (!exists)
            throw cannotCreate(path, file.errorString());
        QFile inPlace(path);
        if (!inPlace.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            throw cannotCreate(path, inPlace.errorString());
        writeAll([&](const char *bytes, qsizetype size) {
            errno = 0;
            if (inPlace.write(bytes, size) != size)
                throw writeFailed(path, writeFailure(inPlace, errno), true);
        });
        return;
    }

    writeAll([&](const char *bytes, qsizetype size) {
        errno = 0;
        if (file.write(bytes, size) != size) // the temporary file goes with `file`
            throw writeFailed(path, writeFailure(file, errno), false);
    });

    if (!file.commit()) {
        if (file.error() == QFileDevice::RenameError)
            throw cannotCreate(path, file.errorString());
        throw writeFailed(path, file.errorString(), false);
    }
}

// The store holds the file's bytes already.
void ExportLog(const QString &path, const LogStore &log)
{
    save(path, [&log](auto write) {
        for (std::size_t i = 0; i < log.pieceCount(); ++i) {
            const std::string_view piece = log.piece(i);
            write(piece.data(), qsizetype(piece.size()));
        }
    });
}

void ExportLog(const QString &path, const SentenceLog &log)
{
    save(path, [&log](auto write) {
        log.forEachPiece(
            [&write](std::string_view piece) { write(piece.data(), qsizetype(piece.size())); });
    });
}
