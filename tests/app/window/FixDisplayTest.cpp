// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/PositionMenu.h"
#include "position/nmea/TGPSInfo.h"
#include "tests/app/window/FieldMenu.h"
#include "tests/app/window/MainFormFixture.h"
#include "tests/support/RecordedLog.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QUrl>
#include <QRegularExpression>

#include <random>

namespace {

struct Capture
{
    QByteArray text;       // the receiver's lines, CR LF ended
    qsizetype fixEnd = -1; // just past the line that holds the first fix
    TGPSInfo fix;
};

Capture readCapture(const std::string &name)
{
    Capture capture;
    for (const std::string &line : RecordedLog(name).lines()) {
        capture.text += QByteArray::fromStdString(line) + "\r\n";
        if (capture.fixEnd < 0 && ParseNMEA(line, capture.fix))
            capture.fixEnd = capture.text.size();
    }
    return capture;
}

QByteArray withoutBlanks(QByteArray text)
{
    text.replace('\r', "").replace('\n', "").replace(' ', "");
    return text;
}

} // namespace

using PositionFeedWindow = MainFormTest;

// Recorded receiver output, written to the data device in random pieces,
// shows the capture's first fix and ends the session by itself.
TEST_F(PositionFeedWindow, RecordedCapturesShowTheirFirstFixAndStopTheSession)
{
    for (const char *name :
         {"telit-he910.log", "quectel-eg25-g.log", "haicom-305N.log", "mt3339.log",
          "garmin25lp.log", "gp-320fw-2019-04-07-coldboot.log", "nmea-fuzzy-cases.log"}) {
        const Capture capture = readCapture(name);
        ASSERT_GT(capture.fixEnd, 0) << name;
        for (unsigned seed : {11u, 12u, 13u}) {
            SCOPED_TRACE(std::string(name) + " seed " + std::to_string(seed));
            get<LogPane>("txtDebug")->clearEntries();
            const QStringList dataBefore = dataLog();
            click("btnStart");
            ASSERT_TRUE(get("btnStop")->isEnabled());

            std::mt19937 random(seed);
            for (qsizetype at = 0; at < capture.text.size() && get("btnStop")->isEnabled();) {
                const qsizetype length = 1 + random() % 160;
                data.send(capture.text.mid(at, length));
                ASSERT_TRUE(
                    WaitUntil([&] { return data.unread() == 0 || get("btnStart")->isEnabled(); }));
                at += length;
            }
            ASSERT_TRUE(WaitUntil([&] { return get("btnStart")->isEnabled(); }));

            EXPECT_EQ(get<QLineEdit>("txtLat")->text().toStdString(), capture.fix.LatitudeText);
            EXPECT_EQ(get<QLineEdit>("txtLong")->text().toStdString(), capture.fix.LongitudeText);
            EXPECT_EQ(get<QLineEdit>("txtAlt")->text().toStdString(), capture.fix.Altitude);
            EXPECT_TRUE(debugLog().contains("> AT_OGPS=0"));
            EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
            EXPECT_FALSE(active("srData"));

            // The data log holds what was sent, at least up to the fix.
            const QByteArray logged =
                withoutBlanks(dataLog().mid(dataBefore.size()).join("").toUtf8());
            const QByteArray sent = withoutBlanks(capture.text);
            EXPECT_TRUE(sent.startsWith(logged));
            EXPECT_GE(logged.size(), withoutBlanks(capture.text.left(capture.fixEnd)).size());
        }
    }
}

TEST_F(PositionFeedWindow, TheWorkedExampleShowsLatitudeLongitudeAndAltitude)
{
    click("btnStart");
    data.send("$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n$GPGGA,123519,4807.038,N,01131.");
    ASSERT_TRUE(WaitUntil([&] { return dataLog().size() == 2; }));
    EXPECT_TRUE(get("btnStop")->isEnabled());
    data.send("000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    ASSERT_TRUE(WaitUntil([&] { return get("btnStart")->isEnabled(); }));
    EXPECT_EQ(get<QLineEdit>("txtLat")->text(), "4807.038 N");
    EXPECT_EQ(get<QLineEdit>("txtLong")->text(), "01131.000 E");
    EXPECT_EQ(get<QLineEdit>("txtAlt")->text(), "545.4 M");
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=0\r\n"));
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    EXPECT_EQ(dataLog().join('|'),
              "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39|$GPGGA,123519,4807.038,N,01131."
              "|000,E,1,08,0.9,545.4,M,46.9,M,,*47");

    // The next session begins afresh: its log goes below, the fix stays shown.
    click("btnStart");
    data.send("\r\n");
    ASSERT_TRUE(WaitUntil([&] { return dataLog().size() == 4; }));
    EXPECT_EQ(dataLog().last(), "");
    EXPECT_EQ(get<QLineEdit>("txtLat")->text(), "4807.038 N");
    EXPECT_TRUE(get("btnStop")->isEnabled());
}

TEST_F(PositionFeedWindow, TextFromBeforeTheOpenNeverJoinsTheSession)
{
    data.send("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47");
    click("btnStart");
    data.send("\r\n");
    ASSERT_TRUE(WaitUntil([&] { return !dataLog().isEmpty(); }));
    EXPECT_TRUE(get("btnStop")->isEnabled());
    EXPECT_TRUE(get<QLineEdit>("txtLat")->text().isEmpty());
}

TEST_F(PositionFeedWindow, NoiseAndAMegabyteLineDoNotHideTheNextFix)
{
    click("btnStart");
    data.send("\x01\x02\xff\xfe garbage\r\n");
    for (int i = 0; i < 16; ++i) {
        data.send(QByteArray(64 * 1024, 'x'));
        ASSERT_TRUE(WaitUntil([&] { return data.unread() == 0; }));
    }
    data.send("\r\n$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    ASSERT_TRUE(WaitUntil([&] { return get("btnStart")->isEnabled(); }));
    EXPECT_EQ(get<QLineEdit>("txtAlt")->text(), "545.4 M");
}

// A session stopped in the middle of a line leaves its start behind; the next
// session must not finish that line with the tail of another one.
TEST_F(PositionFeedWindow, AnUnfinishedLineIsForgottenWhenTheDataPortOpensAgain)
{
    click("btnStart");
    data.send("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M");
    ASSERT_TRUE(WaitUntil([&] { return dataLog().size() == 1; }));
    click("btnStop");
    ASSERT_FALSE(active("srData"));

    click("btnStart");
    // The rest of a sentence whose start this session never saw: joined to the
    // old start it would make the fix above.
    data.send(",46.9,M,,*47\r\n");
    ASSERT_TRUE(WaitUntil([&] { return dataLog().size() == 2; }));
    EXPECT_TRUE(get("btnStop")->isEnabled());
    EXPECT_TRUE(get<QLineEdit>("txtLat")->text().isEmpty());

    data.send("$GPGGA,092750.000,5321.6802,N,00630.3372,W,1,8,1.03,61.7,M,55.2,M,,*76\r\n");
    ASSERT_TRUE(WaitUntil([&] { return get("btnStart")->isEnabled(); }));
    EXPECT_EQ(get<QLineEdit>("txtLat")->text(), "5321.6802 N");
    EXPECT_EQ(get<QLineEdit>("txtAlt")->text(), "61.7 M");
}

// The right-click menu of the fix's fields, in the window: disabled before a
// fix; after one, "Copy position" gives the decimal position and "Open in
// map" the map's address, both from the decoded fix.
TEST_F(PositionFeedWindow, TheFieldsMenuGivesTheFixInDecimalDegrees)
{
    auto *menu = form->findChild<PositionMenu *>("positionMenu");
    ASSERT_NE(menu, nullptr);
    QList<QUrl> opened;
    menu->setUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    QApplication::clipboard()->setText("before");
    // Right-click on a field; the entry of the menu that pops up.
    auto entry = [](QLineEdit *field, const QString &text) -> QAction * {
        QMenu *popup = OpenFieldMenu(field);
        return popup ? MenuEntry(popup, text) : nullptr;
    };
    auto close = [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    };

    QAction *copy = entry(get<QLineEdit>("txtLat"), "Copy position");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isEnabled()) << "before a fix";
    close();

    click("btnStart");
    data.send("$GPGGA,064753.89,4025.0160,N,00342.2164,W,1,08,0.9,656.2,M,51.6,M,,*78\r\n");
    ASSERT_TRUE(WaitUntil([&] { return get("btnStart")->isEnabled(); }));
    EXPECT_EQ(get<QLineEdit>("txtLat")->text(), "4025.0160 N");
    EXPECT_EQ(get<QLineEdit>("txtAlt")->toolTip(), "40.416933° N, 3.703607° W");

    copy = entry(get<QLineEdit>("txtLong"), "Copy position");
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    close();
    EXPECT_EQ(QApplication::clipboard()->text(), "40.416933, -3.703607");

    QAction *map = entry(get<QLineEdit>("txtAlt"), "Open in map");
    ASSERT_NE(map, nullptr);
    map->trigger();
    close();
    EXPECT_EQ(opened,
              QList<QUrl>({QUrl("https://www.openstreetmap.org/?mlat=40.416933&mlon=-3.703607"
                                "#map=17/40.416933/-3.703607")}));
}
