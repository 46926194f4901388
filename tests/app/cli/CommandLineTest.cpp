// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/HeadlessProgram.h"
#include "tests/support/ModemSimulator.h"
#include "tests/support/RawDevice.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSerialPortInfo>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Outcome
{
    int status = -1;
    QString out;
    QString err;
};

// Runs quarlen-gps as a user would on a machine without a display.
// `configHome`: the configuration folder it reads (XDG_CONFIG_HOME); by
// default an empty one, never the user's own.
Outcome quarlenGps(const QStringList &arguments, const QString &configHome = {})
{
    HeadlessProgram program(arguments, {{}, configHome, {}});
    Outcome run;
    run.status = program.wait();
    run.out = program.out();
    run.err = program.err();
    return run;
}

} // namespace

TEST(CommandLine, HelpAndVersionNeedNoDisplay)
{
    const Outcome help = quarlenGps({"--help"});
    EXPECT_EQ(help.status, 0) << help.err.toStdString();
    for (const char *option :
         {"--control-port", "--data-port", "--list-ports", "--probe-ports", "--version", "--locate",
          "--assisted", "--apn", "--supl-server", "--timeout", "--format", "--verbose"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    for (const char *option : {"--version", "-v"}) {
        const Outcome version = quarlenGps({option});
        EXPECT_EQ(version.status, 0) << version.err.toStdString();
        EXPECT_TRUE(
            QRegularExpression(R"(^quarlen-gps \d+\.\d+\.\d+\n$)").match(version.out).hasMatch())
            << version.out.toStdString();
    }
}

TEST(CommandLine, UsageErrorsNameTheCulpritAndPointToHelp)
{
    struct Case
    {
        QStringList arguments;
        QString said;
    };
    const Case cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"-x"}, "Unknown option 'x'."},
        {{"--list-ports", "--frobnicate"}, "Unknown option 'frobnicate'."},
        {{"/dev/ttyUSB2"}, "Unexpected argument '/dev/ttyUSB2'."},
        {{"--list-ports", "extra"}, "Unexpected argument 'extra'."},
        {{"--control-port"}, "Missing value after '--control-port'."},
        {{"--list-ports", "--probe-ports"},
         "--list-ports and --probe-ports cannot be used together."},
        {{"--probe-ports", "--control-port", "/dev/ttyUSB2"},
         "--control-port has no use with --probe-ports."},
        {{"--control-port", ""}, "--control-port needs a device name, such as /dev/ttyUSB2."},
        {{"--data-port="}, "--data-port needs a device name, such as /dev/ttyUSB2."},
        {{"--list-ports", "--control-port", ""},
         "--control-port needs a device name, such as /dev/ttyUSB2."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = quarlenGps(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err,
                  "quarlen-gps: " + c.said + "\nTry \"quarlen-gps --help\" for the options.\n");
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// --help names the ports a session would open here: the ones remembered by
// the window, else the defaults with the devices they stand for.
TEST(CommandLine, HelpShowsTheDefaultPortsAsTheyApplyHere)
{
    const Outcome fresh = quarlenGps({"--help"});
    EXPECT_EQ(fresh.status, 0);
    const QString flat = fresh.out.simplified();
    EXPECT_TRUE(
        flat.contains("(default here: COM5 (/dev/ttyS4); Modem ports in the window changes it)"))
        << fresh.out.toStdString();
    EXPECT_TRUE(
        flat.contains("(default here: COM4 (/dev/ttyS3); Modem ports in the window changes it)"))
        << fresh.out.toStdString();

    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.path() + "/quarlen-gps"));
    QFile file(home.path() + "/quarlen-gps/quarlen-gps.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[ModemPorts]\ncontrol=/dev/ttyUSB2\ndata=/dev/ttyUSB1\n");
    file.close();
    const Outcome remembered = quarlenGps({"--help"}, home.path());
    EXPECT_TRUE(remembered.out.simplified().contains(
        "(default here: /dev/ttyUSB2, chosen with Modem ports in the window)"))
        << remembered.out.toStdString();
    EXPECT_TRUE(remembered.out.simplified().contains(
        "(default here: /dev/ttyUSB1, chosen with Modem ports in the window)"))
        << remembered.out.toStdString();
}

// The window without a display ends with a message that shows the way, not
// with Qt's abort.
TEST(CommandLine, TheWindowWithoutADisplaySaysSoAndPointsToTheHeadlessModes)
{
    const Outcome run =
        quarlenGps({"--control-port", "/dev/ttyUSB2", "--data-port", "/dev/ttyUSB1"});
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("quarlen-gps: there is no display here"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("quarlen-gps --locate")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("quarlen-gps --track")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

// On a machine without serial hardware (CI) both commands say so; with some,
// every device Qt knows is listed.
TEST(CommandLine, ListPortsRunsWithoutADisplay)
{
    const Outcome run = quarlenGps({"--list-ports"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    if (ports.isEmpty())
        EXPECT_TRUE(run.out.startsWith("No serial devices found.\n")) << run.out.toStdString();
    for (const QSerialPortInfo &port : ports)
        EXPECT_TRUE(run.out.contains(port.systemLocation() + "\n"))
            << port.systemLocation().toStdString();
}

TEST(CommandLine, ProbePortsWithoutUsbDevicesSaysSo)
{
    bool anyUsb = false;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        anyUsb = anyUsb || port.hasVendorIdentifier();
    if (anyUsb)
        GTEST_SKIP() << "this machine has USB serial devices; probing them is not for a test";
    const Outcome run = quarlenGps({"--probe-ports"});
    EXPECT_EQ(run.status, 1) << "no control port named: " << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("No USB serial devices found: there is nothing to probe.\n"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("dmesg"));
}

// The modem simulator on two pseudo-terminals: the control port answers
// "ATI"; the data port is silent until the receiver is switched on, then
// streams NMEA. Bad names in between are reported and the probe goes on.
TEST(CommandLine, ProbePortsFindsTheSimulatorsPorts)
{
    ModemSimulator sim({"--interval", "0.2"});
    ASSERT_TRUE(sim.started());
    const QString control = sim.control(), data = sim.data();

    const Outcome off = quarlenGps({"--probe-ports", control, "/dev/quarlen-no-such-port", data});
    EXPECT_EQ(off.status, 0) << off.err.toStdString();
    EXPECT_TRUE(off.out.contains(control + ": answers AT commands: Manufacturer: "))
        << off.out.toStdString();
    EXPECT_TRUE(off.out.contains("/dev/quarlen-no-such-port: could not open it.\n"
                                 "  The system says: No such file or directory.\n"
                                 "  The device does not exist: "));
    EXPECT_TRUE(off.out.contains(data + ": silent\n"));
    EXPECT_TRUE(off.out.contains("Control port: --control-port " + control + "\n"));
    EXPECT_TRUE(off.out.contains("--control-port " + control + " --data-port " + data + "\n"));
    // On a terminal, the way to try it is a command, not a button.
    EXPECT_TRUE(off.out.contains("quarlen-gps --locate --verbose --timeout 60 --control-port "
                                 + control + " --data-port " + data + "\n"))
        << off.out.toStdString();
    EXPECT_FALSE(off.out.contains("click")) << off.out.toStdString();

    // Switch the receiver on, as a session would, then probe again.
    {
        RawDevice port(control);
        ASSERT_TRUE(port.isOpen());
        port.write("AT_OGPS=1\r");
        // Read its "OK" before letting go: the simulator reads the command
        // only while someone holds the port.
        const std::string answer = port.readUntilContains("OK\r\n");
        ASSERT_NE(answer.find("OK\r\n"), std::string::npos) << answer;
    }
    const Outcome on = quarlenGps({"--probe-ports", data, control});
    EXPECT_EQ(on.status, 0) << on.err.toStdString();
    EXPECT_TRUE(on.out.contains(data + ": sends NMEA: the receiver is on\n"))
        << on.out.toStdString();
    EXPECT_TRUE(on.out.contains(control + ": answers AT commands: ")) << on.out.toStdString();
    EXPECT_TRUE(on.out.endsWith("\nUse:\n  quarlen-gps --control-port " + control + " --data-port "
                                + data + "\n"))
        << on.out.toStdString();

    // No device answered AT commands: no control port, and the status says so.
    const Outcome none = quarlenGps({"--probe-ports", "/dev/quarlen-no-such-port", data});
    EXPECT_EQ(none.status, 1) << none.out.toStdString();
    EXPECT_TRUE(none.out.contains("Data port: --data-port " + data)) << none.out.toStdString();
}
