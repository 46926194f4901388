#include "tests/support/HeadlessEnvironment.h"
#include "tests/support/ModemSimulator.h"
#include "tests/support/RawDevice.h"
#include "tests/support/QtPrinters.h"

#include <QProcess>
#include <QSerialPortInfo>

#include <gtest/gtest.h>

namespace {

struct Outcome
{
    int status = -1;
    QString out;
    QString err;
};

// Runs quarlen-gps as a user would on a machine without a display: neither
// DISPLAY nor WAYLAND_DISPLAY nor QT_QPA_PLATFORM is set.
Outcome quarlenGps(const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(headlessEnvironment());
    process.start(QStringLiteral(QUARLEN_GPS), arguments);
    Outcome run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "quarlen-gps did not end";
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

TEST(CommandLine, HelpAndVersionNeedNoDisplay)
{
    const Outcome help = quarlenGps({"--help"});
    EXPECT_EQ(help.status, 0) << help.err.toStdString();
    for (const char *option : {"--control-port", "--data-port", "--list-ports", "--probe-ports", "--version",
                               "--locate", "--assisted", "--apn", "--supl-server", "--timeout", "--format", "--verbose"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    for (const char *option : {"--version", "-v"}) {
        const Outcome version = quarlenGps({option});
        EXPECT_EQ(version.status, 0) << version.err.toStdString();
        EXPECT_TRUE(version.out.startsWith("Quarlen 3G GPS tracker ")) << version.out.toStdString();
    }
}

TEST(CommandLine, UsageErrorsNameTheCulpritAndPointToHelp)
{
    struct Case { QStringList arguments; QString said; };
    const Case cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"-x"}, "Unknown option 'x'."},
        {{"--list-ports", "--frobnicate"}, "Unknown option 'frobnicate'."},
        {{"/dev/ttyUSB2"}, "Unexpected argument '/dev/ttyUSB2'."},
        {{"--list-ports", "extra"}, "Unexpected argument 'extra'."},
        {{"--control-port"}, "Missing value after '--control-port'."},
        {{"--list-ports", "--probe-ports"}, "--list-ports and --probe-ports cannot be used together."},
        {{"--probe-ports", "--control-port", "/dev/ttyUSB2"}, "--control-port has no use with --probe-ports."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = quarlenGps(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "quarlen-gps: " + c.said + "\nTry \"quarlen-gps --help\" for the options.\n");
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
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
        EXPECT_TRUE(run.out.contains(port.systemLocation() + "\n")) << port.systemLocation().toStdString();
}

TEST(CommandLine, ProbePortsWithoutUsbDevicesSaysSo)
{
    bool anyUsb = false;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        anyUsb = anyUsb || port.hasVendorIdentifier();
    if (anyUsb)
        GTEST_SKIP() << "this machine has USB serial devices; probing them is not for a test";
    const Outcome run = quarlenGps({"--probe-ports"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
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
    EXPECT_TRUE(off.out.contains(control + ": answers AT commands: Manufacturer: ")) << off.out.toStdString();
    EXPECT_TRUE(off.out.contains("/dev/quarlen-no-such-port: could not open it.\n"
                                 "  The system says: No such file or directory.\n"
                                 "  The device does not exist: "));
    EXPECT_TRUE(off.out.contains(data + ": silent\n"));
    EXPECT_TRUE(off.out.contains("Control port: --control-port " + control + "\n"));
    EXPECT_TRUE(off.out.contains("--control-port " + control + " --data-port " + data + "\n"));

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
    EXPECT_TRUE(on.out.contains(data + ": sends NMEA: the receiver is on\n")) << on.out.toStdString();
    EXPECT_TRUE(on.out.contains(control + ": answers AT commands: ")) << on.out.toStdString();
    EXPECT_TRUE(on.out.endsWith("\nUse:\n  quarlen-gps --control-port " + control + " --data-port " + data + "\n"))
        << on.out.toStdString();

}
