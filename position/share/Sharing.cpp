// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/share/Sharing.h"

#include "position/Epoch.h"

#include "position/share/GpxTrackWriter.h"
#include "position/share/NmeaFileWriter.h"
#include "position/share/NmeaServer.h"

Sharing::Sharing(QObject *parent)
    : QObject(parent)
{ }

Sharing::~Sharing()
{
    flush();
}

bool Sharing::open(const SharingOptions &options)
{
    close();
    m_error.clear();
    m_options = options;
    for (const QString &address : {options.serveNmea, options.serveSocket}) {
        if (address.isEmpty() || !m_error.isEmpty())
            continue;
        if (!m_server) {
            m_server = new NmeaServer(this);
            if (options.serveClients > 0)
                m_server->setMostClients(options.serveClients);
        }
        if (!m_server->listen(address, options.serveGroup))
            m_error = m_server->errorString();
    }
    if (m_error.isEmpty() && !options.gpxFile.isEmpty()) {
        m_gpx = new GpxTrackWriter(this);
        connect(m_gpx, &GpxTrackWriter::failed, this, &Sharing::failed);
        connect(m_gpx, &GpxTrackWriter::notice, this, &Sharing::notice);
        if (!m_gpx->open(options.gpxFile))
            m_error = m_gpx->errorString();
    }
    // Last: opening the NMEA file may create it, and nothing after it may
    // fail and leave that file behind. (The server's socket file goes with
    // the server, and the track writes nothing until its first point.)
    if (m_error.isEmpty() && !options.nmeaFile.isEmpty()) {
        m_nmeaFile = new NmeaFileWriter(this);
        connect(m_nmeaFile, &NmeaFileWriter::failed, this, &Sharing::failed);
        if (!m_nmeaFile->open(options.nmeaFile))
            m_error = m_nmeaFile->errorString();
    }
    if (m_error.isEmpty())
        return true;
    close();
    return false;
}

void Sharing::close()
{
    flush();
    delete m_server;
    delete m_nmeaFile;
    delete m_gpx;
    m_server = nullptr;
    m_nmeaFile = nullptr;
    m_gpx = nullptr;
    m_options = SharingOptions();
    m_nmeaSentences = 0;
}

void Sharing::feed(const QByteArray &sentences)
{
    const std::string_view bytes(sentences.constData(), size_t(sentences.size()));
    if (m_server)
        m_server->send(bytes);
    if (!m_nmeaFile)
        return;
    m_nmeaWaiting.append(sentences);
    if (m_nmeaWaiting.size() > MostWaiting)
        flush();
}

void Sharing::flush()
{
    if (m_nmeaFile && !m_nmeaWaiting.isEmpty()) {
        m_nmeaFile->write(
            std::string_view(m_nmeaWaiting.constData(), size_t(m_nmeaWaiting.size())));
        m_nmeaSentences += m_nmeaWaiting.count('\n');
    }
    m_nmeaWaiting.resize(0); // its room stays for the next cycle
}

void Sharing::addEpoch(const Epoch &epoch)
{
    flush();
    if (!epoch.hasFix())
        return;
    const TrackPoint point = TrackPointOf(epoch);
    // Within a segment time runs forwards: a receiver's clock that jumps
    // back, or by more than a year (a date from 1980 or 2079), starts a new
    // segment, and that is said.
    if (m_lastPoint && m_lastPoint->time.isValid() && point.time.isValid()) {
        const qint64 apart = m_lastPoint->time.secsTo(point.time);
        if (apart < 0 || apart > Year) {
            if (m_gpx)
                m_gpx->newSegment();
            emit notice(
                tr("The receiver's time went from %1 to %2: the track starts a new segment.")
                    .arg(m_lastPoint->time.toString(Qt::ISODate),
                         point.time.toString(Qt::ISODate)));
        }
    }
    m_lastPoint = point;
    if (m_gpx)
        m_gpx->addPoint(point);
    emit pointAdded(point);
}

void Sharing::restart()
{
    m_lastPoint.reset(); // a new segment anyway
    flush();
    if (m_gpx)
        m_gpx->newSegment();
}

int Sharing::trackPoints() const
{
    return m_gpx ? m_gpx->pointCount() : 0;
}
