// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/share/GpxTrackWriter.h"

#include "position/share/DiskWorker.h"
#include "position/share/FileKind.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

// The system's words for `error`; also on the disk's thread.
QString Reason(int error)
{
    return qt_error_string(error);
}

int Fsync(int fd)
{
    return ::fsync(fd) == 0 ? 0 : errno;
}

// A sync that went well, or one the file system does not do (EINVAL: some
// cannot sync a folder).
bool Synced(int error)
{
    return error == 0 || error == EINVAL;
}

// Writes all of `bytes` at `offset`: 0, or the error that stopped it.
int WriteAt(int fd, const QByteArray &bytes, qint64 offset)
{
    const char *at = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = ::pwrite(fd, at, left, off_t(offset));
        if (written > 0) {
            at += written;
            left -= size_t(written);
            offset += written;
        } else if (written == 0 || errno != EINTR) {
            return written == 0 ? ENOSPC : errno;
        }
    }
    return 0;
}

// Why the track cannot take the place of `target`: empty for a regular file
// or a name not taken yet. Anything else (a device, a FIFO, a socket) would
// be replaced by a regular file.
QString NotReplaceable(const QString &target)
{
    struct stat status
    { };
    if (::lstat(QFile::encodeName(target).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return QCoreApplication::translate("GpxTrackWriter", "it is a folder. Give a file name");
    return QCoreApplication::translate(
               "GpxTrackWriter",
               "it is %1, and only a regular file is replaced by the track. Give the name of a "
               "regular file or a new one")
        .arg(FileKind(status.st_mode));
}

const QByteArray Head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<gpx version=\"1.1\" creator=\"Quarlen GPS\" "
                        "xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                        " <trk>\n"
                        "  <trkseg>\n";
const QByteArray Tail = "  </trkseg>\n"
                        " </trk>\n"
                        "</gpx>\n";
const QByteArray NextSegment = "  </trkseg>\n"
                               "  <trkseg>\n";

// <trkpt lat="48.1173000" lon="11.5166667"><ele>545.4</ele>...</trkpt>, the
// children in the order GPX 1.1 gives them.
QByteArray PointXml(const TrackPoint &p)
{
    QByteArray xml = "   <trkpt lat=\""
        + QByteArray::number(static_cast<double>(p.latitude), 'f', 7) + "\" lon=\""
        + QByteArray::number(static_cast<double>(p.longitude), 'f', 7) + "\">";
    if (p.elevation)
        xml += "<ele>" + QByteArray::number(*p.elevation, 'g', 10) + "</ele>";
    if (p.time.isValid()) {
        // ISO 8601 in UTC, with milliseconds only when there are some.
        const QDateTime utc = p.time.toUTC();
        const QDate d = utc.date();
        const QTime t = utc.time();
        char text[40];
        const int length = t.msec() != 0
            ? std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", d.year(),
                            d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec())
            : std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", d.year(),
                            d.month(), d.day(), t.hour(), t.minute(), t.second());
        xml += "<time>" + QByteArray(text, length) + "</time>";
    }
    if (!p.fix.isEmpty())
        xml += "<fix>" + p.fix.toLatin1() + "</fix>";
    if (p.satellites)
        xml += "<sat>" + QByteArray::number(*p.satellites) + "</sat>";
    if (p.hdop)
        xml += "<hdop>" + QByteArray::number(*p.hdop, 'g', 6) + "</hdop>";
    return xml + "</trkpt>\n";
}

} // namespace

GpxTrackWriter::GpxTrackWriter(QObject *parent)
    : QObject(parent)
    , m_disk(new DiskWorker(this))
    , m_syncFunction(Fsync)
{
    m_syncTimer.setInterval(SyncInterval);
    connect(&m_syncTimer, &QTimer::timeout, this, &GpxTrackWriter::sync);
    connect(m_disk, &DiskWorker::done, this, &GpxTrackWriter::diskJobDone);
}

GpxTrackWriter::~GpxTrackWriter()
{
    // What waits for the disk is done before the program ends: the first
    // point's rename, the folder's sync, the last points' sync. A disk that
    // holds on longer keeps what it has, and the file is a whole document
    // all the same.
    if (m_unsynced)
        m_syncWanted = true;
    startDiskJob();
    const QDeadlineTimer deadline(MostWaitAtEnd);
    while (m_disk->busy()) {
        const std::optional<QString> failure = m_disk->finish(deadline.remainingTime());
        if (!failure)
            break;
        diskJobDone(*failure); // starts the next one
    }
    closeFile();
}

void GpxTrackWriter::setSyncFunction(SyncFunction sync)
{
    m_syncFunction = std::move(sync);
}

bool GpxTrackWriter::syncing() const
{
    return m_disk->busy();
}

bool GpxTrackWriter::open(const QString &path)
{
    m_path = path;
    m_target = path;
    auto refuse = [&](const QString &problem) {
        m_error = QCoreApplication::translate("GpxTrackWriter",
                                              "Cannot write the GPX track to \"%1\": %2.")
                      .arg(path, problem);
        m_path.clear(); // no point goes anywhere
        return false;
    };
    // Through a symbolic link, the file it names gets the track.
    const QFileInfo link(path);
    if (link.isSymLink()) {
        m_target = link.canonicalFilePath();
        if (m_target.isEmpty())
            return refuse(QCoreApplication::translate(
                              "GpxTrackWriter",
                              "it is a symbolic link to %1, which does not exist. Give a regular "
                              "file or a new name")
                              .arg(link.symLinkTarget()));
    }
    if (const QString problem = NotReplaceable(m_target); !problem.isEmpty())
        return refuse(problem);
    const QDir folder = QFileInfo(m_target).dir();
    if (!folder.exists())
        return refuse(QCoreApplication::translate("GpxTrackWriter", "the folder %1 does not exist")
                          .arg(folder.path()));
    // A trial of the hidden file the track starts in.
    const int trial = createTemporary();
    if (trial < 0)
        return refuse(Reason(errno)
                      + QCoreApplication::translate(
                          "GpxTrackWriter", ". Choose a file in a folder you can write to"));
    ::close(trial);
    QFile::remove(m_filePath);
    m_error.clear();
    return true;
}

QString GpxTrackWriter::errorString() const
{
    return m_error;
}

int GpxTrackWriter::pointCount() const
{
    return m_points;
}

void GpxTrackWriter::newSegment()
{
    // Before the first point this stays false, since kHead has already opened a segment and a
    // split would leave it empty. Several calls between two points still give one split, because
    // addPoint() clears the flag only after writing.
    m_newSegment = m_points > 0;
}

void GpxTrackWriter::addPoint(const TrackPoint &point)
{
    if (m_failed || m_path.isEmpty())
        return;
    struct stat open;
    if (m_fd >= 0 && ::fstat(m_fd, &open) == 0 && open.st_nlink == 0) {
        // Someone deleted the track: what follows would go into a file no
        // name reaches. A new one starts at the same name.
        closeFile();
        m_syncTimer.stop();
        m_filePath.clear();
        m_newSegment = false;
        emit notice(QCoreApplication::translate(
                        "GpxTrackWriter",
                        "The GPX track \"%1\" was deleted while it was written; a new track starts "
                        "there with the next point.")
                        .arg(m_path));
    }
    const bool first = m_fd < 0;
    if (first && !createTrack())
        return;
    QByteArray added;
    if (m_newSegment)
        added = NextSegment;
    added += PointXml(point);
    // Always longer than the tail it overwrites: nothing of it is left over.
    if (const int error = WriteAt(m_fd, added + Tail, m_tail)) {
        // What did fit is taken back: the track ends with the last whole
        // point. The tail fitted before, so it fits again. A first point
        // leaves the old file as it was.
        if (first)
            QFile::remove(m_filePath);
        else if (::ftruncate(m_fd, off_t(m_tail)) == 0)
            WriteAt(m_fd, Tail, m_tail);
        return fail(Reason(error));
    }
    m_tail += added.size();
    m_newSegment = false;
    ++m_points;
    m_unsynced = true;
    if (first) {
        // On disk before it takes the old file's place; the points that
        // come meanwhile go into it all the same.
        m_commitWanted = true;
        m_unsynced = false;
        startDiskJob();
    }
}

// "dir/.track.gpx.Xq7Ab2.part", a name no other program can guess, made
// anew and never through a link someone put there. Beside the track, so that
// renaming stays within one file system. The descriptor, or -1 with errno.
int GpxTrackWriter::createTemporary()
{
    const QFileInfo info(m_target);
    QByteArray name = QFile::encodeName(
        info.dir().filePath(QStringLiteral(".%1.XXXXXX.part").arg(info.fileName())));
    const int fd = ::mkostemps(name.data(), 5, O_CLOEXEC);
    if (fd < 0)
        return -1;
    m_filePath = QFile::decodeName(name);
    struct stat existing;
    if (::stat(QFile::encodeName(m_target).constData(), &existing) == 0
        && S_ISREG(existing.st_mode)) {
        // The track it replaces keeps its mode (a private one stays private)
        // and, where the program may give it, its group.
        if (::fchown(fd, uid_t(-1), existing.st_gid) != 0) {
            // Not a group of ours: the file has the program's own.
        }
        ::fchmod(fd, existing.st_mode & 07777);
        return fd;
    }
    // Readable as any file the program makes, not only by its owner.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    return fd;
}

bool GpxTrackWriter::createTrack()
{
    ++m_track;
    m_fd = createTemporary();
    if (m_fd < 0) {
        fail(Reason(errno));
        return false;
    }
    if (const int error = WriteAt(m_fd, Head, 0)) {
        QFile::remove(m_filePath);
        fail(Reason(error));
        return false;
    }
    m_tail = Head.size();
    return true;
}

void GpxTrackWriter::closeFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void GpxTrackWriter::fail(const QString &reason)
{
    m_failed = true;
    m_syncTimer.stop();
    closeFile();
    m_error = QCoreApplication::translate(
                  "GpxTrackWriter",
                  "Writing the GPX track to \"%1\" failed: %2. The track ends with the "
                  "last point written; free some space or choose another file.")
                  .arg(m_path, reason);
    emit failed(m_error);
}

void GpxTrackWriter::sync()
{
    if (!m_unsynced || m_fd < 0)
        return;
    m_unsynced = false;
    m_syncWanted = true;
    startDiskJob();
}

// Starts what waits for the disk, one job at a time, the first point's
// rename first. Each job holds its own copy of the descriptor: the file may
// be closed before the disk is done.
void GpxTrackWriter::startDiskJob()
{
    if (m_fd < 0 || m_disk->busy())
        return;
    const SyncFunction syncIt = m_syncFunction;
    DiskWorker::Job job;
    if (m_commitWanted) {
        m_commitWanted = false;
        const int fd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
        if (fd < 0) {
            QFile::remove(m_filePath);
            return fail(Reason(errno));
        }
        m_running = DiskJob::Commit;
        job = [fd, from = QFile::encodeName(m_filePath), target = m_target, syncIt]() -> QString {
            const int error = syncIt(fd);
            ::close(fd);
            if (!Synced(error))
                return Reason(error);
            // Still a file a track may take the place of?
            QString reason = NotReplaceable(target);
            if (reason.isEmpty()
                && std::rename(from.constData(), QFile::encodeName(target).constData()) != 0)
                reason = Reason(errno);
            return reason;
        };
    } else if (m_folderWanted) {
        m_folderWanted = false;
        m_running = DiskJob::SyncFolder;
        job = [folder = QFile::encodeName(QFileInfo(m_target).absolutePath()),
               syncIt]() -> QString {
            const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0)
                return Reason(errno);
            const int error = syncIt(fd);
            ::close(fd);
            return Synced(error) ? QString() : Reason(error);
        };
    } else if (m_syncWanted) {
        m_syncWanted = false;
        const int fd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
        const int dupError = errno;
        m_running = DiskJob::SyncFile;
        job = [fd, dupError, syncIt]() -> QString {
            if (fd < 0)
                return Reason(dupError);
            const int error = syncIt(fd);
            ::close(fd);
            return Synced(error) ? QString() : Reason(error);
        };
    } else {
        return;
    }
    m_runningTrack = m_track;
    m_disk->start(std::move(job));
}

void GpxTrackWriter::diskJobDone(const QString &failure)
{
    const DiskJob job = std::exchange(m_running, DiskJob::None);
    // A result for a track deleted since is of no use.
    if (m_runningTrack != m_track)
        return startDiskJob();
    if (job == DiskJob::Commit) {
        if (!failure.isEmpty()) {
            // The old file stays as it was.
            QFile::remove(m_filePath);
            if (!m_failed)
                fail(failure);
            return;
        }
        m_filePath = m_target;
        if (m_failed)
            return;
        m_syncTimer.start();
        m_folderWanted = true; // the rename itself on disk
    } else if (m_failed) {
        return;
    } else if (!failure.isEmpty() && !m_syncFailureSaid) {
        m_syncFailureSaid = true;
        emit notice(tr("The GPX track \"%1\" could not be synced to disk: %2. It is still written, "
                       "but a power "
                       "cut or a crash of the system may lose its latest points; check the disk.")
                        .arg(m_path, failure));
    }
    startDiskJob();
}
