// SPDX-License-Identifier: GPL-3.0-or-later
// quarlen-gps --locate, run as a script would run it on a machine without a
// display, against the modem simulator or a scripted modem on pseudo-terminals.

#include "tests/support/FakeDevice.h"
#include "tests/support/HeadlessEnvironment.h"
#include "tests/support/HeadlessProgram.h"
#include "tests/support/ModemSimulator.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WithChecksum.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>

#include <unistd.h>

namespace {

// A GGA without a fix, as a receiver sends while it searches.
const QByteArray Searching = "$GPGGA,105722.10,,,,,0,,,,M,,M,,*4A\r\n";

// quarlen-gps --locate, headless.
struct Locate : HeadlessProgram
{
    explicit Locate(const QStringList &arguments, const QString &stderrPath = {},
                    const QString &configHome = {}, const std::function<void()> &inChild = {})
        : HeadlessProgram(QStringList {"--locate"} + arguments, {stderrPath, configHome, inChild})
    { }
};

// Where the window's Modem ports dialog remembers its choice, under the
// configuration folder `home`.
void rememberPorts(const QString &home, const QString &control, const QString &data)
{
    ASSERT_TRUE(QDir().mkpath(home + "/quarlen-gps"));
    QFile file(home + "/quarlen-gps/quarlen-gps.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[ModemPorts]\ncontrol=" + control.toUtf8() + "\ndata=" + data.toUtf8() + "\n");
}

// A scripted control port and a data port that sends what the test says.
struct Modem
{
    ScriptedModem control;
    FakeDevice data;
    QStringList ports() const
    {
        return {"--control-port", control.path(), "--data-port", data.path()};
    }
    // Once `command` has come (and been answered), `nmea` goes out on the data port.
    void whenSent(const QByteArray &command, const QByteArray &nmea)
    {
        control.onCommand = [this, answer = control.onCommand, command,
                             nmea](const QByteArray &line) {
            answer(line);
            if (line == command && !nmea.isEmpty())
                data.send(nmea);
        };
    }
};

// In --verbose's dialogue, "AT_OGPS=0" is the last command sent, and the
// ports close once the modem has answered it OK.
bool switchedOffAfterOk(const QString &err)
{
    const QString after = err.section("> AT_OGPS=0\n", -1);
    return err.contains("> AT_OGPS=0\n") && !after.contains("> ")
        && after.contains("< OK\n# Modem control and data ports closed.\n");
}

// "4025.0169 N" -> 40.416948: degrees and minutes, negative in the south and west.
double degreesOf(const QString &nmea)
{
    const QStringList parts = nmea.split(' ');
    const double value = parts.value(0).toDouble();
    const double degrees = std::floor(value / 100);
    const double sign = parts.value(1) == "S" || parts.value(1) == "W" ? -1 : 1;
    return sign * (degrees + (value - degrees * 100) / 60);
}

// The GGA with a fix among the data lines that --verbose printed.
QStringList fixSentence(const QString &err)
{
    for (const QString &line : err.split('\n'))
        if (line.startsWith("nmea $GPGGA,") && line.section(',', 6, 6).toInt() > 0)
            return line.mid(5).split(',');
    return {};
}

// How many satellites the latest complete GSV cycles of GPS, GLONASS and
// Galileo before the fix in the --verbose lines hold.
int inViewBeforeFix(const QString &err)
{
    int inView = 0;
    for (const QString talker : {"nmea $GPGSV,", "nmea $GLGSV,", "nmea $GAGSV,"}) {
        int latest = 0;
        for (const QString &line : err.split('\n')) {
            if (line.startsWith("nmea $GPGGA,") && line.section(',', 6, 6).toInt() > 0)
                break;
            if (line.startsWith(talker) && line.section(',', 1, 1) == line.section(',', 2, 2))
                latest = line.section(',', 3, 3).toInt();
        }
        inView += latest;
    }
    return inView;
}

struct Place
{
    const char *label;
    QStringList simOptions;
    double latitude, longitude, altitude; // where the simulator sits
};

const Place places[] = {
    {"Madrid, the simulator's default (north, west)", {}, 40.41694, -3.70361, 657.0},
    {"Sydney (south, east)", {"--position", "-33.8568,151.2153,58"}, -33.8568, 151.2153, 58.0},
};

// The simulator scatters fixes by a metre or two around its position.
constexpr double NearDegrees = 0.0005;
constexpr double NearMetres = 15;

} // namespace

TEST(Locate, TextFixIsLatitudeLongitudeAltitudeOnOneLine)
{
    struct Case
    {
        const char *label;
        QStringList options;
    };
    const Case modes[] = {
        {"standalone", {}},
        {"assisted", {"--assisted", "--apn", "internet", "--supl-server", "supl.example.org:7276"}},
    };
    for (const Place &place : places) {
        for (const Case &mode : modes) {
            SCOPED_TRACE(std::string(place.label) + ", " + mode.label);
            ModemSimulator sim(QStringList {"--interval", "0.2", "--ttff", "0.6"}
                               + place.simOptions);
            ASSERT_TRUE(sim.started());
            Locate run(sim.ports() + mode.options);
            ASSERT_EQ(run.wait(), 0) << run.err().toStdString();

            const QStringList fields = run.out().split(' ');
            ASSERT_TRUE(QRegularExpression(R"(^-?\d+\.\d{6} -?\d+\.\d{6} -?\d+(\.\d+)?\n$)")
                            .match(run.out())
                            .hasMatch())
                << run.out().toStdString();
            EXPECT_NEAR(fields[0].toDouble(), place.latitude, NearDegrees);
            EXPECT_NEAR(fields[1].toDouble(), place.longitude, NearDegrees);
            EXPECT_NEAR(fields[2].toDouble(), place.altitude, NearMetres);
            EXPECT_TRUE(run.err().isEmpty()) << run.err().toStdString();
        }
    }
}

// Every field against the GGA the simulator sent (shown by --verbose) and
// against where the simulator sits.
TEST(Locate, JsonFixHoldsEveryFieldOfTheSentence)
{
    for (const Place &place : places) {
        SCOPED_TRACE(place.label);
        // One sentence per write, so the GGA is one line of the verbose log.
        ModemSimulator sim(QStringList {"--interval", "0.2", "--ttff", "0.6", "--chunking", "line"}
                           + place.simOptions);
        ASSERT_TRUE(sim.started());
        const QDateTime before = QDateTime::currentDateTime();
        Locate run(sim.ports() + QStringList {"--format", "json", "--verbose"});
        ASSERT_EQ(run.wait(), 0) << run.err().toStdString();
        const QDateTime after = QDateTime::currentDateTime();

        ASSERT_TRUE(run.out().endsWith('\n'));
        ASSERT_EQ(run.out().count('\n'), 1) << run.out().toStdString();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(run.out().toUtf8(), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out().toStdString();
        const QJsonObject fix = doc.object();
        EXPECT_EQ(fix.size(), 16);

        // $GPGGA,time,lat,N,lon,W,quality,satellites,hdop,alt,M,...
        const QStringList gga = fixSentence(run.err());
        ASSERT_GE(gga.size(), 11) << run.err().toStdString();
        const QString latitudeText = gga[2] + ' ' + gga[3], longitudeText = gga[4] + ' ' + gga[5];
        EXPECT_EQ(fix["latitudeText"].toString(), latitudeText);
        EXPECT_EQ(fix["longitudeText"].toString(), longitudeText);
        EXPECT_EQ(fix["position"].toString(), gga[3] + gga[2] + ',' + gga[5] + gga[4]);
        EXPECT_EQ(fix["fixQuality"].toDouble(), gga[6].toDouble());
        EXPECT_EQ(fix["satellites"].toDouble(), gga[7].toDouble());
        EXPECT_EQ(fix["hdop"].toDouble(), gga[8].toDouble());
        EXPECT_EQ(fix["altitude"].toDouble(), gga[9].toDouble());
        EXPECT_EQ(fix["altitudeUnit"].toString(), gga[10]);
        for (const char *name : {"latitude", "longitude", "altitude", "fixQuality", "satellites",
                                 "hdop", "timeToFirstFix"})
            EXPECT_TRUE(fix[name].isDouble()) << name;

        EXPECT_NEAR(fix["latitude"].toDouble(), degreesOf(latitudeText), 0.0000005);
        EXPECT_NEAR(fix["longitude"].toDouble(), degreesOf(longitudeText), 0.0000005);
        EXPECT_NEAR(fix["latitude"].toDouble(), place.latitude, NearDegrees);
        EXPECT_NEAR(fix["longitude"].toDouble(), place.longitude, NearDegrees);
        EXPECT_NEAR(fix["altitude"].toDouble(), place.altitude, NearMetres);
        EXPECT_EQ(fix["fixQuality"].toDouble(), 1);

        // The satellites as the receiver last listed them before the fix.
        const QJsonArray sky = fix["sky"].toArray();
        EXPECT_GT(sky.size(), 0);
        EXPECT_EQ(sky.size(), inViewBeforeFix(run.err())) << run.err().toStdString();
        for (const QJsonValue &satellite : sky) {
            const QJsonObject s = satellite.toObject();
            EXPECT_TRUE(
                QStringList({"GPS", "GLONASS", "Galileo"}).contains(s["system"].toString()));
            EXPECT_TRUE(s["prn"].isDouble() && s["elevation"].isDouble()
                        && s["azimuth"].isDouble());
            EXPECT_TRUE(s["snr"].isDouble() || s["snr"].isNull());
            EXPECT_TRUE(s["used"].isBool());
        }
        EXPECT_TRUE(fix["fixType"].isDouble());

        // The simulator fixes 0.6 s after "AT_OGPS=1", at its next burst.
        EXPECT_GE(fix["timeToFirstFix"].toDouble(), 0.5);
        EXPECT_LT(fix["timeToFirstFix"].toDouble(), 10);

        const QString time = fix["time"].toString();
        EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d$)")
                        .match(time)
                        .hasMatch())
            << time.toStdString();
        const QDateTime at = QDateTime::fromString(time, Qt::ISODateWithMs);
        EXPECT_GE(at, before.addMSecs(-1));
        EXPECT_LE(at, after);
        EXPECT_EQ(at.offsetFromUtc(), before.offsetFromUtc());
    }
}

// Only the fix on standard output; the whole dialogue on standard error, each
// line saying what it is.
TEST(Locate, VerboseShowsTheDialogueOnStandardError)
{
    // Whole sentences per write, so the fix's sentence is one line to look for.
    ModemSimulator sim({"--interval", "0.2", "--ttff", "0.6", "--chunking", "line"});
    ASSERT_TRUE(sim.started());
    Locate run(sim.ports() + QStringList {"--verbose"});
    ASSERT_EQ(run.wait(), 0) << run.err().toStdString();

    EXPECT_TRUE(
        QRegularExpression(R"(^-?\d+\.\d{6} -?\d+\.\d{6} \d+\.\d\n$)").match(run.out()).hasMatch())
        << run.out().toStdString();
    QStringList lines = run.err().split('\n');
    ASSERT_EQ(lines.takeLast(), "");
    for (const QString &line : lines)
        EXPECT_TRUE(line.startsWith("# ") || line.startsWith("> ") || line.startsWith("< ")
                    || line.startsWith("nmea "))
            << line.toStdString();
    EXPECT_EQ(lines.first(), "# Modem control and data ports opened.");
    EXPECT_EQ(lines.last(), "# Modem control and data ports closed.");
    for (const char *line : {"# Switching to Standalone GPS (S-GPS) mode.", "> AT_OGPSP=7,1",
                             "< AT_OGPSP=7,1", "> AT_OGPS=1", "< OK", "> AT_OGPS=0"})
        EXPECT_TRUE(lines.contains(line)) << line;
    EXPECT_TRUE(lines.indexOf("> AT_OGPS=1") < lines.indexOf("> AT_OGPS=0"));
    EXPECT_FALSE(lines.filter(QRegularExpression("^nmea \\$GPGGA,.*,[1-8],")).isEmpty());
}

// On a terminal, standard error shows the session's status on one line that
// redraws itself: the same text as the window's status line.
TEST(Locate, ATerminalShowsTheSearchAsItGoes)
{
    FakeDevice terminal;
    qputenv("TERM", "xterm"); // the program inherits it: a terminal that erases lines

    ModemSimulator sim({"--interval", "0.2", "--ttff", "1.5"});
    ASSERT_TRUE(sim.started());
    Locate run(sim.ports(), terminal.path());
    ASSERT_TRUE(WaitUntil([&] { return run.process.state() == QProcess::NotRunning; }, 60000));
    const QByteArray screen = terminal.takeReceived();

    EXPECT_EQ(run.wait(), 0);
    EXPECT_TRUE(screen.contains("\rSearching 0:0")) << screen.toStdString();
    EXPECT_TRUE(screen.contains("satellites in view")) << screen.toStdString();
    EXPECT_TRUE(screen.contains("\rFix after ")) << screen.toStdString();
    EXPECT_TRUE(
        QRegularExpression(R"(^-?\d+\.\d{6} -?\d+\.\d{6} \d+\.\d\n$)").match(run.out()).hasMatch())
        << "only the fix on standard output: " << run.out().toStdString();
}

// Without --control-port and --data-port the ports chosen in the window are
// used, as the window itself would; an option wins for its own port.
TEST(Locate, UsesThePortsTheWindowRemembers)
{
    ModemSimulator sim({"--interval", "0.2", "--ttff", "0.6"});
    ASSERT_TRUE(sim.started());
    const QString missing = "/dev/quarlen-no-such-port";
    struct Case
    {
        const char *label;
        QString control, data;
        QStringList options;
    };
    const Case cases[] = {
        {"both remembered", sim.control(), sim.data(), {}},
        {"control option, data remembered", missing, sim.data(), {"--control-port", sim.control()}},
        {"data option, control remembered", sim.control(), missing, {"--data-port", sim.data()}},
        {"both options", missing, missing, sim.ports()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        rememberPorts(home.path(), c.control, c.data);
        Locate run(c.options, {}, home.path());
        ASSERT_EQ(run.wait(), 0) << run.err().toStdString();
        EXPECT_TRUE(QRegularExpression(R"(^-?\d+\.\d{6} -?\d+\.\d{6} -?\d+(\.\d+)?\n$)")
                        .match(run.out())
                        .hasMatch())
            << run.out().toStdString();
    }

    // A remembered port that will not open is named as any other.
    QTemporaryDir home;
    rememberPorts(home.path(), missing, sim.data());
    Locate run({}, {}, home.path());
    ASSERT_EQ(run.wait(), 3) << run.err().toStdString();
    EXPECT_TRUE(run.err().startsWith("quarlen-gps: Could not open device " + missing
                                     + ".\nThis is the modem's control port."))
        << run.err().toStdString();
}

// No fix in time: "AT_OGPS=0" reaches the modem, exit 1, and the message
// says what to try, depending on what the session saw.
TEST(Locate, NoFixWithinTheTimeOutSwitchesTheReceiverOff)
{
    struct Case
    {
        const char *label;
        QByteArray answerToOn;
        QByteArray nmea;
        QString hint;
    };
    const Case cases[] = {
        {"the receiver searches", "\r\nOK\r\n", Searching, "A cold start can take many minutes"},
        {"nothing on the data port", "\r\nOK\r\n", "", "are the two ports swapped?"},
        {"the modem refuses AT_OGPS=1", "\r\nERROR\r\n", "", "answered ERROR to \"AT_OGPS=1\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Modem modem;
        modem.control.answers["AT_OGPS=1"] = c.answerToOn;
        modem.whenSent("AT_OGPS=1", c.nmea);
        Locate run(modem.ports() + QStringList {"--timeout", "2"});
        ASSERT_EQ(run.wait(), 1) << run.err().toStdString();
        ASSERT_TRUE(modem.control.waitForReceived("AT_OGPS=0\r\n"));
        EXPECT_EQ(modem.control.commands.last(), "AT_OGPS=0");
        EXPECT_TRUE(run.out().isEmpty()) << run.out().toStdString();
        EXPECT_TRUE(run.err().contains(
            "quarlen-gps: No fix within 2 seconds; the receiver is switched off.\n"))
            << run.err().toStdString();
        EXPECT_TRUE(run.err().contains(c.hint)) << run.err().toStdString();
    }
}

// The same against the simulator, searching for longer than the time-out.
TEST(Locate, NoFixFromTheSimulatorWithinTheTimeOut)
{
    ModemSimulator sim({"--interval", "0.2", "--ttff", "30"});
    ASSERT_TRUE(sim.started());
    Locate run(sim.ports() + QStringList {"--timeout", "2", "--verbose"});
    ASSERT_EQ(run.wait(), 1) << run.err().toStdString();
    EXPECT_TRUE(run.out().isEmpty());
    EXPECT_TRUE(switchedOffAfterOk(run.err())) << run.err().toStdString();
}

// A signal mid-search: the receiver is switched off, the ports closed, and
// the status says which signal. A second signal while the first one's stop
// waits for a stalled modem does not cut it short.
TEST(Locate, SignalsSwitchTheReceiverOffBeforeTheProgramEnds)
{
    struct Case
    {
        const char *label;
        int signal;
        int status;
        int second;
    };
    const Case cases[] = {
        {"SIGINT", SIGINT, 130, 0},
        {"SIGTERM", SIGTERM, 143, 0},
        {"SIGHUP", SIGHUP, 143, 0},
        {"SIGTERM, then SIGINT during the stop", SIGTERM, 143, SIGINT},
        {"SIGINT, then SIGINT during the stop", SIGINT, 130, SIGINT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Modem modem;
        modem.whenSent("AT_OGPS=1", Searching);
        Locate run(modem.ports() + QStringList {"--verbose"});
        ASSERT_TRUE(run.started);
        ASSERT_TRUE(WaitUntil([&] { return run.err().contains("nmea $GPGGA"); }))
            << run.err().toStdString();

        if (c.second)
            modem.control.holdOutput(true); // "AT_OGPS=0" will wait in the write
        ::kill(pid_t(run.process.processId()), c.signal);
        if (c.second) {
            ASSERT_TRUE(WaitUntil([&] { return run.err().contains("> AT_OGPS=0"); }));
            ::kill(pid_t(run.process.processId()), c.second);
            // The program is inside the write; it handles the signal after it.
            ASSERT_FALSE(
                WaitUntil([&] { return run.process.state() == QProcess::NotRunning; }, 500));
            EXPECT_FALSE(modem.control.received().contains("AT_OGPS=0"));
            modem.control.holdOutput(false);
        }

        ASSERT_EQ(run.wait(), c.status) << run.err().toStdString();
        ASSERT_TRUE(modem.control.waitForReceived("AT_OGPS=0\r\n"));
        EXPECT_EQ(modem.control.commands.last(), "AT_OGPS=0");
        EXPECT_EQ(modem.control.received().count("AT_OGPS=0"), 1);
        EXPECT_TRUE(switchedOffAfterOk(run.err())) << run.err().toStdString();
        EXPECT_TRUE(run.err().endsWith("# Modem control and data ports closed.\n"))
            << run.err().toStdString();
        EXPECT_TRUE(run.out().isEmpty());
    }
}

// The receiver is said to be switched off only once the modem has answered
// OK to "AT_OGPS=0"; otherwise standard error says what it answered, or that
// it did not within 3 seconds, and that the receiver may still be on. The
// exit status stays that of the fix or the time-out.
TEST(Locate, TheSwitchOffIsClaimedOnlyAfterTheModemsOk)
{
    const QByteArray fix = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
    struct Case
    {
        const char *label;
        bool fix;
        QByteArray answer;
        QString said;
    };
    const QString erred = "The modem answered %1 to \"AT_OGPS=0\": the receiver may still be on.";
    const QString silent =
        "The modem did not answer \"AT_OGPS=0\" within 3 seconds: the receiver may still be on.";
    const Case cases[] = {
        {"fix, OK", true, "\r\nOK\r\n", ""},
        {"fix, ERROR", true, "\r\nERROR\r\n", erred.arg("ERROR")},
        {"fix, +CME ERROR: 3", true, "\r\n+CME ERROR: 3\r\n", erred.arg("+CME ERROR: 3")},
        {"fix, no answer", true, "", silent},
        {"time-out, +CME ERROR: 3", false, "\r\n+CME ERROR: 3\r\n", erred.arg("+CME ERROR: 3")},
        {"time-out, no answer", false, "", silent},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Modem modem;
        modem.control.answers["AT_OGPS=0"] = c.answer;
        modem.whenSent("AT_OGPS=1", c.fix ? fix : Searching);
        Locate run(modem.ports() + QStringList {"--timeout", "1"});
        ASSERT_TRUE(modem.control.waitForReceived("AT_OGPS=0\r\n", 30000));
        QElapsedTimer waited;
        waited.start();
        ASSERT_EQ(run.wait(), c.fix ? 0 : 1) << run.err().toStdString();
        if (c.answer.isEmpty()) {
            EXPECT_GE(waited.elapsed(), 2500) << "it did not wait for the answer";
            EXPECT_LT(waited.elapsed(), 20000);
        }
        EXPECT_EQ(run.out(), c.fix ? "48.117300 11.516667 545.4\n" : "");
        const QString err = run.err();
        if (c.said.isEmpty()) {
            EXPECT_TRUE(err.isEmpty()) << err.toStdString();
            continue;
        }
        EXPECT_TRUE(err.contains("quarlen-gps: " + c.said
                                 + " \"quarlen-gps --receiver off --control-port "
                                 + modem.control.path() + "\" tries again.\n"))
            << err.toStdString();
        EXPECT_FALSE(err.contains("switched off")) << err.toStdString();
        if (!c.fix)
            EXPECT_TRUE(err.startsWith("quarlen-gps: No fix within 1 second.\n"))
                << err.toStdString();
    }
}

// Refused before any port opens: nothing reaches the modem.
TEST(Locate, UsageErrorsSendNothing)
{
    struct Case
    {
        const char *label;
        QStringList arguments;
        QString said;
    };
    const Case cases[] = {
        {"unknown option", {"--fast"}, "Unknown option 'fast'."},
        {"an argument", {"/dev/ttyUSB2"}, "Unexpected argument '/dev/ttyUSB2'."},
        {"another mode", {"--list-ports"}, "--list-ports and --locate cannot be used together."},
        {"zero timeout",
         {"--timeout", "0"},
         "--timeout takes a number of seconds above 0 (at most 1000000), not '0'."},
        {"negative timeout",
         {"--timeout", "-5"},
         "--timeout takes a number of seconds above 0 (at most 1000000), not '-5'."},
        {"timeout not a number",
         {"--timeout", "ten"},
         "--timeout takes a number of seconds above 0 (at most 1000000), not 'ten'."},
        {"timeout nan",
         {"--timeout", "nan"},
         "--timeout takes a number of seconds above 0 (at most 1000000), not 'nan'."},
        {"timeout too long",
         {"--timeout", "1e7"},
         "--timeout takes a number of seconds above 0 (at most 1000000), not '1e7'."},
        {"format", {"--format", "xml"}, "--format takes text or json, not 'xml'."},
        {"empty control port",
         {"--control-port", ""},
         "--control-port needs a device name, such as /dev/ttyUSB2."},
        {"empty data port",
         {"--data-port", ""},
         "--data-port needs a device name, such as /dev/ttyUSB2."},
        {"apn without assisted", {"--apn", "internet"}, "--apn has no use without --assisted."},
        {"supl without assisted",
         {"--supl-server", "x"},
         "--supl-server has no use without --assisted."},
        {"empty apn", {"--assisted", "--apn", ""}, "--apn is empty: Assisted GPS needs it."},
        {"empty supl server",
         {"--assisted", "--supl-server", ""},
         "--supl-server is empty: Assisted GPS needs it."},
        {"quote in apn",
         {"--assisted", "--apn", "a\"+CFUN=0"},
         "--apn may only hold printable ASCII characters without double quotes or backslashes."},
        {"backslash in apn",
         {"--assisted", "--apn", "a\\b"},
         "--apn may only hold printable ASCII characters without double quotes or backslashes."},
        {"control character in supl server",
         {"--assisted", "--supl-server", "supl\rAT+CFUN=0"},
         "--supl-server may only hold printable ASCII characters without double quotes or "
         "backslashes."},
        {"non-ASCII supl server",
         {"--assisted", "--supl-server", "süpl.example.org"},
         "--supl-server may only hold printable ASCII characters without double quotes or "
         "backslashes."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Modem modem;
        Locate run(modem.ports() + c.arguments);
        ASSERT_EQ(run.wait(), 2) << run.err().toStdString();
        EXPECT_EQ(run.err(),
                  "quarlen-gps: " + c.said + "\nTry \"quarlen-gps --help\" for the options.\n");
        EXPECT_TRUE(run.out().isEmpty());
        EXPECT_FALSE(WaitUntil([&] { return !modem.control.received().isEmpty(); }, 300))
            << modem.control.received().toStdString();
    }
    // Options of --locate are no use without it.
    for (const char *option : {"--timeout=5", "--verbose", "--assisted", "--format=json"}) {
        QProcess process;
        process.setProcessEnvironment(headlessEnvironment());
        process.start(QStringLiteral(QUARLEN_GPS), {option});
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), 2) << option;
        EXPECT_TRUE(process.readAllStandardError().contains("has no use without --locate."))
            << option;
    }
}

// A port that will not open: the window's reason, exit 3, nothing sent.
TEST(Locate, APortThatWillNotOpenEndsWithItsReason)
{
    Modem modem;
    struct Case
    {
        const char *label;
        QStringList ports;
        QString said;
    };
    const Case cases[] = {
        {"control port",
         {"--control-port", "/dev/quarlen-no-such-port", "--data-port", modem.data.path()},
         "quarlen-gps: Could not open device /dev/quarlen-no-such-port.\nThis is the modem's "
         "control port."},
        {"data port",
         {"--control-port", modem.control.path(), "--data-port", "/dev/quarlen-no-such-port"},
         "quarlen-gps: Could not open device /dev/quarlen-no-such-port.\nThis is the modem's data "
         "port."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Locate run(c.ports);
        ASSERT_EQ(run.wait(), 3) << run.err().toStdString();
        EXPECT_TRUE(run.err().startsWith(c.said)) << run.err().toStdString();
        EXPECT_TRUE(run.err().contains("The device does not exist")) << run.err().toStdString();
        EXPECT_TRUE(run.out().isEmpty());
    }
    EXPECT_FALSE(WaitUntil([&] { return !modem.control.received().isEmpty(); }, 300));
}

TEST(Locate, AModemUnpluggedMidSearchEndsWithStatus4)
{
    ModemSimulator sim({"--interval", "0.2", "--ttff", "600", "--unplug-after", "1.5"});
    ASSERT_TRUE(sim.started());
    Locate run(sim.ports());
    ASSERT_EQ(run.wait(), 4) << run.err().toStdString();
    EXPECT_TRUE(QRegularExpression(
                    R"(^quarlen-gps: The modem's (control|data) port \(/dev/pts/\d+\) went away: )"
                    R"(the device was unplugged or stopped answering\.\n$)")
                    .match(run.err())
                    .hasMatch())
        << run.err().toStdString();
    EXPECT_TRUE(run.out().isEmpty());
}

// What the modem says is shown visibly on standard error, also without
// --verbose: a refusal followed by ESC, BEL and a clear-screen sequence
// cannot act on the terminal.
TEST(Locate, ARefusalReachesTheTerminalVisibly)
{
    Modem modem;
    modem.control.answers["AT_OGPS=1"] = "\r\n+CME ERROR: 3\x1b\x07\x1b[2J\r\n";
    Locate run(modem.ports() + QStringList {"--timeout", "1"});
    ASSERT_EQ(run.wait(), 1) << run.err().toStdString();
    const QString err = run.err();
    EXPECT_TRUE(err.contains(QString::fromUtf8(
        "The modem answered +CME ERROR: 3\u241b\u2407\u241b[2J to \"AT_OGPS=1\"")))
        << err.toStdString();
    for (const QChar c : err)
        EXPECT_TRUE(c == '\n' || c.unicode() >= 0x20) << "control character " << c.unicode();
}

// --verbose prints each NMEA sentence whole on its own line, however the
// data port cut it into chunks.
TEST(Locate, VerbosePrintsWholeSentences)
{
    Modem modem;
    Locate run(modem.ports() + QStringList {"--verbose", "--timeout", "3"});
    ASSERT_TRUE(modem.control.waitForReceived("AT_OGPS=1\r\n"));
    // A sentence and the start of the next, then the rest of that one.
    modem.data.send(Searching + Searching.left(12));
    ASSERT_TRUE(WaitUntil([&] { return run.err().count("*4A") == 1; })) << run.err().toStdString();
    modem.data.send(Searching.mid(12));
    ASSERT_TRUE(WaitUntil([&] { return run.err().count("*4A") == 2; })) << run.err().toStdString();
    ASSERT_EQ(run.wait(), 1) << run.err().toStdString();
    const QStringList nmea = run.err().split('\n').filter(QRegularExpression("^nmea "));
    EXPECT_EQ(nmea, QStringList(2, "nmea " + QString::fromUtf8(Searching.trimmed())))
        << run.err().toStdString();
}

// A reader of standard error that never reads: the session goes on, and
// SIGTERM still switches the receiver off and ends the program at once.
TEST(Locate, AReaderThatNeverReadsStopsNothing)
{
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    Modem modem;
    // The pipe's write end becomes the program's standard error.
    Locate run(modem.ports() + QStringList {"--verbose"}, {}, {},
               [writeEnd = pipeFds[1]] { ::dup2(writeEnd, STDERR_FILENO); });
    ::close(pipeFds[1]);
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(modem.control.waitForReceived("AT_OGPS=1\r\n"));

    // Far more NMEA than the pipe holds, sent as fast as the program reads it.
    QByteArray chunk;
    while (chunk.size() < 4000)
        chunk += Searching;
    qint64 sent = 0;
    QElapsedTimer clock;
    clock.start();
    while (sent < 400000 && clock.elapsed() < 20000) {
        if (!WaitUntil([&] { return modem.data.unread() < 4096; }, 200))
            continue;
        modem.data.send(chunk);
        sent += chunk.size();
    }
    EXPECT_GE(sent, 400000) << "the program stopped reading the data port";

    ::kill(pid_t(run.process.processId()), SIGTERM);
    EXPECT_EQ(run.wait(10000), 143);
    EXPECT_TRUE(modem.control.waitForReceived("AT_OGPS=0\r\n"));
    ::close(pipeFds[0]);
}

// Started with its standard descriptors closed ("<&- >&- 2>&-"): the
// program's own lines go nowhere, and nothing takes them for a signal.
TEST(Locate, ClosedStandardDescriptorsChangeNothing)
{
    Modem modem;
    Locate run(modem.ports() + QStringList {"--timeout", "1", "--verbose"}, {}, {}, [] {
        ::close(STDIN_FILENO);
        ::close(STDOUT_FILENO);
        ::close(STDERR_FILENO);
    });
    ASSERT_EQ(run.wait(), 1);
    ASSERT_TRUE(modem.control.waitForReceived("AT_OGPS=0\r\n"));
    EXPECT_EQ(modem.control.commands.last(), "AT_OGPS=0");
}

// However the simulator cuts its bursts, the JSON holds the fix's own
// cycle: the fix type and DOPs of its GSA, the satellites it used.
TEST(Locate, JsonSkyIsTheFixesOwnCycleWhateverTheChunks)
{
    for (const char *seed : {"1", "2", "3", "4", "5", "6"}) {
        SCOPED_TRACE(seed);
        ModemSimulator sim(
            {"--interval", "0.2", "--ttff", "0.6", "--chunking", "random", "--seed", seed});
        ASSERT_TRUE(sim.started());
        Locate run(sim.ports() + QStringList {"--format", "json"});
        ASSERT_EQ(run.wait(), 0) << run.err().toStdString();
        const QJsonObject fix = QJsonDocument::fromJson(run.out().toUtf8()).object();
        EXPECT_EQ(fix["fixQuality"].toInt(), 1) << run.out().toStdString();
        EXPECT_GE(fix["fixType"].toInt(), 2) << run.out().toStdString();
        EXPECT_TRUE(fix["pdop"].isDouble()) << run.out().toStdString();
        int used = 0;
        for (const QJsonValue &satellite : fix["sky"].toArray())
            used += satellite["used"].toBool() ? 1 : 0;
        EXPECT_GE(used, 4) << run.out().toStdString();
    }
}

// A receiver that combines systems sends "$GNGGA": its fix is found too.
TEST(Locate, FindsTheFixOfEveryTalker)
{
    for (const char *talker : {"GN", "GL", "GA", "BD"}) {
        SCOPED_TRACE(talker);
        Modem modem;
        modem.whenSent(
            "AT_OGPS=1",
            QByteArray::fromStdString(
                WithChecksum(std::string(talker)
                             + "GGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
                + "\r\n" + WithChecksum("GNGSA,A,3,05,12,,,,,,,,,,,1.9,1.1,1.5") + "\r\n"));
        Locate run(modem.ports());
        ASSERT_EQ(run.wait(), 0) << run.err().toStdString();
        EXPECT_EQ(run.out(), "48.117300 11.516667 545.4\n");
    }
}

namespace {

// Standard error that is no terminal (a service's journal): what is wrong
// with the ports is said once, as a whole line, when it becomes clear.
TEST(Locate, ThePortsDiagnosisIsSaidOnceWithoutATerminal)
{
    struct Case
    {
        const char *label;
        bool answers;
        QString line;
    };
    const Case cases[] = {
        {"nothing from either port", false,
         "quarlen-gps: No answer and no NMEA from the ports for 0:10: find them "
         "with --probe-ports, then name them with --control-port and --data-port\n"},
        {"answers, but no NMEA", true,
         "quarlen-gps: No NMEA from the data port for 0:10: wrong port, or are the two swapped? "
         "Find them with --probe-ports\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Modem modem;
        if (!c.answers) {
            modem.control.echo = false;
            for (const char *command : {"AT_OGPSP=7,1", "AT_OGPS=1", "AT_OGPS=0"})
                modem.control.answers[command] = "";
        }
        Locate run(modem.ports() + QStringList {"--timeout", "14"});
        ASSERT_TRUE(WaitUntil([&] { return run.err().contains(c.line); }, 20000))
            << run.err().toStdString();
        ASSERT_EQ(run.wait(), 1) << run.err().toStdString();
        EXPECT_EQ(run.err().count(c.line), 1) << run.err().toStdString();
        EXPECT_FALSE(run.err().contains('\r')) << "no status line without a terminal";
    }
}

// On a terminal the status line says it as it goes, and the whole line
// stays above it.
TEST(Locate, ATerminalKeepsTheDiagnosisAboveTheStatusLine)
{
    FakeDevice terminal;
    terminal.setColumns(60);
    qputenv("TERM", "xterm");
    Modem modem;
    Locate run(modem.ports() + QStringList {"--timeout", "12"}, terminal.path());
    ASSERT_EQ(run.wait(), 1);
    const QByteArray screen = terminal.takeReceived();
    const QByteArray line =
        "quarlen-gps: No NMEA from the data port for 0:10: wrong port, or are the two "
        "swapped? Find them with --probe-ports\n";
    EXPECT_EQ(screen.count(line), 1) << screen.toStdString();
    EXPECT_EQ(screen.count("quarlen-gps: No NMEA"), 1)
        << "said once, not at every tick: " << screen.toStdString();
    // The status line fits the 60 columns: cut, the line above holds it whole.
    EXPECT_TRUE(screen.contains("\rNo NMEA from the data port for 0:11")) << screen.toStdString();
}

} // namespace
