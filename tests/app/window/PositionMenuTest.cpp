// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/PositionMenu.h"
#include "position/nmea/Coordinates.h"
#include "tests/app/window/FieldMenu.h"
#include "tests/support/Decoded.h"
#include "tests/support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Three read-only fields like the window's, with the menu on them and the
// browser replaced by a list of the addresses it was asked to open.
struct Fields : ::testing::Test
{
    // Stands first so that it is destroyed last: members go in reverse order, so the menu is gone
    // before the window deletes the three fields, which are its children.
    QWidget window;
    QLineEdit *lat = new QLineEdit(&window);
    QLineEdit *lon = new QLineEdit(&window);
    QLineEdit *alt = new QLineEdit(&window);
    PositionMenu menu {{lat, lon, alt}, &window};
    QList<QUrl> opened;
    // The opener returns this value and reads it at each call, so a test can switch it after SetUp
    // has run.
    bool browserWorks = true;

    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        for (QLineEdit *field : {lat, lon, alt}) {
            field->setReadOnly(true);
            layout->addWidget(field);
        }
        menu.setUrlOpener([this](const QUrl &url) {
            opened.append(url);
            return browserWorks;
        });
        window.show();
        // A known text from the start: an entry that copies nothing leaves "before" behind and
        // fails the comparison, instead of passing on what an earlier test left there.
        QApplication::clipboard()->setText("before");
    }

    void TearDown() override
    {
        // A failed ASSERT leaves a test early with its menu still up; closing it here keeps it out
        // of the next test's way.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Right-click in the middle of the field; the menu that pops up.
    QMenu *openMenu(QLineEdit *field) { return OpenFieldMenu(field); }

    // The menu's entry that reads `text` (without "&" and shortcut).
    static QAction *entry(QMenu *menu, const QString &text) { return MenuEntry(menu, text); }

    // Clicks the entry as a user would; the menu closes.
    void choose(QLineEdit *field, const QString &text)
    {
        QMenu *popup = openMenu(field);
        // An ASSERT in here returns from choose() and not from the test that called it, so the
        // test goes on to its own checks after a failure.
        ASSERT_NE(popup, nullptr) << "no context menu";
        QAction *action = entry(popup, text);
        ASSERT_NE(action, nullptr) << text.toStdString();
        ASSERT_TRUE(action->isEnabled()) << text.toStdString();
        // A real click at the entry's place, in the popup's coordinates, takes the path that also
        // closes the menu. Triggering the action directly would leave the popup open and fail the
        // next check.
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stays open";
    }
};

TEST_F(Fields, BeforeAFixTheEntriesAreThereButDisabled)
{
    for (QLineEdit *field : {lat, lon, alt}) {
        QMenu *popup = openMenu(field);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(entry(popup, "Copy"), nullptr) << "the field's own entries stay";
        for (const char *text : {"Copy position", "Copy as NMEA", "Open in map"}) {
            QAction *action = entry(popup, text);
            ASSERT_NE(action, nullptr) << text;
            EXPECT_FALSE(action->isEnabled()) << text;
        }
        popup->close();
        EXPECT_EQ(field->toolTip(), "");
    }
}

TEST_F(Fields, EachEntryGivesTheFixInItsForm)
{
    // The decimals are degrees plus minutes divided by 60: 4807.038 is 48 + 7.038 / 60 =
    // 48.117300, and 00342.2164 W is -(3 + 42.2164 / 60) = -3.703607. The copied form carries the
    // sign, the tooltip uses a letter instead, and the NMEA form keeps the sentence's digits with
    // the letter in front.
    const struct
    {
        const char *label, *sentence, *decimal, *tip, *nmea;
    } cases[] = {
        {"north east", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
         "48.117300, 11.516667", "48.117300° N, 11.516667° E", "N4807.038,E01131.000"},
        {"north west", "$GPGGA,064753.89,4025.0160,N,00342.2164,W,1,08,0.9,656.2,M,51.6,M,,*78",
         "40.416933, -3.703607", "40.416933° N, 3.703607° W", "N4025.0160,W00342.2164"},
        {"south west", "$GPGGA,123519,4807.038,S,01131.000,W,1,08,0.9,545.4,M,46.9,M,,*48",
         "-48.117300, -11.516667", "48.117300° S, 11.516667° W", "S4807.038,W01131.000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const TGPSInfo fix = decoded(c.sentence);
        menu.setFix(fix);
        const QString url = QString::fromStdString(MapUrl(fix.Latitude, fix.Longitude));
        // The expected address is built by MapUrl too, so comparing the two would not notice a
        // wrong latitude. This checks it against the table, using the part of `decimal` before the
        // comma, such as "-48.117300".
        ASSERT_TRUE(url.contains(QString::fromLatin1(c.decimal).section(',', 0, 0)));
        for (QLineEdit *field : {lat, lon, alt}) {
            EXPECT_EQ(field->toolTip(), QString::fromUtf8(c.tip));
            choose(field, "Copy position");
            EXPECT_EQ(QApplication::clipboard()->text(), c.decimal);
            choose(field, "Copy as NMEA");
            EXPECT_EQ(QApplication::clipboard()->text(), c.nmea);
            // Emptied for each field, so that the comparison below also fails if one click opens
            // the address twice.
            opened.clear();
            choose(field, "Open in map");
            EXPECT_EQ(opened, QList<QUrl> {QUrl(url)});
        }
    }
}

TEST_F(Fields, TextsComeFromTheNumbersNotFromTheFields)
{
    // The fields show 48.1173 north while the fix below says -12.5, so a menu that read its
    // numbers from the fields would copy the wrong position.
    lat->setText("4807.038 N");
    lon->setText("01131.000 E");
    alt->setText("545.4 M");
    const QRect place = lat->geometry();
    TGPSInfo fix;
    fix.Latitude = -12.5L;
    fix.Longitude = 100.25L;
    fix.Position = "S1230.000,E10015.000";
    menu.setFix(fix);
    choose(lon, "Copy position");
    EXPECT_EQ(QApplication::clipboard()->text(), "-12.500000, 100.250000");
    EXPECT_EQ(lat->text(), "4807.038 N") << "the fields keep their text";
    EXPECT_EQ(lat->geometry(), place);
}

TEST_F(Fields, PositionOffTheGlobeCanOnlyBeCopiedAsSent)
{
    TGPSInfo fix;
    // Far beyond the 90 degrees a latitude can have, so there is no decimal position to copy, map
    // or show as a tooltip. The text in Position can still be copied as it is.
    fix.Latitude = 4807.038L; // what a garbled sentence can decode to
    fix.Position = "N480703.8,E01131.000";
    menu.setFix(fix);
    QMenu *popup = openMenu(lat);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(entry(popup, "Copy position")->isEnabled());
    EXPECT_FALSE(entry(popup, "Open in map")->isEnabled());
    EXPECT_TRUE(entry(popup, "Copy as NMEA")->isEnabled());
    popup->close();
    EXPECT_EQ(lat->toolTip(), "");
}

TEST_F(Fields, WithoutABrowserTheAddressLandsOnTheClipboard)
{
    browserWorks = false;
    menu.setFix(decoded("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47"));
    choose(alt, "Open in map");
    // Written out in full instead of calling MapUrl, which pins the format itself: six decimals,
    // and the same coordinates once for the marker and once for the middle of the map.
    const QString url =
        "https://www.openstreetmap.org/?mlat=48.117300&mlon=11.516667#map=17/48.117300/11.516667";
    EXPECT_EQ(QApplication::clipboard()->text(), url);
    // choose() has already returned while the box is up, so the box must be shown without
    // blocking; one that ran its own event loop would hold the click until somebody closed it.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "the user is not told";
    EXPECT_TRUE(box->text().contains(url));
    EXPECT_TRUE(box->text().contains("paste it into a browser"));
    box->close();
}

} // namespace

TEST(PositionMenuLifetime, OutlivesItsFields)
{
    // The field has no parent and is deleted by hand while the menu lives on. setFix() writes
    // tooltips to the fields, so the menu has to notice that one is gone; a plain pointer would
    // dangle here.
    auto *field = new QLineEdit;
    PositionMenu menu({field});
    delete field;
    TGPSInfo fix;
    fix.Latitude = 1;
    menu.setFix(fix); // must not touch the deleted field
    SUCCEED();
}
