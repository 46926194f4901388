#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

// A read-only log: a list of entries, each starting a new line.
//
// Entries arrive as bytes and are shown as UTF-8; a byte that is not part of
// valid UTF-8 shows as "?". Line ends inside an entry break the line.
//
// A data port at full speed can bring hundreds of entries a second; they are
// shown together, at most every ShowIntervalMs, so the pane is laid out and
// painted twice a second instead of once per entry. An entry that comes
// while the pane is idle is shown at once.
class LogPane : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LogPane(QWidget *parent = nullptr);

    static constexpr int ShowIntervalMs = 500;

    // Adds the entry at the end (an empty one is an empty line) and shows it.
    void appendEntry(const QByteArray &entry);
    void clearEntries();

    // Every line of the log, first to last; wrapped lines count once.
    QStringList lines();

    // Puts the entries that wait to be shown into the pane now.
    void showPending();

    // Decodes UTF-8, with "?" for each byte that does not belong to a valid
    // sequence.
    static QString decodeUtf8(const QByteArray &bytes);
    static QString breakLines(const QString &text);

private:
    qint64 m_entries = 0;     // entries in the document
    QStringList m_pending;    // entries not shown yet
    QTimer m_showTimer;
    QElapsedTimer m_lastShown;
};
