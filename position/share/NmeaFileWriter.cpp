// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/share/NmeaFileWriter.h"

#include "position/share/FileKind.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Appends chunks of sentences to one regular file through a plain descriptor, with no buffer of
// its own. open() checks the path, opens it and checks again what it got; write() then notes the
// file's size before each chunk, so that a chunk that fails halfway can be cut off again. The
// first failure closes the descriptor, and with m_fd at -1 further writes do nothing until open()
// succeeds again. Problems end up in m_error: open() reports them by returning false, write() by
// emitting failed().
QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

NmeaFileWriter::NmeaFileWriter(QObject *parent)
    : QObject(parent)
{ }

NmeaFileWriter::~NmeaFileWriter()
{
    close();
}

bool NmeaFileWriter::open(const QString &path)
{
    close();
    m_path = path;
    auto refuse = [&](const QString &problem) {
        m_error = QCoreApplication::translate("NmeaFileWriter",
                                              "Cannot write NMEA sentences to \"%1\": %2.")
                      .arg(path, problem);
        return false;
    };
    if (QFileInfo(path).isDir())
        return refuse(
            QCoreApplication::translate("NmeaFileWriter", "it is a folder. Give a file name"));
    const QString notFile =
        QCoreApplication::translate("NmeaFileWriter",
                                    "it is %1, and only a regular file is written. Give a regular "
                                    "file, or --serve-nmea for a program that reads the sentences "
                                    "as they come");
    // stat() follows links, so a link to a regular file passes. A path that does not exist passes
    // too, and is created below.
    const QByteArray name = QFile::encodeName(path);
    struct stat status
    { };
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return refuse(notFile.arg(FileKind(status.st_mode)));
    // Non-blocking, so that nothing put there since (a FIFO) holds the
    // program in open().
    m_fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return refuse(Reason(errno)
                      + QCoreApplication::translate(
                          "NmeaFileWriter", ". Choose a file in a folder you can write to"));
    // The path may have come to name something else since stat(), so the check is repeated on the
    // file really opened.
    if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close();
        return refuse(notFile.arg(FileKind(status.st_mode)));
    }
    m_error.clear();
    return true;
}

QString NmeaFileWriter::errorString() const
{
    return m_error;
}

void NmeaFileWriter::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void NmeaFileWriter::write(std::string_view sentences)
{
    if (m_fd < 0 || sentences.empty())
        return;
    struct stat status
    { };
    // The size to cut back to; -1 means it is unknown and nothing is cut.
    if (::fstat(m_fd, &status) != 0)
        status.st_size = -1;
    const char *at = sentences.data();
    size_t left = sentences.size();
    int error = 0;
    // A write may take only a part: of 300 bytes with 100 taken, the next turn offers the other
    // 200. An interrupted call is tried again.
    while (left > 0) {
        const ssize_t written = ::write(m_fd, at, left);
        if (written > 0) {
            at += written;
            left -= size_t(written);
        } else if (written == 0 || errno != EINTR) {
            // A write of 0 bytes sets no errno, so it is reported as a full disk.
            error = written == 0 ? ENOSPC : errno;
            break;
        }
    }
    if (left == 0)
        return;
    // What did fit is taken back: the file ends with the last whole write.
    const bool cut =
        at != sentences.data() && !(status.st_size >= 0 && ::ftruncate(m_fd, status.st_size) == 0);
    m_error = QCoreApplication::translate(
                  "NmeaFileWriter",
                  "Writing NMEA sentences to \"%1\" failed: %2.%3 No more sentences are "
                  "written to it: free some space or choose another file.")
                  .arg(m_path, Reason(error),
                       cut ? QCoreApplication::translate("NmeaFileWriter",
                                                         " Its last line may be cut short.")
                           : QString());
    // Closed before the signal, so a write() from a slot does nothing.
    close();
    emit failed(m_error);
}
