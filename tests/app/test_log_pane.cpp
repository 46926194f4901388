/*
 * Appends raw byte entries to a LogPane and compares the text lines it returns, covering line
 * breaks, decoding and clearing. Each case starts with a new pane, so its expected lines are the
 * whole log.
 */
#include "app/LogPane.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(LogPane, EntriesBecomeLines)
{
    struct Case { const char *label; QList<QByteArray> entries; QStringList lines; };
    // No entries means no lines, but one empty entry is one empty line. CR CR LF is a single
    // break, so "ATI\r\r\nOK" gives two lines, while CR LF CR LF leaves an empty line between.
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
    }
}

TEST(LogPane, ShowsUtf8WithAQuestionMarkForEachInvalidByte)
{
    struct Case { const char *label; QByteArray bytes; QString text; };
    const Case cases[] = {
        {"ASCII", "$GPGGA,1*47", "$GPGGA,1*47"},
        {"two-byte", "\xc3\xa9t\xc3\xa9", QString::fromUtf8("\xc3\xa9t\xc3\xa9")},
        {"four-byte", "\xf0\x9f\x9b\xb0", QString::fromUtf8("\xf0\x9f\x9b\xb0")},
        {"stray continuation", "a\x80" "b", "a?b"},
        {"lone lead byte", "a\xc3", "a?"},
        {"truncated three-byte", "\xe2\x82" "x", "??x"},
        {"overlong", "\xc0\xaf", "??"},
        {"surrogate", "\xed\xa0\x80", "???"},
        {"above U+10FFFF", "\xf4\x90\x80\x80", "????"},
        {"0xff", "\xff", "?"},
    };
    for (const Case &c : cases) {
        LogPane pane;
        pane.appendEntry(c.bytes);
        EXPECT_EQ(pane.lines(), QStringList{c.text}) << c.label;
    }
}

TEST(LogPane, ClearingEmptiesTheLog)
{
    LogPane pane;
    pane.appendEntry("A");
    pane.clearEntries();
    EXPECT_TRUE(pane.lines().isEmpty());
    // An empty entry after clearing must give exactly one line, with nothing left from "A".
    pane.appendEntry("");
    EXPECT_EQ(pane.lines(), QStringList({""}));
}
