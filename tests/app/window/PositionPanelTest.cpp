// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/PositionPanel.h"
#include "app/window/SkyForm.h"
#include "position/PositionFeed.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/WithChecksum.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>

namespace {

// The receiver's cycle of `sentences`, read as the program reads it.
Epoch Cycle(const std::vector<std::string> &sentences)
{
    std::string text;
    for (const std::string &s : sentences)
        text += WithChecksum(s) + "\r\n";
    // Keeps a copy, as the epoch is needed after the callback has returned. If the text yields
    // several epochs the last one wins; if it yields none, the result is a default Epoch.
    Epoch last;
    PositionFeed feed;
    feed.onEpoch([&](const Epoch &e) {
        last = e;
        return true;
    });
    feed.feed(text);
    // No later sentence follows to mark the end of the cycle, so it is ended by hand before the
    // result is read.
    feed.endCycle();
    return last;
}

// These three have to stand above Cases, which copies them while it is initialised. The GGA counts
// 8 satellites, unlike the 4 in the GSV and the 3 or 4 listed in the GSA sentences, so a text
// taken from the wrong sentence shows up as a wrong number.
const std::string Gga3d = "GPGGA,123519.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
// Brings the date, 230394 for 1994-03-23, and the speed in knots: 22.4 × 1.852 = 41.5 km/h. Cases
// that leave it out and check these texts expect a time without a date and a dash for the speed.
const std::string Rmc = "GPRMC,123519.00,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W";
const std::string Gsv = "GPGSV,1,1,04,04,40,083,46,05,17,308,41,09,20,044,42,12,07,344,39";

struct PanelCase
{
    const char *name;
    std::vector<std::string> sentences;
    // Labels missing from the map are not checked, so a case lists just those that matter to it.
    std::map<std::string, QString> texts; // by object name
};

// The estimate is the GGA's HDOP times 5 m: 0.9 gives 4.5 m and 1.2 gives 6.0 m, whereas the GSA's
// 1.3 would give 6.5 m. With a GST, its latitude and longitude errors are combined: the root of
// 1.8² + 2.4² is 3.0 m. 2D or 3D comes from the GSA's mode, "differential" from quality 2 in the
// GGA. Without a fix the time is a dash too, although the GGA still carries one.
const PanelCase Cases[] = {
    {"3D fix, accuracy estimated from HDOP",
     {Gga3d, Rmc, "GPGSA,A,3,04,05,09,12,,,,,,,,,2.5,1.3,2.1", Gsv},
     {{"lblPanelPosition", "48.117300, 11.516667"},
      {"lblPanelTime", "1994-03-23 12:35:19 UTC"},
      {"lblPanelFix", "3D"},
      {"lblPanelSatellites", "4 used of 4 in view"},
      {"lblPanelAccuracy", "\u00b14.5 m, estimate"},
      {"lblPanelAltitude", "545.4 m"},
      {"lblPanelSpeed", "41.5 km/h, course 84\u00b0"},
      {"lblPanelAge", "0 s ago"}}},
    {"2D fix, accuracy stated by the receiver (GST)",
     {Gga3d, "GPGSA,A,2,04,05,09,,,,,,,,,,2.5,1.3,2.1", Gsv,
      "GPGST,123519.00,1.2,2.5,1.6,45.0,1.8,2.4,3.2"},
     {{"lblPanelFix", "2D"},
      {"lblPanelSatellites", "3 used of 4 in view"},
      {"lblPanelAccuracy", "\u00b13.0 m, from the receiver"},
      {"lblPanelTime", "12:35:19 UTC"},
      {"lblPanelSpeed", "\u2013"}}},
    {"differential fix",
     {"GPGGA,123519.00,4807.038,S,01131.000,W,2,08,1.2,545.4,M,46.9,M,,",
      "GPGSA,A,3,04,05,09,12,,,,,,,,,2.5,1.3,2.1"},
     {{"lblPanelPosition", "-48.117300, -11.516667"},
      {"lblPanelFix", "3D, differential"},
      {"lblPanelAccuracy", "\u00b16.0 m, estimate"}}},
    {"no fix",
     {"GPGGA,123519.00,,,,,0,00,,,M,,M,,", "GPGSA,A,1,,,,,,,,,,,,,,,", Gsv},
     {{"lblPanelPosition", "\u2013"},
      {"lblPanelTime", "\u2013"},
      {"lblPanelFix", "No fix"},
      {"lblPanelSatellites", "0 used of 4 in view"},
      {"lblPanelAccuracy", "\u2013"},
      {"lblPanelAltitude", "\u2013"},
      {"lblPanelAge", "\u2013"}}},
};

// A missing label gives a text that names it, so the comparison fails with a readable message
// instead of a crash on a null pointer.
QString Text(const QWidget &form, const std::string &name)
{
    auto *label = form.findChild<QLabel *>(QString::fromStdString(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QString::fromStdString(name));
}

} // namespace

// The panel's texts for each kind of fix, shown as the window opens.
TEST(PositionPanelTexts, SayWhatTheReceiverSent)
{
    for (const PanelCase &c : Cases) {
        SCOPED_TRACE(c.name);
        const Epoch epoch = Cycle(c.sentences);
        // A new form for each case, so no text can be left over from the case before.
        SkyForm form {QString()};
        // Given to the form before it is shown, and the texts are read without waiting: they must
        // be right at the moment the window opens.
        form.showEpoch(epoch);
        form.show();
        ASSERT_NE(form.findChild<QWidget *>(QStringLiteral("positionPanel")), nullptr);
        for (const auto &[name, expected] : c.texts)
            EXPECT_EQ(Text(form, name).toStdString(), expected.toStdString()) << name;
        // The buttons stay visible in every case but can be pressed just when there is a fix. The
        // visibility check needs the show() above, since a child of a hidden window does not count
        // as visible.
        const bool fix = epoch.hasFix();
        for (const char *button : {"btnCopyPosition", "btnOpenMap"}) {
            auto *b = form.findChild<QPushButton *>(QLatin1String(button));
            ASSERT_NE(b, nullptr) << button;
            EXPECT_TRUE(b->isVisible()) << button;
            EXPECT_EQ(b->isEnabled(), fix) << button;
        }
    }
}

// The GGA's own count of satellites in the satellites' tooltip; how the
// accuracy was found in the accuracy's.
TEST(PositionPanelTexts, TooltipsSayWhereTheNumbersComeFrom)
{
    SkyForm form {QString()};
    form.showEpoch(Cycle({Gga3d, "GPGSA,A,3,04,05,09,12,,,,,,,,,2.5,1.3,2.1", Gsv}));
    form.show();
    EXPECT_EQ(
        form.findChild<QLabel *>(QStringLiteral("lblPanelSatellites"))->toolTip(),
        "The receiver says it used 8 satellites for this fix (the count in its GGA sentence).");
    EXPECT_EQ(
        form.findChild<QLabel *>(QStringLiteral("lblPanelAccuracy"))->toolTip(),
        "A rough estimate: HDOP 0.9 \u00d7 5 m. The receiver sent no error of its own (GST).");
    // The window is open by now and the panel may take a moment to follow a new epoch, hence the
    // wait instead of a direct comparison.
    form.showEpoch(Cycle({Gga3d, "GPGST,123519.00,1.2,2.5,1.6,45.0,1.8,2.4,3.2"}));
    EXPECT_TRUE(WaitUntil([&] {
        return form.findChild<QLabel *>(QStringLiteral("lblPanelAccuracy"))->toolTip()
            == "The receiver's own estimate of its error (one standard deviation), from its GST "
               "sentence.";
    }));
}

// A new search greys the fix found before it, until the next fix; the fix
// type and satellites speak of the new search from its start.
TEST(PositionPanelEarlier, GreyedFromANewSearchUntilTheNextFix)
{
    SkyForm form {QString()};
    form.showEpoch(Cycle({Gga3d, Rmc, "GPGSA,A,3,04,05,09,12,,,,,,,,,2.5,1.3,2.1", Gsv}));
    form.show();
    auto *position = form.findChild<QLabel *>(QStringLiteral("lblPanelPosition"));
    auto *fix = form.findChild<QLabel *>(QStringLiteral("lblPanelFix"));
    ASSERT_TRUE(position->isEnabled());

    // Takes effect at once, so the checks below do not wait. Greying means that the label is
    // disabled while its text stays; the fix type changes its text instead and stays enabled.
    form.sessionStarted();
    EXPECT_FALSE(position->isEnabled());
    EXPECT_EQ(position->text(), "48.117300, 11.516667") << "still there, greyed";
    EXPECT_EQ(fix->text(), "No fix");
    EXPECT_TRUE(fix->isEnabled());

    form.showEpoch(Cycle({"GPGGA,123520.00,,,,,0,00,,,M,,M,,", Gsv}));
    // This wait is meant to run out: it gives a late update 1.5 seconds to enable the label
    // wrongly. A single check right after showEpoch() could pass before the panel had handled the
    // epoch.
    EXPECT_FALSE(WaitUntil([&] { return position->isEnabled(); }, 1500)) << "no fix yet";
    // A slightly different latitude, 48 + 7.1 / 60 = 48.118333, so the text shows that the new fix
    // has replaced the old one and was not just enabled again.
    form.showEpoch(
        Cycle({"GPGGA,123521.00,4807.100,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", Gsv}));
    EXPECT_TRUE(WaitUntil([&] { return position->isEnabled(); }));
    EXPECT_EQ(position->text(), "48.118333, 11.516667");
}

// The age counts up on the window's own clock, once a second.
TEST(PositionPanelAge, CountsTheSecondsSinceTheFix)
{
    SkyForm form {QString()};
    form.showEpoch(Cycle({Gga3d}));
    form.show();
    auto *age = form.findChild<QLabel *>(QStringLiteral("lblPanelAge"));
    // Zero although the sentence says 12:35:19, whatever the time of the test run: the age is not
    // the difference between the computer's clock and the time in the sentence.
    EXPECT_EQ(age->text(), "0 s ago");
    // Three seconds leave room for a late tick on a busy machine.
    EXPECT_TRUE(WaitUntil([&] { return age->text() == "1 s ago"; }, 3000));
}

// The buttons do what the fix fields' menu does: the position on the
// clipboard, the map in the browser.
TEST(PositionPanelButtons, CopyThePositionAndOpenTheMap)
{
    SkyForm form {QString()};
    form.showEpoch(Cycle({Gga3d}));
    form.show();
    auto *panel = form.findChild<PositionPanel *>(QStringLiteral("positionPanel"));
    QString opened;
    // Set before the first click, so that the test records the address and starts no real browser.
    panel->setUrlOpener([&](const QUrl &url) {
        opened = url.toString();
        return true;
    });
    // Emptied first, so the position found below must come from the button.
    QApplication::clipboard()->clear();
    form.findChild<QPushButton *>(QStringLiteral("btnCopyPosition"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "48.117300, 11.516667");
    form.findChild<QPushButton *>(QStringLiteral("btnOpenMap"))->click();
    EXPECT_EQ(
        opened,
        "https://www.openstreetmap.org/?mlat=48.117300&mlon=11.516667#map=17/48.117300/11.516667");
}
