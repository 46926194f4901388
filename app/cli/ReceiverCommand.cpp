// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ReceiverCommand.h"

#include "app/cli/LocateCommand.h"
#include "app/cli/PrefixedLines.h"
#include "app/cli/ProgramName.h"
#include "app/cli/NonBlockingOutput.h"
#include "modem/link/DevicePath.h"
#include "modem/link/VisibleText.h"
#include "modem/session/ReceiverSwitch.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <exception>

namespace {

// Switches the receiver once and turns the outcome into a message and an exit status.
// ReceiverCommand() connects lambdas to a ReceiverSwitch, starts it with run(), then waits in a
// local event loop until the finished signal has set the status. Only an Ok outcome writes to
// outFd; the dialogue and the failures go to errFd. The command's own messages pass through
// line(), which puts the program's name before them and a newline after.
QByteArray line(const QString &text)
{
    return (ProgramName() + QStringLiteral(": ") + text + u'\n').toUtf8();
}

} // namespace

// The lambdas below hold references to locals of this function, so the order of declaration
// matters: err comes before receiver and outlives it, and loop comes after it. As the context
// object of the finished connection, loop ends that connection when it is destroyed, before
// receiver goes.
int ReceiverCommand(const LocateOptions &options, bool on, int outFd, int errFd)
{
    NonBlockingOutput out(outFd), err(errFd);
    ReceiverSwitch receiver(options.controlPort);
    if (options.verbose) {
        QObject::connect(
            &receiver, &ReceiverSwitch::debugEntry,
            [&err](const QByteArray &entry, DebugEntryKind kind) {
                const char *prefix = kind == DebugEntryKind::Answer ? "< " : "> ";
                // An entry that already begins with "> " loses those two characters first, so a
                // sent "> AT" prints as "> AT" and not as "> > AT".
                err.write(PrefixedLines(prefix, entry.startsWith("> ") ? entry.mid(2) : entry));
            });
    }
    QEventLoop loop;
    int status = -1; // until the modem's answer is in: it may be before the loop runs
    // Stores the value as well as leaving the loop: an exit() before exec() has no lasting effect,
    // so status is what keeps an early answer.
    auto exit = [&](int value) {
        status = value;
        loop.exit(value);
    };
    const QString port = DevicePath(options.controlPort);
    // Connected before run() is called, because the outcome may be reported from inside that call.
    QObject::connect(
        &receiver, &ReceiverSwitch::finished, &loop,
        [&](FinalResultWait::Outcome outcome, const QByteArray &command,
            const QByteArray &resultCode) {
            switch (outcome) {
            case FinalResultWait::Outcome::Ok:
                out.write(
                    line(on ? QCoreApplication::translate(
                             "ReceiverCommand", "The modem answered OK: the receiver is on.")
                            : QCoreApplication::translate(
                                "ReceiverCommand", "The modem answered OK: the receiver is off.")));
                exit(LocateCommand::Found);
                return;
            case FinalResultWait::Outcome::Refused:
                // One arg() call fills both places, so a "%2" within the modem's answer stays as
                // text and is not replaced by the command.
                err.write(line(
                    (on ? QCoreApplication::translate(
                         "ReceiverCommand",
                         "The modem answered %1 to \"%2\": the receiver may not be on. Run "
                         "with --verbose to see the dialogue.")
                        : QCoreApplication::translate(
                            "ReceiverCommand",
                            "The modem answered %1 to \"%2\": the receiver may not be off. Run "
                            "with --verbose to see the dialogue."))
                        .arg(VisibleText(resultCode), QString::fromUtf8(command))));
                exit(LocateCommand::NoFix);
                return;
            case FinalResultWait::Outcome::NoAnswer:
                err.write(line(QCoreApplication::translate(
                                   "ReceiverCommand",
                                   "The modem did not answer \"%1\" within %L2 seconds on %3: is "
                                   "it the control port? \"quarlen-gps --probe-ports\" finds it.")
                                   .arg(QString::fromUtf8(command))
                                   .arg(FinalResultWait::Limit / 1000)
                                   .arg(port)));
                exit(LocateCommand::NoFix);
                return;
            case FinalResultWait::Outcome::NotSent:
                err.write(
                    line((on ? QCoreApplication::translate(
                              "ReceiverCommand",
                              "The modem on %1 takes no bytes: \"%2\" did not reach it, and the "
                              "receiver may not be on. Unplug the modem and plug it in again.")
                             : QCoreApplication::translate(
                                 "ReceiverCommand",
                                 "The modem on %1 takes no bytes: \"%2\" did not reach it, and the "
                                 "receiver may not be off. Unplug the modem and plug it in again."))
                             .arg(port, QString::fromUtf8(command))));
                exit(LocateCommand::NoFix);
                return;
            case FinalResultWait::Outcome::PortLost:
                err.write(line(QCoreApplication::translate(
                                   "ReceiverCommand",
                                   "The modem's control port (%1) went away: the device was "
                                   "unplugged or stopped answering.")
                                   .arg(port)));
                exit(LocateCommand::DeviceLost);
                return;
            }
        });
    try {
        receiver.run(on, options.settings);
    } catch (const std::exception &e) {
        // A failed start returns here, before the loop is entered, so it does not wait for a
        // finished signal.
        err.write(line(QString::fromUtf8(e.what())));
        return LocateCommand::OpenFailed;
    }
    // No exit status is negative, so -1 can only mean that no answer has come yet. With an answer
    // already in, exec() would wait for an exit() that is already past.
    return status >= 0 ? status : loop.exec();
}
