// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/publish/Outbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Keeps a queue of dated payloads in one SQLite table, read back in id order and emptied by id.
// add() writes its row at once, while remove() only gathers ids for writeRemoved() to delete in
// one transaction. The number of rows is counted once, in open(), and from then on kept in memory
// through inserts, deletes and thinning. open() must have succeeded before points are added, read
// or removed, as it registers the connection they look up by name. A timer that add() starts moves
// SQLite's log into the database file and stops once nothing new was written.
QString tr(const char *text)
{
    return QCoreApplication::translate("Outbox", text);
}

// At most this long between a point's write and its sync to the disk.
constexpr int CheckpointMs = 2000;

} // namespace

Outbox::Outbox(QObject *parent)
    : QObject(parent)
{
    static int instances = 0;
    // Qt keeps connections in one table for the whole process, by name: a second outbox under the
    // same name would take the place of the first one's connection.
    m_connection = QStringLiteral("quarlen-outbox-%1").arg(++instances);
    m_checkpoint.setInterval(CheckpointMs);
    connect(&m_checkpoint, &QTimer::timeout, this, &Outbox::checkpoint);
}

Outbox::~Outbox()
{
    if (QSqlDatabase::contains(m_connection)) {
        // The zero timer set by remove() will not fire any more, and ids left unwritten would be
        // sent again at the next start.
        writeRemoved();
        {
            // The inner block ends the life of `db` before removeDatabase(), which needs that no
            // copy of the connection is still around. `false` keeps a closed connection from being
            // opened here.
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            if (db.isOpen()) {
                exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool Outbox::exec(const QString &statement)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (query.exec(statement))
        return true;
    m_error = query.lastError().text();
    return false;
}

bool Outbox::open(const QString &file, qint64 limit)
{
    m_file = file;
    m_limit = limit;
    const QFileInfo info(file);
    if (!QDir().mkpath(info.absolutePath())) {
        m_error =
            tr("Could not make the folder %1 for the outbox: give another file with --outbox.")
                .arg(info.absolutePath());
        return false;
    }
    if (info.exists() && !info.isFile()) {
        m_error = tr("The outbox %1 is not a regular file: give another with --outbox.").arg(file);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid()) {
        m_error = tr("Qt's SQLite driver is missing: install the package libqt6sql6-sqlite.");
        return false;
    }
    db.setDatabaseName(file);
    // No waiting for a lock: another program holds it, or nobody does.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    // Each step below runs only if those before it worked, so m_error holds the first failure. The
    // page size comes before the switch to WAL, after which SQLite no longer changes it. The empty
    // BEGIN IMMEDIATE takes the write lock even when the table is already there and nothing else
    // would write.
    bool ok = db.open();
    if (!ok)
        m_error = db.lastError().text();
    // The lock is taken by the first write and kept until the end: a
    // second program that opens the same outbox is told at once.
    // Small pages for small rows: each commit writes whole pages to the log.
    ok = ok && exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"))
        && exec(QStringLiteral("PRAGMA page_size=1024"))
        && exec(QStringLiteral("PRAGMA journal_mode=WAL"))
        && exec(QStringLiteral("PRAGMA synchronous=NORMAL"))
        && exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS points (id INTEGER PRIMARY KEY AUTOINCREMENT, "
            "tst INTEGER NOT NULL, payload BLOB NOT NULL)"))
        && exec(QStringLiteral("BEGIN IMMEDIATE")) && exec(QStringLiteral("COMMIT"));
    if (ok) {
        QSqlQuery query(db);
        ok = query.exec(QStringLiteral("SELECT count(*) FROM points")) && query.next();
        if (ok)
            m_count = query.value(0).toLongLong();
        else
            m_error = query.lastError().text();
    }
    if (!ok) {
        // Told by SQLite's own text, such as "database is locked", which comes back at once as the
        // wait for a lock is set to zero.
        const bool busy = m_error.contains(QLatin1String("locked"), Qt::CaseInsensitive)
            || m_error.contains(QLatin1String("busy"), Qt::CaseInsensitive);
        m_error = busy
            ? tr("The outbox %1 is in use by another running quarlen-gps: give each one its own "
                 "file with --outbox.")
                  .arg(file)
            : tr("Could not open the outbox %1 (%2): move the file away or give another with "
                 "--outbox.")
                  .arg(file, m_error);
        db.close();
        return false;
    }
    return true;
}

void Outbox::fail(const QString &message)
{
    // Only the first failure of a row of them is emitted; the flag is cleared by an add() that
    // works.
    if (!m_failing)
        emit failed(message);
    m_failing = true;
}

bool Outbox::add(qint64 tst, const QByteArray &payload)
{
    // A limit of 0 means no thinning. When thinning fails the insert is still tried, so the new
    // point counts for more than the limit.
    if (m_limit > 0 && m_count >= m_limit)
        thin();
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("INSERT INTO points (tst, payload) VALUES (?, ?)"));
    query.addBindValue(tst);
    query.addBindValue(payload);
    if (!query.exec()) {
        fail(tr("Could not write a point to the outbox %1 (%2): points are not kept until this is "
                "mended (a full disk?).")
                 .arg(m_file, query.lastError().text()));
        return false;
    }
    m_failing = false;
    ++m_count;
    m_written = true;
    // A running timer is left alone: with a point each second, starting it anew would put off its
    // 2 s every time and it would never fire.
    if (!m_checkpoint.isActive())
        m_checkpoint.start();
    return true;
}

QVector<Outbox::Point> Outbox::next(qint64 afterId, int most)
{
    QVector<Point> points;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT id, tst, payload FROM points WHERE id > ? ORDER BY id LIMIT ?"));
    query.addBindValue(afterId);
    query.addBindValue(most);
    // A failed read gives the same empty list as having no more points.
    if (!query.exec())
        return points;
    while (query.next())
        points.append({query.value(0).toLongLong(), query.value(1).toLongLong(),
                       query.value(2).toByteArray()});
    return points;
}

void Outbox::remove(qint64 id)
{
    // The first id of a turn sets the timer and later ones only join the list: three
    // acknowledgements in one turn make one transaction of three deletes. Give each id once, as
    // count() subtracts the length of the list.
    if (m_removed.isEmpty())
        QTimer::singleShot(0, this, &Outbox::writeRemoved);
    m_removed.append(id);
}

void Outbox::writeRemoved()
{
    // thin(), checkpoint() or the destructor may have written the list before the zero timer
    // fires.
    if (m_removed.isEmpty())
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.transaction();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM points WHERE id = ?"));
    // Counts the rows really deleted: a point thinned while on its way is gone already and adds 0,
    // so it is not subtracted twice.
    qint64 gone = 0;
    for (qint64 id : std::as_const(m_removed)) {
        query.addBindValue(id);
        if (query.exec())
            gone += query.numRowsAffected();
    }
    if (!db.commit()) {
        db.rollback();
        gone = 0; // sent again after a restart: twice rather than never
    }
    m_removed.clear();
    // With 10 rows and 3 ids gathered count() says 7. After the commit it is 7 - 0, still 7; after
    // a failed one 10 - 0, as the rows are still there.
    m_count -= gone;
    m_written = true;
}

void Outbox::thin()
{
    // Points the broker has go first, so that the thinning is taken from those still waiting.
    writeRemoved();
    // A limit of 604800 looks at the oldest 120960 and drops 60480. At least two are looked at,
    // since a single row has number 1, which is odd, and nothing would go.
    const qint64 oldest = std::max<qint64>(2, m_limit / ThinnedPart);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Rows are numbered afresh from 1, as the ids have gaps after earlier deletes. The even ones
    // go, so the very oldest point stays.
    query.prepare(QStringLiteral(
        "DELETE FROM points WHERE id IN (SELECT id FROM (SELECT id, row_number() "
        "OVER (ORDER BY id) AS n FROM points ORDER BY id LIMIT ?) WHERE n % 2 = 0)"));
    query.addBindValue(oldest);
    if (!query.exec()) {
        fail(tr("Could not thin the full outbox %1 (%2).").arg(m_file, query.lastError().text()));
        return;
    }
    const qint64 dropped = query.numRowsAffected();
    m_count -= dropped;
    emit thinned(dropped, m_count);
}

void Outbox::checkpoint()
{
    writeRemoved();
    // A whole interval without a write stops the timer; the next add() starts it again.
    if (!m_written) {
        m_checkpoint.stop();
        return;
    }
    m_written = false;
    // With synchronous=NORMAL a commit in WAL mode does not sync the log, but a checkpoint does.
    // PASSIVE copies what it can without waiting.
    exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}
