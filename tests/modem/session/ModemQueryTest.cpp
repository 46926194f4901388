// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/CommandChannel.h"
#include "modem/link/ModemLink.h"
#include "modem/link/SerialPort.h"
#include "modem/session/ModemQuery.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/QtPrinters.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The control port goes away while the query writes its command: the query
// ends there, and nothing of it comes later, neither its time-out nor the
// closing line of a port that is already gone.
TEST(ModemQuery, APortLostDuringItsOwnWriteEndsItWithNothingLoggedLater)
{
    auto modem = std::make_unique<FakeDevice>();
    ModemLink link(modem->path(), "/dev/quarlen-no-such-nmea");
    link.port(ModemPort::Control)->setWriteTimeout(1000);
    ModemQuery query(&link);
    query.setAnswerTimeout(300);
    QStringList log;
    QObject::connect(link.channel(), &CommandChannel::logEntry, [&](const QByteArray &entry) {
        log << QString::fromLatin1(entry);
        // The device goes away between the open and the command's write.
        if (entry == "Modem control port opened.")
            modem->hangUp();
    });
    QSignalSpy running(&query, &ModemQuery::runningChanged);

    query.run("ATI");
    EXPECT_FALSE(query.isRunning());
    EXPECT_FALSE(link.port(ModemPort::Control)->isActive());
    QTest::qWait(1000); // more than the answer time-out: a stray line would come now
    EXPECT_EQ(log, QStringList({"Modem control port opened.", "> ATI"}));
    EXPECT_EQ(running.count(), 2);
}
