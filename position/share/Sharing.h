// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "position/share/SharingOptions.h"
#include "position/share/TrackPoint.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

struct Epoch;

class GpxTrackWriter;
class NmeaFileWriter;
class NmeaServer;

// Hands the data port's stream on: the whole sentences of each chunk go to
// the NMEA server's clients at once, and to the NMEA file once a receiver
// cycle has ended (one write a cycle, not one a chunk); each epoch with a
// fix becomes a point of the GPX track. Whatever is not asked for is left
// out.
class Sharing : public QObject
{
    Q_OBJECT
public:
    explicit Sharing(QObject *parent = nullptr);
    ~Sharing() override;

    // Starts the server, checks the GPX file's folder and opens the NMEA
    // file. False, with errorString() saying what to do, when one of them
    // cannot be; then nothing is left open, and no file or socket file the
    // call made is left behind.
    bool open(const SharingOptions &options);
    QString errorString() const { return m_error; }

    NmeaServer *server() const { return m_server; }
    // What open() was given; empty after a refusal.
    const SharingOptions &options() const { return m_options; }
    // The sentences handed to the NMEA file since it was opened.
    qint64 nmeaSentences() const { return m_nmeaSentences; }
    // The points in the GPX track.
    int trackPoints() const;

    // Whole sentences, each followed by CR LF (those of one chunk).
    void feed(const QByteArray &sentences);
    // A receiver cycle ended; with a fix it is a point of the track.
    void addEpoch(const Epoch &epoch);
    // The session began, or the port was lost and opened again: the track
    // starts a new segment.
    void restart();
    // Writes the sentences that wait for the NMEA file (the session ended).
    void flush();

    // The latest fix as a track point.
    const std::optional<TrackPoint> &lastPoint() const { return m_lastPoint; }

signals:
    void pointAdded(const TrackPoint &point);
    // Writing the NMEA file or the track failed; said once for each.
    void failed(const QString &message);
    // A line for the user while the sharing goes on.
    void notice(const QString &message);

private:
    void close();

    static constexpr qsizetype MostWaiting = 64 * 1024; // written at once beyond this
    static constexpr qint64 Year = 366 * 24 * 3600;

    NmeaServer *m_server = nullptr;
    NmeaFileWriter *m_nmeaFile = nullptr;
    GpxTrackWriter *m_gpx = nullptr;
    std::optional<TrackPoint> m_lastPoint;
    QByteArray m_nmeaWaiting; // for the NMEA file, until the cycle ends
    SharingOptions m_options;
    qint64 m_nmeaSentences = 0;
    QString m_error;
};
