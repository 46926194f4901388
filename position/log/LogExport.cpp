#include "position/log/LogExport.h"

#include "position/log/LogStore.h"

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace {

std::runtime_error cannotCreate(const QString &path, const QString &reason)
{
    return std::runtime_error(
        QStringLiteral("Unable to create file \"%1\": %2").arg(path, reason).toStdString());
}

} // namespace

// The lines "A", "" and "B" are saved as
//   41 0D 0A 0D 0A 42 0D 0A
// The bytes go to a temporary file beside `path`, which takes the place of
// `path` only once all of them are written.
//
// `writeAll(write)` calls write(bytes, size) for each piece of the file, in
// order.
template <typename WriteAll>
static void save(const QString &path, WriteAll writeAll)
{
    // The temporary file would replace a file its user may not write: refuse
    // such a file here, with the reason the system gives.
    QFile existing(path);
    if (existing.exists()
        && !existing.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        throw cannotCreate(path, existing.errorString());
    existing.close();

    // Unbuffered: QSaveFile::commit() of Qt 6.4 does not notice when writing
    // out its own buffer fails, and would put a cut-off file in place. So
    // every piece goes to the disk here and its result is checked.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw cannotCreate(path, file.errorString());

    writeAll([&file](const char *bytes, qsizetype size) {
        if (file.write(bytes, size) != size)
            throw std::runtime_error("Stream write error"); // the temporary file goes with `file`
    });

    if (!file.commit()) {
        if (file.error() == QFileDevice::RenameError)
            throw cannotCreate(path, file.errorString());
        throw std::runtime_error("Stream write error");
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
