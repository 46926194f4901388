// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "position/share/TrackPoint.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// Writes a GPX 1.1 track, one trkpt per point, so that the file is a whole
// GPX document after every point: the closing tags follow each point and the
// next point overwrites them. Each point goes to the system at once and the
// file is synced to disk at least every SyncInterval ms, so a killed
// program or a power cut leaves a readable track. A point that does not fit
// (a full disk) is taken back whole and the closing tags written again.
//
// An existing file is replaced only once the first point is on disk: the
// track starts in a hidden file beside it that is synced, renamed over it,
// and the folder synced then. The syncs and the rename run on a DiskWorker,
// so that a slow disk never holds up the event loop; a failed sync is said
// once.
class DiskWorker;

class GpxTrackWriter : public QObject
{
    Q_OBJECT
public:
    static constexpr int SyncInterval = 30 * 1000;
    // How long the end waits for the disk to take what is written.
    static constexpr int MostWaitAtEnd = 10 * 1000;

    // Syncs the open file or folder `fd` to disk: 0, or the error (as
    // errno). Runs on the DiskWorker's thread.
    using SyncFunction = std::function<int(int fd)>;

    explicit GpxTrackWriter(QObject *parent = nullptr);
    // Lets the disk take what is written (the first point's rename too),
    // waiting MostWaitAtEnd at most, and closes.
    ~GpxTrackWriter() override;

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

    // fsync(2) unless told otherwise (a test's slow or failing disk).
    void setSyncFunction(SyncFunction sync);
    // Whether a sync or the rename is under way on the disk's thread.
    bool syncing() const;

signals:
    // Writing failed (the disk is full, the device went away); said once.
    void failed(const QString &message);
    // Something the user should know, the track going on (it was deleted
    // and starts again).
    void notice(const QString &message);

private:
    enum class DiskJob { None, Commit, SyncFolder, SyncFile };

    int createTemporary();
    bool createTrack();
    void closeFile();
    void fail(const QString &reason);
    void sync();
    void startDiskJob();
    void diskJobDone(const QString &failure);

    QString m_path;     // as given
    QString m_target;   // the file the track takes the place of
    QString m_filePath; // the file being written
    int m_fd = -1;
    qint64 m_tail = 0; // where the closing tags begin
    int m_points = 0;
    bool m_newSegment = false;
    bool m_unsynced = false;
    bool m_failed = false;
    QString m_error;
    QTimer m_syncTimer;
    DiskWorker *m_disk;
    SyncFunction m_syncFunction;
    DiskJob m_running = DiskJob::None;
    int m_track = 0;             // tracks begun (a deleted one starts another)
    int m_runningTrack = 0;      // the track the running job is for
    bool m_commitWanted = false; // the first point waits to replace the target
    bool m_folderWanted = false;
    bool m_syncWanted = false;
    bool m_syncFailureSaid = false;
};
