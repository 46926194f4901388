/*
 * Runs the main window end to end against a simulator in a child process, with real device paths
 * in place of a scripted port. Each test first starts the simulator, which prints the paths of its
 * control and data ports; these go into the form's port objects, and only then are buttons
 * clicked. Results are read from the window's fields and its two logs. Since the simulator runs on
 * its own clock, the tests wait for a state with a time limit.
 */
#include "tests/app/MainFormFixture.h"

#include <QProcess>
#include <QRegularExpression>

// The program against the modem simulator, as a user would try it.
class WithSimulator : public MainFormTest
{
protected:
    // Returns once both port paths are known and set, so it has to come before any click that
    // opens a port. A printed line "control /dev/pts/5" sets the control path to /dev/pts/5.
    void startSimulator(const QStringList &options)
    {
        sim.start(QStringLiteral(QUARLEN_MODEM_SIM), options);
        ASSERT_TRUE(sim.waitForStarted(10000));
        QString control, data;
        ASSERT_TRUE(WaitUntil([&] {
            // Only whole lines are read, so a path is never taken half. The two lines may come in
            // either order or in separate reads, hence the outer wait until both are filled.
            while (sim.canReadLine()) {
                const QStringList words = QString::fromLocal8Bit(sim.readLine()).trimmed().split(' ');
                if (words.value(0) == "control")
                    control = words.value(1);
                if (words.value(0) == "data")
                    data = words.value(1);
            }
            return !control.isEmpty() && !data.isEmpty();
        }));
        port("srControl")->setProperty("Device", control);
        port("srData")->setProperty("Device", data);
    }

    void TearDown() override
    {
        MainFormTest::TearDown();
        sim.closeWriteChannel(); // the simulator ends when its input closes
        // A simulator that has not ended after 10 seconds is killed, so that it does not outlive
        // its test.
        if (!sim.waitForFinished(10000))
            sim.kill();
    }

    bool sessionEnded() { return get("btnStart")->isEnabled(); }

    QProcess sim;
};

TEST_F(WithSimulator, StandaloneStartShowsTheFixAndStopsByItself)
{
    startSimulator({"--interval", "0.2", "--ttff", "0.6", "--seed", "7"});
    click("btnStart");
    // Stop is never clicked here: the fix itself has to end the session, which enables Start
    // again.
    ASSERT_TRUE(WaitUntil([&] { return sessionEnded(); }, 20000));

    EXPECT_TRUE(get<QLineEdit>("txtLat")->text().endsWith(" N"));
    EXPECT_TRUE(get<QLineEdit>("txtLong")->text().endsWith(" W"));
    EXPECT_TRUE(get<QLineEdit>("txtAlt")->text().endsWith(" M"));
    const QStringList log = debugLog();
    for (const QString &line : {"Modem control and data ports opened.",
                                "Switching to Standalone GPS (S-GPS) mode.", "> AT_OGPSP=7,1",
                                "AT_OGPSP=7,1", "> AT_OGPS=1", "AT_OGPS=1", "OK", "> AT_OGPS=0"})
        EXPECT_TRUE(log.contains(line)) << line.toStdString();
    EXPECT_FALSE(log.contains("ERROR"));
    EXPECT_EQ(log.last(), "Modem control and data ports closed.");
    EXPECT_GT(dataLog().filter("$GPGGA").size(), 0);
}

// The README's noisy example: junk runs straight into the sentences, and the
// fix behind it is still found; the junk stays in the data log as received.
TEST_F(WithSimulator, ANoisyLineStillReachesAFix)
{
    startSimulator({"--interval", "0.2", "--ttff", "1", "--noise", "--seed", "11"});
    click("btnStart");
    ASSERT_TRUE(WaitUntil([&] { return sessionEnded(); }, 30000)) << dataLog().join('\n').toStdString();
    EXPECT_TRUE(get<QLineEdit>("txtLat")->text().endsWith(" N"));
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    const QString data = dataLog().join('\n');
    // The log holds a byte that is not UTF-8 as a question mark, so one in the data shows that
    // junk arrived.
    EXPECT_TRUE(data.contains('?')) << "no junk in the data log: the noise option did not show";
    // The fix shown is the first one sent, junk before it or not.
    const QRegularExpressionMatch first =
        QRegularExpression("\\$GPGGA,[^,]*,(\\d+\\.\\d+),([NS]),[^,]*,[EW],[1-9]").match(data);
    // The last field of the pattern takes 1 to 9 only, so sentences with fix quality 0 are passed
    // over. From "$GPGGA,123519,4807.038,N,01131.000,E,1" it captures 4807.038 and N, and the
    // field must then read "4807.038 N".
    ASSERT_TRUE(first.hasMatch());
    EXPECT_EQ(get<QLineEdit>("txtLat")->text(), first.captured(1) + ' ' + first.captured(2));
}

TEST_F(WithSimulator, AssistedStartIsAcceptedAndStopSwitchesTheReceiverOff)
{
    // With 600 here no fix comes during the test, so the session stays open until Stop is clicked
    // and the latitude stays empty.
    startSimulator({"--interval", "0.2", "--ttff", "600"});
    selectAssisted("prointernet", "http://supl.example.org:7276");
    click("btnStart");
    ASSERT_TRUE(WaitUntil([&] { return debugLog().count("OK") == 5; }, 20000))
        << debugLog().join('\n').toStdString();
    EXPECT_FALSE(debugLog().contains("ERROR"));
    ASSERT_TRUE(WaitUntil([&] { return !dataLog().isEmpty(); }));

    click("btnStop");
    // There is no wait before this check, so Stop has to close the ports and log it within the
    // click.
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    EXPECT_TRUE(get<QLineEdit>("txtLat")->text().isEmpty());
}

TEST_F(WithSimulator, BothQueriesShowTheModemsAnswer)
{
    startSimulator({});
    click("getModemInfo");
    ASSERT_TRUE(WaitUntil([&] { return debugLog().contains("Modem control port closed."); }));
    click("btnGetModemCapabilities");
    // The first query's closing line is still in the log, so the second query is over when the
    // count reaches 2.
    ASSERT_TRUE(WaitUntil([&] { return debugLog().count("Modem control port closed.") == 2; }));
    const QStringList log = debugLog();
    EXPECT_EQ(log.count("OK"), 2);
    EXPECT_FALSE(log.join('\n').contains("No answer"));
    // Something between each echo and its OK.
    const qsizetype ati = log.indexOf("ATI"), firstOk = log.indexOf("OK");
    // A distance of 1 would mean that OK directly follows the echo; more than 1 means at least one
    // line of answer between them.
    EXPECT_GT(firstOk - ati, 1) << log.join('\n').toStdString();
    const qsizetype caps = log.indexOf("AT_OIFACE?"), secondOk = log.lastIndexOf("OK");
    EXPECT_GT(secondOk - caps, 1) << log.join('\n').toStdString();
}

TEST_F(WithSimulator, AnUnpluggedModemIsReportedAndTheWindowGoesOn)
{
    startSimulator({"--interval", "0.2", "--ttff", "600", "--unplug-after", "1"});
    click("btnStart");
    ASSERT_TRUE(WaitUntil([&] { return !active("srData") && !active("srControl"); }, 20000));
    // Each of the two ports reports its own loss, but the session they share logs its closing line
    // once.
    EXPECT_EQ(debugLog().filter("went away").size(), 2) << debugLog().join('\n').toStdString();
    // The session has ended by itself, once.
    ASSERT_TRUE(WaitUntil([&] { return sessionEnded(); }));
    EXPECT_FALSE(get("btnStop")->isEnabled());
    EXPECT_EQ(debugLog().count("Modem control and data ports closed."), 1) << debugLog().join('\n').toStdString();
    // Stop is already disabled, so this click must add nothing after the closing line.
    click("btnStop");
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    EXPECT_TRUE(get("btnStart")->isEnabled());
}
