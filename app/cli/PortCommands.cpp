// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/PortCommands.h"

#include "modem/ports/PortList.h"
#include "modem/ports/PortProbe.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTextStream>

// Implements the two port commands, which write to the given stream and return the program's exit
// status. Listing prints the serial devices and ends. Probing chooses the devices, runs a
// PortProbe in a local event loop while printing each result as it arrives, then passes all
// results to ChoosePorts() and turns that choice into advice. The probe's status depends on the
// control port alone.
int ListPortsCommand(QTextStream &out)
{
    out << FormatSerialDevices(ListSerialDevices());
    out.flush();
    return 0;
}

namespace {

// The probe's exit status when no device answered AT commands.
constexpr int NoControlPort = 1;

// Covers the four combinations of found and missing ports. Each branch returns, so a later one can
// rely on what the earlier ones ruled out. Options and device names stay outside the translated
// texts, so the suggested commands can be copied in any language.
void printAdvice(const PortChoice &choice, QTextStream &out)
{
    const QString program = QStringLiteral("quarlen-gps");
    out << '\n';
    if (!choice.control.isEmpty() && !choice.data.isEmpty()) {
        out << QCoreApplication::translate("PortCommands", "Use:") << "\n  " << program
            << " --control-port " << choice.control << " --data-port " << choice.data << '\n';
        return;
    }
    // The data port is missing from here on. A receiver that is off sends nothing, so silence
    // alone cannot tell the data port from the others, and the advice is to try one.
    if (!choice.control.isEmpty()) {
        out << QCoreApplication::translate("PortCommands", "Control port:") << " --control-port "
            << choice.control << '\n'
            << QCoreApplication::translate(
                   "PortCommands",
                   "No port sent NMEA: the receiver is off, so the data port stays silent.");
        // All silent ports are named, but the command tries just the first. It needs --verbose
        // because --locate prints the "nmea" lines only then, and the time-out limits the trial to
        // 60 seconds.
        if (!choice.silent.isEmpty()) {
            out << ' '
                << QCoreApplication::translate(
                       "PortCommands", "It is most likely\none of the silent ports: %1. Try")
                       .arg(choice.silent.join(QStringLiteral(", ")))
                << "\n  " << program << " --locate --verbose --timeout 60 --control-port "
                << choice.control << " --data-port " << choice.silent.first() << '\n'
                << QCoreApplication::translate(
                       "PortCommands", "Lines that begin with \"nmea $\" mean it is the right one.")
                << '\n';
        } else {
            // Ends the sentence above, which was left open for the hint about silent ports.
            out << '\n';
        }
        return;
    }
    // Only the control port is missing here, so there is no complete command to suggest.
    if (!choice.data.isEmpty()) {
        out << QCoreApplication::translate("PortCommands", "Data port:") << " --data-port "
            << choice.data << '\n'
            << QCoreApplication::translate("PortCommands",
                                           "No port answered \"ATI\": the control port may be held "
                                           "by another program (see above).")
            << '\n';
        return;
    }
    out << QCoreApplication::translate(
        "PortCommands",
        "No port answered AT commands or sent NMEA. Check that these are the modem's ports\n"
        "(\"quarlen-gps --list-ports\"), and that no other program holds them.")
        << '\n';
}

} // namespace

int ProbePortsCommand(const QStringList &devices, QTextStream &out)
{
    // Read even when devices are named, because ChoosePorts() needs the list at the end.
    const QList<SerialDevice> known = ListSerialDevices();
    // Named devices are probed as named; otherwise the USB ports, of which
    // those that cannot be a modem's are listed as skipped and never opened.
    QList<SerialDevice> found;
    if (devices.isEmpty()) {
        for (const SerialDevice &d : known)
            if (d.isUsb())
                found << d;
        // Ends before any probe is set up, with the same status as a probe that found no control
        // port.
        if (found.isEmpty()) {
            out << QCoreApplication::translate(
                "PortCommands",
                "No USB serial devices found: there is nothing to probe.\n"
                "A device that is not on USB is probed when named, for example")
                << "\n  quarlen-gps --probe-ports /dev/ttyS0\n\n"
                << SerialDeviceChecks();
            out.flush();
            return NoControlPort;
        }
    }
    // `found` stays empty when devices are named, so the count comes from whichever list is in
    // use.
    const qsizetype count = devices.isEmpty() ? found.size() : devices.size();
    out << (count == 1
                ? QCoreApplication::translate(
                    "PortCommands",
                    "Probing 1 device one at a time: each is sent \"ATI\", then listened to "
                    "for NMEA.\nNo GPS command is sent.")
                : QCoreApplication::translate(
                      "PortCommands",
                      "Probing %L1 devices one at a time: each is sent \"ATI\", then listened to "
                      "for NMEA.\nNo GPS command is sent.")
                      .arg(count))
        << "\n\n";
    // Shows the announcement before the probing starts; otherwise it could sit in the stream's
    // buffer meanwhile.
    out.flush();

    PortProbe probe;
    QEventLoop loop;
    bool skipped = false;
    // The captured references are to locals and the caller's stream, which outlive the event loop
    // below. An empty device name is printed as a pair of quotes, so that its line still shows
    // what was probed.
    QObject::connect(&probe, &PortProbe::probed, &probe, [&out, &skipped](const ProbeResult &r) {
        out << (r.device.isEmpty() ? QStringLiteral("\"\"") : r.device) << ": "
            << ProbeOutcomeText(r) << '\n';
        out.flush();
        // Once set it stays set, so one skipped device is enough for the hint after the loop.
        skipped = skipped || r.outcome == ProbeResult::Outcome::Skipped;
    });
    QObject::connect(&probe, &PortProbe::finished, &loop, &QEventLoop::quit);
    // Exactly one of the two lists has entries here: the named devices, or the USB devices found.
    // Both signals are connected beforehand so that no result is missed.
    probe.start(devices, found);
    loop.exec();
    if (skipped)
        out << '\n'
            << QCoreApplication::translate("PortCommands",
                                           "A skipped device is probed when named, for example")
            << "\n  quarlen-gps --probe-ports /dev/ttyUSB0\n";

    // The choice is made only after the loop has ended, since it compares the results of all
    // devices.
    const PortChoice choice = ChoosePorts(probe.results(), known);
    printAdvice(choice, out);
    out.flush();
    // A missing data port is no failure, as the receiver may just be off: control alone gives 0,
    // data alone gives 1.
    return choice.control.isEmpty() ? NoControlPort : 0;
}
