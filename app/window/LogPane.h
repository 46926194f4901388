// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/log/LogStore.h"

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <array>
#include <deque>
#include <memory>
#include <vector>

class QTextLayout;

// A read-only log: a list of entries, each starting a new line, shown
// word-wrapped at the pane's width and scrolled to the newest entry.
//
// Entries arrive as bytes and are shown as UTF-8; a byte that is not part of
// valid UTF-8 shows as "?". Line ends inside an entry break the line (see
// LogStore, which holds the text). Only the lines on screen are laid out and
// painted, so a log of hours costs little more than its text.
//
// Text can be selected with the mouse and with Shift and the arrow keys,
// copied (Ctrl+C, context menu) and selected whole (Ctrl+A). The pane's own
// actions (addAction()) follow in its context menu. A screen reader reads it
// through LogPaneAccessible.
//
// A data port at full speed can bring hundreds of entries a second; they are
// shown together, at most every ShowIntervalMs, so the pane is scrolled and
// painted twice a second instead of once per entry. An entry that comes
// while the pane is idle is shown at once.
class LogPane : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit LogPane(QWidget *parent = nullptr);
    ~LogPane() override;

    static constexpr int ShowIntervalMs = 500;
    static constexpr int Margin = 4; // around the text, as in a text edit

    // Adds the entry at the end (an empty one is an empty line) and shows it.
    void appendEntry(const QByteArray &entry);
    void clearEntries();

    // Every line of the log, first to last; wrapped lines count once.
    QStringList lines() const;
    // The lines joined by "\n", as a text edit gives them.
    QString toPlainText() const { return text(0, qint64(m_store.length())); }
    const LogStore &store() const { return m_store; }

    // Scrolls to and paints the entries that wait to be shown now.
    void showPending();

    // The lines the last paint drew, first to last, whole, as shown.
    QStringList shownLines() const;

    // Selection and the keyboard cursor, as positions of LogStore.
    qint64 cursorPosition() const { return m_cursor; }
    qint64 selectionStart() const { return qMin(m_anchor, m_cursor); }
    qint64 selectionEnd() const { return qMax(m_anchor, m_cursor); }
    void setSelection(qint64 anchor, qint64 cursor);
    QString selectedText() const;
    QString text(qint64 start, qint64 end) const;
    // The same as shown on screen: control and bidirectional-control
    // characters made visible (see VisibleText), as many as in text().
    QString visibleText(qint64 start, qint64 end) const;
    void selectAll();
    void copy() const;

    // Where the character at `position` is drawn, in viewport coordinates;
    // empty when it is not on screen. And the position under a point.
    QRect characterRect(qint64 position);
    qint64 positionAt(const QPoint &viewportPoint);
    void ensureVisible(qint64 position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A line laid out on screen: its index and top in the viewport.
    struct Shown
    {
        std::size_t line;
        qreal top;
        std::unique_ptr<QTextLayout> layout;
    };

    QString lineText(std::size_t line, bool visible) const;
    QString textBetween(qint64 start, qint64 end, bool visible) const;
    std::unique_ptr<QTextLayout> layoutLine(std::size_t line) const;
    qreal textWidth() const;
    int rowsOnScreen() const;
    int rowsOf(std::size_t line) const;
    void countRows();
    void updateScrollRange();
    const std::vector<Shown> &shown();
    const Shown *shownLine(std::size_t line);
    void moveCursor(qint64 position, bool keepAnchor);
    qint64 positionRowsAway(qint64 position, int rows);
    void selectionChanged();

    LogStore m_store;
    std::size_t m_shownLines = 0; // lines that have been shown so far

    // Visual rows: the first row of each line at textWidth(), for the lines
    // counted so far. The scroll bar counts rows.
    std::deque<quint32> m_rowStart;
    quint64 m_rows = 0;
    qreal m_rowWidth = -1;
    std::array<qreal, 128> m_asciiWidth = {};
    qreal m_asciiSlack = 0;

    std::vector<Shown> m_shown;
    bool m_shownValid = false;
    std::size_t m_paintedFirst = 0, m_paintedEnd = 0;

    qint64 m_anchor = 0;
    qint64 m_cursor = 0;
    bool m_dragging = false;

    QTimer m_showTimer;
    QElapsedTimer m_lastShown;
};
