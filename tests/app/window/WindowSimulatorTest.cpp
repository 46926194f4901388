// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/Locator.h"
#include "modem/session/SessionSharing.h"
#include "modem/session/StatusLine.h"
#include "position/nmea/Coordinates.h"
#include "position/nmea/TGPSInfo.h"
#include "tests/app/window/MainFormFixture.h"
#include "tests/support/GpxSchema.h"
#include "tests/support/FreePort.h"
#include "tests/support/ModemSimulator.h"
#include "tests/support/ReadFile.h"
#include "tests/support/WithChecksum.h"
#include "position/share/Sharing.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTime>
#include <QToolButton>

// The program against the modem simulator, as a user would try it.
class WithSimulator : public MainFormTest
{
protected:
    // Starts a simulator and points both port components at its two ends. A failed ASSERT returns
    // from this helper only, not from the calling test, so after a failed start the test still
    // runs on, with the ports' devices left as they were.
    void startSimulator(const QStringList &options)
    {
        sim = std::make_unique<ModemSimulator>(options);
        ASSERT_TRUE(sim->started());
        port("srControl")->setProperty("Device", sim->control());
        port("srData")->setProperty("Device", sim->data());
    }

    // The base fixture is taken down first, while the simulator still runs, so the modem's ports
    // do not vanish during the window's own cleanup.
    void TearDown() override
    {
        MainFormTest::TearDown();
        sim.reset();
    }

    // Reads the button, not the session itself, so the answer says something about an end only
    // after Start has been clicked.
    bool sessionEnded() { return get("btnStart")->isEnabled(); }

    // The status line runs on a clock the test sets: `now` milliseconds.
    void setStatusClock()
    {
        // Has to run before setClock() or a direct use of `status`, which is null until the widget
        // is found here.
        status = form->findChild<StatusLine *>("status");
        ASSERT_NE(status, nullptr);
        // The lambda reads the member at each call, so changing `now` moves the clock without
        // installing it again.
        status->setClock([this] { return now; });
    }
    void setClock(qint64 ms)
    {
        // The refresh makes the label follow the new time at once. Tests read the text right after
        // this call, with no event loop in between.
        now = ms;
        status->refresh();
    }
    QString statusText() const { return get<QLabel>("lblStatus")->text(); }

    // What the latest complete GSV cycle of each system in the data log
    // says, as the status line puts it: "17 satellites in view · best signal
    // 45 dB-Hz". Empty before the first cycle.
    QString skyFromDataLog() const
    {
        // One log entry may hold several sentences, so the entries are broken up into single lines
        // first.
        QStringList lines;
        for (const QString &entry : dataLog())
            lines += entry.split(QRegularExpression("[\\r\\n]+"), Qt::SkipEmptyParts);
        // -1 stands for no signal strength seen at all, which keeps it apart from a reported
        // strength of 0.
        int inView = 0, best = -1;
        bool known = false;
        for (const QString talker : {"$GPGSV", "$GLGSV", "$GAGSV"}) {
            // Searches backwards for the last sentence of a cycle, the one whose sentence number
            // equals the cycle's total. With "$GPGSV,3,1,..." newest in the log, that unfinished
            // cycle is passed over and the "$GPGSV,3,3,..." before it is taken.
            for (qsizetype last = lines.size() - 1; last >= 0; --last) {
                // The checksum is cut off at '*' first, or it would stick to the last field. Field
                // 1 is then the number of sentences in the cycle, field 2 this sentence's number
                // and field 3 the satellites in view.
                const QStringList end = lines[last].section('*', 0, 0).split(',');
                if (!lines[last].startsWith(talker) || end.value(1) != end.value(2))
                    continue;
                // The cycle's sentences are taken to lie next to each other, ending at `last`. If
                // the log holds fewer lines than that, for example a total of 3 with `last` at 1,
                // the result is empty and a waiting caller simply tries again.
                const int count = end.value(1).toInt();
                if (count < 1 || last + 1 < count)
                    return {};
                for (qsizetype i = last + 1 - count; i <= last; ++i) {
                    const QStringList fields = lines[i].section('*', 0, 0).split(',');
                    // Each satellite takes four fields from field 4 on, the fourth being its
                    // signal strength, so the strengths are at 7, 11, 15 and 19. An empty one
                    // means that the satellite is not being tracked.
                    for (qsizetype f = 7; f < fields.size(); f += 4)
                        if (!fields[f].isEmpty())
                            best = std::max(best, fields[f].toInt());
                }
                // Each sentence of a cycle repeats the system's total, so it is added once per
                // system, from the last sentence.
                inView += end.value(3).toInt();
                known = true;
                break;
            }
        }
        // A cycle that reports 0 satellites still counts as known and gives a text; only the lack
        // of a complete cycle gives none.
        if (!known)
            return {};
        // The wording has to match the label to the letter, singular included, because the caller
        // compares whole strings.
        QString text =
            QString::number(inView) + (inView == 1 ? " satellite in view" : " satellites in view");
        if (best >= 0)
            text += " · best signal " + QString::number(best) + " dB-Hz";
        return text;
    }

    std::unique_ptr<ModemSimulator> sim;
    // Found by setStatusClock() and owned by the form, so it is not deleted here.
    StatusLine *status = nullptr;
    qint64 now = 0;
};

// Nothing clicks Stop in this test, so the wait passes only if the session ends by itself once it
// has its fix.
TEST_F(WithSimulator, StandaloneStartShowsTheFixAndStopsByItself)
{
    startSimulator({"--interval", "0.2", "--ttff", "0.6", "--seed", "7"});
    click("btnStart");
    ASSERT_TRUE(WaitUntil([&] { return sessionEnded(); }, 20000));

    EXPECT_TRUE(get<QLineEdit>("txtLat")->text().endsWith(" N"));
    EXPECT_TRUE(get<QLineEdit>("txtLong")->text().endsWith(" W"));
    EXPECT_TRUE(get<QLineEdit>("txtAlt")->text().endsWith(" M"));
    const QStringList log = debugLog();
    // contains() on a list compares whole entries, so "> AT_OGPS=1", the command as sent, and
    // "AT_OGPS=1", the modem's echo, are two separate checks.
    for (const QString &line :
         {"Modem control and data ports opened.", "Switching to Standalone GPS (S-GPS) mode.",
          "> AT_OGPSP=7,1", "AT_OGPSP=7,1", "> AT_OGPS=1", "AT_OGPS=1", "OK", "> AT_OGPS=0"})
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
    // On a timeout the whole data log is printed, since the junk differs from run to run with the
    // options and is needed to see what went wrong.
    ASSERT_TRUE(WaitUntil([&] { return sessionEnded(); }, 30000))
        << dataLog().join('\n').toStdString();
    EXPECT_TRUE(get<QLineEdit>("txtLat")->text().endsWith(" N"));
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    const QString data = dataLog().join('\n');
    EXPECT_TRUE(data.contains('?')) << "no junk in the data log: the noise option did not show";
    // The fix shown is the first one sent, junk before it or not.
    const QRegularExpressionMatch first =
        QRegularExpression("\\$GPGGA,[^,]*,(\\d+\\.\\d+),([NS]),[^,]*,[EW],[1-9]").match(data);
    // The [1-9] at the end of the pattern is the fix quality, so sentences sent during the search,
    // with quality 0, do not match. The pattern is not anchored, so junk before the '$' does not
    // matter.
    ASSERT_TRUE(first.hasMatch());
    // The field shows the sentence's own digits: "4025.0160,N" has to appear as "4025.0160 N".
    EXPECT_EQ(get<QLineEdit>("txtLat")->text(), first.captured(1) + ' ' + first.captured(2));
}

// The long time to the first fix keeps a fix out of this test, so the session is still searching
// when Stop is clicked.
TEST_F(WithSimulator, AssistedStartIsAcceptedAndStopSwitchesTheReceiverOff)
{
    startSimulator({"--interval", "0.2", "--ttff", "600"});
    selectAssisted("prointernet", "http://supl.example.org:7276");
    click("btnStart");
    // One OK for each of five commands, the same number as in the assisted case of
    // CommandChannelTest: clock, mode, connection, server and switching on.
    ASSERT_TRUE(WaitUntil([&] { return debugLog().count("OK") == 5; }, 20000))
        << debugLog().join('\n').toStdString();
    EXPECT_FALSE(debugLog().contains("ERROR"));
    // Stop is clicked only once data is flowing, so it ends a session that uses both ports.
    ASSERT_TRUE(WaitUntil([&] { return !dataLog().isEmpty(); }));

    click("btnStop");
    // There is no wait here: the ports have to be closed by the time the click returns.
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    EXPECT_TRUE(get<QLineEdit>("txtLat")->text().isEmpty());
}

// Each query opens and closes the control port by itself, without a session. The closing line
// therefore tells when a query is done, and the second one is awaited by a count of 2.
TEST_F(WithSimulator, BothQueriesShowTheModemsAnswer)
{
    startSimulator({});
    click("getModemInfo");
    ASSERT_TRUE(WaitUntil([&] { return debugLog().contains("Modem control port closed."); }));
    click("btnGetModemCapabilities");
    ASSERT_TRUE(WaitUntil([&] { return debugLog().count("Modem control port closed.") == 2; }));
    const QStringList log = debugLog();
    EXPECT_EQ(log.count("OK"), 2);
    EXPECT_FALSE(log.join('\n').contains("No answer"));
    // Something between each echo and its OK.
    const qsizetype ati = log.indexOf("ATI"), firstOk = log.indexOf("OK");
    // The indexes differ by 1 when the OK follows the echo directly, so more than 1 means that at
    // least one line of answer lies between them.
    EXPECT_GT(firstOk - ati, 1) << log.join('\n').toStdString();
    // The second query's OK is the last one in the log, hence the search from the end.
    const qsizetype caps = log.indexOf("AT_OIFACE?"), secondOk = log.lastIndexOf("OK");
    EXPECT_GT(secondOk - caps, 1) << log.join('\n').toStdString();
}

TEST_F(WithSimulator, AnUnpluggedModemIsReportedAndTheWindowGoesOn)
{
    startSimulator({"--interval", "0.2", "--ttff", "600", "--unplug-after", "1"});
    click("btnStart");
    // The two losses may be noticed one after the other, so the wait is for both ports to be
    // inactive.
    ASSERT_TRUE(WaitUntil([&] { return !active("srData") && !active("srControl"); }, 20000));
    EXPECT_EQ(debugLog().filter("went away").size(), 2) << debugLog().join('\n').toStdString();
    // The session has ended by itself, once.
    ASSERT_TRUE(WaitUntil([&] { return sessionEnded(); }));
    EXPECT_FALSE(get("btnStop")->isEnabled());
    // Two ports went away, but the session has to be closed once, not once per port.
    EXPECT_EQ(debugLog().count("Modem control and data ports closed."), 1)
        << debugLog().join('\n').toStdString();
    // Stop is disabled by now. A click on it must neither add a line after the closing one nor
    // take Start away.
    click("btnStop");
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    EXPECT_TRUE(get("btnStart")->isEnabled());
}

// The status line through a whole session: the search time grows, the
// satellites in view are those the receiver sent, then the time to the fix
// and the position.
TEST_F(WithSimulator, TheStatusLineFollowsTheSearchToTheFix)
{
    startSimulator({"--interval", "0.2", "--ttff", "4", "--seed", "7", "--chunking", "line"});
    setStatusClock();
    EXPECT_EQ(statusText(), "");
    click("btnStart");
    // Read straight after the click, before the event loop has delivered any data.
    EXPECT_EQ(statusText(), "Searching 0:00 · waiting for data");
    ASSERT_TRUE(WaitUntil([&] {
        return statusText() == "Searching 0:00" || statusText().startsWith("Searching 0:00 · ");
    }));
    setClock(1'000);
    EXPECT_TRUE(statusText().startsWith("Searching 0:01")) << statusText().toStdString();
    setClock(25'000); // before the sky is judged (see SearchStatus::skyDiagnosisMs)
    ASSERT_TRUE(WaitUntil([&] { return statusText().startsWith("Searching 0:25"); }))
        << statusText().toStdString();

    // The satellites rise while the receiver searches; the line says the
    // latest cycle once it has a signal in it.
    QString sky;
    // Log and label are read in the same poll. New cycles keep arriving, so a sky text taken once
    // beforehand could be out of date before the label shows it.
    ASSERT_TRUE(WaitUntil(
        [&] {
            sky = skyFromDataLog();
            return sky.contains("best signal") && statusText() == "Searching 0:25 · " + sky;
        },
        20000))
        << statusText().toStdString() << " / " << sky.toStdString();

    // The clock is set before the fix arrives. The session began at 0, so the time to the fix is
    // 97 s, shown as 1:37.
    setClock(97'000);
    ASSERT_TRUE(WaitUntil([&] { return sessionEnded(); }, 20000));
    TGPSInfo fix; // the first in the data log
    // Joining the entries and splitting at runs of line ends gives one sentence per element,
    // however many an entry held.
    const QStringList lines = dataLog().join("\r\n").split(QRegularExpression("[\\r\\n]+"));
    // any_of stops at the first line that parses, which leaves that sentence's values in `fix`.
    ASSERT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
        return line.startsWith("$GPGGA") && ParseNMEA(line.toStdString(), fix);
    }));
    // stoi drops leading zeros, so a count sent as "08" is expected as 8. The HDOP is expected
    // exactly as the receiver wrote it.
    EXPECT_EQ(statusText(),
              "Fix after 1:37 · "
                  + QString::fromStdString(DecimalPosition(fix.Latitude, fix.Longitude)) + " · "
                  + QString::number(std::stoi(fix.Satellites)) + " satellites · HDOP "
                  + QString::fromStdString(fix.HDOP));
    // The text above is built with DecimalPosition() itself, so this fixed beginning checks the
    // conversion to degrees on its own.
    EXPECT_TRUE(statusText().startsWith("Fix after 1:37 · 40.41")) << statusText().toStdString();
    // A time that went on running would now read 3:20.
    setClock(200'000);
    EXPECT_TRUE(statusText().startsWith("Fix after 1:37")) << "the fix stays on show";
}

TEST_F(WithSimulator, TheStatusLineTellsAStopWithoutAFix)
{
    startSimulator({"--interval", "0.2", "--ttff", "600"});
    setStatusClock();
    click("btnStart");
    ASSERT_TRUE(WaitUntil([&] { return !dataLog().isEmpty(); }));
    // Whole seconds are cut, not rounded: 9700 ms has to show as 0:09.
    setClock(9'700); // before the data port counts as silent on the test's clock
    click("btnStop");
    EXPECT_EQ(statusText(), "Stopped after 0:09 without a fix");
}

TEST_F(WithSimulator, TheStatusLineTellsAnUnpluggedModem)
{
    startSimulator({"--interval", "0.2", "--ttff", "600", "--unplug-after", "1"});
    setStatusClock();
    click("btnStart");
    ASSERT_TRUE(WaitUntil([&] { return sessionEnded(); }, 20000));
    // Either port may be the first whose loss is noticed, so both names are accepted. The anchors
    // pin down the rest of the sentence.
    EXPECT_TRUE(QRegularExpression(
                    "^The (data|control) port went away: reconnect the modem, then press Start$")
                    .match(statusText())
                    .hasMatch())
        << statusText().toStdString();
    // Once the session is over no time is left to count, and a further refresh must not set the
    // ticking going again.
    status->refresh();
    EXPECT_FALSE(status->ticking());
}

// The command line's --serve-nmea and --nmea apply to the window's sessions:
// a client connected before Start and the file get the same whole
// sentences, each ended by CR LF, however the data port cut them.
TEST_F(WithSimulator, TheSessionsSentencesGoToTheServerAndTheFile)
{
    startSimulator({"--interval", "0.1", "--ttff", "0.3", "--chunking", "random", "--seed", "3"});
    QTemporaryDir dir;
    const QString nmea = dir.filePath("session.nmea");
    Sharing sharing;
    const quint16 servePort = FreePort();
    ASSERT_TRUE(sharing.open({QString::number(servePort), nmea, dir.filePath("track.gpx")}))
        << sharing.errorString().toStdString();
    // Sharing is attached and the client connected before Start, so neither can miss the first
    // sentences, and the two byte streams can be compared whole.
    ShareSessions(form->locator(), &sharing);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, servePort);
    ASSERT_TRUE(client.waitForConnected(10000));
    QByteArray received;
    QObject::connect(&client, &QTcpSocket::readyRead, [&] { received += client.readAll(); });

    // Without tracking the session would end at its first fix, and six position sentences might
    // never arrive.
    get<QToolButton>("btnTrack")->click();
    click("btnStart");
    ASSERT_TRUE(WaitUntil([&] { return received.count("$GPGGA") >= 6; }, 30000))
        << received.toStdString();
    click("btnStop");
    // Stop may leave bytes on their way through the socket, so the comparison is repeated until
    // client and file agree and end in a whole line.
    ASSERT_TRUE(
        WaitUntil([&] { return readFile(nmea) == received && received.endsWith("\r\n"); }, 10000))
        << readFile(nmea).size() << " bytes in the file, " << received.size() << " received";
    // Without the final LF the split gives no empty last element: "A\r\nB\r\n" becomes "A\r" and
    // "B\r".
    const QList<QByteArray> lines =
        received.chopped(1).split('\n'); // the last line's LF is the end
    for (const QByteArray &line : lines) {
        EXPECT_TRUE(line.startsWith('$') && line.endsWith('\r')) << line.toStdString();
        // The CR kept by the split has proved the line end above, and is taken off before the
        // checksum is tested.
        EXPECT_TRUE(ChecksumValid(line.chopped(1).toStdString())) << line.toStdString();
    }
    const QByteArray track = readFile(dir.filePath("track.gpx"));
    EXPECT_GE(track.count("<trkpt "), 2) << track.toStdString();
    EXPECT_TRUE(track.endsWith("</gpx>\n"));
    EXPECT_EQ(GpxSchemaProblem(dir.filePath("track.gpx")), "");
}

// A modem that resets while the window tracks: the status line says that it
// went away and how long the window waits for it, then tracks again; the
// track goes on in a new segment.
TEST_F(WithSimulator, TheStatusLineTellsTheWaitForAModemThatReset)
{
    QTemporaryDir dir;
    startSimulator({"--interval", "0.2", "--ttff", "0.3", "--reset-after", "1.5", "--reset-for",
                    "3", "--link-dir", dir.filePath("dev")});
    // Replaces the devices that startSimulator() set with paths in the link directory, which stay
    // the same when the modem comes back after its reset.
    port("srControl")->setProperty("Device", dir.filePath("dev/control"));
    port("srData")->setProperty("Device", dir.filePath("dev/data"));
    Sharing sharing;
    ASSERT_TRUE(sharing.open({QString(), QString(), dir.filePath("track.gpx")}));
    ShareSessions(form->locator(), &sharing);
    setStatusClock();
    get<QToolButton>("btnTrack")->click();
    click("btnStart");
    // Tracking has to be under way before the modem goes, because this test is about the wait in a
    // running track.
    ASSERT_TRUE(WaitUntil([&] { return statusText().startsWith("Tracking "); }, 20000))
        << statusText().toStdString();

    // Captures the lost port, the time left and the time of day at which the wait ends.
    const QRegularExpression waiting(
        "^The (data|control) port went away · waiting for the modem to come back, "
        "(\\d+:\\d\\d) left \\(until (\\d\\d:\\d\\d)\\); Stop gives up$");
    ASSERT_TRUE(WaitUntil([&] { return waiting.match(statusText()).hasMatch(); }, 20000))
        << statusText().toStdString();
    // The test's clock has not moved since the loss, so the full five minutes are left.
    EXPECT_EQ(waiting.match(statusText()).captured(2), "5:00");
    setClock(now + 65'000);
    const QRegularExpressionMatch later = waiting.match(statusText());
    ASSERT_TRUE(later.hasMatch()) << statusText().toStdString();
    // 300 s less the 65 s just passed leaves 235 s, which is 3:55.
    EXPECT_EQ(later.captured(2), "3:55");
    const QTime until = QTime::fromString(later.captured(3), "HH:mm");
    // The end of the wait is given in real time of day although the time left runs on the test's
    // clock. It is shown in whole minutes, so up to a minute is lost by that alone, and 120 s
    // leaves room for it.
    EXPECT_LE(std::abs(QTime::currentTime().addSecs(235).secsTo(until)), 120)
        << later.captured(3).toStdString();
    auto *label = get<QLabel>("lblStatus");
    // heightForWidth() is the height that the wrapped text needs at the label's present width.
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the text fits the label";
    EXPECT_TRUE(get("btnStop")->isEnabled());

    // Nothing is clicked here: the window has to pick the modem up again by itself. The test's
    // clock stands still meanwhile, so the time left does not run down.
    ASSERT_TRUE(WaitUntil([&] { return statusText().startsWith("Tracking "); }, 30000))
        << statusText().toStdString();
    EXPECT_GE(debugLog().filter("went away").size(), 1);
    // Reads the file anew at each call, so it sees points written while the session is still
    // running.
    const auto points = [&] { return readFile(dir.filePath("track.gpx")).count("<trkpt "); };
    const qsizetype before = points();
    // A point after the return is awaited before Stop, so that the second segment has something in
    // it.
    ASSERT_TRUE(WaitUntil([&] { return points() > before; }, 20000));
    click("btnStop");
    EXPECT_TRUE(statusText().startsWith("Tracked for ")) << statusText().toStdString();
    EXPECT_EQ(readFile(dir.filePath("track.gpx")).count("<trkseg>"), 2)
        << "a new segment after the modem came back";
}
