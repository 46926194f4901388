// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/window/MainFormFixture.h"
#include "tests/app/window/SaveDialogAnswer.h"
#include "tests/support/ReadFile.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/WithChecksum.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

#include <random>

namespace {

// A GGA sentence with a fix at `latitude` (ddmm.mmm, north) and 11°31' E, CR LF ended.
QByteArray fixAt(const char *time, const char *latitude)
{
    return QByteArray::fromStdString(WithChecksum(std::string("GPGGA,") + time + "," + latitude
                                                  + ",N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"))
        + "\r\n";
}

} // namespace

class TrackingWindow : public MainFormTest
{
protected:
    QString latitude() const { return get<QLineEdit>("txtLat")->text(); }
    QString status() const { return get<QLabel>("lblStatus")->text(); }
    QToolButton *trackButton() const { return get<QToolButton>("btnTrack"); }
};

// Between the ports button and the satellites button, checkable, and only
// switched while no session runs.
TEST_F(TrackingWindow, TrackButtonSitsAfterThePortsButtonAndWaitsForTheSession)
{
    QToolButton *track = trackButton();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->toolTip(), "Keep the receiver on after the first fix");
    EXPECT_TRUE(track->isCheckable());
    EXPECT_FALSE(track->isChecked());
    EXPECT_FALSE(track->icon().isNull());
    EXPECT_EQ(track->geometry(), get("btnModemPorts")->geometry().translated(32, 0));
    EXPECT_EQ(get("btnSky")->geometry(), track->geometry().translated(32, 0));

    EXPECT_TRUE(track->isEnabled());
    click("btnStart");
    ASSERT_TRUE(get("btnStop")->isEnabled());
    EXPECT_FALSE(track->isEnabled()) << "not during a session";
    click("btnStop");
    EXPECT_TRUE(track->isEnabled());
    track->click();
    EXPECT_TRUE(track->isChecked());
    click("btnStart");
    EXPECT_FALSE(track->isEnabled());
    EXPECT_TRUE(track->isChecked());
}

// With tracking on, every fix replaces the shown one and the session runs on
// until Stop, which switches the receiver off as always.
TEST_F(TrackingWindow, OnEveryFixIsShownUntilStop)
{
    QStringList shown;
    QObject::connect(get<QLineEdit>("txtLat"), &QLineEdit::textChanged,
                     [&](const QString &text) { shown << text; });
    trackButton()->click();
    click("btnStart");
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=1\r\n"));

    data.send(fixAt("123519", "4807.038"));
    ASSERT_TRUE(WaitUntil([&] { return latitude() == "4807.038 N"; }));
    EXPECT_TRUE(WaitUntil([&] { return status().startsWith("Tracking "); }))
        << status().toStdString();
    EXPECT_TRUE(status().contains(
        " \u00b7 48.117300, 11.516667 \u00b7 8 satellites \u00b7 HDOP 0.9 \u00b7 last fix "))
        << status().toStdString();

    // Two more in one chunk, the second cut before its end: both are shown in turn.
    const QByteArray next = fixAt("123520", "4807.100") + fixAt("123521", "4807.200");
    data.send(next.left(next.size() - 20));
    ASSERT_TRUE(WaitUntil([&] { return latitude() == "4807.100 N"; }));
    data.send(next.right(20));
    ASSERT_TRUE(WaitUntil([&] { return latitude() == "4807.200 N"; }));
    EXPECT_EQ(shown, QStringList({"4807.038 N", "4807.100 N", "4807.200 N"}));

    EXPECT_TRUE(get("btnStop")->isEnabled());
    EXPECT_FALSE(get("btnStart")->isEnabled());
    EXPECT_TRUE(active("srData"));
    EXPECT_FALSE(control.received().contains("AT_OGPS=0")) << "the receiver stays on";
    EXPECT_FALSE(debugLog().contains("Modem control and data ports closed."));

    click("btnStop");
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=0\r\n"));
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    EXPECT_FALSE(active("srData"));
    EXPECT_TRUE(get("btnStart")->isEnabled());
    EXPECT_TRUE(trackButton()->isEnabled());
    EXPECT_TRUE(status().startsWith("Tracked for ")) << status().toStdString();
    EXPECT_TRUE(status().contains("48.120000, 11.516667")) << status().toStdString();
}

// Switched on and off again before Start, the first fix ends the session as
// it always did; later fixes of the same chunk are not shown.
TEST_F(TrackingWindow, OffTheFirstFixEndsTheSession)
{
    trackButton()->click();
    trackButton()->click();
    ASSERT_FALSE(trackButton()->isChecked());
    click("btnStart");
    data.send(fixAt("123519", "4807.038") + fixAt("123520", "4807.100"));
    ASSERT_TRUE(WaitUntil([&] { return get("btnStart")->isEnabled(); }));
    EXPECT_EQ(latitude(), "4807.038 N");
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=0\r\n"));
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    EXPECT_TRUE(status().startsWith("Fix after ")) << status().toStdString();
}

// The long texts the label can show fit in its two lines.
TEST_F(TrackingWindow, TrackingStatusFitsTheLabel)
{
    auto *label = get<QLabel>("lblStatus");
    const QRect place = label->geometry();
    label->setText("Tracking 9:59:59 \u00b7 -33.856800, -151.215300 \u00b7 38 satellites \u00b7 "
                   "HDOP 99.99 \u00b7 "
                   "last fix 9:59:59 ago");
    QApplication::processEvents();
    EXPECT_EQ(label->geometry(), place);
    EXPECT_LE(label->heightForWidth(place.width()), place.height());
}

class SaveSentencesWindow : public MainFormTest
{
protected:
    // Opens the data log's context menu, as a right click would.
    QMenu *openDataMenu()
    {
        LogPane *pane = get<LogPane>("txtData");
        QWidget *view = pane->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                view->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(view, &event);
        QMenu *menu = nullptr;
        WaitUntil(
            [&] {
                return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr;
            },
            5000);
        return menu;
    }

    static QAction *saveAction(QMenu *menu)
    {
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("Save NMEA sentences\u2026"))
                return action;
        return nullptr;
    }

    // Chooses "Save NMEA sentences…" and saves as `name` in the dialog that
    // opens.
    SaveDialogRun saveAs(const QString &name)
    {
        const SaveDialogRun run = AnswerSaveDialog(
            [this] {
                QMenu *menu = openDataMenu();
                EXPECT_NE(menu, nullptr);
                QAction *action = menu ? saveAction(menu) : nullptr;
                EXPECT_NE(action, nullptr);
                if (menu)
                    menu->close();
                if (action) {
                    EXPECT_TRUE(action->isEnabled());
                    action->trigger();
                }
            },
            name);
        EXPECT_EQ(run.dialogName, "dlgSaveSentences");
        EXPECT_EQ(run.proposedName, "sentences.nmea");
        EXPECT_TRUE(run.boxes.isEmpty()) << run.boxes.join('|').toStdString();
        return run;
    }

    QTemporaryDir folder;
};

// Sentences cut into random pieces, with noise between them, are saved
// whole, each as received and followed by CR LF; what is left open is not.
TEST_F(SaveSentencesWindow, SavesWholeSentencesHoweverTheyCame)
{
    QMenu *menu = openDataMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(saveAction(menu), nullptr);
    EXPECT_FALSE(saveAction(menu)->isEnabled()) << "nothing to save yet";
    menu->close();

    const RecordedLog capture("telit-he910.log");
    ASSERT_GT(capture.lines().size(), 20u);
    QByteArray stream = "noise without a line end, then\r\n";
    QByteArray expected;
    for (const std::string &line : capture.lines()) {
        stream += QByteArray::fromStdString(line) + "\r\n";
        if (line[0] == '$' || line[0] == '!')
            expected += QByteArray::fromStdString(line) + "\r\n";
    }
    stream += "$GPGGA,123519,48"; // never ends

    get<QToolButton>("btnTrack")->click(); // so that the whole capture is read
    click("btnStart");
    std::mt19937 random(19);
    for (qsizetype at = 0; at < stream.size();) {
        const qsizetype length = 1 + random() % 50;
        data.send(stream.mid(at, length));
        ASSERT_TRUE(WaitUntil([&] { return data.unread() == 0; }));
        at += length;
    }
    ASSERT_TRUE(WaitUntil([&] { return dataLog().join("").endsWith("$GPGGA,123519,48"); }));
    const QStringList logBefore = dataLog();

    const QString path = folder.filePath("track.nmea");
    EXPECT_EQ(saveAs(path).dialogTitle, "Save NMEA sentences");
    EXPECT_EQ(readFile(path), expected);
    EXPECT_EQ(dataLog(), logBefore) << "the data log stays as it is";

    // After a new open, the sentence left open does not join the next text.
    click("btnStop");
    click("btnStart");
    data.send("07.038,N*00\r\n$GPGSA,A,1,,,,,,,,,,,,,,,*1E\r\n");
    ASSERT_TRUE(WaitUntil([&] { return dataLog().join("").endsWith("*1E"); }));
    const QString again = folder.filePath("again.nmea");
    saveAs(again);
    EXPECT_EQ(readFile(again), expected + "$GPGSA,A,1,,,,,,,,,,,,,,,*1E\r\n");
}

// Both save dialogs open where the last file was saved, and the status line
// says how many sentences went to which file.
TEST_F(SaveSentencesWindow, SharesTheLastFolderWithExportAndSaysWhatWasSaved)
{
    click("btnStart");
    data.send("$GPGSA,A,1,,,,,,,,,,,,,,,*1E\r\n$GPGSA,A,1,,,,,,,,,,,,,,,*1E\r\n");
    ASSERT_TRUE(WaitUntil([&] { return dataLog().join("").endsWith("*1E"); }));
    click("btnStop");
    QDir(folder.path()).mkdir("a");
    QDir(folder.path()).mkdir("b");

    const SaveDialogRun exported =
        AnswerSaveDialog([this] { click("btnExport"); }, folder.filePath("a/log.nmea"));
    ASSERT_TRUE(exported.boxes.isEmpty()) << exported.boxes.join('|').toStdString();
    const SaveDialogRun saved = saveAs(folder.filePath("b/sentences.nmea"));
    EXPECT_EQ(saved.dialogFolder, folder.filePath("a"));
    EXPECT_EQ(get<QLabel>("lblStatus")->text(),
              "Saved 2 lines to " + folder.filePath("b/sentences.nmea"));
    EXPECT_EQ(AnswerSaveDialog([this] { click("btnExport"); }, QString()).dialogFolder,
              folder.filePath("b"));
}
