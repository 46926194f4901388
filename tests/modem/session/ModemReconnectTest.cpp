// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing a tracking session's modem back: the wait, its end, a cancel,
// and the session switched on again as it was.
#include "modem/link/ModemLink.h"
#include "modem/link/SerialPort.h"
#include "modem/session/GpsSession.h"
#include "modem/session/ModemReconnect.h"
#include "modem/session/ReconnectWait.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The modem behind two links, as /dev/serial/by-id names are: removing them
// takes the modem away, making them again brings it back.
struct LinkedModem
{
    ScriptedModem control;
    FakeDevice data;
    QTemporaryDir dir;
    QString controlLink = dir.filePath("control");
    QString dataLink = dir.filePath("data");

    void plugIn()
    {
        ASSERT_TRUE(QFile::link(control.path(), controlLink));
        ASSERT_TRUE(QFile::link(data.path(), dataLink));
    }
    void unplug()
    {
        QFile::remove(controlLink);
        QFile::remove(dataLink);
    }
};

class ModemReconnectTest : public ::testing::Test
{
protected:
    void SetUp() override { modem.unplug(); }

    LinkedModem modem;
    ModemLink link {modem.controlLink, modem.dataLink};
    GpsSession session {&link};
    ModemReconnect reconnect {&session, &link};
};

// Assisted before, assisted again: the same commands, then the switch-on.
TEST_F(ModemReconnectTest, BringsTheSessionBackInItsMode)
{
    SessionSettings assisted;
    assisted.mode = SessionSettings::Mode::Assisted;
    assisted.apn = "internet";
    assisted.suplServer = "supl.example.org:7276";
    QSignalSpy reconnecting(&reconnect, &ModemReconnect::reconnecting);
    QSignalSpy reconnected(&reconnect, &ModemReconnect::reconnected);

    reconnect.begin(assisted, 30);
    EXPECT_EQ(reconnect.state(), ModemReconnect::State::Waiting);
    ASSERT_EQ(reconnecting.count(), 1);
    EXPECT_EQ(reconnecting.at(0).at(0).toInt(), 30);
    modem.plugIn();
    ASSERT_TRUE(reconnected.wait(5000));
    EXPECT_EQ(reconnect.state(), ModemReconnect::State::Idle);
    EXPECT_TRUE(session.Started());
    ASSERT_TRUE(modem.control.waitForReceived("AT_OGPS=1\r\n"));
    const QByteArray sent = modem.control.received();
    EXPECT_TRUE(sent.contains("AT_OGPSP=7,2\r\n")) << sent.toStdString();
    EXPECT_TRUE(sent.contains("\"internet\"")) << sent.toStdString();
    EXPECT_TRUE(sent.contains("supl.example.org:7276")) << sent.toStdString();
    session.stop();
}

// A modem that stays away: the wait ends at its limit, and says so.
TEST_F(ModemReconnectTest, AWaitThatRunsOutEndsIt)
{
    QSignalSpy expired(&reconnect, &ModemReconnect::expired);
    reconnect.begin(SessionSettings {}, 1);
    ASSERT_TRUE(expired.wait(5000));
    EXPECT_EQ(reconnect.state(), ModemReconnect::State::Idle);
    EXPECT_FALSE(session.Started());
    EXPECT_TRUE(modem.control.received().isEmpty());
}

// Stop during the wait: the modem that comes back afterwards is left alone.
TEST_F(ModemReconnectTest, ACancelledWaitSwitchesNothingOn)
{
    QSignalSpy reconnected(&reconnect, &ModemReconnect::reconnected);
    QSignalSpy expired(&reconnect, &ModemReconnect::expired);
    reconnect.begin(SessionSettings {}, 2);
    EXPECT_TRUE(reconnect.cancel());
    EXPECT_EQ(reconnect.state(), ModemReconnect::State::Idle);
    modem.plugIn();
    // Longer than the wait and several of its looks.
    EXPECT_FALSE(reconnected.wait(2 * 1000 + 4 * ReconnectWait::PollInterval));
    EXPECT_EQ(expired.count(), 0);
    EXPECT_FALSE(session.Started());
    EXPECT_TRUE(modem.control.received().isEmpty());
}

} // namespace
