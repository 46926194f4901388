#include "position/LogExport.h"

#include "position/LogStore.h"

#include <QFile>
#include <QSaveFile>
#include <QStringEncoder>

#include <algorithm>
#include <stdexcept>

namespace {

std::runtime_error cannotCreate(const QString &path, const QString &reason)
{
    return std::runtime_error(
        QStringLiteral("Unable to create file \"%1\": %2").arg(path, reason).toStdString());
}

// Lines are gathered and handed to the file in pieces of about this size.
constexpr qsizetype PieceSize = 64 * 1024;

} // namespace

// The lines "A", "" and "B" are saved as
//   41 0D 0A 0D 0A 42 0D 0A
// The bytes go to a temporary file beside `path`, which takes the place of
// `path` only once all of them are written.
//
// `putLines(room, put)` calls room(n) before each line of at most n bytes
// and then put(end) once the line's bytes are at room's result, and ends
// there.
template <typename PutLines>
static void saveLines(const QString &path, PutLines putLines)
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

    // Each line goes straight into `piece`, which goes out whenever the next
    // line might not fit.
    QByteArray piece(PieceSize, Qt::Uninitialized);
    qsizetype used = 0;
    auto writePiece = [&] {
        if (file.write(piece.constData(), used) != used)
            throw std::runtime_error("Stream write error"); // the temporary file goes with `file`
        used = 0;
    };
    auto room = [&](qsizetype lineBytes) {
        const qsizetype needed = lineBytes + 2;
        if (used + needed > piece.size()) {
            writePiece();
            if (needed > piece.size())
                piece.resize(needed);
        }
        return piece.data() + used;
    };
    auto put = [&](char *end) {
        *end++ = '\r';
        *end++ = '\n';
        used = end - piece.constData();
    };
    putLines(room, put);
    writePiece();

    if (!file.commit()) {
        if (file.error() == QFileDevice::RenameError)
            throw cannotCreate(path, file.errorString());
        throw std::runtime_error("Stream write error");
    }
}

void ExportLog(const QString &path, const QStringList &lines)
{
    saveLines(path, [&lines](auto room, auto put) {
        QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        for (const QString &line : lines)
            put(utf8.appendToBuffer(room(utf8.requiredSpace(line.size())), line));
    });
}

void ExportLog(const QString &path, const LogStore &log)
{
    saveLines(path, [&log](auto room, auto put) {
        for (std::size_t i = 0; i < log.lineCount(); ++i) {
            const std::string_view line = log.line(i);
            char *at = room(qsizetype(line.size()));
            put(std::copy(line.begin(), line.end(), at));
        }
    });
}
