// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/RunCommand.h"

#include "app/cli/LocateCommand.h"
#include "app/cli/PortCommands.h"
#include "app/cli/ReceiverCommand.h"
#include "app/cli/TrackCommand.h"
#include "modem/ports/PortSettings.h"
#include "modem/session/Defaults.h"

#include <QCoreApplication>
#include <QTextStream>

// Everything that opens no window runs without a display.
int RunCommand(const CommandLine &commandLine, const QString &programFile)
{
    // Both streams buffer their text; what is still held is written when they are destroyed, as
    // this function returns.
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Window is the only mode listed that leaves the switch; the others return their own status
    // from inside it.
    switch (commandLine.mode()) {
    case CommandLine::Mode::Help:
        // With the defaults as they apply here, remembered ports included.
        out << CommandLine(DefaultSettingsFile()).helpText();
        return 0;
    case CommandLine::Mode::Version:
        // As GNU tools do: the program's name, then its version.
        out << "quarlen-gps " << QCoreApplication::applicationVersion() << '\n';
        return 0;
    case CommandLine::Mode::ListPorts:
        return ListPortsCommand(out);
    case CommandLine::Mode::ProbePorts:
        return ProbePortsCommand(commandLine.devices(), out);
    case CommandLine::Mode::Locate: {
        // The ports the window would use, unless the command line names them.
        LocateOptions options = commandLine.locateOptions();
        // SessionPorts() gets the names from the command line and its result replaces both of
        // them. This has to happen before the command is constructed, since the constructor is
        // handed the options.
        const PortNames ports =
            SessionPorts({options.controlPort, options.dataPort}, DefaultSettingsFile());
        options.controlPort = ports.control;
        options.dataPort = ports.data;
        LocateCommand locate(options);
        return locate.run();
    }
    case CommandLine::Mode::Track: {
        TrackOptions options = commandLine.trackOptions();
        // The same step as for Locate, but the port names sit one level deeper, in options.locate.
        const PortNames ports = SessionPorts({options.locate.controlPort, options.locate.dataPort},
                                             DefaultSettingsFile());
        options.locate.controlPort = ports.control;
        options.locate.dataPort = ports.data;
        TrackCommand track(options);
        return track.run();
    }
    case CommandLine::Mode::Receiver: {
        LocateOptions options = commandLine.locateOptions();
        // ReceiverCommand() uses no data port, so only the control port of the resulting pair is
        // kept, although both names are passed in.
        options.controlPort =
            SessionPorts({options.controlPort, options.dataPort}, DefaultSettingsFile()).control;
        return ReceiverCommand(options, commandLine.receiverOn());
    }
    case CommandLine::Mode::UsageError:
        err << commandLine.usageErrorText(programFile);
        // Status 2 keeps a mistyped command line apart from 1, which --probe-ports and --receiver
        // return when the modem does not answer.
        return 2;
    case CommandLine::Mode::Window:
        break;
    }
    return 0;
}
