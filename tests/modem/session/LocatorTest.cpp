// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/CommandChannel.h"
#include "modem/session/Locator.h"
#include "modem/session/ModemQuery.h"
#include "modem/link/SerialPort.h"
#include "modem/session/StatusLine.h"
#include "position/Epoch.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/QtPrinters.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const QByteArray Gsa = "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n";
const QByteArray Gga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
const QString Closed = "debug Modem control and data ports closed.";

// Every signal of a Locator, in the order they came.
QStringList *record(Locator &locator)
{
    auto *events = new QStringList;
    QObject::connect(&locator, &QObject::destroyed, [events] { delete events; });
    auto add = [events](const QString &event) { events->append(event); };
    QObject::connect(&locator, &Locator::debugEntry,
                     [add](const QByteArray &e) { add("debug " + e); });
    QObject::connect(&locator, &Locator::dataEntry,
                     [add](const QByteArray &e) { add("data " + e); });
    QObject::connect(&locator, &Locator::dataReceived,
                     [add](const QByteArray &c) { add("received " + QString::number(c.size())); });
    QObject::connect(&locator, &Locator::fixFound, [add](const TGPSInfo &fix) {
        add(QString::fromStdString("fix " + fix.LatitudeText + " " + fix.LongitudeText + " "
                                   + fix.Altitude));
    });
    QObject::connect(&locator, &Locator::sessionStarted, [add] { add("session started"); });
    QObject::connect(&locator, &Locator::startedChanged,
                     [add](bool on) { add(on ? "started" : "idle"); });
    QObject::connect(&locator, &Locator::sessionEnded, [add](Locator::End why) {
        add(why == Locator::End::Fix           ? "ended: fix"
                : why == Locator::End::Stopped ? "ended: stopped"
                                               : "ended: port lost");
    });
    QObject::connect(&locator, &Locator::queryRunningChanged,
                     [add](bool on) { add(on ? "query running" : "query ended"); });
    QObject::connect(&locator, &Locator::portLost, [add](ModemPort port) {
        add(port == ModemPort::Control ? "lost control" : "lost data");
    });
    return events;
}

// A modem that takes every command in silence, so the only events are the
// Locator's own.
struct SilentModem : ScriptedModem
{
    SilentModem()
    {
        echo = false;
        for (const char *command : {"AT_OGPSP=7,1", "AT_OGPS=1", "AT_OGPS=0", "ATI"})
            answers[command] = "";
    }
};

class LocatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        locator.setDevices(modem.path(), nmea.path());
        events = record(locator);
    }

    // Starts a standalone session and forgets its events.
    void startSession()
    {
        locator.start(SessionSettings {});
        ASSERT_TRUE(locator.Started());
        ASSERT_TRUE(modem.waitForReceived("AT_OGPS=1\r\n"));
        events->clear();
        modem.clearReceived();
    }

    SilentModem modem;
    FakeDevice nmea;
    Locator locator;
    QStringList *events = nullptr;
};

} // namespace

TEST_F(LocatorTest, ASessionRunsFromStartToTheFirstFixAndStopsItself)
{
    locator.start(SessionSettings {});
    EXPECT_EQ(
        *events,
        QStringList({"debug Modem control and data ports opened.",
                     "debug Switching to Standalone GPS (S-GPS) mode.", "debug > AT_OGPSP=7,1",
                     "debug > AT_OGPS=1", "started", "session started"}));
    EXPECT_TRUE(locator.controlPort()->isActive());
    EXPECT_TRUE(locator.dataPort()->isActive());
    ASSERT_TRUE(modem.waitForReceived("AT_OGPSP=7,1\r\nAT_OGPS=1\r\n"));
    events->clear();

    nmea.send(Gsa);
    ASSERT_TRUE(WaitUntil([&] { return events->size() == 2; }));
    nmea.send(Gga);
    ASSERT_TRUE(WaitUntil([&] { return !locator.Started(); }));
    EXPECT_EQ(*events,
              QStringList({"data " + Gsa.trimmed(), "received " + QString::number(Gsa.size()),
                           "data " + Gga.trimmed(), "received " + QString::number(Gga.size()),
                           "fix 4807.038 N 01131.000 E 545.4 M", "debug > AT_OGPS=0", "idle",
                           Closed, "ended: fix"}));
    EXPECT_FALSE(locator.controlPort()->isActive());
    EXPECT_FALSE(locator.dataPort()->isActive());
    ASSERT_TRUE(modem.waitForReceived("AT_OGPS=0\r\n"));
    EXPECT_EQ(modem.received(), "AT_OGPSP=7,1\r\nAT_OGPS=1\r\nAT_OGPS=0\r\n");
}

// Tracking: every fix is told, two in one chunk as well, and the session runs
// until it is stopped; the next session without tracking ends at its fix.
// The window's rule: only the GPS talker's fix fills the fields and ends
// the session. A "$GNGGA" fix comes as an epoch, and the session runs on;
// the command line's setEndAtEpoch() ends it with that epoch.
TEST_F(LocatorTest, AFixOfAnotherTalkerIsAnEpochOnly)
{
    const QByteArray gnGga =
        "$GNGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*59\r\n";
    for (const bool endAtEpoch : {false, true}) {
        SCOPED_TRACE(endAtEpoch ? "ends at the epoch" : "the window's rule");
        locator.setEndAtEpoch(endAtEpoch);
        std::vector<std::string> epochs;
        const QMetaObject::Connection epochsSeen =
            QObject::connect(&locator, &Locator::epochEnded, [&](const Epoch &epoch) {
                epochs.push_back(epoch.hasFix() ? std::string(epoch.fixTalker.data(), 2) + " "
                                         + epoch.fix->LatitudeText
                                                : "no fix");
            });
        startSession();
        nmea.send(gnGga + Gsa);
        ASSERT_TRUE(WaitUntil([&] { return !epochs.empty(); })) << "the silence ends the cycle";
        EXPECT_EQ(epochs, std::vector<std::string> {"GN 4807.038 N"});
        EXPECT_FALSE(events->join('|').contains("fix ")) << events->join('|').toStdString();
        if (endAtEpoch) {
            ASSERT_TRUE(WaitUntil([&] { return !locator.Started(); }));
            EXPECT_EQ(events->last(), "ended: fix");
        } else {
            EXPECT_TRUE(locator.Started());
            locator.stop();
        }
        QObject::disconnect(epochsSeen);
    }
}

TEST_F(LocatorTest, ATrackingSessionTellsEveryFixAndRunsUntilStopped)
{
    const QByteArray gga2 = "$GPGGA,123520,4807.039,N,01131.001,E,1,08,0.9,545.6,M,46.9,M,,*4F\r\n";
    locator.setTracking(true);
    EXPECT_TRUE(locator.tracking());
    startSession();

    nmea.send(Gga);
    nmea.send(Gga.left(20));
    nmea.send(Gga.mid(20) + gga2);
    ASSERT_TRUE(WaitUntil([&] { return events->filter(QRegularExpression("^fix ")).size() == 3; }));
    EXPECT_TRUE(locator.Started());
    EXPECT_EQ(
        events->filter(QRegularExpression("^fix ")),
        QStringList({"fix 4807.038 N 01131.000 E 545.4 M", "fix 4807.038 N 01131.000 E 545.4 M",
                     "fix 4807.039 N 01131.001 E 545.6 M"}));
    EXPECT_EQ(modem.received(), "");

    locator.stop();
    EXPECT_EQ(events->last(), "ended: stopped");
    ASSERT_TRUE(modem.waitForReceived("AT_OGPS=0\r\n"));

    locator.setTracking(false);
    startSession();
    nmea.send(Gga + gga2);
    ASSERT_TRUE(WaitUntil([&] { return !locator.Started(); }));
    EXPECT_EQ(events->filter(QRegularExpression("^fix ")),
              QStringList({"fix 4807.038 N 01131.000 E 545.4 M"}));
    EXPECT_EQ(events->last(), "ended: fix");
}

// A port that goes away ends the session as Stop would, as far as it can:
// the receiver is switched off only through a control port still there. A
// modem unplugged takes both ports at once; each loss is told once, and the
// session ends once.
TEST_F(LocatorTest, APortThatGoesAwayEndsTheSession)
{
    enum Lost { Control, Data, Both };
    struct Case
    {
        const char *label;
        Lost lost;
    };
    for (const Case c :
         {Case {"control port", Control}, Case {"data port", Data}, Case {"both", Both}}) {
        SCOPED_TRACE(c.label);
        SilentModem lostModem;
        FakeDevice lostNmea;
        locator.setDevices(lostModem.path(), lostNmea.path());
        locator.start(SessionSettings {});
        ASSERT_TRUE(lostModem.waitForReceived("AT_OGPS=1\r\n"));
        events->clear();
        lostModem.clearReceived();

        if (c.lost != Data)
            lostModem.hangUp();
        if (c.lost != Control)
            lostNmea.hangUp();
        ASSERT_TRUE(WaitUntil([&] { return !locator.Started(); }));
        const auto gone = [](const char *port, const QString &path) {
            return QString("debug The modem's %1 port (%2) went away: the device was unplugged or "
                           "stopped answering.")
                .arg(port, path);
        };
        if (c.lost == Control)
            EXPECT_EQ(*events,
                      QStringList({gone("control", lostModem.path()), "lost control", "idle",
                                   Closed, "ended: port lost"}));
        if (c.lost == Data) {
            EXPECT_EQ(*events,
                      QStringList({gone("data", lostNmea.path()), "lost data", "debug > AT_OGPS=0",
                                   "idle", Closed, "ended: port lost"}));
            EXPECT_TRUE(lostModem.waitForReceived("AT_OGPS=0\r\n"));
        }
        EXPECT_FALSE(locator.controlPort()->isActive());
        EXPECT_FALSE(locator.dataPort()->isActive());

        // Nothing more follows, and Stop has nothing left to do.
        QTest::qWait(200);
        locator.stop();
        EXPECT_EQ(events->count(Closed), 1) << events->join('|').toStdString();
        EXPECT_EQ(events->count("ended: port lost"), 1);
        EXPECT_EQ(events->filter("went away").size(), c.lost == Both ? 2 : 1)
            << events->join('|').toStdString();
        if (c.lost == Both) {
            EXPECT_EQ(events->indexOf(Closed), events->size() - 2)
                << events->join('|').toStdString();
            EXPECT_LE(events->count("debug > AT_OGPS=0"), 1);
        }
    }

    // A new session starts on devices that are there.
    locator.setDevices(modem.path(), nmea.path());
    startSession();
    EXPECT_TRUE(locator.dataPort()->isActive());
}

// Stop takes the port from under a query that waits for its answer: the
// query ends with it, and says nothing more.
TEST_F(LocatorTest, StopEndsAQueryThatWaitsForItsAnswer)
{
    locator.findChild<ModemQuery *>()->setAnswerTimeout(300);
    startSession();
    locator.query("ATI");
    ASSERT_TRUE(modem.waitForReceived("ATI\r\n"));
    EXPECT_TRUE(locator.isQueryRunning());
    events->clear();

    locator.stop();
    EXPECT_FALSE(locator.isQueryRunning());
    EXPECT_EQ(*events,
              QStringList({"debug > AT_OGPS=0", "query ended", "idle", Closed, "ended: stopped"}));
    QTest::qWait(900); // three times the answer time-out
    EXPECT_EQ(events->size(), 5) << events->join('|').toStdString();
}

TEST_F(LocatorTest, StopWhileIdleAndStartWhileRunningDoNothing)
{
    locator.stop();
    EXPECT_TRUE(events->isEmpty());
    startSession();
    locator.start(SessionSettings {});
    EXPECT_TRUE(events->isEmpty());
    locator.stop();
    EXPECT_EQ(events->last(), "ended: stopped");
}

// The answer to "AT_OGPS=1" is told when it is an error, however it arrives,
// and the status says it; an error to another command is not the receiver's
// refusal.
TEST(LocatorAnswers, AnErrorToTheSwitchOnIsTold)
{
    struct Case
    {
        const char *label;
        QByteArray modeAnswer, onAnswer; // "" for the echo alone: the test sends the rest
        QList<QByteArray> later;
        QString modeCode, onCode;
        QStringList refused;
    };
    const Case cases[] = {
        {"both OK", "\r\nOK\r\n", "\r\nOK\r\n", {}, "OK", "OK", {}},
        {"ERROR", "\r\nOK\r\n", "\r\nERROR\r\n", {}, "OK", "ERROR", {"refused ERROR"}},
        {"CME error",
         "\r\nOK\r\n",
         "\r\n+CME ERROR: 3\r\n",
         {},
         "OK",
         "+CME ERROR: 3",
         {"refused +CME ERROR: 3"}},
        {"mode refused, receiver on", "\r\nERROR\r\n", "\r\nOK\r\n", {}, "ERROR", "OK", {}},
        {"in pieces",
         "",
         "",
         {"\r\nO", "K\r\n\r\n+CME ERR", "OR: 3\r", "\n"},
         "OK",
         "+CME ERROR: 3",
         {"refused +CME ERROR: 3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedModem modem;
        FakeDevice nmea;
        modem.answers["AT_OGPSP=7,1"] = c.modeAnswer;
        modem.answers["AT_OGPS=1"] = c.onAnswer;
        Locator locator;
        locator.setDevices(modem.path(), nmea.path());
        QStringList refused;
        QObject::connect(&locator, &Locator::receiverRefused,
                         [&](const QByteArray &code) { refused << "refused " + code; });
        int entries = 0;
        QObject::connect(&locator, &Locator::debugEntry, [&] { ++entries; });
        QStringList answered;
        QObject::connect(locator.findChild<CommandChannel *>(), &CommandChannel::commandAnswered,
                         [&](const QByteArray &command, const QByteArray &code) {
                             answered << command + " -> " + code;
                         });

        locator.start(SessionSettings {});
        ASSERT_TRUE(modem.waitForReceived("AT_OGPS=1\r\n"));
        for (const QByteArray &piece : c.later) { // one chunk each
            const int before = entries;
            modem.send(piece);
            ASSERT_TRUE(WaitUntil([&] { return entries > before; }));
        }
        ASSERT_TRUE(WaitUntil([&] { return answered.size() == 2; }))
            << answered.join('|').toStdString();
        EXPECT_EQ(answered,
                  QStringList({"AT_OGPSP=7,1 -> " + c.modeCode, "AT_OGPS=1 -> " + c.onCode}));
        EXPECT_EQ(refused, c.refused);
        EXPECT_TRUE(locator.Started());
        const SearchState status = locator.status()->state();
        if (c.refused.isEmpty()) {
            EXPECT_EQ(status.phase, SearchState::Phase::Searching);
        } else {
            EXPECT_EQ(status.phase, SearchState::Phase::Refused);
            EXPECT_EQ(status.refusal, c.onCode.toStdString()) << "the modem's own words";
        }
    }
}

// A Start that stops at an absent data port leaves the control port open
// without a session: a query then finds it open and leaves it so, while a
// query that opened the port itself still closes it.
TEST(LocatorQueries, AStartThatFailsHoldsNoPortForAQuery)
{
    struct Case
    {
        const char *label;
        bool queryFirst;
        bool openAfter;
        QStringList portLines;
    };
    const Case cases[] = {
        {"start, then a query", false, true, {}},
        {"a query, then a start",
         true,
         false,
         {"Modem control port opened.", "Modem control port closed."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedModem modem;
        modem.answers["ATI"] = ""; // the echo; the test sends the rest
        Locator locator;
        locator.setDevices(modem.path(), "/dev/quarlen-no-such-nmea");
        QStringList log;
        QObject::connect(&locator, &Locator::debugEntry,
                         [&](const QByteArray &entry) { log << QString::fromLatin1(entry); });

        if (c.queryFirst) {
            locator.query("ATI");
            ASSERT_TRUE(modem.waitForReceived("ATI\r\n"));
        }
        EXPECT_THROW(locator.start(SessionSettings {}), std::runtime_error);
        EXPECT_FALSE(locator.Started());
        EXPECT_TRUE(locator.controlPort()->isActive());
        if (!c.queryFirst) {
            locator.query("ATI");
            ASSERT_TRUE(modem.waitForReceived("ATI\r\n"));
        }
        modem.send("\r\nQuarlen Test Modem\r\n\r\nOK\r\n");
        ASSERT_TRUE(WaitUntil([&] { return !locator.isQueryRunning(); }));
        EXPECT_EQ(locator.controlPort()->isActive(), c.openAfter);
        EXPECT_EQ(log.filter("Modem control port "), c.portLines) << log.join('|').toStdString();
        EXPECT_FALSE(log.join('\n').contains("No answer"));
    }
}

// A start fails on the data port and leaves the control port open; the user
// then names other ports. The port open under its old name is closed (with
// its line) and the next start uses the new names.
TEST(LocatorPorts, APortRenamedAfterAFailedStartIsClosedAndTheNewOneUsed)
{
    ScriptedModem oldModem;
    ScriptedModem newModem;
    FakeDevice nmea;
    Locator locator;
    locator.setDevices(oldModem.path(), "/dev/quarlen-no-such-nmea");
    QStringList log;
    QObject::connect(&locator, &Locator::debugEntry,
                     [&](const QByteArray &entry) { log << QString::fromLatin1(entry); });
    SessionSettings standalone;
    standalone.mode = SessionSettings::Mode::Standalone;
    EXPECT_THROW(locator.start(standalone), std::runtime_error);
    ASSERT_TRUE(locator.controlPort()->isActive());

    locator.setDevices(newModem.path(), nmea.path());
    EXPECT_FALSE(locator.controlPort()->isActive());
    EXPECT_EQ(log, QStringList({"Modem control port closed."}));

    locator.start(standalone);
    ASSERT_TRUE(locator.Started());
    EXPECT_TRUE(newModem.waitForReceived("AT_OGPSP=7,1\r\nAT_OGPS=1\r\n"));
    locator.stop();
    EXPECT_EQ(oldModem.received(), "");

    // During a session the new names wait for the next start.
    ScriptedModem third;
    locator.start(standalone);
    ASSERT_TRUE(locator.Started());
    locator.setDevices(third.path(), QString());
    EXPECT_TRUE(locator.controlPort()->isActive());
    locator.stop();
    EXPECT_EQ(third.received(), "");
}

// A modem that takes no bytes: the assisted start waits out one write limit,
// not one per command, says once that the modem takes nothing, and the stop
// after it does not wait at all.
TEST(LocatorPorts, AStalledModemHoldsAStartForOneWriteLimitAndAStopNotAtAll)
{
    constexpr int Limit = 1000;
    ScriptedModem modem;
    FakeDevice nmea;
    Locator locator;
    locator.setDevices(modem.path(), nmea.path());
    locator.controlPort()->setWriteTimeout(Limit);
    QStringList log;
    QObject::connect(&locator, &Locator::debugEntry,
                     [&](const QByteArray &entry) { log << QString::fromLatin1(entry); });
    SessionSettings assisted;
    assisted.mode = SessionSettings::Mode::Assisted;
    assisted.apn = "internet";
    assisted.suplServer = "supl.example.net:7275";
    locator.controlPort()->setActive(true); // as a failed start leaves it
    modem.holdOutput(true);
    QElapsedTimer clock;
    clock.start();
    locator.start(assisted);
    const qint64 started = clock.restart();
    EXPECT_TRUE(locator.Started());
    locator.stop();
    const qint64 stopped = clock.elapsed();
    EXPECT_LT(started, Limit * 19 / 10) << "the start waited once per command";
    EXPECT_LT(stopped, Limit / 2) << "the stop waited for the stalled modem";
    EXPECT_EQ(log.filter("took no bytes").size(), 1) << log.join('|').toStdString();
    EXPECT_EQ(log.filter("> ").size(), 6) << "every command is still in the log";
    EXPECT_FALSE(locator.controlPort()->isActive());
}

// Where a front end must say whether the receiver is off, the end of a
// session keeps the control port open until the modem has answered
// "AT_OGPS=0" (at most 3 s), then closes as a stop does and tells what came;
// a stalled control port is not waited for at all.
TEST(LocatorSwitchOff, TheAnswerToTheSwitchOffIsWaitedForAndTold)
{
    using Outcome = FinalResultWait::Outcome;
    struct Case
    {
        const char *label;
        QByteArray answer; // "" for the echo alone
        bool stalled;
        Outcome outcome;
        QByteArray resultCode;
        qint64 fromMs, toMs; // how long the stop takes
    };
    const Case cases[] = {
        {"OK", "\r\nOK\r\n", false, Outcome::Ok, "", 0, 2500},
        {"ERROR", "\r\nERROR\r\n", false, Outcome::Refused, "ERROR", 0, 2500},
        {"+CME ERROR: 3", "\r\n+CME ERROR: 3\r\n", false, Outcome::Refused, "+CME ERROR: 3", 0,
         2500},
        {"no answer", "", false, Outcome::NoAnswer, "", 2800, 10000},
        {"stalled control port", "", true, Outcome::NotSent, "", 0, 250},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedModem modem;
        FakeDevice nmea;
        modem.answers["AT_OGPS=0"] = c.answer;
        Locator locator;
        locator.setDevices(modem.path(), nmea.path());
        locator.setConfirmSwitchOff(true);
        locator.controlPort()->setWriteTimeout(500);
        QStringList *events = record(locator);
        QList<std::pair<Outcome, QByteArray>> off;
        QObject::connect(&locator, &Locator::receiverOff,
                         [&](Outcome outcome, const QByteArray &code) {
                             off.append({outcome, code});
                         });

        modem.holdOutput(c.stalled); // the start's first write runs out of time
        locator.start(SessionSettings {});
        ASSERT_TRUE(locator.Started());
        if (!c.stalled)
            ASSERT_TRUE(modem.waitForReceived("AT_OGPS=1\r\n"));
        events->clear();

        QElapsedTimer clock;
        clock.start();
        locator.stop();
        if (!c.stalled) { // the answer is still to come
            EXPECT_TRUE(locator.Started());
            EXPECT_TRUE(locator.isStopping());
            EXPECT_TRUE(locator.controlPort()->isActive());
            EXPECT_FALSE(locator.dataPort()->isActive())
                << "nothing more is read from the receiver";
            locator.stop(); // changes nothing
        }
        ASSERT_TRUE(WaitUntil([&] { return !off.isEmpty(); }, 15000));
        EXPECT_GE(clock.elapsed(), c.fromMs);
        EXPECT_LE(clock.elapsed(), c.toMs);
        EXPECT_EQ(off, (QList<std::pair<Outcome, QByteArray>> {{c.outcome, c.resultCode}}));
        EXPECT_FALSE(locator.Started());
        EXPECT_FALSE(locator.controlPort()->isActive());
        EXPECT_FALSE(locator.dataPort()->isActive());
        EXPECT_EQ(events->first(), "debug > AT_OGPS=0");
        EXPECT_EQ(events->mid(events->size() - 3), QStringList({"idle", Closed, "ended: stopped"}));
        EXPECT_EQ(events->count(Closed), 1) << events->join('|').toStdString();
        if (!c.stalled)
            EXPECT_TRUE(modem.waitForReceived("AT_OGPS=0\r\n"));
    }
}
