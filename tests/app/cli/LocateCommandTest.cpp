// SPDX-License-Identifier: GPL-3.0-or-later
// LocateCommand in this process, where a test can act at the exact moment a
// fix is found: between the fix and the switch-off.

#include "app/cli/LocateCommand.h"
#include "modem/session/Locator.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/WithChecksum.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray Fix = QByteArray::fromStdString(WithChecksum(
                           "GPGGA,105723.10,4025.0166,N,00342.2168,W,1,07,1.1,655.2,M,51.5,M,,"))
    + "\r\n";

// A file that stands in for standard output or error, read back afterwards.
struct Capture
{
    Capture() { file.open(); }
    int fd() { return file.handle(); }
    QByteArray readAll()
    {
        file.seek(0);
        return file.readAll();
    }
    QTemporaryFile file;
};

struct Session
{
    ScriptedModem control;
    FakeDevice data;
    LocateOptions options;
    Session()
    {
        options.controlPort = control.path();
        options.dataPort = data.path();
        options.timeoutSeconds = 30;
        control.onCommand = [this, answer = control.onCommand](const QByteArray &line) {
            answer(line);
            if (line == "AT_OGPS=1")
                data.send(Fix);
        };
    }
};

} // namespace

// The modem goes away as the receiver is being switched off after a fix: the
// fix is printed all the same, standard error says the receiver may still be
// on, and the status says the modem went away.
TEST(LocateCommand, AFixStandsWhenTheModemGoesAwayAtTheSwitchOff)
{
    Session s;
    Capture out, err;
    LocateCommand locate(s.options, out.fd(), err.fd());
    Locator *locator = locate.findChild<Locator *>();
    ASSERT_NE(locator, nullptr);
    // After the command's own handler, before "AT_OGPS=0" is written.
    QObject::connect(locator, &Locator::fixFound, &s.control, [&] { s.control.hangUp(); });

    EXPECT_EQ(locate.run(), LocateCommand::DeviceLost) << err.readAll().toStdString();
    EXPECT_EQ(out.readAll(), "40.416943 -3.703613 655.2\n");
    const QByteArray said = err.readAll();
    EXPECT_TRUE(said.contains("went away")) << said.toStdString();
    EXPECT_TRUE(said.contains("the receiver may still be on")) << said.toStdString();
}

// Standard output that takes nothing (a full disk): the fix was found, but
// the status is not that of a fix, nor that of no fix in time.
TEST(LocateCommand, AFixThatCannotBeWrittenHasItsOwnStatus)
{
    Session s;
    Capture err;
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    LocateCommand locate(s.options, full, err.fd());
    EXPECT_EQ(locate.run(), LocateCommand::OutputFailed) << err.readAll().toStdString();
    ::close(full);
    EXPECT_TRUE(s.control.waitForReceived("AT_OGPS=0\r\n"));
    const QByteArray said = err.readAll();
    EXPECT_TRUE(
        said.contains("Could not write the fix to standard output: No space left on device."))
        << said.toStdString();
}
