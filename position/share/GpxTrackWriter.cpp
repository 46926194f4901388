#include "position/share/GpxTrackWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<gpx version=\"1.1\" creator=\"Quarlen GPS\" "
                         "xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                         " <trk>\n"
                         "  <trkseg>\n";
const QByteArray kTail = "  </trkseg>\n"
                         " </trk>\n"
                         "</gpx>\n";
const QByteArray kNextSegment = "  </trkseg>\n"
                                "  <trkseg>\n";

// <trkpt lat="48.1173000" lon="11.5166667"><ele>545.4</ele>...</trkpt>, the
// children in the order GPX 1.1 gives them.
QByteArray PointXml(const TrackPoint &p)
{
    QByteArray xml = "   <trkpt lat=\"" + QByteArray::number(static_cast<double>(p.latitude), 'f', 7)
        + "\" lon=\"" + QByteArray::number(static_cast<double>(p.longitude), 'f', 7) + "\">";
    if (p.elevation)
        xml += "<ele>" + QByteArray::number(*p.elevation, 'g', 10) + "</ele>";
    if (p.time.isValid()) {
        // ISO 8601 in UTC, with milliseconds only when there are some.
        const QDateTime utc = p.time.toUTC();
        const QDate d = utc.date();
        const QTime t = utc.time();
        char text[40];
        const int length = t.msec() != 0
            ? std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", d.year(), d.month(), d.day(),
                            t.hour(), t.minute(), t.second(), t.msec())
            : std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", d.year(), d.month(), d.day(),
                            t.hour(), t.minute(), t.second());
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

GpxTrackWriter::GpxTrackWriter(QObject *parent) : QObject(parent)
{
    m_syncTimer.setInterval(kSyncInterval);
    connect(&m_syncTimer, &QTimer::timeout, this, &GpxTrackWriter::sync);
}

GpxTrackWriter::~GpxTrackWriter()
{
    if (m_file.isOpen()) {
        sync();
        m_file.close();
    }
}

bool GpxTrackWriter::open(const QString &path)
{
    m_path = path;
    const QFileInfo info(path);
    QString problem;
    if (info.isDir()) {
        problem = QStringLiteral("it is a folder. Give a file name");
    } else if (!info.dir().exists()) {
        problem = QStringLiteral("the folder %1 does not exist").arg(info.dir().path());
    } else {
        // A trial of the hidden file the track starts in.
        QFile trial(tempPath());
        if (!trial.open(QIODevice::WriteOnly))
            problem = trial.errorString() + QStringLiteral(". Choose a file in a folder you can write to");
        else
            trial.remove();
    }
    if (!problem.isEmpty()) {
        m_error = QStringLiteral("Cannot write the GPX track to \"%1\": %2.").arg(path, problem);
        return false;
    }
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
    m_newSegment = m_points > 0;
}

void GpxTrackWriter::addPoint(const TrackPoint &point)
{
    if (m_failed || m_path.isEmpty())
        return;
    const bool first = !m_file.isOpen();
    if (first && !createTrack())
        return;
    QByteArray added;
    if (m_newSegment)
        added = kNextSegment;
    added += PointXml(point);
    // Always longer than the tail it overwrites: nothing of it is left over.
    if (!m_file.seek(m_tail) || m_file.write(added + kTail) != added.size() + kTail.size()
        || !m_file.flush())
        return fail(m_file.errorString());
    m_tail += added.size();
    m_newSegment = false;
    ++m_points;
    m_unsynced = true;
    if (first) {
        // On disk before it takes the old file's place.
        sync();
        if (std::rename(QFile::encodeName(m_file.fileName()).constData(),
                        QFile::encodeName(m_path).constData())
            != 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            m_file.remove();
            return fail(reason);
        }
        m_syncTimer.start();
    }
}

// "dir/.track.gpx.<pid>.part": beside the track, so that renaming stays
// within one file system.
QString GpxTrackWriter::tempPath() const
{
    const QFileInfo info(m_path);
    return info.dir().filePath(QStringLiteral(".%1.%2.part")
                                   .arg(info.fileName())
                                   .arg(QCoreApplication::applicationPid()));
}

bool GpxTrackWriter::createTrack()
{
    m_file.setFileName(tempPath());
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        fail(m_file.errorString());
        return false;
    }
    if (m_file.write(kHead) != kHead.size()) {
        fail(m_file.errorString());
        m_file.remove();
        return false;
    }
    m_tail = kHead.size();
    return true;
}

void GpxTrackWriter::fail(const QString &reason)
{
    m_failed = true;
    m_syncTimer.stop();
    m_file.close();
    m_error = QStringLiteral("Writing the GPX track to \"%1\" failed: %2. The track ends with the "
                             "last point written; free some space or choose another file.")
                  .arg(m_path, reason);
    emit failed(m_error);
}

void GpxTrackWriter::sync()
{
    if (!m_unsynced || !m_file.isOpen())
        return;
    m_file.flush();
    ::fsync(m_file.handle());
    m_unsynced = false;
}
