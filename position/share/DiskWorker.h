// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QThread;

// Runs what waits on the disk (fsync, a rename on a slow or network file
// system) on a thread of its own, one job at a time, so that the event loop
// never waits for it: a fix, a Stop or a signal is handled while the disk
// takes its time. The result comes back to the event loop as done().
class DiskWorker : public QObject
{
    Q_OBJECT
public:
    // Runs on the worker's thread: empty when it went well, otherwise what
    // went wrong. It must touch nothing but what it holds itself.
    using Job = std::function<QString()>;

    explicit DiskWorker(QObject *parent = nullptr);
    // Never waits: a job still held by the disk is left to finish on its
    // own, or to go with the process. finish() is the bounded wait.
    ~DiskWorker() override;

    // Starts `job`. False, and nothing started, while another one runs: ask
    // again once done() has come.
    bool start(Job job);
    bool busy() const { return m_thread != nullptr; }
    // Waits, at most `msecs`, for the job in flight (at the program's end):
    // what it returned, and done() is not emitted for it; nothing when it
    // still runs, or none did (then "" ).
    std::optional<QString> finish(qint64 msecs);

signals:
    void done(const QString &failure);

private:
    void collect();

    QThread *m_thread = nullptr;
    // Jobs started: a late done() of an earlier one is not taken for this one's.
    quint64 m_started = 0;
    std::shared_ptr<QString> m_failure; // written by the job, read once it ended
};
