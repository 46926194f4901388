// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/window/FieldMenu.h"
#include "tests/app/window/MainFormFixture.h"
#include "tests/support/WithChecksum.h"

#include <QClipboard>
#include <QRegularExpression>

namespace {

// A GGA sentence with a fix at `latitude` (ddmm.mmm, north) and 11°31' E, CR LF ended.
QByteArray fixAt(const char *latitude)
{
    return QByteArray::fromStdString(WithChecksum(std::string("GPGGA,123519,") + latitude
                                                  + ",N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"))
        + "\r\n";
}

} // namespace

class FixFieldsWindow : public MainFormTest
{
protected:
    QList<QLineEdit *> fields() const
    {
        return {get<QLineEdit>("txtLat"), get<QLineEdit>("txtLong"), get<QLineEdit>("txtAlt")};
    }
    QStringList texts() const
    {
        QStringList all;
        for (QLineEdit *field : fields())
            all << field->text();
        return all;
    }

    // Starts a session and waits for the fix that `gga` holds to end it.
    void findFix(const QByteArray &gga)
    {
        click("btnStart");
        ASSERT_TRUE(get("btnStop")->isEnabled());
        data.send(gga);
        ASSERT_TRUE(WaitUntil([&] { return get("btnStart")->isEnabled(); }));
    }

    // Whether the field's text is drawn in the colour of a disabled field's.
    static bool looksGreyed(QLineEdit *field)
    {
        const QPalette p = field->palette();
        return p.color(QPalette::Active, QPalette::Text)
            == p.color(QPalette::Disabled, QPalette::Text)
            && p.color(QPalette::Inactive, QPalette::Text)
            == p.color(QPalette::Disabled, QPalette::Text);
    }

    // Right-clicks the field and chooses the entry that reads `text`.
    static bool choose(QLineEdit *field, const QString &text)
    {
        QMenu *menu = OpenFieldMenu(field);
        if (!menu)
            return false;
        QAction *action = MenuEntry(menu, text);
        const bool usable = action && action->isEnabled();
        if (usable)
            action->trigger();
        menu->close();
        return usable;
    }
};

// The fix of an earlier session stays, but greyed, with its time in the
// tooltip, from the next Start until a new fix; the fields stay the same
// enabled controls in the same place, and copying from them still works.
TEST_F(FixFieldsWindow, AnEarlierFixIsGreyedUntilANewOneComes)
{
    findFix(fixAt("4807.038"));
    const QStringList firstFix = texts();
    ASSERT_EQ(firstFix, QStringList({"4807.038 N", "01131.000 E", "545.4 M"}));
    QList<QRect> places;
    QStringList ownTips;
    for (QLineEdit *field : fields()) {
        EXPECT_FALSE(looksGreyed(field)) << field->objectName().toStdString();
        places << field->geometry();
        ownTips << field->toolTip();
    }

    click("btnStart");
    ASSERT_TRUE(get("btnStop")->isEnabled());
    const QRegularExpression during("^Found at \\d\\d:\\d\\d:\\d\\d, before this session(\\n|$)");
    for (QLineEdit *field : fields()) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_TRUE(looksGreyed(field));
        EXPECT_TRUE(field->isEnabled());
        EXPECT_TRUE(during.match(field->toolTip()).hasMatch()) << field->toolTip().toStdString();
        EXPECT_EQ(field->geometry(), places[fields().indexOf(field)]);
    }
    EXPECT_EQ(texts(), firstFix);
    QApplication::clipboard()->setText("before");
    ASSERT_TRUE(choose(get<QLineEdit>("txtLat"), "Select All"));
    ASSERT_TRUE(choose(get<QLineEdit>("txtLat"), "Copy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "4807.038 N");

    // Stopped without a fix: still the earlier one.
    click("btnStop");
    ASSERT_TRUE(get("btnStart")->isEnabled());
    for (QLineEdit *field : fields()) {
        EXPECT_TRUE(looksGreyed(field));
        EXPECT_TRUE(field->toolTip().startsWith("Found at ")) << field->toolTip().toStdString();
        EXPECT_TRUE(field->toolTip().contains(", before the last session"))
            << field->toolTip().toStdString();
    }
    EXPECT_EQ(texts(), firstFix);

    // A new fix shows as the first did, its own tooltip and nothing of the old one.
    findFix(fixAt("4907.038"));
    EXPECT_EQ(texts(), QStringList({"4907.038 N", "01131.000 E", "545.4 M"}));
    for (QLineEdit *field : fields()) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_FALSE(looksGreyed(field));
        EXPECT_FALSE(field->toolTip().contains("Found at")) << field->toolTip().toStdString();
        EXPECT_NE(field->toolTip(), ownTips[fields().indexOf(field)])
            << "the tooltip of the new fix";
    }
}

// Without a fix shown there is nothing to grey; a session's own fixes
// (tracking) are never greyed.
TEST_F(FixFieldsWindow, NothingIsGreyedWithoutAnEarlierFix)
{
    click("btnStart");
    for (QLineEdit *field : fields()) {
        EXPECT_FALSE(looksGreyed(field));
        EXPECT_TRUE(field->toolTip().isEmpty());
    }
    click("btnStop");

    click("btnTrack");
    click("btnStart");
    data.send(fixAt("4807.038"));
    ASSERT_TRUE(WaitUntil([&] { return texts().first() == "4807.038 N"; }));
    data.send(fixAt("4907.038"));
    ASSERT_TRUE(WaitUntil([&] { return texts().first() == "4907.038 N"; }));
    for (QLineEdit *field : fields())
        EXPECT_FALSE(looksGreyed(field));
    click("btnStop");
}
