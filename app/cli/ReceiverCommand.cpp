#include "app/cli/ReceiverCommand.h"

#include "app/cli/LocateCommand.h"
#include "app/cli/PrefixedLines.h"
#include "app/cli/NonBlockingOutput.h"
#include "modem/link/DevicePath.h"
#include "modem/session/ReceiverSwitch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

#include <exception>

namespace {

QByteArray line(const QString &text)
{
    const QString path = QCoreApplication::applicationFilePath();
    const QString program = path.isEmpty() ? QStringLiteral("quarlen-gps") : QFileInfo(path).fileName();
    return (program + QStringLiteral(": ") + text + u'\n').toUtf8();
}

} // namespace

int ReceiverCommand(const LocateOptions &options, bool on, int outFd, int errFd)
{
    NonBlockingOutput out(outFd), err(errFd);
    ReceiverSwitch receiver(options.controlPort);
    if (options.verbose) {
        QObject::connect(&receiver, &ReceiverSwitch::debugEntry,
                         [&err](const QByteArray &entry, DebugEntryKind kind) {
                             const char *prefix = kind == DebugEntryKind::Answer ? "< " : "> ";
                             err.write(PrefixedLines(prefix, entry.startsWith("> ") ? entry.mid(2) : entry));
                         });
    }
    QEventLoop loop;
    const QString state = on ? QStringLiteral("on") : QStringLiteral("off");
    const QString port = DevicePath(options.controlPort);
    QObject::connect(&receiver, &ReceiverSwitch::finished, &loop,
                     [&](ReceiverSwitch::Outcome outcome, const QByteArray &command, const QByteArray &resultCode) {
        switch (outcome) {
        case ReceiverSwitch::Outcome::Ok:
            out.write(line(QStringLiteral("The modem answered OK: the receiver is %1.").arg(state)));
            loop.exit(LocateCommand::Found);
            return;
        case ReceiverSwitch::Outcome::Refused:
            err.write(line(QStringLiteral("The modem answered %1 to \"%2\": the receiver may not be "
                                                "%3. Run with --verbose to see the dialogue.")
                                     .arg(QString::fromUtf8(resultCode), QString::fromUtf8(command), state)));
            loop.exit(LocateCommand::NoFix);
            return;
        case ReceiverSwitch::Outcome::NoAnswer:
            err.write(line(QStringLiteral("The modem did not answer \"%1\" within %2 seconds on %3: is "
                                                "it the control port? \"quarlen-gps --probe-ports\" finds it.")
                                     .arg(QString::fromUtf8(command)).arg(ReceiverSwitch::AnswerWait / 1000)
                                     .arg(port)));
            loop.exit(LocateCommand::NoFix);
            return;
        case ReceiverSwitch::Outcome::PortLost:
            err.write(line(QStringLiteral("The modem's control port (%1) went away: the device was "
                                                "unplugged or stopped answering.").arg(port)));
            loop.exit(LocateCommand::DeviceLost);
            return;
        }
    });
    try {
        receiver.run(on, options.settings);
    } catch (const std::exception &e) {
        err.write(line(QString::fromUtf8(e.what())));
        return LocateCommand::OpenFailed;
    }
    return loop.exec();
}
