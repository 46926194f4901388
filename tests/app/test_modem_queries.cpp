/*
 * Presses the main window's two query buttons and checks the debug log, the port state and the
 * bytes the modem got. The control object plays the modem: it echoes a command, replies with the
 * text set in its answers, and can send more by hand. A query opens the control port if no session
 * holds it, logs until a final code or the timeout, then closes only what it may. Answers must be
 * set before the click that asks for them.
 */
#include "modem/ModemQuery.h"
#include "tests/app/MainFormFixture.h"

#include <QToolButton>

namespace {
const QString Opened = "Modem control port opened.";
const QString Closed = "Modem control port closed.";
}

class ModemQueries : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        // The query object is looked up in the form, so the base SetUp has to run first. 300 ms
        // keeps the silent case short and is the 0.3 seconds in its expected log line.
        form->findChild<ModemQuery *>()->setAnswerTimeout(300);
    }
    // The query button is disabled while a query runs, so enabled again means the query is over.
    bool queryEnded() { return get("getModemInfo")->isEnabled(); }
};

TEST_F(ModemQueries, TheWholeAnswerIsLoggedBeforeThePortCloses)
{
    control.answers["ATI"] = "\r\nQuarlen Test Modem\r\nModel: QT-1\r\nRevision: 1.0\r\n\r\nOK\r\n";
    click("getModemInfo");
    ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
    // The CR LF that opens the answer gives no entry, while the empty line before OK is kept as
    // one.
    EXPECT_EQ(debugLog(), QStringList({Opened, "> ATI", "ATI", "Quarlen Test Modem", "Model: QT-1",
                                      "Revision: 1.0", "", "OK", Closed}));
    EXPECT_FALSE(active("srControl"));
    EXPECT_EQ(control.received(), "ATI\r\n");
}

TEST_F(ModemQueries, AnAnswerInPiecesWithTheFinalCodeSplit)
{
    control.answers["AT_OIFACE?"] = ""; // the echo only; the test sends the rest
    click("btnGetModemCapabilities");
    // Three entries are the opening line, the sent command and its echo.
    ASSERT_TRUE(WaitUntil([&] { return debugLog().size() == 3; }));
    EXPECT_FALSE(get("getModemInfo")->isEnabled()); // no second query meanwhile
    for (const QByteArray piece : {QByteArray("\r\n_OIFACE: \"GPS\",1\r\n"),
                                   QByteArray("_OIFACE: \"Modem\",1\r\n\r\nO"), QByteArray("K\r\n")}) {
        // Waiting for the log to grow after each piece keeps the pieces apart; sent together, O
        // and K could arrive as one OK.
        const int before = debugLog().size();
        control.send(piece);
        ASSERT_TRUE(WaitUntil([&] { return debugLog().size() > before; }));
    }
    ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
    // O and K stay separate entries, yet the query ends without a no-answer line, so the final
    // code is recognised across pieces.
    EXPECT_EQ(debugLog(), QStringList({Opened, "> AT_OIFACE?", "AT_OIFACE?", "_OIFACE: \"GPS\",1",
                                      "_OIFACE: \"Modem\",1", "", "O", "K", Closed}));
    EXPECT_FALSE(active("srControl"));
}

TEST_F(ModemQueries, ErrorCodesEndTheWait)
{
    for (const char *code : {"ERROR", "+CME ERROR: 3", "+CMS ERROR: 500", "NO CARRIER",
                             "COMMAND NOT SUPPORTED"}) {
        // The wait below looks for the closing line, which the previous round would otherwise have
        // left in the log.
        get<LogPane>("txtDebug")->clearEntries();
        control.answers["ATI"] = QByteArray("\r\n") + code + "\r\n";
        click("getModemInfo");
        ASSERT_TRUE(WaitUntil([&] { return debugLog().contains(Closed); })) << code;
        EXPECT_FALSE(debugLog().join('\n').contains("No answer")) << code;
        EXPECT_EQ(debugLog().mid(debugLog().size() - 2), QStringList({code, Closed})) << code;
    }
}

TEST_F(ModemQueries, ASilentModemGivesTheNoAnswerLineAndThePortCloses)
{
    control.echo = false;
    control.answers["ATI"] = "";
    click("getModemInfo");
    ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
    EXPECT_EQ(debugLog(), QStringList({Opened, "> ATI", "No answer from the modem within 0.3 seconds.", Closed}));
    EXPECT_FALSE(active("srControl"));
}

TEST_F(ModemQueries, TwoQueriesInARowEachOpenAndClose)
{
    click("getModemInfo");
    ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
    click("btnGetModemCapabilities");
    ASSERT_TRUE(WaitUntil([&] { return debugLog().count(Closed) == 2; }));
    EXPECT_EQ(debugLog().count(Opened), 2);
    // After the first closing line come the second opening line (+1) and then the second command
    // (+2).
    EXPECT_EQ(debugLog().indexOf("> AT_OIFACE?"), debugLog().indexOf(Closed) + 2);
    EXPECT_EQ(control.commands, QList<QByteArray>({"ATI", "AT_OIFACE?"}));
}

TEST_F(ModemQueries, AQueryDuringASessionLeavesThePortAndTheSessionAlone)
{
    click("btnStart");
    // Both OKs of the session's start must be in first, so that the next one belongs to the query.
    ASSERT_TRUE(WaitUntil([&] { return debugLog().count("OK") == 2; }));
    control.answers["ATI"] = "\r\nQuarlen Test Modem\r\n\r\nOK\r\n";
    click("getModemInfo");
    ASSERT_TRUE(WaitUntil([&] { return debugLog().contains("Quarlen Test Modem"); }));
    ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
    EXPECT_FALSE(debugLog().contains(Opened));
    EXPECT_FALSE(debugLog().contains(Closed));
    EXPECT_TRUE(active("srControl"));
    EXPECT_TRUE(active("srData"));
    EXPECT_TRUE(get("btnStop")->isEnabled());

    click("btnStop");
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=0\r\n"));
    EXPECT_FALSE(active("srControl"));
}

TEST_F(ModemQueries, ASessionStartedDuringAQueryKeepsThePort)
{
    control.answers["ATI"] = "";
    click("getModemInfo");
    // This matches a whole entry, so it waits for the echo and not for "> ATI"; the query is then
    // open and still without its final code.
    ASSERT_TRUE(WaitUntil([&] { return debugLog().contains("ATI"); }));
    click("btnStart");
    control.send("\r\nOK\r\n");
    ASSERT_TRUE(WaitUntil([&] { return queryEnded(); }));
    // The query opened the port, but the session has taken it over, so the end of the query must
    // not close it.
    EXPECT_FALSE(debugLog().contains(Closed));
    EXPECT_TRUE(active("srControl"));
    EXPECT_TRUE(get("btnStop")->isEnabled());
}

TEST_F(ModemQueries, AnAbsentDeviceShowsTheErrorAndLogsNothing)
{
    port("srControl")->setProperty("Device", "/dev/quarlen-no-such-modem");
    EXPECT_TRUE(clickForError("getModemInfo").startsWith("Could not open device /dev/quarlen-no-such-modem.\n"
                                                               "This is the modem's control port. "));
    EXPECT_TRUE(debugLog().isEmpty());
    EXPECT_FALSE(active("srControl"));
    EXPECT_TRUE(get("getModemInfo")->isEnabled());
}
