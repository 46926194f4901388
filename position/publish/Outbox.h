// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

// The points that wait for the broker, on disk: an SQLite database in WAL
// mode, so that a point added is there after the program is killed, and
// after a power cut all but the last seconds are, and the file is never
// left half written. A point leaves only when removed (the broker has it).
// Held by one program at a time. At `limit` points the oldest are thinned,
// never the newest.
class Outbox : public QObject
{
    Q_OBJECT
public:
    struct Point
    {
        qint64 id = 0; // grows with every point added
        qint64 tst = 0;
        QByteArray payload;
    };

    explicit Outbox(QObject *parent = nullptr);
    ~Outbox() override;

    // Opens or makes FILE (and its folder). False, with errorString()
    // saying what to do, when it cannot be, or another program holds it.
    bool open(const QString &file, qint64 limit);
    QString errorString() const { return m_error; }
    QString fileName() const { return m_file; }
    qint64 limit() const { return m_limit; } // 0: none

    // Stores a point; false when it could not be written (failed() says why).
    bool add(qint64 tst, const QByteArray &payload);
    // Up to `most` points after `afterId`, oldest first.
    QVector<Point> next(qint64 afterId, int most);
    // The broker has the point: it leaves (in one write with the others
    // removed in the same turn of the event loop).
    void remove(qint64 id);
    // Those removed wait for their write, but no longer count.
    qint64 count() const { return m_count - m_removed.size(); }

    // Every second one of the oldest fifth goes when the outbox is full.
    static constexpr int ThinnedPart = 5;

signals:
    // The oldest points were thinned to make room: `dropped` of them went.
    void thinned(qint64 dropped, qint64 kept);
    // Writing the outbox failed; said once until a write works again.
    void failed(const QString &message);

private:
    bool exec(const QString &statement);
    void thin();
    void writeRemoved();
    void checkpoint();
    void fail(const QString &message);

    QString m_connection;
    QString m_file;
    QString m_error;
    qint64 m_limit = 0;
    qint64 m_count = 0;
    QVector<qint64> m_removed;
    bool m_failing = false;
    bool m_written = false;
    QTimer m_checkpoint; // bounds what a power cut may take
};
