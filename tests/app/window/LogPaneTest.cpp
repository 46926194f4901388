// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/LogPane.h"
#include "modem/link/VisibleText.h"
#include "position/log/LogExport.h"
#include "tests/app/window/MainFormFixture.h"
#include "tests/support/ReadFile.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

// Checks a log pane from three sides: the lines it holds, what a shown pane paints and does with
// mouse, keys, menu and screen reader, and the file an export writes from its store. Entries go in
// as raw bytes through appendEntry; lines() tells what is kept, while shownLines(),
// characterRect() and grabbed pixels tell what is on screen. Painting comes later than appending,
// so the tests on a shown pane add their text through showEntries, which waits for the paint,
// before they use positions. One test logs through the whole window instead.
TEST(LogPane, EntriesBecomeLines)
{
    struct Case
    {
        const char *label;
        QList<QByteArray> entries;
        QStringList lines;
    };
    // A line end is CR LF, a lone LF, a lone CR or the run CR CR LF. So "ATI\r\r\nOK" gives two
    // lines, not three, while "A\r\n\r\nB" has two ends in a row and keeps the empty line between
    // them. Each entry also starts a line of its own, even an empty one.
    const Case cases[] = {
        {"nothing", {}, {}},
        {"one empty entry", {""}, {""}},
        {"empty entries keep their lines", {"A", "", "B"}, {"A", "", "B"}},
        {"CR LF inside an entry", {"A", "B\r\nC"}, {"A", "B", "C"}},
        {"lone LF and lone CR", {"A\nB\rC"}, {"A", "B", "C"}},
        {"modem echo CR CR LF", {"ATI\r\r\nOK"}, {"ATI", "OK"}},
        {"empty line inside", {"A\r\n\r\nB"}, {"A", "", "B"}},
    };
    for (const Case &c : cases) {
        LogPane pane;
        for (const QByteArray &e : c.entries)
            pane.appendEntry(e);
        EXPECT_EQ(pane.lines(), c.lines) << c.label;
        EXPECT_EQ(pane.toPlainText(), c.lines.join('\n')) << c.label;
    }
}

TEST(LogPane, ShowsUtf8WithAQuestionMarkForEachInvalidByte)
{
    struct Case
    {
        const char *label;
        QByteArray bytes;
        QString text;
    };
    // Some literals are split because a hex escape takes every hex digit that follows: "\x80b" in
    // one piece would be a single escape, not the byte 80 and the letter b.
    const Case cases[] = {
        {"ASCII", "$GPGGA,1*47", "$GPGGA,1*47"},
        {"two-byte", "\xc3\xa9t\xc3\xa9", QString::fromUtf8("\xc3\xa9t\xc3\xa9")},
        {"four-byte", "\xf0\x9f\x9b\xb0", QString::fromUtf8("\xf0\x9f\x9b\xb0")},
        {"stray continuation",
         "a\x80"
         "b",
         "a?b"},
        {"lone lead byte", "a\xc3", "a?"},
        {"truncated three-byte",
         "\xe2\x82"
         "x",
         "??x"},
        {"overlong", "\xc0\xaf", "??"},
        {"surrogate", "\xed\xa0\x80", "???"},
        {"above U+10FFFF", "\xf4\x90\x80\x80", "????"},
        {"0xff", "\xff", "?"},
    };
    for (const Case &c : cases) {
        LogPane pane;
        pane.appendEntry(c.bytes);
        EXPECT_EQ(pane.lines(), QStringList {c.text}) << c.label;
    }
}

TEST(LogPane, ClearingEmptiesTheLog)
{
    LogPane pane;
    pane.appendEntry("A");
    pane.clearEntries();
    EXPECT_TRUE(pane.lines().isEmpty());
    // An empty entry after clearing must count as one line, which tells a log with one empty line
    // from a log with none.
    pane.appendEntry("");
    EXPECT_EQ(pane.lines(), QStringList({""}));
}

namespace {

// A pane as the window holds it: data-log size, shown, entries on screen.
class ShownPane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The size decides how many rows fit and where lines wrap; the scrolling and wrapping
        // tests below rely on it.
        pane.resize(572, 216);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    }

    // Appends the entries and waits until the pane has painted the last
    // line of them.
    void showEntries(const QList<QByteArray> &entries)
    {
        for (const QByteArray &e : entries)
            pane.appendEntry(e);
        // Compared in its visible form because the pane paints replacements for control and
        // direction characters; the raw line would never match those. With no lines at all the
        // wait can only time out, so the log needs at least one entry. The last line should also
        // differ from the one painted last before, or an old paint already satisfies the wait.
        const QString last = VisibleText(pane.lines().value(pane.lines().size() - 1).toUtf8());
        EXPECT_TRUE(WaitUntil(
            [&] {
                const QStringList shown = pane.shownLines();
                return !shown.isEmpty() && shown.last() == last
                    && pane.shownLines().size() <= pane.lines().size();
            },
            5000))
            << "never painted: " << last.toStdString();
    }

    // Mouse events, painted pixels and character rectangles are all in the viewport's coordinates;
    // key presses go to the pane itself.
    QWidget *view() { return pane.viewport(); }
    QScrollBar *bar() { return pane.verticalScrollBar(); }

    // Where a column of the top line is, from the font alone.
    QPoint topLinePoint(const QString &textBefore, int line = 0)
    {
        const QFontMetricsF metrics(pane.font(), view());
        return QPoint(LogPane::Margin + int(std::lround(metrics.horizontalAdvance(textBefore))) + 1,
                      LogPane::Margin + int(metrics.height() * (line + 0.5)));
    }

    // The text pixels inside a band of rows of the view.
    int inkIn(int top, int bottom)
    {
        // Grabbing renders the view anew, so the count is of its present state. Every pixel that
        // differs from the base colour counts, a text cursor or a selection included. The band
        // runs from top up to but not including bottom and is cut to the image.
        const QImage image = view()->grab().toImage();
        const QRgb background = pane.palette().base().color().rgb();
        int ink = 0;
        for (int y = qMax(0, top); y < qMin(image.height(), bottom); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixel(x, y) != background;
        return ink;
    }

    QMenu *openContextMenu()
    {
        // The event is sent straight to the viewport, then the popup is awaited for up to five
        // seconds; the result is null when none appears. Callers close the menu before they open
        // another, since the search takes whichever popup is active.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                view()->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(view(), &event);
        QMenu *menu = nullptr;
        WaitUntil(
            [&] {
                return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr;
            },
            5000);
        return menu;
    }

    static QAction *action(QMenu *menu, const QString &text)
    {
        // Drops the shortcut after the tab and the mnemonic mark, so an entry "&Copy\tCtrl+C" is
        // found as "Copy".
        for (QAction *a : menu->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == text)
                return a;
        return nullptr;
    }

    LogPane pane;
};

} // namespace

TEST_F(ShownPane, PaintsItsEntriesAndScrollsToEachNewOne)
{
    // One hundred entries of two lines, an empty one and one of four lines make 205 lines, far
    // more than the view can show, so the pane has to scroll.
    QList<QByteArray> entries;
    for (int i = 0; i < 100; ++i)
        entries << QByteArray("$GPGSV,3,1,12,02,15,123,,05,45,347,45*") + QByteArray::number(i)
                + "\r\n$GPRMC,V";
    entries << ""
            << "A\r\nB\rC\nlast";
    showEntries(entries);
    EXPECT_EQ(bar()->value(), bar()->maximum());
    EXPECT_GT(bar()->maximum(), 0);
    const QStringList shown = pane.shownLines();
    EXPECT_EQ(shown.mid(shown.size() - 5), QStringList({"", "A", "B", "C", "last"}));
    EXPECT_LT(shown.size(), 30) << "only what fits is laid out";

    // The last line is drawn at the bottom of the view, and nothing below it.
    const QRect last = pane.characterRect(qint64(pane.store().length()) - 1);
    // The offset one below the store's length is the last character, here the "t" of "last".
    ASSERT_FALSE(last.isEmpty());
    EXPECT_LE(last.bottom(), view()->height());
    EXPECT_GT(last.top(), view()->height() / 2);
    EXPECT_GT(inkIn(last.top(), last.bottom()), 0);
    EXPECT_EQ(inkIn(last.bottom() + LogPane::Margin + 2, view()->height()), 0);

    // Scrolled away to the top, a new entry brings the end back.
    bar()->setValue(0);
    // Waits until the top is really painted, so that the return to the end below is a change and
    // not the old picture. The result is not checked here because the next assertion prints both
    // lines if they differ.
    WaitUntil([&] { return pane.shownLines().value(0) == pane.lines().value(0); }, 5000);
    ASSERT_EQ(pane.shownLines().value(0), pane.lines().value(0));
    showEntries({"newest"});
    EXPECT_EQ(bar()->value(), bar()->maximum());
}

TEST_F(ShownPane, AnEmptyPaneShowsNothingAndAClearedOneNothingMore)
{
    pane.clearFocus(); // no cursor: text is all there is to see
    view()->repaint();
    EXPECT_EQ(inkIn(0, view()->height()), 0);
    showEntries({"A", "B"});
    EXPECT_GT(inkIn(0, view()->height()), 0);
    pane.clearEntries();
    // The repaint after clearing may come later, so the pixels are polled.
    EXPECT_TRUE(WaitUntil([&] { return inkIn(0, view()->height()) == 0; }, 5000));
    EXPECT_TRUE(pane.shownLines().isEmpty());
    EXPECT_EQ(bar()->maximum(), 0);
}

TEST_F(ShownPane, ALongLineWrapsAtThePaneWidth)
{
    QByteArray words;
    for (int i = 0; i < 40; ++i)
        words += "word" + QByteArray::number(i) + " ";
    showEntries({words.trimmed(), "next"});
    // Wrapping adds rows, not lines: the log still holds two.
    EXPECT_EQ(pane.lines().size(), 2);
    // The offset of the last character of the first line. The forty words joined by blanks make
    // 269 characters, so this is the "9" of "word39" at 268.
    const qint64 lastWord = qint64(pane.store().start(0) + pane.store().lineLength(0)) - 1;
    const QRect first = pane.characterRect(0), end = pane.characterRect(lastWord);
    EXPECT_GT(end.top(), first.bottom()) << "wrapped onto further rows";
    EXPECT_LE(end.right(), view()->width());
}

TEST_F(ShownPane, MouseDragSelectsAndCtrlCCopies)
{
    showEntries({"$GPGGA,123519,4807.038,N", "$GPRMC,V"});
    // The press lands before the "1" and the release after the "9", so exactly the six digits
    // between the commas are selected.
    QTest::mousePress(view(), Qt::LeftButton, {}, topLinePoint("$GPGGA,"));
    QTest::mouseMove(view(), topLinePoint("$GPGGA,1235"));
    QTest::mouseMove(view(), topLinePoint("$GPGGA,123519"));
    QTest::mouseRelease(view(), Qt::LeftButton, {}, topLinePoint("$GPGGA,123519"));
    EXPECT_EQ(pane.selectedText(), "123519");

    // Across a line end, down to the second line.
    QTest::mousePress(view(), Qt::LeftButton, {}, topLinePoint("$GPGGA,123519,4807.038,"));
    QTest::mouseMove(view(), topLinePoint("$GP", 1));
    QTest::mouseRelease(view(), Qt::LeftButton, {}, topLinePoint("$GP", 1));
    EXPECT_EQ(pane.selectedText(), "N\n$GP");

    // Emptied first, so that text left by an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&pane, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "N\n$GP");

    // A double click takes the word under the pointer.
    QTest::mouseDClick(view(), Qt::LeftButton, {}, topLinePoint("$GPG"));
    EXPECT_EQ(pane.selectedText(), "GPGGA");
}

TEST_F(ShownPane, ShiftAndArrowsSelectCtrlASelectsAll)
{
    showEntries({"123456", "789012"}); // digits are equally wide: Down keeps the column
    // Puts the cursor at column 2, which stays the fixed end of the selection through all the
    // Shift keys that follow. The moving end goes to column 4, down to column 4 of the second
    // line, to its end at column 6, and back up to column 6 of the first.
    QTest::mouseClick(view(), Qt::LeftButton, {}, topLinePoint("12"));
    EXPECT_EQ(pane.selectedText(), "");
    QTest::keyClick(&pane, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&pane, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(pane.selectedText(), "34");
    QTest::keyClick(&pane, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(pane.selectedText(), "3456\n7890");
    QTest::keyClick(&pane, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(pane.selectedText(), "3456\n789012");
    QTest::keyClick(&pane, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(pane.selectedText(), "3456");
    // Left without Shift drops the selection and steps the cursor from column 6 to 5, not back to
    // the fixed end at 2. Shift and Home then select from 5 to 0, "12345".
    QTest::keyClick(&pane, Qt::Key_Left);
    QTest::keyClick(&pane, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(pane.selectedText(), "12345");

    QTest::keyClick(&pane, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(pane.selectedText(), "123456\n789012");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&pane, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "123456\n789012");
}

TEST_F(ShownPane, TheContextMenuCopiesAndSelectsAll)
{
    showEntries({"first", "", "second"});
    QMenu *menu = openContextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(action(menu, "Copy"), nullptr);
    ASSERT_NE(action(menu, "Select All"), nullptr);
    EXPECT_FALSE(action(menu, "Copy")->isEnabled()) << "nothing selected yet";
    action(menu, "Select All")->trigger();
    menu->close();
    EXPECT_EQ(pane.selectedText(), "first\n\nsecond");

    // With a selection in place, Copy must now be enabled in a freshly opened menu.
    menu = openContextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(action(menu, "Copy")->isEnabled());
    QGuiApplication::clipboard()->clear();
    action(menu, "Copy")->trigger();
    menu->close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "first\n\nsecond");
}

TEST_F(ShownPane, AScreenReaderReadsTheTextSelectionAndCursor)
{
    showEntries({"$GPGGA,1", "caf\xc3\xa9 \xf0\x9f\x9b\xb0", "", "end"});
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&pane);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTextInterface *text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_TRUE(accessible->state().multiLine);

    // Offsets count UTF-16 units with one for each line break: the first line is 0 to 7, "café" 9
    // to 12, the four-byte character takes 14 and 15, and "end" starts at 18. That makes 21 in
    // all.
    const QString all = QString::fromUtf8("$GPGGA,1\ncaf\xc3\xa9 \xf0\x9f\x9b\xb0\n\nend");
    EXPECT_EQ(text->characterCount(), all.size());
    EXPECT_EQ(text->text(0, text->characterCount()), all);
    EXPECT_EQ(text->text(7, 12), all.mid(7, 5));
    EXPECT_EQ(accessible->text(QAccessible::Value), all);

    int start = -1, end = -1;
    EXPECT_EQ(
        text->textAtOffset(int(all.indexOf("end")) + 1, QAccessible::LineBoundary, &start, &end),
        "end");
    EXPECT_EQ(start, all.indexOf("end"));
    EXPECT_EQ(text->textAtOffset(10, QAccessible::WordBoundary, &start, &end),
              QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(start, 9);

    // What the user selects, the reader reads; and the other way round.
    EXPECT_EQ(text->selectionCount(), 0);
    // The click puts the cursor at offset 3 and two steps take it to 5, so the selection is "GG".
    QTest::mouseClick(view(), Qt::LeftButton, {}, topLinePoint("$GP"));
    QTest::keyClick(&pane, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&pane, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), "GG");
    EXPECT_EQ(text->cursorPosition(), 5);
    text->setSelection(0, 9, 13);
    EXPECT_EQ(pane.selectedText(), QString::fromUtf8("caf\xc3\xa9"));

    // Where a character is on screen, and which character is at a point.
    const QRect g = text->characterRect(3);
    ASSERT_FALSE(g.isEmpty());
    EXPECT_EQ(text->offsetAtPoint(g.center()), 3);
}

// What a device sends that would act instead of showing (escape sequences,
// a bell, a right-to-left override) is drawn and read out visibly, one
// character for one; the log keeps the bytes, and so do copies and exports.
TEST_F(ShownPane, DrawsControlAndDirectionCharactersVisibly)
{
    const QByteArray refusal = "+CME ERROR: 3\x1b\x07\x1b[2J";
    const QByteArray overridden = "x\xe2\x80\xae"
                                  "cba end"; // U+202E
    const QByteArray isolated = "p\xe2\x81\xa7"
                                "qr\xe2\x81\xa9"; // U+2067 .. U+2069
    showEntries({refusal, overridden, isolated});

    // Escape and bell become their control pictures, the direction characters U+FFFD. Each
    // replacement is one UTF-16 unit like the character it stands for, so offsets are the same in
    // the kept and the painted text.
    const QStringList visible = {QString::fromUtf8("+CME ERROR: 3\u241b\u2407\u241b[2J"),
                                 QString::fromUtf8("x\ufffd"
                                                   "cba end"),
                                 QString::fromUtf8("p\ufffdqr\ufffd")};
    EXPECT_EQ(pane.shownLines(), visible);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&pane);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Value), visible.join('\n'));

    // Kept as received.
    EXPECT_EQ(pane.lines(),
              QStringList({QString::fromUtf8(refusal), QString::fromUtf8(overridden),
                           QString::fromUtf8(isolated)}));
    pane.selectAll();
    EXPECT_EQ(pane.selectedText(), pane.lines().join('\n'));

    // The override turns nothing around: "c" is drawn left of "a".
    const qint64 line = qint64(pane.store().start(1));
    const QRect c = pane.characterRect(line + 2), a = pane.characterRect(line + 4);
    ASSERT_FALSE(c.isEmpty());
    ASSERT_FALSE(a.isEmpty());
    EXPECT_LT(c.left(), a.left());
}

TEST_F(ShownPane, IsNoTabStopAndKeepsEnterToItself)
{
    EXPECT_EQ(pane.focusPolicy(), Qt::ClickFocus);
    QDialog window;
    auto *button = new QPushButton(QStringLiteral("Start"), &window);
    // A dialog clicks its default button when an Enter key reaches it unhandled, so a click
    // counted below means the pane let the key through.
    button->setDefault(true);
    pane.setParent(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTest::mouseClick(view(), Qt::LeftButton);
    // The main Enter key and the one on the keypad have different key codes, so both are tried.
    QTest::keyClick(&pane, Qt::Key_Return);
    QTest::keyClick(&pane, Qt::Key_Enter, Qt::KeypadModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks.count(), 0);
    // The pane is a member of the fixture, but a widget deletes its children; it must leave the
    // dialog before the dialog is destroyed at the end of this scope, or it would be destroyed
    // twice.
    pane.setParent(nullptr);
}

// In the window, both panes paint what is logged, not only hold it.
TEST_F(MainFormTest, BothPanesPaintWhatTheWindowLogs)
{
    auto *dataPane = get<LogPane>("txtData");
    auto *debugPane = get<LogPane>("txtDebug");
    click("btnStart");
    // Neither sentence holds a fix, so the session stays open until Stop is clicked.
    data.send(
        "$GPGSV,3,1,12,02,15,123,,05,45,347,45*71\r\n$GPRMC,123518,V,,,,,,,150305,,,N*7B\r\n");
    EXPECT_TRUE(WaitUntil(
        [&] { return dataPane->shownLines().contains("$GPRMC,123518,V,,,,,,,150305,,,N*7B"); }));
    EXPECT_EQ(dataPane->shownLines(), dataLog());
    // The two logs are compared only once both "OK" replies are in.
    EXPECT_TRUE(WaitUntil([&] {
        return debugLog().count("OK") == 2 && debugPane->shownLines() == debugLog();
    })) << debugPane->shownLines().join(" | ").toStdString();
    click("btnStop");
    EXPECT_TRUE(WaitUntil([&] {
        // An empty pane makes the index -1, for which value() gives an empty string, so the wait
        // just goes on.
        return debugPane->shownLines().value(debugPane->shownLines().size() - 1)
            == "Modem control and data ports closed.";
    }));
}

// The export writes what the store holds: every valid character as it came,
// invalid bytes as "?", each line end as CR LF.
TEST(LogPaneExport, WritesEveryCharacterAsReceived)
{
    struct Case
    {
        const char *label;
        QList<QByteArray> entries;
        QByteArray file;
    };
    // Every line in the file ends with CR LF, the last one too, and an empty log gives an empty
    // file. In "C\r\r\nD\r\rE" the run CR CR LF is one line end but CR CR is two, which leaves an
    // empty line between D and E. The case with a NUL passes its length, 12 bytes and 14 with the
    // line end, because the text would otherwise stop at the NUL.
    const Case cases[] = {
        {"NMEA as it comes",
         {"$GPGGA,1*47\r\n$GPRMC,V*7B", "$GPGSA"},
         "$GPGGA,1*47\r\n$GPRMC,V*7B\r\n$GPGSA\r\n"},
        {"paragraph separator and noncharacters stay",
         {"a\xe2\x80\xa9"
          "b\xef\xb7\x90"
          "c\xef\xb7\x91"
          "d"},
         "a\xe2\x80\xa9"
         "b\xef\xb7\x90"
         "c\xef\xb7\x91"
         "d\r\n"},
        {"line separator, NUL, tab and a four-byte character stay",
         {QByteArray("\xe2\x80\xa8|\0|\t|\xf0\x9f\x9b\xb0", 12)},
         QByteArray("\xe2\x80\xa8|\0|\t|\xf0\x9f\x9b\xb0\r\n", 14)},
        {"invalid bytes become ?",
         {"a\x80"
          "b\xc3",
          "\xed\xa0\x80"},
         "a?b?\r\n???\r\n"},
        {"every line end becomes CR LF", {"A\nB\rC\r\r\nD\r\rE"}, "A\r\nB\r\nC\r\nD\r\n\r\nE\r\n"},
        {"an empty entry is an empty line", {"A", "", "B\r\nC"}, "A\r\n\r\nB\r\nC\r\n"},
        {"escapes and direction overrides stay",
         {"+CME ERROR: 3\x1b\x07\x1b[2J",
          "x\xe2\x80\xae"
          "cba"},
         "+CME ERROR: 3\x1b\x07\x1b[2J\r\nx\xe2\x80\xae"
         "cba\r\n"},
        {"nothing gives nothing", {}, ""},
    };
    QTemporaryDir folder;
    for (const Case &c : cases) {
        LogPane pane;
        for (const QByteArray &e : c.entries)
            pane.appendEntry(e);
        // All cases write to the same path, so an export must replace the file's old content; the
        // last case expects nothing to remain.
        const QString path = folder.filePath("export.nmea");
        ExportLog(path, pane.store());
        // Compared as hex so that a failure shows control characters and line ends byte by byte.
        EXPECT_EQ(readFile(path).toHex(' '), c.file.toHex(' ')) << c.label;
    }
}
