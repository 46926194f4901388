// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/ports/PortProbe.h"
#include "modem/link/SerialPort.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/QtPrinters.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Outcome = ProbeResult::Outcome;

// A complete sentence with checksum and line end.
const QByteArray Gga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";

// Runs one probe to its end and returns its results. wait() sees only a signal emitted after it
// was called, so the run must finish from the event loop and not inside start(). The 60 s are a
// ceiling, not a delay; after a time-out the results so far are returned, and the callers check
// their number.
QList<ProbeResult> probeAll(PortProbe &probe, const QStringList &devices)
{
    QSignalSpy finished(&probe, &PortProbe::finished);
    probe.start(devices);
    EXPECT_TRUE(finished.wait(60000));
    EXPECT_FALSE(probe.isRunning());
    return probe.results();
}

} // namespace

// One run over every kind of port a machine can have: each is told apart,
// each gets "ATI" and nothing else, and each is free again afterwards.
TEST(PortProbe, TellsTheKindsOfPortApartAndReleasesEach)
{
    ScriptedModem modem;
    modem.answers["ATI"] = "\r\nManufacturer: Test Modem\r\nModel: T1\r\n\r\nOK\r\n";
    // An ERROR without any echo still proves that something there understands AT commands.
    ScriptedModem refusing;
    refusing.echo = false;
    refusing.answers["ATI"] = "\r\nERROR\r\n";
    FakeDevice gps;
    QTimer stream;
    // Repeats every 100 ms, so sentences arrive whenever this port's turn comes.
    QObject::connect(&stream, &QTimer::timeout, &gps, [&] { gps.send(Gga); });
    stream.start(100);
    FakeDevice silent;
    FakeDevice unplugged; // goes away while it is probed
    unplugged.onCommand = [&](const QByteArray &) {
        // The delay lets the hang-up fall into the time the probe is listening, after its command
        // has been taken.
        QTimer::singleShot(100, &unplugged, [&] { unplugged.hangUp(); });
    };
    FakeDevice held;
    // Keeps the port open in this very process during the run, which must be told as "in use" and
    // not as a missing device.
    SerialPort holder(held.path());
    holder.setActive(true);

    PortProbe probe;
    QList<ProbeResult> seen;
    QObject::connect(&probe, &PortProbe::probed, [&](const ProbeResult &r) { seen << r; });
    const QStringList devices {modem.path(),
                               refusing.path(),
                               gps.path(),
                               silent.path(),
                               unplugged.path(),
                               held.path(),
                               "/dev/quarlen-no-such-port"};
    const QList<ProbeResult> results = probeAll(probe, devices);
    stream.stop();

    // text is the beginning of the result's text; an empty one means that it is not compared.
    struct Expected
    {
        Outcome outcome;
        QString text;
    };
    const Expected expected[] = {
        {Outcome::AnswersAt, "Manufacturer: Test Modem"},
        {Outcome::AnswersAt, "ERROR"},
        {Outcome::SendsNmea, ""},
        {Outcome::Silent, ""},
        {Outcome::WentAway, ""},
        {Outcome::NotOpened, "It is in use.\nThis program has it open already"},
        {Outcome::NotOpened,
         "The system says: No such file or directory.\nThe device does not exist"},
    };
    // Both lists need their seven entries before they are indexed; seen also shows that probed()
    // came once per device.
    ASSERT_EQ(results.size(), 7);
    ASSERT_EQ(seen.size(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(devices[i].toStdString());
        EXPECT_EQ(results[i].device, devices[i]);
        EXPECT_EQ(seen[i].device, devices[i]);
        EXPECT_EQ(results[i].outcome, expected[i].outcome);
        if (!expected[i].text.isEmpty())
            EXPECT_TRUE(results[i].text.startsWith(expected[i].text))
                << results[i].text.toStdString();
    }

    // The whole list is compared, so a second command or a repeated "ATI" would fail.
    EXPECT_EQ(modem.commands, QList<QByteArray> {"ATI"});
    EXPECT_EQ(refusing.commands, QList<QByteArray> {"ATI"});
    for (FakeDevice *device : {&gps, &silent}) {
        EXPECT_EQ(device->received(), "ATI\r\n");
        // Opening the port again shows that the probe let go of it; a port left open would be
        // refused like the held one above.
        SerialPort again(device->path());
        EXPECT_NO_THROW(again.setActive(true)) << "left open: " << device->path().toStdString();
    }
    SerialPort modemAgain(modem.path());
    EXPECT_NO_THROW(modemAgain.setActive(true));
}

// The listening time is left at its default here, since shortening it would end the probe before
// the late sentence. The late port comes first in the list, so its 2 s run during its own turn.
TEST(PortProbe, ASilentPortIsGivenTheWholeListeningTime)
{
    FakeDevice late;
    // NMEA only after 2 s: past the answer time, inside the listening time.
    QTimer::singleShot(2000, &late, [&] { late.send(Gga); });
    FakeDevice never;
    PortProbe probe;
    const QList<ProbeResult> results = probeAll(probe, {late.path(), never.path()});
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0].outcome, Outcome::SendsNmea);
    EXPECT_EQ(results[1].outcome, Outcome::Silent);
}

TEST(PortProbe, AnAnswerWithoutAFinalResultCodeIsNoAtAnswer)
{
    ScriptedModem unfinished;
    unfinished.answers["ATI"] = "\r\nManufacturer: Half a Modem\r\n"; // and never "OK"
    PortProbe probe;
    // Only silence follows the unfinished answer, so a short listening time saves waiting without
    // changing the result.
    probe.setListenTimeout(200);
    const QList<ProbeResult> results = probeAll(probe, {unfinished.path()});
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].outcome, Outcome::Silent);
    // The echo is 4 bytes, the text 26 and its two line ends 4, which makes 34.
    EXPECT_EQ(results[0].otherBytes, 34); // the echo "ATI\r" and the answer
}

TEST(PortProbe, NmeaIsRecognisedByItsTalker)
{
    struct Case
    {
        QByteArray bytes;
        bool nmea;
    };
    // A "$G" with a talker and sentence name is enough, even after other bytes and without the
    // rest of the sentence. "$PSRF" has another first letter, "GPGGA" lacks the dollar sign and
    // "$G" stops too early.
    const Case cases[] = {
        {"$GPGGA,1", true}, {"xx\r\n$GNRMC,", true}, {"$GLGSV", true},
        {"$GAGSV", true},   {"$GBGSV", true},        {"", false},
        {"OK\r\n", false},  {"$PSRF", false},        {"GPGGA", false},
        {"$G", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LooksLikeNmea(c.bytes), c.nmea) << c.bytes.toStdString();
}

TEST(PortProbe, TheChoicePrefersByIdNamesAndListsSilentPorts)
{
    FakeDevice control, data, quiet;
    SerialDevice controlDevice;
    controlDevice.path = control.path();
    controlDevice.byId = {"/dev/serial/by-id/usb-Modem-if02"};
    SerialDevice dataDevice;
    dataDevice.path = data.path(); // no by-id link: the path stands

    // Sets device and path alike, as for a port probed under its plain path.
    auto result = [](const QString &device, Outcome outcome) {
        ProbeResult r;
        r.device = r.path = device;
        r.outcome = outcome;
        return r;
    };
    // Two ports answer AT commands; the first one in the list is to become the control port. The
    // absent port must appear neither as a choice nor among the silent ones.
    const QList<ProbeResult> results {
        result("/dev/quarlen-gone", Outcome::NotOpened), result(quiet.path(), Outcome::Silent),
        result(control.path(), Outcome::AnswersAt), result(data.path(), Outcome::SendsNmea),
        result("/dev/serial/by-id/usb-Other-if00", Outcome::AnswersAt)};
    // The devices are given in another order than the results, so they have to be matched by path
    // and not by position.
    const PortChoice choice = ChoosePorts(results, {dataDevice, controlDevice});
    EXPECT_EQ(choice.control, "/dev/serial/by-id/usb-Modem-if02");
    EXPECT_EQ(choice.data, data.path());
    EXPECT_EQ(choice.silent, QStringList {quiet.path()});

    // A port that went away is no candidate, and without one the choice stays empty.
    EXPECT_TRUE(ChoosePorts({result(quiet.path(), Outcome::WentAway)}, {}).control.isEmpty());
}

// Devices found but not named are probed only when they can be a modem's
// port; the others are reported as skipped and never opened (opening raises
// DTR, which resets many boards). A named device is always probed.
TEST(PortProbe, FoundDevicesThatCannotBeAModemsAreSkippedUnopened)
{
    ScriptedModem modem;
    modem.answers["ATI"] = "\r\nQuarlen modem\r\n\r\nOK\r\n";
    ScriptedModem board; // a microcontroller that happens to answer
    board.answers["ATI"] = "\r\nOK\r\n";
    // Has no answer set for "ATI", and the expected text below shows that it then replies with a
    // plain OK.
    ScriptedModem named;
    // The device folder is derived from the last part of the path, so each port belongs to a USB
    // device of its own.
    auto usb = [](const QString &path, int interfaceClass, int protocol, int interfaces) {
        SerialDevice d;
        d.path = path;
        d.usbDevice = "/sys/devices/usb1/1-" + path.section('/', -1);
        d.interfaceClass = interfaceClass;
        d.interfaceProtocol = protocol;
        d.usbInterfaces = interfaces;
        return d;
    };
    // The board fails by its protocol. The named port has a single interface and would be skipped
    // too if it were merely found, so its being probed shows that naming it overrides the check.
    const QList<SerialDevice> found {usb(board.path(), 0x02, 0x00, 2),
                                     usb(modem.path(), 0xff, 0xff, 4),
                                     usb(named.path(), 0xff, 0x00, 1)};
    PortProbe probe;
    probe.setListenTimeout(200);
    QSignalSpy finished(&probe, &PortProbe::finished);
    probe.start({named.path()}, found);
    ASSERT_TRUE(finished.wait(60000));

    QStringList outcomes;
    for (const ProbeResult &r : probe.results())
        outcomes << r.device + " " + ProbeOutcomeText(r);
    // Named ports come first, then the found ones that were probed, then the skipped ones,
    // although the board was found before the modem. The named port is also in the found list but
    // is reported once.
    EXPECT_EQ(outcomes,
              QStringList({named.path() + " answers AT commands: OK",
                           modem.path() + " answers AT commands: Quarlen modem",
                           board.path()
                               + " skipped, not opened: a CDC ACM device that does not "
                                 "take AT commands (a board or a printer, most likely)"}));
    // Waits 200 ms so that a late write would still be noticed before the empty buffer is checked.
    EXPECT_FALSE(board.waitForReceived("ATI", 200)) << "the skipped board was written to";
    EXPECT_EQ(board.received(), "");
}

// The first line of an ATI answer is the device's own text: it reaches the
// user with its control characters shown, not acted on.
TEST(PortProbe, TheAnswerIsShownWithItsControlCharactersVisible)
{
    ScriptedModem modem;
    // The length is given because the text contains a NUL byte, at which a plain conversion from
    // the literal would stop. The 30 bytes include both line ends after the first line and the OK.
    modem.answers["ATI"] = QByteArray("\r\nEvil\x1b[2J\x07 modem\0\xe2\x80\xae!\r\n\r\nOK\r\n", 30);
    PortProbe probe;
    const QList<ProbeResult> results = probeAll(probe, {modem.path()});
    ASSERT_EQ(results.size(), 1);
    // Only the first line is shown, with the NUL as U+2400.
    EXPECT_EQ(ProbeOutcomeText(results.first()),
              QString::fromUtf8("answers AT commands: Evil\u241b[2J\u2407 modem\u2400\ufffd!"));
}
