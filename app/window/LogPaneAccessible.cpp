// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/LogPaneAccessible.h"

#include "app/window/LogPane.h"

#include <QScrollBar>

#include <climits>

namespace {

// Presents the log pane to assistive tools as read-only, multi-line text. A factory, registered
// once, creates the interface when Qt asks for one for a pane; the interface keeps no text or
// selection of its own but passes calls on to the pane, turning screen into viewport coordinates
// and back. Offsets are the pane's positions, narrowed to int. Searches for word, sentence and
// line boundaries all go through around(), which runs Qt's own rules on a short excerpt and shifts
// the result back into the log's offsets.
QAccessibleInterface *createFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("LogPane"))
        if (auto *pane = qobject_cast<LogPane *>(object))
            return new LogPaneAccessible(pane);
    // A null answer tells Qt that this factory does not serve the class.
    return nullptr;
}

// A few lines of the log around an offset, as a text of their own, so that
// Qt's word, sentence and line rules can work on them without the whole log.
class Excerpt : public QAccessibleTextInterface
{
public:
    Excerpt(const QString &text)
        : m_text(text)
    { }
    // The boundary search needs just text() and characterCount(). The other functions are pure
    // virtual in the interface and get neutral answers: no selection, a cursor at 0, no rectangle
    // and no offset for a point.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int start, int end) const override { return m_text.mid(start, end - start); }
    int characterCount() const override { return int(m_text.size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *start, int *end) const override
    {
        *start = *end = 0;
        return QString();
    }

private:
    QString m_text;
};

} // namespace

LogPaneAccessible::LogPaneAccessible(LogPane *pane)
    : QAccessibleWidget(pane, QAccessible::EditableText)
{ }

void LogPaneAccessible::install()
{
    // A local static is initialised once, so the factory is registered a single time however many
    // panes are built. The comma expression is there to give the call a value to store.
    static const bool installed = (QAccessible::installFactory(createFor), true);
    Q_UNUSED(installed);
}

LogPane *LogPaneAccessible::pane() const
{
    // The constructor takes nothing but a LogPane, so the widget behind this interface has that
    // type.
    return static_cast<LogPane *>(widget());
}

// Qt finds the text functions through this call; without the cast an assistive tool would see a
// plain widget with no text in it.
void *LogPaneAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LogPaneAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

QString LogPaneAccessible::text(QAccessible::Text kind) const
{
    // The value of the widget is the whole log in its visible form; names, descriptions and the
    // like come from the base class.
    if (kind == QAccessible::Value)
        return text(0, characterCount());
    return QAccessibleWidget::text(kind);
}

void LogPaneAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // The pane has at most one selection, so 0 is the only valid index. Other indices, or no
    // selection, leave both offsets at 0.
    if (selectionIndex == 0 && selectionCount() == 1) {
        *startOffset = int(pane()->selectionStart());
        *endOffset = int(pane()->selectionEnd());
    }
}

int LogPaneAccessible::selectionCount() const
{
    return pane()->selectionStart() != pane()->selectionEnd() ? 1 : 0;
}

// With room for one selection only, adding one replaces the current one.
void LogPaneAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LogPaneAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        pane()->setSelection(pane()->cursorPosition(), pane()->cursorPosition());
}

void LogPaneAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        pane()->setSelection(startOffset, endOffset);
}

int LogPaneAccessible::cursorPosition() const
{
    return int(pane()->cursorPosition());
}

void LogPaneAccessible::setCursorPosition(int position)
{
    // Setting equal ends drops the selection but does not scroll, so the position is brought into
    // view separately.
    pane()->setSelection(position, position);
    pane()->ensureVisible(position);
}

QString LogPaneAccessible::text(int startOffset, int endOffset) const
{
    // Gives the text as painted. It has as many characters as the stored text, so the same offsets
    // fit the selection, the cursor and the rectangles.
    return pane()->visibleText(startOffset, endOffset);
}

int LogPaneAccessible::characterCount() const
{
    // The interface counts in int while the store's length is wider, so a huge log is cut off at
    // INT_MAX instead of wrapping to a negative count.
    return int(qMin<quint64>(INT_MAX, pane()->store().length()));
}

// Word, sentence and line boundaries are looked for in the lines around
// `offset` (Qt's own rules, on an excerpt); the whole text only when no
// boundary is asked for.
QString LogPaneAccessible::around(Finder find, int offset,
                                  QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                  int *endOffset) const
{
    const LogStore &store = pane()->store();
    // An empty log is dealt with here as well, since lineCount() - 1 below would wrap around. The
    // excerpt then starts at 0, so the offsets need no shift.
    if (boundaryType == QAccessible::NoBoundary || store.lineCount() == 0)
        return (Excerpt(text(0, characterCount())).*find)(offset, boundaryType, startOffset,
                                                          endOffset);
    if (offset < 0 || offset > characterCount()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    const std::size_t line = store.lineAt(quint64(offset));
    // Takes the line before and the line after as well. For "ab", "cd", "ef" and "gh", starting at
    // 0, 3, 6 and 9, offset 7 is in the third line; the excerpt runs from 3 to 11 and the offset
    // inside it is 4.
    const int from = int(store.start(line > 0 ? line - 1 : 0));
    const std::size_t last = qMin(line + 1, store.lineCount() - 1);
    const int to = int(
        qMin<quint64>(store.start(last) + store.lineLength(last) + 1, quint64(characterCount())));
    const QString found =
        (Excerpt(text(from, to)).*find)(offset - from, boundaryType, startOffset, endOffset);
    // A start of 3 in that excerpt becomes 6 in the log. A negative start means nothing was found
    // and must stay negative, or the shift could turn it into a real offset.
    if (*startOffset >= 0) {
        *startOffset += from;
        *endOffset += from;
    }
    return found;
}

QString LogPaneAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    // The member pointer is called on the Excerpt, which does not override the finder, so Qt's
    // implementation runs there and does not come back to this class.
    return around(&QAccessibleTextInterface::textBeforeOffset, offset, boundaryType, startOffset,
                  endOffset);
}

QString LogPaneAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    return around(&QAccessibleTextInterface::textAfterOffset, offset, boundaryType, startOffset,
                  endOffset);
}

QString LogPaneAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    return around(&QAccessibleTextInterface::textAtOffset, offset, boundaryType, startOffset,
                  endOffset);
}

QRect LogPaneAccessible::characterRect(int offset) const
{
    const QRect r = pane()->characterRect(offset);
    // An empty rectangle means the character is not on screen, so there is no place to map.
    if (r.isEmpty())
        return r;
    return QRect(pane()->viewport()->mapToGlobal(r.topLeft()), r.size());
}

int LogPaneAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inside = pane()->viewport()->mapFromGlobal(point);
    // positionAt() snaps any point to the nearest text, so points outside the viewport have to be
    // turned away first.
    if (!pane()->viewport()->rect().contains(inside))
        return -1;
    return int(pane()->positionAt(inside));
}

void LogPaneAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The end goes first and the start last, so when the passage is taller than the pane it is the
    // start that remains in view.
    pane()->ensureVisible(endIndex);
    pane()->ensureVisible(startIndex);
}

// The log has no formatting to report, so the whole text is one run with an empty attribute
// string, whatever the offset.
QString LogPaneAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
