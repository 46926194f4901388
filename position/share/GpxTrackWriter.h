// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "position/share/TrackPoint.h"

#include <QObject>
#include <QString>
#include <QTimer>

// Writes a GPX 1.1 track, one trkpt per point, so that the file is a whole
// GPX document after every point: the closing tags follow each point and the
// next point overwrites them. Each point goes to the system at once and the
// file is synced to disk at least every kSyncInterval ms, so a killed
// program or a power cut leaves a readable track. A point that does not fit
// (a full disk) is taken back whole and the closing tags written again.
//
// An existing file is replaced only once the first point is ready: the
// track starts in a hidden file beside it that is renamed over it then.
class GpxTrackWriter : public QObject {
    Q_OBJECT
public:
    static constexpr int kSyncInterval = 30 * 1000;

    explicit GpxTrackWriter(QObject *parent = nullptr);
    ~GpxTrackWriter() override; // syncs and closes

    // Checks that a track can be written at `path` (a regular file or a new
    // name, in a folder that takes new files; through a symbolic link, the
    // file it names); nothing is written yet. False, with errorString()
    // saying what to do, when it cannot.
    bool open(const QString &path);
    QString errorString() const;

    void addPoint(const TrackPoint &point);
    // The next point starts a new trkseg (the receiver was lost and found
    // again).
    void newSegment();
    int pointCount() const;

signals:
    // Writing failed (the disk is full, the device went away); said once.
    void failed(const QString &message);
    // Something the user should know, the track going on (it was deleted
    // and starts again).
    void notice(const QString &message);

private:
    int createTemporary();
    bool createTrack();
    void closeFile();
    void fail(const QString &reason);
    void sync();

    QString m_path;             // as given
    QString m_target;           // the file the track takes the place of
    QString m_filePath;         // the file being written
    int m_fd = -1;
    qint64 m_tail = 0;          // where the closing tags begin
    int m_points = 0;
    bool m_newSegment = false;
    bool m_unsynced = false;
    bool m_failed = false;
    QString m_error;
    QTimer m_syncTimer;
};
