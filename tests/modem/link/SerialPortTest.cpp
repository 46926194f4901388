// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/DevicePath.h"
#include "modem/link/SerialPort.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/QtPrinters.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(DevicePath, MapsComNamesAndBareNamesAndKeepsPaths)
{
    struct Case
    {
        const char *name;
        const char *path;
    };
    const Case cases[] = {
        {"COM5", "/dev/ttyS4"},
        {"com1", "/dev/ttyS0"},
        {"Com12", "/dev/ttyS11"},
        {"COM05", "/dev/ttyS4"},
        // Not a COM port: a bare name, opened in /dev like any other.
        {"COM0", "/dev/COM0"},
        {"COM", "/dev/COM"},
        {"COMx", "/dev/COMx"},
        {"COM-1", "/dev/COM-1"},
        {"COM 3", "/dev/COM 3"},
        {"ttyUSB2", "/dev/ttyUSB2"},
        {"pts/7", "/dev/pts/7"},
        {"serial/by-id/usb-Modem-if02-port0", "/dev/serial/by-id/usb-Modem-if02-port0"},
        {".ttyUSB2", "/dev/.ttyUSB2"},
        {"", ""},
        // Paths stay as they are.
        {"/dev/ttyUSB2", "/dev/ttyUSB2"},
        {"/dev/pts/7", "/dev/pts/7"},
        {"./ttyUSB2", "./ttyUSB2"},
        {"../dev/ttyUSB2", "../dev/ttyUSB2"},
        {"/COM5", "/COM5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DevicePath(QString::fromLatin1(c.name)).toStdString(), c.path) << c.name;
}

TEST(SerialPort, OpenFailureNamesThePathAndLeavesThePortClosed)
{
    SerialPort port("COM5");
    try {
        port.setActive(true);
        FAIL() << "opened a device that does not exist";
    } catch (const std::runtime_error &e) {
        const std::string message = e.what();
        EXPECT_EQ(message.substr(0, message.find('\n')), "Could not open device /dev/ttyS4.");
    }
    EXPECT_FALSE(port.isActive());
    EXPECT_NO_THROW(port.setActive(false));
}

// Qt opens a bare name in /dev; the message names the path it really tried.
TEST(SerialPort, ABareNameOpensInDevAndItsFailureNamesThatPath)
{
    SerialPort missing("quarlen-no-such-tty");
    try {
        missing.setActive(true);
        FAIL() << "opened a device that does not exist";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()).section('\n', 0, 0),
                  "Could not open device /dev/quarlen-no-such-tty.");
    }

    FakeDevice device;
    ASSERT_TRUE(device.path().startsWith("/dev/"));
    SerialPort bare(device.path().mid(5)); // "pts/N"
    bare.setActive(true);
    bare.write("ATI\r\n");
    EXPECT_TRUE(device.waitForReceived("ATI\r\n"));
}

TEST(SerialPort, HoldsTheDeviceExclusively)
{
    FakeDevice device;
    SerialPort first(device.path()), second(device.path());
    first.setActive(true);
    EXPECT_THROW(second.setActive(true), std::runtime_error);
    EXPECT_FALSE(second.isActive());
    first.setActive(false);
    EXPECT_NO_THROW(second.setActive(true));
}

TEST(SerialPort, ReadingAClosedPortFails)
{
    SerialPort port("/dev/null-no-such-device");
    try {
        port.readAll();
        FAIL();
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "ComPort error: can not read from a closed port.");
    }
}

TEST(SerialPort, BytesSentBeforeTheOpenAreNeverDelivered)
{
    FakeDevice device;
    device.send("stale bytes from before\r\n");
    SerialPort port(device.path());
    QByteArray got;
    port.OnRxData = [&] { got += port.readAll(); };
    port.setActive(true);
    device.send("fresh");
    ASSERT_TRUE(WaitUntil([&] { return got.contains("fresh"); }));
    EXPECT_EQ(got, "fresh");
}

// A close must not drop what was written just before it; checked over many
// cycles because a lossy close loses bytes only some of the time.
TEST(SerialPort, TextWrittenJustBeforeACloseArrivesWhole)
{
    FakeDevice device;
    SerialPort port(device.path());
    QByteArray expected;
    for (int cycle = 0; cycle < 20; ++cycle) {
        const QByteArray text = "AT_OGPS=0 cycle " + QByteArray::number(cycle) + "\r\n"
            + QByteArray(2000 + cycle * 100, char('a' + cycle % 26)) + "\r\n";
        port.setActive(true);
        port.write(text);
        port.setActive(false);
        expected += text;
        ASSERT_TRUE(device.waitForReceived(text)) << "cycle " << cycle;
    }
    EXPECT_EQ(device.received(), expected);
}

// A device that takes no bytes holds a write for the write limit at most;
// what could not leave is dropped, and the port stays usable.
TEST(SerialPort, AWriteTheDeviceDoesNotTakeIsDroppedAtTheWriteLimit)
{
    FakeDevice device;
    SerialPort port(device.path());
    EXPECT_EQ(port.writeTimeout(), 30000);
    port.setWriteTimeout(200);
    port.setActive(true);
    device.holdOutput(true);
    QElapsedTimer clock;
    clock.start();
    port.write("AT_OGPS=0\r\n");
    const qint64 waited = clock.elapsed();
    EXPECT_GE(waited, 150);   // it did wait for the device
    EXPECT_LT(waited, 10000); // but not for the 30 s default
    port.setActive(false);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(port.isActive());

    device.holdOutput(false);
    port.setActive(true);
    port.write("ATI\r\n");
    ASSERT_TRUE(device.waitForReceived("ATI\r\n"));
    EXPECT_EQ(device.received(), "ATI\r\n");
}

TEST(SerialPort, WritingToAClosedPortSendsNothingAndReportsNothing)
{
    FakeDevice device;
    SerialPort port(device.path());
    EXPECT_NO_THROW(port.write("AT\r\n"));
    port.setActive(true);
    port.write("ATI\r\n");
    ASSERT_TRUE(device.waitForReceived("ATI\r\n"));
    EXPECT_EQ(device.received(), "ATI\r\n");
}

TEST(SerialPort, ClosingFromInsideItsOwnNotificationThenReopening)
{
    FakeDevice device;
    SerialPort port(device.path());
    int notifications = 0;
    QByteArray got;
    port.OnRxData = [&] {
        ++notifications;
        got += port.readAll();
        if (got.contains("$GPGGA"))
            port.setActive(false);
    };
    port.setActive(true);
    device.send("$GPGGA,fix*00\r\n");
    ASSERT_TRUE(WaitUntil([&] { return !port.isActive(); }));
    const int afterClose = notifications;
    device.send("more after the close\r\n");
    QTest::qWait(200); // nothing may arrive: give it the chance
    EXPECT_EQ(notifications, afterClose);

    got.clear();
    port.setActive(true);
    device.send("again");
    ASSERT_TRUE(WaitUntil([&] { return got.contains("again"); }));
    EXPECT_FALSE(got.contains("more after the close"));
}

TEST(SerialPort, AFailingHandlerSilencesThePortUntilItIsReopened)
{
    FakeDevice device;
    SerialPort port(device.path());
    int calls = 0;
    QByteArray got;
    port.OnRxData = [&] {
        ++calls;
        got += port.readAll();
        if (got.contains("boom"))
            throw std::runtime_error("handler failed");
    };
    port.setActive(true);
    device.send("boom");
    ASSERT_TRUE(WaitUntil([&] { return calls == 1; }));
    device.send("ignored");
    QTest::qWait(200);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(port.isActive());

    got.clear();
    port.setActive(false);
    port.setActive(true);
    device.send("heard");
    ASSERT_TRUE(WaitUntil([&] { return got.contains("heard"); }));
}

TEST(SerialPort, ALostDeviceIsReportedOnceAndReleased)
{
    auto device = std::make_unique<FakeDevice>();
    const QString path = device->path();
    SerialPort port(path);
    int notifications = 0;
    port.OnRxData = [&] {
        ++notifications;
        port.readAll();
    };
    QSignalSpy lost(&port, &SerialPort::deviceLost);
    port.setActive(true);

    device->hangUp();
    ASSERT_TRUE(WaitUntil([&] { return lost.count() > 0; }));
    QTest::qWait(200); // a busy error loop would show up as more signals
    EXPECT_EQ(lost.count(), 1);
    EXPECT_FALSE(port.isActive());
    EXPECT_EQ(notifications, 0);
    EXPECT_NO_THROW(port.setActive(false));
}

// Bytes held back by the device (its output suspended) are a stalled modem:
// after one write has run out of time the rest are dropped at once, and so
// is what the close would wait for, until the port is closed.
TEST(SerialPort, AfterOneWriteRunsOutOfTimeThePortIsStalledUntilClosed)
{
    FakeDevice device;
    SerialPort port(device.path());
    port.setWriteTimeout(1000);
    QSignalSpy stalled(&port, &SerialPort::stalled);
    port.setActive(true);
    device.holdOutput(true);
    port.write("AT+CCLK=\"24/05/17,09:05:03\"\r\n");
    EXPECT_TRUE(port.isStalled());

    QElapsedTimer clock;
    clock.start();
    port.write("AT_OGPSP=7,2\r\n");
    port.write("AT_OGPS=1\r\n");
    port.setActive(false);
    EXPECT_LT(clock.elapsed(), 500) << "later writes and the close waited for the stalled device";
    EXPECT_EQ(stalled.count(), 1);
    EXPECT_FALSE(port.isActive());

    device.holdOutput(false);
    device.clearReceived();
    port.setActive(true);
    EXPECT_FALSE(port.isStalled());
    port.write("ATI\r\n");
    ASSERT_TRUE(device.waitForReceived("ATI\r\n"));
    EXPECT_EQ(stalled.count(), 1);
}

// The device goes away and the program closes the port before it noticed:
// the close reports one close, not the loss's and then its own.
TEST(SerialPort, ADeviceThatVanishedJustBeforeACloseIsClosedOnce)
{
    for (const bool pendingOutput : {false, true}) {
        SCOPED_TRACE(pendingOutput ? "with a command just written" : "idle");
        auto device = std::make_unique<FakeDevice>();
        SerialPort port(device->path());
        port.setWriteTimeout(1000);
        QSignalSpy closed(&port, &SerialPort::closed);
        port.setActive(true);
        device->hangUp();
        if (pendingOutput)
            port.write("AT_OGPS=0\r\n");
        port.setActive(false);
        QTest::qWait(200); // a late report of the loss would come now
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(port.isActive());
    }
}
