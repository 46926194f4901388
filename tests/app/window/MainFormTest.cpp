// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/SerialPort.h"
#include "tests/app/window/MainFormFixture.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <algorithm>

#include <ctime>

using Window = MainFormTest;

// Nothing has been clicked yet, so apart from the two Device properties set by the fixture these
// are the values the window gives itself.
TEST_F(Window, StartsIdleInStandaloneModeWithEmptyLogs)
{
    EXPECT_EQ(form->windowTitle(), "Quarlen GPS");
    EXPECT_EQ(form->geometry(), QRect(240, 110, 573, 542));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);

    EXPECT_TRUE(get<QRadioButton>("rbStandalone")->isChecked());
    EXPECT_FALSE(get<QRadioButton>("rbAssisted")->isChecked());
    EXPECT_FALSE(get<QGroupBox>("gbSettings")->isEnabled());
    EXPECT_FALSE(get("edApn")->isEnabled());
    EXPECT_FALSE(get("edSuplServer")->isEnabled());
    EXPECT_EQ(get<QLineEdit>("edApn")->text(), "prointernet");
    EXPECT_TRUE(get<QLineEdit>("edSuplServer")->text().startsWith("http://"));
    EXPECT_TRUE(get("btnStart")->isEnabled());
    EXPECT_TRUE(get<QPushButton>("btnStart")->isDefault());
    EXPECT_FALSE(get("btnStop")->isEnabled());
    EXPECT_TRUE(debugLog().isEmpty());
    EXPECT_TRUE(dataLog().isEmpty());
    for (const char *field : {"txtLat", "txtLong", "txtAlt"}) {
        EXPECT_TRUE(get<QLineEdit>(field)->text().isEmpty()) << field;
        EXPECT_TRUE(get<QLineEdit>(field)->isReadOnly()) << field;
    }
    EXPECT_FALSE(active("srControl"));
    EXPECT_FALSE(active("srData"));
}

TEST_F(Window, ControlsHaveTheirCaptionsHintsAndPlaces)
{
    // The text is the tooltip of a tool button, the caption of another button or the title of a
    // group box; for other widgets it stays empty.
    struct Case
    {
        const char *name;
        const char *text;
        QRect place;
    };
    const Case cases[] = {
        {"btnGetModemCapabilities", "Get Modem Capabilities", {3, 2, 32, 32}},
        {"getModemInfo", "Get Modem Information", {35, 2, 32, 32}},
        {"btnExport", "Export NMEA data to file", {67, 2, 32, 32}},
        {"btnClear", "Clear the debug log", {99, 2, 32, 32}},
        {"btnStart", "Start", {276, 80, 75, 49}},
        {"btnStop", "Stop", {276, 136, 75, 25}},
        {"gbSettings", "  Settings  ", {0, 72, 265, 88}},
        {"GroupBox1", "  GPS data  ", {362, 40, 210, 121}},
        {"txtDebug", "", {0, 168, 572, 154}},
        {"txtData", "", {0, 324, 572, 216}},
        {"ToolBar1", "", {0, 0, 573, 36}},
    };
    for (const Case &c : cases) {
        QWidget *w = get(c.name);
        // get() has only recorded a missing widget, so the test must stop here before the pointer
        // is used.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.place) << c.name;
        QString text;
        // QToolButton is itself a QAbstractButton, so it has to be tried first; otherwise the
        // caption would be compared instead of the hint.
        if (auto *tool = qobject_cast<QToolButton *>(w))
            text = tool->toolTip();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            text = box->title();
        EXPECT_EQ(text, c.text) << c.name;
    }
    EXPECT_EQ(get<QRadioButton>("rbStandalone")->text(), "Standalone GPS");
    EXPECT_EQ(get<QRadioButton>("rbAssisted")->text(), "Assisted GPS");
    EXPECT_EQ(get("rbStandalone")->pos(), QPoint(16, 49));
    EXPECT_EQ(get("rbAssisted")->pos(), QPoint(176, 49));
}

// The status line: right of the toolbar's buttons, across the rest of the
// toolbar; empty until a session says something.
TEST_F(Window, StatusLabelFillsTheToolbarRightOfTheButtons)
{
    auto *label = get<QLabel>("lblStatus");
    ASSERT_NE(label, nullptr);
    QWidget *toolbar = get("ToolBar1");
    EXPECT_EQ(label->parentWidget(), toolbar);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->font(), form->font());
    EXPECT_TRUE(label->alignment() & Qt::AlignVCenter);

    const QRect place = label->geometry();
    // QRect::right() is the last column inside the rectangle, left + width - 1. A button at 99
    // that is 32 wide ends at 130, so the label may begin at 134 at the earliest.
    int buttonsEnd = 0;
    for (QToolButton *button : toolbar->findChildren<QToolButton *>())
        buttonsEnd = std::max(buttonsEnd, button->geometry().right());
    EXPECT_GE(place.left(), buttonsEnd + 4) << "right of the buttons";
    // The same gap of 4 is kept on the right: with a toolbar 573 wide the last column is 572, and
    // the label may reach 568.
    EXPECT_LE(place.right(), toolbar->width() - 1 - 4);
    EXPECT_GE(place.width(), 330);
    EXPECT_EQ(place.center().y(), toolbar->rect().center().y());
    // Only direct children are compared, because their geometry is in the toolbar's coordinates,
    // as the label's is; deeper descendants are placed relative to their own parents.
    for (QWidget *sibling : toolbar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(sibling == label || !sibling->geometry().intersects(place))
            << sibling->objectName().toStdString();

    // A long text changes nothing around it, and is shown whole: on two
    // lines when it does not fit one.
    label->setText(
        "Fix after 9:59:59 \u00b7 -33.856800, -151.215300 \u00b7 38 satellites \u00b7 HDOP 99.99");
    // A layout change caused by the new text would be applied by posted events, so they are run
    // before the geometry is compared with the earlier one.
    QApplication::processEvents();
    EXPECT_EQ(label->geometry(), place);
    EXPECT_TRUE(label->wordWrap());
    // With word wrap on, the height needed depends on the width; if it exceeded the label's
    // height, the text would be cut off.
    EXPECT_LE(label->heightForWidth(place.width()), place.height());
    EXPECT_EQ(form->size(), QSize(573, 542));
}

TEST_F(Window, TabVisitsTheCheckedModeTheFieldsAndTheButtons)
{
    // Walks the focus chain from rbAssisted and keeps the known widgets that accept Tab focus, in
    // chain order. The chain is circular, so repeated names are dropped and the walk is bounded at
    // 40 steps. Enabled state is not looked at: disabled fields and btnStop are listed too,
    // although Qt skips them while they are disabled.
    auto tabStops = [this] {
        QStringList order;
        // The logs and txtLat are listed here so that they would show up in the result if they
        // accepted Tab; the expected orders below leave them out.
        const QStringList known {"rbAssisted",   "edSuplServer", "edApn",
                                 "rbStandalone", "btnStart",     "btnStop",
                                 "txtDebug",     "txtData",      "txtLat"};
        QWidget *w = get("rbAssisted");
        for (int i = 0; i < 40; ++i, w = w->nextInFocusChain())
            if (known.contains(w->objectName()) && (w->focusPolicy() & Qt::TabFocus)
                && !order.contains(w->objectName()))
                order << w->objectName();
        return order;
    };
    // Of the two mode buttons, just the checked one is a Tab stop. Switching the mode swaps
    // rbStandalone for rbAssisted, while the rest keeps its order.
    EXPECT_EQ(tabStops(),
              QStringList({"edSuplServer", "edApn", "rbStandalone", "btnStart", "btnStop"}));
    get<QRadioButton>("rbAssisted")->click();
    EXPECT_EQ(tabStops(),
              QStringList({"rbAssisted", "edSuplServer", "edApn", "btnStart", "btnStop"}));
}

TEST_F(Window, TheSettingsAreEnabledExactlyInAssistedModeAndKeepTheirText)
{
    get<QRadioButton>("rbAssisted")->click();
    EXPECT_TRUE(get("gbSettings")->isEnabled());
    EXPECT_TRUE(get("edApn")->isEnabled());
    get<QLineEdit>("edApn")->setText("my.apn");
    get<QRadioButton>("rbStandalone")->click();
    EXPECT_FALSE(get("gbSettings")->isEnabled());
    // Going back to Standalone disables the group without resetting the field to the initial
    // "prointernet".
    EXPECT_EQ(get<QLineEdit>("edApn")->text(), "my.apn");
}

TEST_F(Window, StandaloneStartAndStop)
{
    click("btnStart");
    // This exact comparison has to come before the waits below, because they run the event loop
    // and the modem's answers are then added to the log. Entries starting with "> " are the
    // commands the window sent.
    EXPECT_EQ(debugLog(),
              QStringList({"Modem control and data ports opened.",
                           "Switching to Standalone GPS (S-GPS) mode.", "> AT_OGPSP=7,1",
                           "> AT_OGPS=1"}));
    EXPECT_TRUE(active("srControl"));
    EXPECT_TRUE(active("srData"));
    EXPECT_FALSE(get("btnStart")->isEnabled());
    EXPECT_TRUE(get("btnStop")->isEnabled());
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=1\r\n"));
    // The whole byte stream is compared, so an extra command, a different order or another line
    // ending would fail.
    EXPECT_EQ(control.received(), "AT_OGPSP=7,1\r\nAT_OGPS=1\r\n");

    // The modem's answers follow, each chunk trimmed.
    ASSERT_TRUE(WaitUntil([&] { return debugLog().count("OK") == 2; }));
    // contains() matches whole entries, so the sent "> AT_OGPSP=7,1" does not count; this one is
    // the echo coming back from the modem.
    EXPECT_TRUE(debugLog().contains("AT_OGPSP=7,1"));
    EXPECT_EQ(debugLog().first(), "Modem control and data ports opened.");

    // Start's commands are discarded so that the next comparison sees nothing but what Stop sends.
    control.clearReceived();
    click("btnStop");
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=0\r\n"));
    EXPECT_EQ(control.received(), "AT_OGPS=0\r\n");
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    EXPECT_FALSE(active("srControl"));
    EXPECT_FALSE(active("srData"));
    EXPECT_TRUE(get("btnStart")->isEnabled());
    EXPECT_FALSE(get("btnStop")->isEnabled());
}

TEST_F(Window, AssistedStartSendsClockModeContextServerAndOn)
{
    selectAssisted("prointernet", "http://supl.example.org:7276");
    click("btnStart");
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=1\r\n"));
    // The size is asserted before the commands are indexed: clock, mode, context, server, then on.
    ASSERT_EQ(control.commands.size(), 5);
    // The time differs on each run, so only the shape of the clock command is checked here; its
    // value is checked in TheClockCommandSendsTheLocalTime.
    EXPECT_TRUE(QRegularExpression(R"(^AT\+CCLK="\d\d/\d\d/\d\d,\d\d:\d\d:\d\d"$)")
                    .match(QString::fromLatin1(control.commands[0]))
                    .hasMatch())
        << control.commands[0].constData();
    EXPECT_EQ(control.commands[1], "AT_OGPSP=7,2");
    EXPECT_EQ(control.commands[2], "AT_OGPSCONT=1,\"IP\", \"prointernet\"");
    EXPECT_EQ(control.commands[3], "AT_OGPSLS=1,\"http://supl.example.org:7276\"");
    EXPECT_EQ(control.commands[4], "AT_OGPS=1");
    // Joining the parsed commands must give back the raw bytes, which shows that each ended in CR
    // LF and that nothing else was sent around them.
    EXPECT_EQ(control.received(), control.commands.join("\r\n") + "\r\n");
    EXPECT_EQ(debugLog().mid(0, 3),
              QStringList({"Modem control and data ports opened.",
                           "Switching to Assisted GPS (A-GPS) mode.",
                           "> " + QString::fromLatin1(control.commands[0])}));
}

// The modem's clock is set to the local time, not UTC: checked in a zone
// fourteen hours from UTC, where the two never share a date and hour.
TEST_F(Window, TheClockCommandSendsTheLocalTime)
{
    const QByteArray savedTz = qgetenv("TZ");
    // qgetenv() returns an empty array both for an unset and for an empty variable, so whether TZ
    // was set has to be remembered separately to restore it exactly.
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    // In the POSIX form the number is what must be added to local time to get UTC, so -14 means
    // fourteen hours ahead of it.
    qputenv("TZ", "QRL-14"); // POSIX form: needs no time zone database
    // Makes the C library take up the changed TZ.
    tzset();

    selectAssisted("prointernet", "http://supl.example.org:7276");
    click("btnStart");
    // Keeps the date and time as read but labels them UTC, so that secsTo() measures the distance
    // between two clock readings. Without this, local now and UTC now would be the same instant,
    // zero seconds apart.
    auto wallClock = [](const QDateTime &t) { return QDateTime(t.date(), t.time(), Qt::UTC); };
    // Both readings are taken while the test zone is still in force; after TZ is restored, the
    // local one would be in another zone.
    const QDateTime localNow = wallClock(QDateTime::currentDateTime());
    const QDateTime utcNow = wallClock(QDateTime::currentDateTimeUtc());
    const bool sent = control.waitForReceived("AT_OGPS=1\r\n");

    // The zone is put back before the first ASSERT, because a failing ASSERT leaves the test at
    // once and later tests in this process would run in the wrong zone.
    if (hadTz)
        qputenv("TZ", savedTz);
    else
        qunsetenv("TZ");
    tzset();
    ASSERT_TRUE(sent);

    const QRegularExpressionMatch m =
        QRegularExpression(R"re(^AT\+CCLK="(\d\d/\d\d/\d\d),(\d\d:\d\d:\d\d)"$)re")
            .match(QString::fromLatin1(control.commands.value(0)));
    ASSERT_TRUE(m.hasMatch()) << control.commands.value(0).constData();
    // All three read as wall-clock times, without a zone.
    const QDateTime sentClock(QDate::fromString("20" + m.captured(1), "yyyy/MM/dd"),
                              QTime::fromString(m.captured(2), "hh:mm:ss"), Qt::UTC);
    // The command carries a two-digit year, and the "20" put in front makes it a full one:
    // "25/03/01" is read as 2025/03/01. A date or time out of range gives an invalid value and
    // stops here.
    ASSERT_TRUE(sentClock.isValid());
    // Five seconds allow for the time that passes between building the command and reading the
    // clock in the test.
    EXPECT_LE(qAbs(sentClock.secsTo(localNow)), 5) << m.captured(0).toStdString();
    // The expected distance from UTC is 14 hours, 50400 s. The bound of 46800 s leaves an hour of
    // slack and still fails if UTC was sent, which would be about 0 s away.
    EXPECT_GE(qAbs(sentClock.secsTo(utcNow)), 13 * 3600) << m.captured(0).toStdString();
}

TEST_F(Window, BlanksInTheAssistedFieldsAreSentAsTyped)
{
    // An APN of two blanks is not treated as empty, and the blanks around the server name must not
    // be trimmed.
    selectAssisted("  ", " supl server ");
    click("btnStart");
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=1\r\n"));
    EXPECT_EQ(control.commands[2], "AT_OGPSCONT=1,\"IP\", \"  \"");
    EXPECT_EQ(control.commands[3], "AT_OGPSLS=1,\" supl server \"");
}

TEST_F(Window, AssistedFieldsThatCannotBeSentOpenNothing)
{
    struct Case
    {
        const char *label;
        QString apn, supl;
        const char *field;
    };
    // Both values are sent between double quotes in an AT command, so a quote inside one would end
    // it early: the third APN would give "apn" followed by ;AT+CFUN=0; as further command text. A
    // carriage return would likewise end the command line. The last column is the field the
    // message must name.
    const Case cases[] = {
        {"empty APN", "", "http://supl.example.org", "APN"},
        {"empty server", "prointernet", "", "SUPL server"},
        {"quote in APN", "apn\";AT+CFUN=0;\"", "http://s", "APN"},
        {"backslash in server", "apn", "http://s\\x", "SUPL server"},
        {"control character", "ap\rn", "http://s", "APN"},
        {"non-ASCII", QString::fromUtf8("intérnet"), "http://s", "APN"},
        {"DEL in APN", "ap\x7fn", "http://s", "APN"},
        {"DEL in server", "apn", "http://s\x7f", "SUPL server"},
        {"quote in server", "apn", "http://s\";AT+CFUN=0;\"", "SUPL server"},
        {"CR in server", "apn", "http://s\rAT+CFUN=0", "SUPL server"},
        {"backslash at the end of the server", "apn", "http://s\\", "SUPL server"},
    };
    for (const Case &c : cases) {
        // Each round overwrites both fields, so nothing carries over from the case before, and no
        // Stop is needed between rounds because no port was opened.
        selectAssisted(c.apn, c.supl);
        const QString error = clickForError("btnStart");
        EXPECT_TRUE(error.startsWith(QString("The ") + c.field + " "))
            << c.label << ": " << error.toStdString();
        EXPECT_FALSE(active("srControl")) << c.label;
        EXPECT_FALSE(active("srData")) << c.label;
        EXPECT_TRUE(debugLog().isEmpty()) << c.label;
        EXPECT_TRUE(get("btnStart")->isEnabled()) << c.label;
    }
    // Checked once for all the cases together: not a byte reached the modem.
    EXPECT_TRUE(control.received().isEmpty());

    // Filled in, the next Start runs the assisted sequence.
    selectAssisted("prointernet", "http://supl.example.org");
    click("btnStart");
    EXPECT_TRUE(control.waitForReceived("AT_OGPS=1\r\n"));
}

// The APN and the SUPL server belong to Assisted mode only.
TEST_F(Window, StandaloneStartsWhateverTheAssistedFieldsHold)
{
    // One round has an empty APN and the other a quote and a DEL; the server holds a carriage
    // return and a backslash in both. In Assisted mode these would open the error box.
    for (const QString &apn : {QString(), QString("ap\"n\x7f")}) {
        selectAssisted(apn, "http://s\r\\");
        // selectAssisted() leaves Assisted mode on, so the mode has to be switched back before
        // Start.
        get<QRadioButton>("rbStandalone")->click();
        // Without this, the wait below would be satisfied in the second round by the AT_OGPS=1 of
        // the first, and the exact comparison would see both sessions.
        control.commands.clear();
        // An empty result means that no box opened.
        EXPECT_EQ(clickForError("btnStart"), QString()) << apn.toStdString();
        EXPECT_TRUE(active("srControl")) << apn.toStdString();
        EXPECT_TRUE(active("srData")) << apn.toStdString();
        ASSERT_TRUE(WaitUntil([&] { return control.commands.contains("AT_OGPS=1"); }));
        EXPECT_EQ(control.commands, QList<QByteArray>({"AT_OGPSP=7,1", "AT_OGPS=1"}));
        click("btnStop");
        // Waiting for Stop's command keeps it from arriving after the list is cleared for the next
        // round.
        ASSERT_TRUE(WaitUntil([&] { return control.commands.contains("AT_OGPS=0"); }));
    }
}

TEST_F(Window, StartWhileRunningAndStopWhileIdleDoNothing)
{
    click("btnStop");
    EXPECT_TRUE(debugLog().isEmpty());
    click("btnStart");
    // Compared later as a prefix, since answers from the modem may be added behind these entries
    // in the meantime.
    const QStringList afterStart = debugLog();
    get("btnStart")->setEnabled(true); // a second press, as the feed or Enter could make
    click("btnStart");
    EXPECT_EQ(debugLog().mid(0, afterStart.size()), afterStart);
    // filter() looks for the text anywhere in an entry. "> AT_OGPSP=7,1" does not contain it,
    // because a P follows where the equals sign is expected, so the one match is the first Start's
    // command.
    EXPECT_EQ(debugLog().filter("> AT_OGPS=1").size(), 1);
}

TEST_F(Window, ErrorBoxForAMissingControlDevice)
{
    port("srControl")->setProperty("Device", "/dev/quarlen-no-such-modem");
    const QString error = clickForError("btnStart");
    // The first line, then which port and why, then what the buttons do.
    const QStringList lines = error.split('\n');
    // Four lines of explanation, an empty line and the two lines about the buttons make seven. The
    // count is asserted because the lines are indexed below.
    ASSERT_EQ(lines.size(), 7) << error.toStdString();
    EXPECT_EQ(lines[0], "Could not open device /dev/quarlen-no-such-modem.");
    EXPECT_EQ(lines[1],
              "This is the modem's control port. The system says: No such file or directory.");
    EXPECT_TRUE(lines[2].startsWith(
        "The device does not exist: the modem may be unplugged, or the name may be wrong. "));
    EXPECT_TRUE(lines[2].contains("\"quarlen-gps --list-ports\""));
    EXPECT_EQ(lines[3], "Choose the modem's ports with the Modem ports button.");
    EXPECT_EQ(lines.mid(4),
              QStringList({"", "Press OK to ignore and risk data corruption.",
                           "Press Abort to kill the program."}));
    EXPECT_EQ(lastErrorTitle, "Quarlen 3G GPS tracker");
    EXPECT_FALSE(active("srControl"));
    EXPECT_FALSE(active("srData"));
    // The entry about opened ports is written when both are open, so a failed start leaves no
    // trace in the log.
    EXPECT_TRUE(debugLog().isEmpty());
    EXPECT_TRUE(get("btnStart")->isEnabled());
}

// One device named as both ports: the data port finds it held by this very
// program, and the box says so.
TEST_F(Window, TheSameDeviceForBothPortsIsExplained)
{
    // The control port is opened first, so it is the data port that finds the device taken and is
    // named in the message. The process in it is the test itself, as the window runs inside it.
    port("srData")->setProperty("Device", control.path());
    const QString error = clickForError("btnStart");
    EXPECT_EQ(error,
              "Could not open device " + control.path()
                  + ".\n"
                    "This is the modem's data port. It is in use.\n"
                    "This program has it open already (process "
                  + QString::number(QCoreApplication::applicationPid())
                  + "): the control port and the data port must be two different devices.\n"
                    "Choose the modem's ports with the Modem ports button.\n\n"
                    "Press OK to ignore and risk data corruption.\n"
                    "Press Abort to kill the program.");
    // The failure of the second port does not undo the opening of the first.
    EXPECT_TRUE(active("srControl"));
    EXPECT_FALSE(active("srData"));
}

TEST_F(Window, AMissingDataDeviceLeavesTheControlPortOpen)
{
    port("srData")->setProperty("Device", "/dev/quarlen-no-such-data");
    const QString error = clickForError("btnStart");
    EXPECT_TRUE(error.startsWith("Could not open device /dev/quarlen-no-such-data.\n"
                                 "This is the modem's data port. "))
        << error.toStdString();
    EXPECT_TRUE(active("srControl"));
    EXPECT_FALSE(active("srData"));
    // With one port open there is no session yet: nothing is logged, no command is announced and
    // Stop stays disabled, though srControl is active.
    EXPECT_TRUE(debugLog().isEmpty());
    EXPECT_FALSE(get("btnStop")->isEnabled());

    // Once the device is there, Start opens what is still closed.
    port("srData")->setProperty("Device", data.path());
    click("btnStart");
    // The control port was open already, so this press had to open just the data port before
    // sending the sequence.
    EXPECT_TRUE(active("srData"));
    EXPECT_TRUE(control.waitForReceived("AT_OGPS=1\r\n"));
}

// Whatever port fails to open, and however, the window's message ends by
// saying where to choose the modem's ports; other errors do not.
TEST_F(Window, EveryOpenFailureEndsAtTheModemPortsButton)
{
    const QString pointer =
        "\nChoose the modem's ports with the Modem ports button.\n\n"
        "Press OK to ignore and risk data corruption.\nPress Abort to kill the program.";
    struct Case
    {
        const char *label;
        const char *button;
        const char *portName;
        QString device;
    };
    const Case cases[] = {
        {"Start, no control device", "btnStart", "srControl", "/dev/quarlen-no-such-modem"},
        {"Start, no data device", "btnStart", "srData", "/dev/quarlen-no-such-data"},
        {"Start, the data port is the control port", "btnStart", "srData", control.path()},
        {"Start, a folder", "btnStart", "srControl", "/tmp"},
        {"Start, no name", "btnStart", "srControl", ""},
        {"information query", "getModemInfo", "srControl", "/dev/quarlen-no-such-modem"},
        {"capabilities query", "btnGetModemCapabilities", "srControl",
         "/dev/quarlen-no-such-modem"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Every round begins with two good devices and closed ports; one Device is then replaced,
        // so the failure can come from the named port alone.
        form->setDevices(control.path(), data.path());
        form->close(); // closes what a failed start left open
        form->show();
        port(c.portName)->setProperty("Device", c.device);
        const QString error = clickForError(c.button);
        EXPECT_TRUE(error.startsWith("Could not open device")) << error.toStdString();
        EXPECT_TRUE(error.endsWith(pointer)) << error.toStdString();
        // The pointer must appear once, not be added again on the way from the port to the box.
        EXPECT_EQ(error.count("Modem ports button"), 1) << error.toStdString();
    }

    // An error that is not about a port keeps its own words.
    form->setDevices(control.path(), data.path());
    // The devices are good again, so the empty APN is the one thing that can stop this Start.
    selectAssisted("", "http://supl.example.org");
    const QString error = clickForError("btnStart");
    EXPECT_TRUE(error.startsWith("The APN field is empty")) << error.toStdString();
    EXPECT_FALSE(error.contains("Modem ports")) << error.toStdString();
}

// A device name is shown as typed, never read as markup.
TEST_F(Window, TheErrorBoxShowsMarkupInANameAsWritten)
{
    port("srControl")->setProperty("Device", "/dev/quarlen-<b>no</b>-&amp;-modem");
    bool seen = false;
    // Both start as AutoText, which is not the expected value, so the test fails if the box or its
    // label was not found.
    Qt::TextFormat boxFormat = Qt::AutoText, labelFormat = Qt::AutoText;
    QString shown;
    QTimer poll;
    // A poll of its own is used because clickForError() hands back just the text, while this test
    // also needs the formats.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        boxFormat = box->textFormat();
        // Qt gives the label that shows a message box's text this object name. Its format matters
        // as well as the box's, because the label does the drawing.
        if (auto *label = box->findChild<QLabel *>("qt_msgbox_label")) {
            labelFormat = label->textFormat();
            shown = label->text();
        }
        // Pressed even when the label was not found, since click() on Start does not return until
        // the box is closed.
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    click("btnStart");
    ASSERT_TRUE(seen);
    EXPECT_EQ(boxFormat, Qt::PlainText);
    EXPECT_EQ(labelFormat, Qt::PlainText);
    EXPECT_TRUE(shown.startsWith("Could not open device /dev/quarlen-<b>no</b>-&amp;-modem.\n"
                                 "This is the modem's control port."))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("\n\nPress OK to ignore and risk data corruption.\n"
                               "Press Abort to kill the program."))
        << shown.toStdString();
}

// A bare name is opened in /dev, and the messages say so.
TEST_F(Window, MessagesNameThePathOpenedForABareName)
{
    port("srControl")->setProperty("Device", "quarlen-no-such-modem");
    EXPECT_TRUE(clickForError("btnStart")
                    .startsWith("Could not open device /dev/quarlen-no-such-modem.\n"));
    EXPECT_FALSE(active("srControl"));

    // A device of its own, because hanging it up would make the fixture's data device unusable.
    auto lostData = std::make_unique<FakeDevice>();
    const QString path = lostData->path();
    // The prefix must be there for mid(5) to yield a bare name: it cuts the five characters of
    // "/dev/", turning "/dev/pts/7" into "pts/7".
    ASSERT_TRUE(path.startsWith("/dev/"));
    port("srControl")->setProperty("Device", control.path().mid(5)); // "pts/N"
    port("srData")->setProperty("Device", path.mid(5));
    click("btnStart");
    ASSERT_TRUE(active("srData"));
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=1\r\n"));
    lostData->hangUp();
    ASSERT_TRUE(WaitUntil([&] { return !debugLog().filter("went away").isEmpty(); }));
    // The property held the bare name, yet the entry must show the full path that was opened.
    EXPECT_EQ(debugLog().filter("went away"),
              QStringList("The modem's data port (" + path
                          + ") went away: the device was unplugged or stopped answering."));
}

TEST_F(Window, ClearingTheDebugLogDuringASessionKeepsItRunning)
{
    // With an empty answer to the last command, its echo is the last thing the modem sends. Once
    // that is logged, no late "OK" can land in the log after it is cleared.
    control.answers["AT_OGPS=1"] = ""; // only the echo
    click("btnStart");
    ASSERT_TRUE(WaitUntil([&] { return debugLog().contains("AT_OGPS=1"); }));
    click("btnClear");
    EXPECT_TRUE(debugLog().isEmpty());
    control.send("\r\n+GPS: started\r\n");
    ASSERT_TRUE(WaitUntil([&] { return !debugLog().isEmpty(); }));
    // The text sent after clearing still arrives, without the line ends around it, and the earlier
    // entries do not return.
    EXPECT_EQ(debugLog(), QStringList({"+GPS: started"}));
    EXPECT_TRUE(get("btnStop")->isEnabled());
}

TEST_F(Window, AnswersAreLoggedTrimmedOneEntryPerChunk)
{
    control.answers["AT_OGPS=1"] = "";
    click("btnStart");
    ASSERT_TRUE(WaitUntil([&] { return debugLog().contains("AT_OGPS=1"); }));
    get<LogPane>("txtDebug")->clearEntries();
    // One write gives two entries: the blank first line and the empty last one leave nothing
    // behind, and the line ends are stripped.
    control.send("  \r\nfirst line\r\nsecond line\r\n\r\n");
    ASSERT_TRUE(WaitUntil([&] { return debugLog().size() >= 2; }));
    EXPECT_EQ(debugLog(), QStringList({"first line", "second line"}));
}

TEST_F(Window, ALostDeviceIsLoggedOnceAndStopAndStartStillWork)
{
    auto lostData = std::make_unique<FakeDevice>();
    port("srData")->setProperty("Device", lostData->path());
    click("btnStart");
    ASSERT_TRUE(active("srData"));
    lostData->hangUp();
    ASSERT_TRUE(WaitUntil([&] { return !active("srData"); }));
    // Keeps the event loop running a little longer, so that a second report of the same loss would
    // be in the log before the entries are counted.
    QTest::qWait(100);
    const QStringList lost = debugLog().filter("went away");
    ASSERT_EQ(lost.size(), 1) << debugLog().join('|').toStdString();
    EXPECT_TRUE(lost[0].contains(lostData->path()));

    click("btnStop");
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    // The lost device cannot be opened again, so the new session gets the fixture's one.
    port("srData")->setProperty("Device", data.path());
    click("btnStart");
    EXPECT_TRUE(active("srData"));
    EXPECT_TRUE(get("btnStop")->isEnabled());
}

TEST_F(Window, ClosingTheWindowClosesThePortsAndSendsNothing)
{
    click("btnStart");
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=1\r\n"));
    // Start's last command has arrived by now, so what is received from here on comes from closing
    // the window or from the marker.
    control.clearReceived();
    form->close();
    EXPECT_FALSE(active("srControl"));
    EXPECT_FALSE(active("srData"));

    // Whatever the window wrote is ahead of a marker sent after the close.
    SerialPort marker(control.path());
    marker.setActive(true);
    marker.write("MARKER\r\n");
    ASSERT_TRUE(control.waitForReceived("MARKER\r\n"));
    // Unlike Stop, closing does not send AT_OGPS=0; if it did, that command would stand before the
    // marker.
    EXPECT_EQ(control.received(), "MARKER\r\n");
}

// A modem that takes no bytes holds Stop for the write limit at most; the
// command that could not leave is dropped and both ports close.
TEST_F(Window, StopReturnsWithinTheWriteLimitWhenTheModemTakesNoBytes)
{
    // The limit is shortened on both ports before Start, so the blocked write below gives up after
    // 300 ms.
    for (const char *name : {"srControl", "srData"})
        form->findChild<SerialPort *>(name)->setWriteTimeout(300);
    click("btnStart");
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=1\r\n"));
    // Both commands are answered before the modem is held, so Stop's command is the one write that
    // can block.
    ASSERT_TRUE(WaitUntil([&] { return debugLog().count("OK") == 2; }));

    control.holdOutput(true);
    control.clearReceived();
    QElapsedTimer clock;
    clock.start();
    click("btnStop");
    EXPECT_LT(clock.elapsed(), 10000); // far below the 30 s default, far above 300 ms
    EXPECT_FALSE(active("srControl"));
    EXPECT_FALSE(active("srData"));
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    EXPECT_TRUE(get("btnStart")->isEnabled());
    EXPECT_FALSE(get("btnStop")->isEnabled());

    // Released, the modem gets the next session's commands and nothing stale.
    control.holdOutput(false);
    click("btnStart");
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=1\r\n"));
    // The received bytes were last cleared while the modem was held, so an AT_OGPS=0 kept back
    // from that Stop would appear in front of these two commands.
    EXPECT_EQ(control.received(), "AT_OGPSP=7,1\r\nAT_OGPS=1\r\n");
}

// Uses no fixture, because the window has to be built inside the child process that is expected to
// end.
TEST(ErrorBoxDeathTest, AbortEndsTheProgramAtOnce)
{
    // In this style gtest starts the test program afresh for the child instead of continuing from
    // a plain fork, so the child does not inherit a half-copied state of threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child must end with EXIT_FAILURE. If Abort merely closed the box, click() would return
    // and exit(0) would give the wrong code, failing the test. The empty pattern accepts any error
    // output.
    EXPECT_EXIT(
        {
            TMainForm form;
            form.findChild<QObject *>("srControl")
                ->setProperty("Device", "/dev/quarlen-no-such-modem");
            form.show();
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Abort)->click();
            });
            poll.start(10);
            form.findChild<QAbstractButton *>("btnStart")->click();
            std::exit(0); // not reached when Abort ends the program
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "");
}

// A port that goes away during a session ends it as Stop would, as far as
// that still can go: the receiver is switched off through a control port that
// is still there, the other port is closed, and a new session can start.
TEST_F(Window, ALostPortEndsTheSessionAsStopWould)
{
    for (const char *lost : {"srControl", "srData"}) {
        SCOPED_TRACE(lost);
        const bool controlLost = QByteArray(lost) == "srControl";
        // Each round hangs up one of its devices, so both are made anew and the fixture's pair is
        // kept for the session started at the end.
        ScriptedModem modem;
        FakeDevice nmea;
        port("srControl")->setProperty("Device", modem.path());
        port("srData")->setProperty("Device", nmea.path());
        // The window is shared by both rounds; without clearing, the "OK" entries of the round
        // before would be counted in the wait below.
        get<LogPane>("txtDebug")->clearEntries();
        click("btnStart");
        ASSERT_TRUE(WaitUntil([&] { return debugLog().count("OK") == 2; }));
        modem.clearReceived();

        if (controlLost)
            modem.hangUp();
        else
            nmea.hangUp();
        // Start becoming available again is the sign that the session has ended, with no button
        // pressed.
        ASSERT_TRUE(WaitUntil([&] { return get("btnStart")->isEnabled(); }))
            << debugLog().join('|').toStdString();
        EXPECT_FALSE(get("btnStop")->isEnabled());
        EXPECT_FALSE(active("srControl"));
        EXPECT_FALSE(active("srData"));
        if (!controlLost)
            ASSERT_TRUE(modem.waitForReceived("AT_OGPS=0\r\n"));

        // Leaves time for a repeated report or a second closing entry to appear, so that the
        // counts below would catch it.
        QTest::qWait(200);
        const QStringList log = debugLog();
        const QStringList gone = log.filter("went away");
        ASSERT_EQ(gone.size(), 1) << log.join('|').toStdString();
        EXPECT_TRUE(gone[0].startsWith(controlLost ? "The modem's control port ("
                                                   : "The modem's data port ("));
        const qsizetype at = log.indexOf(gone[0]);
        // With the control port gone nothing can be sent, so the closing entry follows at once.
        // With the data port gone the receiver is switched off first, and the closing entry comes
        // later, as the last one.
        EXPECT_EQ(log.mid(at, 2),
                  controlLost ? QStringList({gone[0], "Modem control and data ports closed."})
                              : QStringList({gone[0], "> AT_OGPS=0"}));
        EXPECT_EQ(log.count("Modem control and data ports closed."), 1);
        EXPECT_EQ(log.count("> AT_OGPS=0"), controlLost ? 0 : 1);
        EXPECT_EQ(log.last(), "Modem control and data ports closed.");

        // Stop has nothing left to do; Start begins a new session.
        click("btnStop");
        // The whole log is compared, so Stop must not add even a second closing entry.
        EXPECT_EQ(debugLog(), log);
        port("srControl")->setProperty("Device", control.path());
        port("srData")->setProperty("Device", data.path());
        click("btnStart");
        EXPECT_TRUE(get("btnStop")->isEnabled());
        // The second round would otherwise find the AT_OGPS=0 received in the first, and the wait
        // could succeed before Stop had sent anything.
        control.clearReceived();
        click("btnStop");
        ASSERT_TRUE(control.waitForReceived("AT_OGPS=0\r\n"));
    }
}
