// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/LogPane.h"

#include "app/window/LogPaneAccessible.h"
#include "modem/link/VisibleText.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

// Draws a word-wrapped text log and handles scrolling, selection, keys and mouse on it.
// appendEntry() stores bytes in m_store and starts a timer; showPending() then takes the new lines
// into m_shownLines, counts their visual rows and scrolls to the end. The scroll bar counts those
// rows, and shown() turns its value into laid-out lines that painting and hit testing share until
// m_shownValid is cleared. Anchor and cursor are positions in the stored text, where a line end
// counts as one. Lines past m_shownLines have no row count yet, so code that needs rows stops
// there.
LogPane::LogPane(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    LogPaneAccessible::install();
    setFocusPolicy(Qt::ClickFocus);
    // Lines wrap at the pane's width, so there is nothing to scroll to sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &LogPane::showPending);
}

// Defined here because the header only declares QTextLayout, and destroying the layouts held in
// m_shown needs the complete type.
LogPane::~LogPane() = default;

void LogPane::appendEntry(const QByteArray &entry)
{
    m_store.append(std::string_view(entry.constData(), std::size_t(entry.size())));
    // A running timer is left alone: restarting it would let a steady stream of entries put off
    // the display for ever.
    if (m_showTimer.isActive())
        return;
    // Waits out what is left of the interval: 120 ms after the last show the timer gets 380 ms,
    // after 800 ms it gets 0 and fires on the next pass of the event loop. Before the first show
    // the interval counts as already over.
    const qint64 since = m_lastShown.isValid() ? m_lastShown.elapsed() : ShowIntervalMs;
    m_showTimer.start(int(qMax<qint64>(0, ShowIntervalMs - since)));
}

// Runs from the timer, or directly from a caller that wants the waiting lines now; stopping the
// timer first keeps a direct call from being followed by a second, needless one.
void LogPane::showPending()
{
    m_showTimer.stop();
    m_lastShown.start();
    const std::size_t before = m_shownLines;
    if (before == m_store.lineCount())
        return;
    m_shownLines = m_store.lineCount();
    // The range has to grow before the scroll bar is sent to its maximum, or it would stop at the
    // old end.
    updateScrollRange();
    if (!m_dragging) // a selection being made stays where it is
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    // Needed even if the scroll bar did not move, as while the log is still shorter than the pane:
    // the new lines are not in the cached layouts.
    m_shownValid = false;
    viewport()->update();
    if (QAccessible::isActive()) {
        // The inserted text begins with the line end that now follows the old last line. With "ab"
        // shown and "cd" added, the new line starts at 3, so the event reports "\ncd" at 2. The
        // first lines have no line end before them and start at 0.
        const qint64 from = before == 0 ? 0 : qint64(m_store.start(before)) - 1;
        QAccessibleTextInsertEvent event(this, int(from), text(from, qint64(m_store.length())));
        QAccessible::updateAccessibility(&event);
    }
}

void LogPane::clearEntries()
{
    // The removal event has to carry the old text, so it is read before the store is emptied, and
    // only if an assistive tool is listening.
    QString removed;
    if (QAccessible::isActive())
        removed = text(0, qint64(m_store.length()));
    m_showTimer.stop();
    m_store.clear();
    // The shown-line count, the row starts and the row total describe the same lines and are reset
    // together; countRows() takes the size of m_rowStart as the number of lines already counted.
    m_shownLines = 0;
    m_rowStart.clear();
    m_rowStart.shrink_to_fit();
    m_rows = 0;
    m_anchor = m_cursor = 0;
    updateScrollRange();
    m_shownValid = false;
    viewport()->update();
    if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, 0, removed);
        QAccessible::updateAccessibility(&event);
    }
}

// Reads the store itself, so entries that still wait for the timer are included.
QStringList LogPane::lines() const
{
    QStringList result;
    result.reserve(qsizetype(m_store.lineCount()));
    for (std::size_t i = 0; i < m_store.lineCount(); ++i) {
        const std::string_view line = m_store.line(i);
        result << QString::fromUtf8(line.data(), qsizetype(line.size()));
    }
    return result;
}

QStringList LogPane::shownLines() const
{
    QStringList result;
    // The indices date from the last paint, and the log may have been cleared since, hence the
    // second bound.
    for (std::size_t i = m_paintedFirst; i < m_paintedEnd && i < m_store.lineCount(); ++i)
        result << lineText(i, true);
    return result;
}

QString LogPane::text(qint64 start, qint64 end) const
{
    return textBetween(start, end, false);
}

QString LogPane::visibleText(qint64 start, qint64 end) const
{
    return textBetween(start, end, true);
}

// Line `i` as stored, or as shown: with what a device sent that would act
// instead of showing (escapes, bidirectional overrides) made visible, one
// character for one, so positions are the same in both.
QString LogPane::lineText(std::size_t i, bool visible) const
{
    const std::string_view line = m_store.line(i);
    return visible ? VisibleText(QByteArray(line.data(), qsizetype(line.size())))
                   : QString::fromUtf8(line.data(), qsizetype(line.size()));
}

// The text between two positions; the line end between two lines is "\n".
QString LogPane::textBetween(qint64 start, qint64 end, bool visible) const
{
    const qint64 length = qint64(m_store.length());
    start = qBound<qint64>(0, start, length);
    end = qBound<qint64>(0, end, length);
    QString result;
    if (start >= end)
        return result;
    const std::size_t first = m_store.lineAt(quint64(start));
    for (std::size_t i = first; i < m_store.lineCount(); ++i) {
        const qint64 lineStart = qint64(m_store.start(i));
        if (lineStart >= end && i != first)
            break;
        const qint64 lineEnd = lineStart + qint64(m_store.lineLength(i));
        const qint64 from = qMax(start, lineStart), to = qMin(end, lineEnd);
        if (to > from)
            result += lineText(i, visible).mid(from - lineStart, to - from);
        // The last line has no line end after it, so text up to the end of the log does not finish
        // with "\n".
        if (end > lineEnd && i + 1 < m_store.lineCount())
            result += QLatin1Char('\n');
    }
    return result;
}

QString LogPane::selectedText() const
{
    return text(selectionStart(), selectionEnd());
}

// Clamps both ends and leaves the scroll position as it is; moveCursor() is the one that also
// scrolls. The anchor may lie after the cursor, as selectionStart() and selectionEnd() sort them.
void LogPane::setSelection(qint64 anchor, qint64 cursor)
{
    const qint64 length = qint64(m_store.length());
    m_anchor = qBound<qint64>(0, anchor, length);
    m_cursor = qBound<qint64>(0, cursor, length);
    selectionChanged();
}

void LogPane::selectAll()
{
    setSelection(0, qint64(m_store.length()));
}

void LogPane::copy() const
{
    // With nothing selected the clipboard keeps what it holds.
    if (selectionStart() != selectionEnd())
        QGuiApplication::clipboard()->setText(selectedText());
}

// Has to follow every change of m_anchor or m_cursor, so that the highlight is repainted and
// assistive tools hear of the new range.
void LogPane::selectionChanged()
{
    viewport()->update();
    if (!QAccessible::isActive())
        return;
    QAccessibleTextSelectionEvent selection(this, int(selectionStart()), int(selectionEnd()));
    selection.setCursorPosition(int(m_cursor));
    QAccessible::updateAccessibility(&selection);
}

// Layout ---------------------------------------------------------------------

qreal LogPane::textWidth() const
{
    // A viewport 408 wide leaves 408 - 8 - 1 = 399. The lower bound of 1 keeps the width positive
    // in a tiny pane and distinct from the -1 that marks the row count as stale.
    return qMax<qreal>(1, viewport()->width() - 2 * Margin - 1); // 1: the cursor
}

// Counts whole rows only: 200 of usable height with rows of 16 gives 12, not 12.5. It is at least
// 1, so a page step always moves.
int LogPane::rowsOnScreen() const
{
    const qreal row = QFontMetricsF(font(), viewport()).height();
    return qMax(1, int(std::floor((viewport()->height() - 2 * Margin) / row)));
}

// Wraps one line at textWidth() and stacks its rows from y = 0. It lays out the visible form of
// the text, which has as many characters as the stored one, so a column in the layout is also an
// offset into the stored line.
std::unique_ptr<QTextLayout> LogPane::layoutLine(std::size_t line) const
{
    auto layout = std::make_unique<QTextLayout>(lineText(line, true), font(), viewport());
    QTextOption option;
    // A word longer than a whole row is broken inside, since the pane cannot scroll sideways to
    // show the rest.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    // Keeps the shaped text after endLayout(), so drawing and hit testing do not have to shape it
    // again.
    layout->setCacheEnabled(true);
    const qreal width = textWidth();
    qreal y = 0;
    layout->beginLayout();
    for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
        row.setLineWidth(width);
        row.setPosition(QPointF(0, y));
        y += row.height();
    }
    layout->endLayout();
    return layout;
}

// The rows a line takes at the current width. A line of printable ASCII
// that is clearly narrower than the pane takes one, which the widths of its
// characters tell without laying it out.
int LogPane::rowsOf(std::size_t line) const
{
    const std::string_view bytes = m_store.line(line);
    qreal width = 0;
    for (const char c : bytes) {
        // Works whether char is signed or not: bytes from 0x80 up are either negative or above
        // 0x7F. Taking the full row width makes the test below fail, so such a line is really laid
        // out.
        if (c < 0x20 || c >= 0x7F) {
            width = m_rowWidth;
            break;
        }
        width += m_asciiWidth[std::size_t(c)];
    }
    // With a row width of 400, characters 7 wide and a slack of 14, 50 characters need 350 + 14
    // and pass as one row; 56 need 392 + 14 = 406 and are laid out, though they may still fit.
    if (width + m_asciiSlack < m_rowWidth)
        return 1;
    return qMax(1, layoutLine(line)->lineCount());
}

// Counts the rows of the lines shown since the last count, or of all of them
// when the width or the font changed.
void LogPane::countRows()
{
    if (textWidth() != m_rowWidth) {
        m_rowWidth = textWidth();
        m_rowStart.clear();
        m_rows = 0;
        const QFontMetricsF metrics(font(), viewport());
        qreal widest = 0;
        for (int c = 0x20; c < 0x7F; ++c) {
            m_asciiWidth[std::size_t(c)] = metrics.horizontalAdvance(QChar(c));
            widest = qMax(widest, m_asciiWidth[std::size_t(c)]);
        }
        m_asciiSlack = 2 * widest; // kerning, rounding
    }
    while (m_rowStart.size() < m_shownLines) {
        m_rowStart.push_back(quint32(m_rows));
        // The line's own start was pushed just before, so size() - 1 is its index, and m_rows
        // still held the total of the lines above it.
        m_rows += quint64(rowsOf(m_rowStart.size() - 1));
    }
}

// The value is the row at the top, so the maximum is the row count less one page: 100 rows with 30
// on screen give 0 to 70. A log that fits gives 0 to 0.
void LogPane::updateScrollRange()
{
    countRows();
    QScrollBar *bar = verticalScrollBar();
    const int page = rowsOnScreen();
    bar->setRange(0, int(qMax<qint64>(0, qint64(m_rows) - page)));
    bar->setPageStep(page);
    bar->setSingleStep(1);
}

// The lines on screen, laid out, from the row at the top of the scroll bar.
const std::vector<LogPane::Shown> &LogPane::shown()
{
    if (m_shownValid)
        return m_shown;
    m_shownValid = true;
    m_shown.clear();
    countRows();
    if (m_shownLines == 0)
        return m_shown;
    const quint32 top = quint32(verticalScrollBar()->value());
    // Finds the last line that starts at or above the top row. With the starts 0, 1 and 4 and top
    // row 2, upper_bound() gives index 2, so the line is 1 and the row inside it 2 - 1 = 1. The
    // first start is 0, so there is always a line to step back to.
    std::size_t line = std::size_t(std::upper_bound(m_rowStart.begin(), m_rowStart.end(), top)
                                   - m_rowStart.begin())
        - 1;
    std::unique_ptr<QTextLayout> layout = layoutLine(line);
    const int row = qMin(int(top - m_rowStart[line]), layout->lineCount() - 1);
    // When the top row is inside a wrapped line, the line starts above the viewport by the height
    // of the rows scrolled past.
    qreal y = Margin - (row > 0 ? layout->lineAt(row).y() : 0);
    while (true) {
        const qreal height = layout->boundingRect().height();
        m_shown.push_back(Shown {line, y, std::move(layout)});
        y += height;
        if (++line >= m_shownLines || y >= viewport()->height())
            break;
        layout = layoutLine(line);
    }
    return m_shown;
}

const LogPane::Shown *LogPane::shownLine(std::size_t line)
{
    for (const Shown &s : shown())
        if (s.line == line)
            return &s;
    return nullptr;
}

// Draws the cached lines that touch the exposed area and records their range for shownLines(). A
// partial repaint therefore records only the lines it touched.
void LogPane::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.setPen(palette().text().color());
    const qint64 from = selectionStart(), to = selectionEnd();
    QTextCharFormat selected;
    selected.setBackground(palette().highlight());
    selected.setForeground(palette().highlightedText());
    const std::vector<Shown> &lines = shown();
    m_paintedFirst = m_paintedEnd = 0;
    for (const Shown &s : lines) {
        const QPointF at(Margin, s.top);
        if (at.y() + s.layout->boundingRect().height() < event->rect().top()
            || at.y() > event->rect().bottom())
            continue;
        // The end is an index plus one, so 0 can stand for "nothing painted yet".
        if (m_paintedEnd == 0)
            m_paintedFirst = s.line;
        m_paintedEnd = s.line + 1;
        const qint64 start = qint64(m_store.start(s.line));
        const qint64 end = start + qint64(m_store.lineLength(s.line));
        QList<QTextLayout::FormatRange> selections;
        // A selection that begins exactly at the line's end still counts, because the line end
        // itself is then selected. For a line at 10 to 13 and a selection from 12 to 20, the range
        // starts at 2 with length 1, and the line end makes it 2.
        if (from < to && from <= end && to > start) {
            QTextLayout::FormatRange range;
            range.start = int(qMax(from, start) - start);
            range.length = int(qMin(to, end) - start) - range.start;
            range.format = selected;
            if (to > end) // the line end is selected too: show it, as an editor does
                range.length += 1;
            selections << range;
        }
        s.layout->draw(&painter, at, selections);
        // The next line starts one past this line's end, so a cursor at the end of a line is drawn
        // on that line alone.
        if (hasFocus() && m_cursor >= start && m_cursor <= end)
            s.layout->drawCursor(&painter, at, int(m_cursor - start));
    }
}

void LogPane::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    QScrollBar *bar = verticalScrollBar();
    // Read before the range is updated: a new width changes the number of rows and with it the
    // maximum, and a pane that showed the newest entry should go on showing it.
    const bool atEnd = bar->value() == bar->maximum();
    updateScrollRange();
    if (atEnd)
        bar->setValue(bar->maximum());
    m_shownValid = false;
}

// QAbstractScrollArea calls this when a scroll bar value changes. The cached tops belong to the
// old value, so they are dropped and the viewport is painted anew.
void LogPane::scrollContentsBy(int, int)
{
    m_shownValid = false;
    viewport()->update();
}

void LogPane::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_rowWidth = -1; // every line is counted again
        updateScrollRange();
        m_shownValid = false;
    }
    // Also covers changes that leave the layout alone, such as a new palette.
    viewport()->update();
}

// Positions and the screen ----------------------------------------------------

qint64 LogPane::positionAt(const QPoint &point)
{
    const std::vector<Shown> &lines = shown();
    if (lines.empty())
        return 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Shown &s = lines[k];
        const qreal bottom = s.top + s.layout->boundingRect().height();
        if (point.y() >= bottom && k + 1 < lines.size())
            continue;
        const qreal y = point.y() - s.top;
        for (int r = 0; r < s.layout->lineCount(); ++r) {
            const QTextLine row = s.layout->lineAt(r);
            if (y < row.y() + row.height() || r + 1 == s.layout->lineCount())
                return qint64(m_store.start(s.line)) + row.xToCursor(point.x() - Margin);
        }
    }
    return 0;
}

// Gives an empty rectangle for a position outside the log, scrolled out of view or in a line not
// shown yet.
QRect LogPane::characterRect(qint64 position)
{
    if (position < 0 || position > qint64(m_store.length()) || m_store.lineCount() == 0)
        return QRect();
    const std::size_t line = m_store.lineAt(quint64(position));
    const Shown *s = shownLine(line);
    if (!s)
        return QRect();
    const int column = int(position - qint64(m_store.start(line)));
    const QTextLine row = s->layout->lineForTextPosition(column);
    if (!row.isValid())
        return QRect();
    const qreal x = row.cursorToX(column);
    // At the end of a line there is no next character to measure to, so the box gets an average
    // character's width.
    const qreal next = column < s->layout->text().size()
        ? row.cursorToX(column + 1)
        : x + QFontMetricsF(font()).averageCharWidth();
    // In right-to-left text the next position lies to the left, hence the smaller x and the
    // absolute width.
    return QRectF(Margin + qMin(x, next), s->top + row.y(), qAbs(next - x), row.height())
        .toAlignedRect();
}

// Scrolls as little as possible. With 20 rows on screen and the top at 0, row 25 moves the top to
// 25 - 20 + 1 = 6, which puts it last on screen; a row above the top becomes the top.
void LogPane::ensureVisible(qint64 position)
{
    if (m_shownLines == 0)
        return;
    countRows();
    // The store may already hold lines that wait for showPending(); they have no entry in
    // m_rowStart, so the last shown line is the limit.
    const std::size_t line = qMin(m_store.lineAt(quint64(position)), m_shownLines - 1);
    const int column = int(qMax<qint64>(0, position - qint64(m_store.start(line))));
    const QTextLine row = layoutLine(line)->lineForTextPosition(column);
    const qint64 target = qint64(m_rowStart[line]) + (row.isValid() ? row.lineNumber() : 0);
    QScrollBar *bar = verticalScrollBar();
    if (target < bar->value())
        bar->setValue(int(target));
    else if (target >= bar->value() + rowsOnScreen())
        bar->setValue(int(target - rowsOnScreen() + 1));
}

// The position `rows` screen rows above (negative) or below, as near as may
// be to the same place across.
qint64 LogPane::positionRowsAway(qint64 position, int rows)
{
    if (m_shownLines == 0)
        return 0;
    std::size_t line = qMin(m_store.lineAt(quint64(position)), m_shownLines - 1);
    std::unique_ptr<QTextLayout> layout = layoutLine(line);
    const int column = int(qMax<qint64>(0, position - qint64(m_store.start(line))));
    QTextLine row = layout->lineForTextPosition(column);
    const qreal x = row.cursorToX(column);
    // Counted from the first row of the current line and carried over line borders below. One row
    // up from row 0 is -1; if the line above has 3 rows, that becomes row 2, its last. Going past
    // the first or last shown line ends at that line's start or end.
    int target = row.lineNumber() + rows;
    while (target < 0) {
        if (line == 0)
            return 0;
        layout = layoutLine(--line);
        target += layout->lineCount();
    }
    while (target >= layout->lineCount()) {
        if (line + 1 >= m_shownLines)
            return qint64(m_store.start(line) + m_store.lineLength(line));
        target -= layout->lineCount();
        layout = layoutLine(++line);
    }
    return qint64(m_store.start(line)) + layout->lineAt(target).xToCursor(x);
}

// The common end of the cursor keys and the mouse press. Without keepAnchor the selection
// collapses to the cursor; with it the anchor stays and the selection grows or shrinks.
void LogPane::moveCursor(qint64 position, bool keepAnchor)
{
    m_cursor = qBound<qint64>(0, position, qint64(m_store.length()));
    if (!keepAnchor)
        m_anchor = m_cursor;
    ensureVisible(m_cursor);
    selectionChanged();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(this, int(m_cursor));
        QAccessible::updateAccessibility(&event);
    }
}

// Keys and mouse --------------------------------------------------------------

void LogPane::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const std::size_t line = m_store.lineAt(quint64(m_cursor));
    // An empty log has no line whose start or length could be asked for, so Home and End go to the
    // ends of the log instead.
    const bool any = m_store.lineCount() > 0;
    switch (event->key()) {
    case Qt::Key_Left:
        moveCursor(m_cursor - 1, shift);
        break;
    case Qt::Key_Right:
        moveCursor(m_cursor + 1, shift);
        break;
    case Qt::Key_Up:
        moveCursor(positionRowsAway(m_cursor, -1), shift);
        break;
    case Qt::Key_Down:
        moveCursor(positionRowsAway(m_cursor, 1), shift);
        break;
    case Qt::Key_PageUp:
        moveCursor(positionRowsAway(m_cursor, -rowsOnScreen()), shift);
        break;
    case Qt::Key_PageDown:
        moveCursor(positionRowsAway(m_cursor, rowsOnScreen()), shift);
        break;
    case Qt::Key_Home:
        // Goes to the start of the stored line, not of the wrapped row the cursor is on.
        moveCursor(control || !any ? 0 : qint64(m_store.start(line)), shift);
        break;
    case Qt::Key_End:
        moveCursor(control || !any ? qint64(m_store.length())
                                   : qint64(m_store.start(line) + m_store.lineLength(line)),
                   shift);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break; // a multi-line pane keeps Enter; it does not press the window's default button
    default:
        QAbstractScrollArea::keyPressEvent(event);
        // Returns before accept() below, so keys the pane does not use keep the base class's
        // handling.
        return;
    }
    event->accept();
}

void LogPane::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // While this is set, showPending() adds new lines without scrolling, so the text stays under
    // the pointer.
    m_dragging = true;
    moveCursor(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void LogPane::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    QPoint point = event->position().toPoint();
    QScrollBar *bar = verticalScrollBar();
    // Each move event outside the viewport scrolls by one row. The point is then clamped to the
    // edge, so the selection reaches the row that has just come into view.
    if (point.y() < 0)
        bar->setValue(bar->value() - 1);
    else if (point.y() >= viewport()->height())
        bar->setValue(bar->value() + 1);
    point.setY(qBound(0, point.y(), viewport()->height() - 1));
    m_cursor = positionAt(point);
    selectionChanged();
}

void LogPane::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Only platforms with a separate selection clipboard, such as X11, get the text on release;
    // the ordinary clipboard is left to copy().
    if (clipboard->supportsSelection() && selectionStart() != selectionEnd())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

// A double click selects the word under the pointer, as in a text edit.
void LogPane::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_store.lineCount() == 0) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const qint64 position = positionAt(event->position().toPoint());
    const std::size_t line = m_store.lineAt(quint64(position));
    const std::string_view bytes = m_store.line(line);
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    const int column = int(position - qint64(m_store.start(line)));
    // A click past the end of the line is on no word and leaves the selection as it is.
    if (column >= text.size())
        return;
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(column);
    // In "foo bar" a click at column 5 steps back to 4 and on to 7, selecting "bar". At column 4,
    // already a boundary, stepping back would take in the space. The finder moves as it searches,
    // so it is set to the column again before looking forward.
    const qsizetype from =
        words.isAtBoundary() ? column : qMax<qsizetype>(0, words.toPreviousBoundary());
    words.setPosition(column);
    const qsizetype to = words.toNextBoundary();
    const qint64 start = qint64(m_store.start(line));
    setSelection(start + from, start + (to < 0 ? text.size() : to));
}

void LogPane::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    // popup() returns while the menu is still open, so the menu has to outlive this function and
    // deletes itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copyAction =
        menu->addAction(tr("&Copy") + QLatin1Char('\t')
                            + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
                        this, &LogPane::copy);
    copyAction->setObjectName(QStringLiteral("edit-copy"));
    copyAction->setEnabled(selectionStart() != selectionEnd());
    menu->addSeparator();
    QAction *all = menu->addAction(
        tr("Select All") + QLatin1Char('\t')
            + QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText),
        this, &LogPane::selectAll);
    all->setObjectName(QStringLiteral("select-all"));
    all->setEnabled(m_store.lineCount() > 0);
    if (!actions().isEmpty()) { // what the pane's owner offers for this log
        menu->addSeparator();
        menu->addActions(actions());
    }
    menu->popup(event->globalPos());
}

void LogPane::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The cursor is drawn only with focus, so gaining or losing it needs a repaint.
    viewport()->update();
}

void LogPane::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
