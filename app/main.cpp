#include "app/cli/CommandLine.h"
#include "app/window/ErrorBox.h"
#include "app/window/GPSUnit.h"
#include "app/cli/LocateCommand.h"
#include "app/cli/PortCommands.h"
#include "app/cli/ReceiverCommand.h"
#include "app/cli/TrackCommand.h"
#include "modem/ports/PortSettings.h"
#include "modem/session/Defaults.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTextStream>

#include <csignal>
#include <cstdio>

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUARLEN_VERSION));
}

int runWindow(int argc, char *argv[], const CommandLine &commandLine)
{
    QApplication app(argc, argv);
    nameApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quarlen-gps.svg")));
    TMainForm form(nullptr, DefaultSettingsFile());
    form.setDevices(commandLine.controlPort(), commandLine.dataPort());
    form.show();
    return app.exec();
}

// Everything that opens no window runs without a display.
int runWithoutWindow(int argc, char *argv[], const CommandLine &commandLine)
{
    QCoreApplication app(argc, argv);
    nameApplication();
    QTextStream out(stdout);
    QTextStream err(stderr);
    switch (commandLine.mode()) {
    case CommandLine::Mode::Help:
        out << commandLine.helpText();
        return 0;
    case CommandLine::Mode::Version:
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
        return 0;
    case CommandLine::Mode::ListPorts:
        return ListPortsCommand(out);
    case CommandLine::Mode::ProbePorts:
        return ProbePortsCommand(commandLine.devices(), out);
    case CommandLine::Mode::Locate: {
        // A reader that went away must not end the program with the receiver on.
        std::signal(SIGPIPE, SIG_IGN);
        // The ports the window would use, unless the command line names them.
        LocateOptions options = commandLine.locateOptions();
        const PortNames ports = SessionPorts({options.controlPort, options.dataPort},
                                             DefaultSettingsFile());
        options.controlPort = ports.control;
        options.dataPort = ports.data;
        LocateCommand locate(options);
        return locate.run();
    }
    case CommandLine::Mode::Track: {
        std::signal(SIGPIPE, SIG_IGN);
        TrackOptions options = commandLine.trackOptions();
        const PortNames ports = SessionPorts({options.locate.controlPort, options.locate.dataPort},
                                             DefaultSettingsFile());
        options.locate.controlPort = ports.control;
        options.locate.dataPort = ports.data;
        TrackCommand track(options);
        return track.run();
    }
    case CommandLine::Mode::Receiver: {
        LocateOptions options = commandLine.locateOptions();
        options.controlPort = SessionPorts({options.controlPort, options.dataPort}, DefaultSettingsFile()).control;
        return ReceiverCommand(options, commandLine.receiverOn());
    }
    case CommandLine::Mode::UsageError:
        err << commandLine.usageErrorText(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
        return 2;
    case CommandLine::Mode::Window:
        break;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine commandLine;
    commandLine.parse(arguments);
    return commandLine.needsWindow() ? runWindow(argc, argv, commandLine)
                                     : runWithoutWindow(argc, argv, commandLine);
}
