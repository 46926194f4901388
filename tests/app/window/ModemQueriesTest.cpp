// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/ModemQuery.h"
#include "tests/app/window/MainFormFixture.h"

#include <QTest>
#include <QToolButton>

namespace {
// A query that opens the control port itself logs the first line, and the second if it also closes
// the port. One that runs inside a session logs neither, so finding these lines tells who held the
// port.
const QString Opened = "Modem control port opened.";
const QString Closed = "Modem control port closed.";
}

// The tests click a query button, play the modem's side through `control`, and read the outcome
// from the debug log and the buttons. contains() and count() on the log match whole entries, so ">
// ATI" (the command sent) is never mistaken for "ATI" (its echo).
class ModemQueries : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        // The form exists only after the base SetUp(), so this must follow it. The value is in
        // milliseconds; a silent modem is given up after 0.3 seconds, which is also the figure in
        // the no-answer line.
        form->findChild<ModemQuery *>()->setAnswerTimeout(300);
    }
    // This button is disabled while either query runs, so it serves for both. It is enabled before
    // a query too, so the result means something only after the click.
    bool queryEnded() { return get("getModemInfo")->isEnabled(); }
};

TEST_F(ModemQueries, TheWholeAnswerIsLoggedBeforeThePortCloses)
{
    control.answers["ATI"] = "\r\nQuarlen Test Modem\r\nModel: QT-1\r\nRevision: 1.0\r\n\r\nOK\r\n";
    click("getModemInfo");
    ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
    // The blank line before "OK" is kept as an empty entry, and the closing line comes last, after
    // the final code.
    EXPECT_EQ(debugLog(),
              QStringList({Opened, "> ATI", "ATI", "Quarlen Test Modem", "Model: QT-1",
                           "Revision: 1.0", "", "OK", Closed}));
    EXPECT_FALSE(active("srControl"));
    // Exactly one command went out, ended with CR and LF.
    EXPECT_EQ(control.received(), "ATI\r\n");
}

TEST_F(ModemQueries, AnAnswerInPiecesWithTheFinalCodeSplit)
{
    control.answers["AT_OIFACE?"] = ""; // the echo only; the test sends the rest
    click("btnGetModemCapabilities");
    // Three entries are the opening line, the command and its echo. Waiting for them puts the
    // first piece behind the echo.
    ASSERT_TRUE(WaitUntil([&] { return debugLog().size() == 3; }));
    EXPECT_FALSE(get("getModemInfo")->isEnabled()); // no second query meanwhile
    for (const QByteArray piece :
         {QByteArray("\r\n_OIFACE: \"GPS\",1\r\n"), QByteArray("_OIFACE: \"Modem\",1\r\n\r\nO"),
          QByteArray("K\r\n")}) {
        // Waiting for the log to grow before the next piece goes out keeps the pieces apart. Sent
        // back to back, "O" and "K" could arrive in one read and the split would go untested.
        const int before = debugLog().size();
        control.send(piece);
        ASSERT_TRUE(WaitUntil([&] { return debugLog().size() > before; }));
    }
    ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
    // Each piece is logged as it comes, so "O" and "K" are two entries, and still the query takes
    // them together as its final code.
    EXPECT_EQ(debugLog(),
              QStringList({Opened, "> AT_OIFACE?", "AT_OIFACE?", "_OIFACE: \"GPS\",1",
                           "_OIFACE: \"Modem\",1", "", "O", "K", Closed}));
    EXPECT_FALSE(active("srControl"));
}

TEST_F(ModemQueries, ErrorCodesEndTheWait)
{
    for (const char *code :
         {"ERROR", "+CME ERROR: 3", "+CMS ERROR: 500", "NO CARRIER", "COMMAND NOT SUPPORTED"}) {
        // Without this the closing line of the previous code would still be in the log, and the
        // wait below would be over at once.
        get<LogPane>("txtDebug")->clearEntries();
        control.answers["ATI"] = QByteArray("\r\n") + code + "\r\n";
        click("getModemInfo");
        ASSERT_TRUE(WaitUntil([&] { return debugLog().contains(Closed); })) << code;
        EXPECT_FALSE(debugLog().join('\n').contains("No answer")) << code;
        // The last two entries must be the code as sent and then the closing line, with nothing
        // between them.
        EXPECT_EQ(debugLog().mid(debugLog().size() - 2), QStringList({code, Closed})) << code;
    }
}

TEST_F(ModemQueries, ASilentModemGivesTheNoAnswerLineAndThePortCloses)
{
    // With neither echo nor answer, nothing at all arrives, and only the timeout can end the
    // query.
    control.echo = false;
    control.answers["ATI"] = "";
    click("getModemInfo");
    ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
    EXPECT_EQ(
        debugLog(),
        QStringList({Opened, "> ATI", "No answer from the modem within 0.3 seconds.", Closed}));
    EXPECT_FALSE(active("srControl"));
}

TEST_F(ModemQueries, TwoQueriesInARowEachOpenAndClose)
{
    click("getModemInfo");
    ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
    click("btnGetModemCapabilities");
    ASSERT_TRUE(WaitUntil([&] { return debugLog().count(Closed) == 2; }));
    EXPECT_EQ(debugLog().count(Opened), 2);
    // indexOf() gives the first match. If the first closing line is entry n, the second opening
    // line is n + 1 and the second command n + 2, so nothing else may be logged between the two
    // queries.
    EXPECT_EQ(debugLog().indexOf("> AT_OIFACE?"), debugLog().indexOf(Closed) + 2);
    EXPECT_EQ(control.commands, QList<QByteArray>({"ATI", "AT_OIFACE?"}));
}

TEST_F(ModemQueries, AQueryDuringASessionLeavesThePortAndTheSessionAlone)
{
    click("btnStart");
    // Starting a session brings two "OK" answers. Once both are in, the next final code can only
    // belong to the query.
    ASSERT_TRUE(WaitUntil([&] { return debugLog().count("OK") == 2; }));
    control.answers["ATI"] = "\r\nQuarlen Test Modem\r\n\r\nOK\r\n";
    click("getModemInfo");
    ASSERT_TRUE(WaitUntil([&] { return debugLog().contains("Quarlen Test Modem"); }));
    ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
    // The query used the port the session had open, so it neither opened nor closed one.
    EXPECT_FALSE(debugLog().contains(Opened));
    EXPECT_FALSE(debugLog().contains(Closed));
    EXPECT_TRUE(active("srControl"));
    EXPECT_TRUE(active("srData"));
    EXPECT_TRUE(get("btnStop")->isEnabled());

    click("btnStop");
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=0\r\n"));
    EXPECT_FALSE(active("srControl"));
}

// The answer to the session's "AT_OGPS=1" comes while a query waits: it is
// not the query's answer, and the query goes on until its own final code.
TEST_F(ModemQueries, AQueryDuringASessionWaitsForItsOwnAnswer)
{
    control.answers["AT_OGPS=1"] = ""; // the echo only; the test sends the rest
    control.answers["ATI"] = "";
    click("btnStart");
    ASSERT_TRUE(WaitUntil([&] { return debugLog().contains("AT_OGPS=1"); }));
    click("getModemInfo");
    // The echo shows that the modem has the command, so the query is already waiting when the
    // session's late "OK" is sent.
    ASSERT_TRUE(WaitUntil([&] { return debugLog().contains("ATI"); }));
    control.send("\r\nOK\r\n");
    // The "OK" must be in the log before the check below, or the query would be found running
    // merely because nothing had been read yet.
    ASSERT_TRUE(WaitUntil([&] { return debugLog().count("OK") == 2; }));
    EXPECT_FALSE(queryEnded()) << "ended by the answer to AT_OGPS=1";
    control.send("\r\nQuarlen Test Modem\r\n\r\nOK\r\n");
    ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
    EXPECT_TRUE(debugLog().contains("Quarlen Test Modem"));
    EXPECT_TRUE(active("srControl"));
}

// Here the query opens the port and the session takes it over, so the query must leave it open
// when it ends.
TEST_F(ModemQueries, ASessionStartedDuringAQueryKeepsThePort)
{
    control.answers["ATI"] = "";
    click("getModemInfo");
    // ATI has to be out before Start is clicked, so that the "OK" sent below answers the query and
    // not a command of the session.
    ASSERT_TRUE(WaitUntil([&] { return debugLog().contains("ATI"); }));
    click("btnStart");
    control.send("\r\nOK\r\n");
    ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
    EXPECT_FALSE(debugLog().contains(Closed));
    EXPECT_TRUE(active("srControl"));
    EXPECT_TRUE(get("btnStop")->isEnabled());
}

TEST_F(ModemQueries, AnAbsentDeviceShowsTheErrorAndLogsNothing)
{
    port("srControl")->setProperty("Device", "/dev/quarlen-no-such-modem");
    EXPECT_TRUE(clickForError("getModemInfo")
                    .startsWith("Could not open device /dev/quarlen-no-such-modem.\n"
                                "This is the modem's control port. "));
    // The open fails before anything is logged, so there is neither an opening line nor a "> ATI".
    EXPECT_TRUE(debugLog().isEmpty());
    EXPECT_FALSE(active("srControl"));
    EXPECT_TRUE(get("getModemInfo")->isEnabled());
}

// During a session the data port streams NMEA and the control port brings
// unsolicited lines. Each query still waits for its own final code, ends
// then, and neither port is taken for lost.
TEST_F(ModemQueries, QueriesWhileBothPortsStreamEndNormally)
{
    // This replaces the 300 ms from SetUp(): each query below is held open until three unsolicited
    // lines have come, and must not time out on a slow machine.
    form->findChild<ModemQuery *>()->setAnswerTimeout(5000);
    click("btnStart");
    ASSERT_TRUE(WaitUntil([&] { return debugLog().count("OK") == 2; }));

    QTimer nmea, unsolicited;
    QObject::connect(&nmea, &QTimer::timeout, [&] {
        // None of these sentences carries a position. A GGA sentence with a fix would end the
        // session and close both ports.
        data.send(
            "$GPGSA,A,1,,,,,,,,,,,,,,,*1E\r\n$GPGSV,1,1,00*79\r\n$GPRMC,,V,,,,,,,,,,N*53\r\n");
    });
    QObject::connect(&unsolicited, &QTimer::timeout, [&] { control.send("\r\n_OSIGQ: 3,0\r\n"); });
    nmea.start(20);
    unsolicited.start(15);

    struct Case
    {
        const char *button;
        QByteArray command, answer, shown;
    };
    const Case cases[] = {
        {"getModemInfo", "ATI", "\r\nQuarlen Test Modem\r\n\r\nOK\r\n", "Quarlen Test Modem"},
        {"btnGetModemCapabilities", "AT_OIFACE?", "\r\n_OIFACE: \"GPS\",1\r\n\r\nOK\r\n",
         "_OIFACE: \"GPS\",1"},
    };
    for (int round = 0; round < 3; ++round) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.button) + " round " + std::to_string(round));
            control.answers[c.command] = ""; // the echo; the answer follows below
            // Entries from here on belong to this query. Without the mark, the answer shown in
            // round 0 would satisfy the checks of rounds 1 and 2.
            const int before = debugLog().size();
            click(c.button);
            // Unsolicited lines keep coming; the query goes on waiting.
            ASSERT_TRUE(
                WaitUntil([&] { return debugLog().mid(before).count("_OSIGQ: 3,0") >= 3; }));
            EXPECT_FALSE(queryEnded());
            control.send(c.answer);
            ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
            EXPECT_TRUE(debugLog().mid(before).contains(QString::fromLatin1(c.shown)));
            EXPECT_TRUE(active("srControl"));
            EXPECT_TRUE(active("srData"));
            EXPECT_TRUE(get("btnStop")->isEnabled());
        }
    }
    // The data log must still grow after the last query, which shows that the data port is still
    // being read.
    const int dataEntries = dataLog().size();
    ASSERT_TRUE(WaitUntil([&] { return dataLog().size() > dataEntries; }));
    nmea.stop();
    unsolicited.stop();

    // Joined into one string, the log can be searched for words inside an entry; contains() on the
    // list would match only whole entries.
    const QString all = debugLog().join('\n');
    EXPECT_FALSE(all.contains("No answer"));
    EXPECT_FALSE(all.contains("went away"));
    EXPECT_FALSE(debugLog().contains(Closed));
    click("btnStop");
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    EXPECT_FALSE(active("srControl"));
    EXPECT_FALSE(active("srData"));
}

// However the control port closes under a running query (Stop, the first fix
// ending the session, the window closing, the device going away), the query
// ends with it: at once, without a no-answer line and without closing a port
// it does not hold.
TEST_F(ModemQueries, AQueryEndsWhenItsPortClosesUnderIt)
{
    enum How { Stop, Fix, CloseWindow, HangUp };
    struct Case
    {
        const char *label;
        bool session;
        How how;
    };
    // Stop and the first fix act on a session, so they have no case without one. The other two
    // ways also close a port that the query opened for itself.
    const Case cases[] = {
        {"Stop", true, Stop},
        {"first fix", true, Fix},
        {"window closes in a session", true, CloseWindow},
        {"window closes", false, CloseWindow},
        {"device lost in a session", true, HangUp},
        {"device lost", false, HangUp},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The devices are new for each case, since a hang-up uses one up. The form is reset at the
        // end of the pass, while both still exist.
        ScriptedModem modem;
        FakeDevice nmea;
        form = std::make_unique<TMainForm>();
        port("srControl")->setProperty("Device", modem.path());
        port("srData")->setProperty("Device", nmea.path());
        // The form made by SetUp() has been replaced, so its short timeout is gone and must be set
        // again.
        form->findChild<ModemQuery *>()->setAnswerTimeout(300);
        form->show();
        modem.answers["ATI"] = ""; // the echo, then silence
        if (c.session) {
            click("btnStart");
            ASSERT_TRUE(WaitUntil([&] { return debugLog().count("OK") == 2; }));
        }
        click("getModemInfo");
        ASSERT_TRUE(WaitUntil([&] { return debugLog().contains("ATI"); }));
        ASSERT_FALSE(queryEnded());

        switch (c.how) {
        case Stop:
            click("btnStop");
            break;
        case Fix:
            // The 1 after "E" is the fix quality; a value above 0 means a valid position, which
            // ends the session.
            nmea.send("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
            break;
        case CloseWindow:
            form->close();
            break;
        case HangUp:
            modem.hangUp();
            break;
        }
        ASSERT_TRUE(WaitUntil([&] { return !active("srControl"); }));
        // This is checked as soon as the port is seen closed, with no further wait, so a query
        // that ended only by its timeout would be caught.
        EXPECT_TRUE(queryEnded());
        EXPECT_TRUE(get("btnGetModemCapabilities")->isEnabled());

        QTest::qWait(900); // three times the answer timeout
        const QStringList log = debugLog();
        EXPECT_FALSE(log.join('\n').contains("No answer")) << log.join('|').toStdString();
        EXPECT_FALSE(log.contains(Closed)) << log.join('|').toStdString();
        // Without a session the query opened the port itself and the opening line is rightly
        // there, so only the session cases exclude it.
        if (c.session)
            EXPECT_FALSE(log.contains(Opened));
        EXPECT_TRUE(queryEnded());
        form.reset();
    }
}
