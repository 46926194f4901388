// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/VisibleText.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

// Nothing a device sends can act on a terminal or a pane: every control
// character and every bidirectional control is shown, not obeyed.
TEST(VisibleText, ShowsControlsAndBidirectionalControlsAndKeepsTheRest)
{
    const struct
    {
        QByteArray in;
        QString out;
    } cases[] = {
        {"Quarlen Modem 1.0", "Quarlen Modem 1.0"},
        {"+CME ERROR: 3\x1b[2J\x07", QString::fromUtf8("+CME ERROR: 3\u241b[2J\u2407")},
        {QByteArray("a\0b", 3), QString::fromUtf8("a\u2400b")},
        {"tab\there\r\n", QString::fromUtf8("tab\there\u240d\u240a")},
        {"del\x7f", QString::fromUtf8("del\u2421")},
        {"c1 \xc2\x9b"
         "31m",
         "c1 \ufffd31m"},
        {"\xe2\x80\xae"
         "evil\xe2\x81\xa6x\xe2\x81\xa9",
         "\ufffdevil\ufffdx\ufffd"},
        {"Gr\xc3\xbc\xc3\x9f"
         "e \xe2\x82\xac",
         QString::fromUtf8("Grüße €")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(VisibleText(c.in), c.out);
        EXPECT_EQ(VisibleText(VisibleText(c.in).toUtf8()), c.out) << "shown twice, shown the same";
    }
}
