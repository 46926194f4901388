// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CommandLine.h"
#include "app/cli/ProgramName.h"
#include "app/cli/RunCommand.h"
#include "app/cli/SignalPipe.h"
#include "app/translations/Translations.h"
#include "app/window/WindowProgram.h"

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
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    for (const QString &argument : arguments)
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")
            || argument.startsWith(QLatin1String("-platform="))
            || argument.startsWith(QLatin1String("--platform=")))
            return true;
    return false;
}

int noDisplay(const QString &program)
{
    QTextStream(stderr)
        << program << ": "
        << QCoreApplication::translate("main",
                                       "there is no display here (DISPLAY and WAYLAND_DISPLAY are "
                                       "not set), so the window cannot open.")
        << '\n'
        << QCoreApplication::translate("main",
                                       "Without a window, \"%1 --locate\" prints one fix and \"%1 "
                                       "--track\" follows the position; \"%1 --help\" lists their "
                                       "options.")
               .arg(program)
        << '\n'
        << QCoreApplication::translate("main",
                                       "For the window, run it from a desktop session, or with "
                                       "\"ssh -X\".")
        << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // A reader that went away (a closed pipe on standard output or error)
    // must not end the program, a window's session or the receiver left on:
    // the write fails instead, and that output stops.
    std::signal(SIGPIPE, SIG_IGN);
    openStandardDescriptors();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Which application object to make; the texts come from a second reading,
    // once the user's language is loaded.
    const bool needsWindow = CommandLine().parse(arguments) == CommandLine::Mode::Window;
    const QString programFile = QFileInfo(arguments.value(0)).fileName();
    if (!needsWindow) {
        // Without a window nothing needs GLib's main loop; Qt's own event
        // dispatcher costs less per wake-up (measured: about a tenth less
        // CPU while tracking at 1 Hz).
        if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
            qputenv("QT_NO_GLIB", "1");
        QCoreApplication app(argc, argv);
        NameApplication(QStringLiteral(QUARLEN_VERSION));
        InstallTranslations(app);
        CommandLine commandLine;
        commandLine.parse(arguments);
        return RunCommand(commandLine, programFile);
    }
    if (!hasDisplay(arguments)) {
        QCoreApplication app(argc, argv);
        InstallTranslations(app);
        return noDisplay(programFile);
    }
    QApplication app(argc, argv);
    NameApplication(QStringLiteral(QUARLEN_VERSION));
    InstallTranslations(app);
    CommandLine commandLine;
    commandLine.parse(arguments);
    // A service manager's SIGTERM, Ctrl-C or a closed terminal closes the
    // window as its close button does, so that the program ends normally:
    // the ports are closed and the NMEA socket file is removed.
    SignalPipe endings({SIGINT, SIGTERM, SIGHUP});
    QObject::connect(&endings, &SignalPipe::caught, &app, &QApplication::closeAllWindows);
    return RunWindowProgram(ProgramName(), commandLine.sharingOptions(), commandLine.controlPort(),
                            commandLine.dataPort(), commandLine.reconnectWaitSeconds(),
                            commandLine.publishOptions());
}
