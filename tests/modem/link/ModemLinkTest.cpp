// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/CommandChannel.h"
#include "modem/link/ModemLink.h"
#include "modem/link/SerialPort.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

// Who holds the control port decides when it closes. A stands for a query
// (holds, opening the port if need be), S for a session (keeps an open port
// open); "open" and "close" are the port's own.
TEST(ModemLink, TheControlPortClosesWhenTheLastHolderThatOpenedItLetsGo)
{
    // The steps are plain words which the loop below turns into calls; log lists the entries
    // expected from the link's channel, in order and complete, so an extra or absent entry fails
    // the case.
    struct Case
    {
        const char *label;
        QStringList steps;
        bool openAfter;
        QStringList log;
    };
    const QString Opened = "Modem control port opened.";
    const QString Closed = "Modem control port closed.";
    // The ports' own "open" and "close" leave no entry; only a hold that opens the port and a
    // release that closes it do. In "closed under it, then held again" the first release finds the
    // port closed and logs nothing, the second hold opens it anew and its release closes it:
    // Opened, Opened, Closed.
    const Case cases[] = {
        {"alone", {"A holds", "A lets go"}, false, {Opened, Closed}},
        {"while a session holds it", {"open", "S keeps", "A holds", "A lets go"}, true, {}},
        {"a session starts meanwhile", {"A holds", "open", "S keeps", "A lets go"}, true, {Opened}},
        {"a start that did not get as far as a session",
         {"A holds", "open", "A lets go"},
         false,
         {Opened, Closed}},
        {"left open by such a start", {"open", "A holds", "A lets go"}, true, {}},
        {"the session ends first", {"A holds", "S keeps", "close", "A lets go"}, false, {Opened}},
        {"closed under it, then held again",
         {"A holds", "close", "A lets go", "A holds", "A lets go"},
         false,
         {Opened, Opened, Closed}},
        {"keeping a closed port holds nothing",
         {"S keeps", "A holds", "A lets go"},
         false,
         {Opened, Closed}},
        {"letting go twice", {"A holds", "A lets go", "open", "A lets go"}, true, {Opened, Closed}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        FakeDevice modem;
        FakeDevice nmea;
        ModemLink link(modem.path(), nmea.path());
        SerialPort *control = link.port(ModemPort::Control);
        QStringList log;
        QObject::connect(link.channel(), &CommandChannel::logEntry,
                         [&](const QByteArray &entry) { log << QString::fromLatin1(entry); });
        // Plain objects are enough as holders: the link tells them apart by address. Declared
        // after the link, they are destroyed before it.
        QObject query, session;
        for (const QString &step : c.steps) {
            // The last branch takes every other word, and only "open" opens, so a misspelt step
            // would close the port.
            if (step == "A holds")
                link.hold(&query);
            else if (step == "A lets go")
                link.release(&query);
            else if (step == "S keeps")
                link.keepOpen(&session);
            else
                control->setActive(step == "open");
        }
        EXPECT_EQ(control->isActive(), c.openAfter);
        EXPECT_EQ(log, c.log);
        // Holding, keeping and releasing concern the control port alone; in no case may the data
        // port open as a side effect.
        EXPECT_FALSE(link.port(ModemPort::Data)->isActive());
    }
}

TEST(ModemLink, AHolderOfAnAbsentPortHoldsNothing)
{
    FakeDevice nmea;
    ModemLink link("/dev/quarlen-no-such-modem", nmea.path());
    QStringList log;
    QObject::connect(link.channel(), &CommandChannel::logEntry,
                     [&](const QByteArray &entry) { log << QString::fromLatin1(entry); });
    QObject query;
    // A hold that fails must leave no entry, as nothing was opened, and must not count as a hold:
    // the release further down relies on that.
    EXPECT_THROW(link.hold(&query), std::runtime_error);
    EXPECT_TRUE(log.isEmpty());

    // Opened by hand later, the port is not the query's to close.
    FakeDevice modem;
    // The same port object is pointed at a device that exists, so a claim left over from the
    // failed hold would make the release close it.
    link.port(ModemPort::Control)->setDevice(modem.path());
    link.port(ModemPort::Control)->setActive(true);
    link.release(&query);
    EXPECT_TRUE(link.port(ModemPort::Control)->isActive());
    EXPECT_TRUE(log.isEmpty());
}
