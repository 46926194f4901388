/*
 * Parses the command line, then runs either a window or a command without one. The parse comes
 * before any application object, because its result decides between QApplication, which needs a
 * display, and QCoreApplication, which does not. The session commands fill in their ports with the
 * help of the settings file before they start, and each path's return value becomes the exit
 * status.
 */
#include "app/cli/CommandLine.h"
#include "app/window/ErrorBox.h"
#include "app/window/GPSUnit.h"
#include "app/cli/LocateCommand.h"
#include "app/cli/PortCommands.h"
#include "app/cli/ReceiverCommand.h"
#include "app/cli/ProgramName.h"
#include "app/cli/TrackCommand.h"
#include "modem/ports/PortSettings.h"
#include "modem/session/Defaults.h"
#include "modem/session/Locator.h"
#include "modem/session/SessionSharing.h"
#include "position/share/NmeaServer.h"
#include "position/share/Sharing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUARLEN_VERSION));
}

// Descriptors 0 to 2 closed by whoever started the program would be handed
// out again by the next open() or pipe(): the program's own lines would land
// in whatever got them. Keep them taken by /dev/null.
void openStandardDescriptors()
{
    // open() returns the lowest free number, so going upwards normally gives fd itself: with only
    // 1 closed, 0 is passed over and open() returns 1. The copy below covers any other number.
    for (int fd = 0; fd <= 2; ++fd) {
        // Only EBADF means closed; another failure leaves the descriptor alone.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

// Whether a window can be shown: a display, or a platform named for Qt.
bool hasDisplay(const QStringList &arguments)
{
    // A variable that is set but empty counts as unset.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    // Both spellings are accepted, with the value attached or as the next argument.
    for (const QString &argument : arguments)
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")
            || argument.startsWith(QLatin1String("-platform=")) || argument.startsWith(QLatin1String("--platform=")))
            return true;
    return false;
}

// Used ahead of QApplication, which ends the whole program when it finds no platform to start and
// would leave the user without this advice.
int noDisplay(const QString &program)
{
    QTextStream(stderr)
        << program << ": there is no display here (DISPLAY and WAYLAND_DISPLAY are not set), so the "
        << "window cannot open.\n"
        << "Without a window, \"" << program << " --locate\" prints one fix and \"" << program
        << " --track\" follows the position; \"" << program << " --help\" lists their options.\n"
        << "For the window, run it from a desktop session, or with \"ssh -X\".\n";
    return 1;
}

int runWindow(int argc, char *argv[], const CommandLine &commandLine)
{
    // The application object must exist before the icon, ProgramName() and the form, which depend
    // on it.
    QApplication app(argc, argv);
    nameApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quarlen-gps.svg")));
    // The server listens while the window is open; the files get the sessions' data.
    const QString program = ProgramName();
    QTextStream err(stderr);
    // Declared before the form and after err and program: locals are destroyed in reverse, so the
    // sharing outlives the form that feeds it, and what the failure handler refers to outlives the
    // sharing.
    Sharing sharing;
    // A sharing option that cannot be met ends the program with 2, the status for usage errors,
    // before the window is shown.
    if (!sharing.open(commandLine.sharingOptions())) {
        err << program << ": " << sharing.errorString() << '\n';
        return 2;
    }
    if (NmeaServer *server = sharing.server())
        err << program << ": serving NMEA on " << server->serverAddress().toString() << ':'
            << server->serverPort() << ".\n" << Qt::flush;
    QObject::connect(&sharing, &Sharing::failed, [&](const QString &message) {
        err << program << ": " << message << '\n' << Qt::flush;
    });
    TMainForm form(nullptr, DefaultSettingsFile());
    form.setDevices(commandLine.controlPort(), commandLine.dataPort());
    form.locator()->setReconnectWait(commandLine.reconnectWaitSeconds());
    ShareSessions(form.locator(), &sharing);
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
        // With the defaults as they apply here, remembered ports included.
        out << CommandLine(DefaultSettingsFile()).helpText();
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
        // The resolved names replace the options, so the command never sees the unresolved ones.
        options.controlPort = ports.control;
        options.dataPort = ports.data;
        LocateCommand locate(options);
        return locate.run();
    }
    case CommandLine::Mode::Track: {
        // With SIGPIPE ignored, writing to a closed pipe fails with EPIPE instead of killing the
        // process, so the session can still be ended in order.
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
        // Switching the receiver talks to the control port alone, so the resolved data port is
        // dropped.
        options.controlPort = SessionPorts({options.controlPort, options.dataPort}, DefaultSettingsFile()).control;
        return ReceiverCommand(options, commandLine.receiverOn());
    }
    case CommandLine::Mode::UsageError:
        // The name comes from argv[0], as typed, so a symbolic link keeps its own name.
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
    // First of all, before anything else can open a descriptor.
    openStandardDescriptors();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine commandLine;
    commandLine.parse(arguments);
    if (!commandLine.needsWindow())
        return runWithoutWindow(argc, argv, commandLine);
    // arguments.value(0) gives an empty string when argv is empty, where at(0) would fail.
    if (!hasDisplay(arguments))
        return noDisplay(QFileInfo(arguments.value(0)).fileName());
    return runWindow(argc, argv, commandLine);
}
