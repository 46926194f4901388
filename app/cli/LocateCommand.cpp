// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/LocateCommand.h"

#include "app/cli/FixOutput.h"
#include "app/cli/SkyJson.h"
#include "app/cli/PrefixedLines.h"
#include "app/cli/SignalPipe.h"
#include "app/cli/TerminalProgress.h"
#include "app/cli/TerminalStatus.h"
#include "app/cli/NonBlockingOutput.h"
#include "app/cli/ProgramName.h"
#include "modem/link/DevicePath.h"
#include "modem/link/SerialPort.h"
#include "modem/link/VisibleText.h"
#include "modem/session/StatusLine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>

namespace {

// How long the fix may wait for standard output's reader, once the
// receiver is off.
constexpr int OutputWaitMs = 5000;

QString seconds(double value)
{
    return value == 1
        ? QCoreApplication::translate("LocateCommand", "1 second")
        : QCoreApplication::translate("LocateCommand", "%1 seconds").arg(QLocale().toString(value));
}

} // namespace

LocateCommand::LocateCommand(const LocateOptions &options, int outFd, int errFd, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_outFd(outFd)
    , m_locator(new Locator(this))
    , m_progress(new TerminalProgress(errFd, this))
    , m_signals(new SignalPipe({SIGINT, SIGTERM, SIGHUP}, this))
{
    m_locator->setDevices(options.controlPort, options.dataPort);
    m_locator->setConfirmSwitchOff(true);
    m_locator->setEndAtEpoch(true);
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(int(options.timeoutSeconds * 1000));

    connect(m_locator, &Locator::debugEntry, this, &LocateCommand::onDebugEntry);
    connect(m_locator, &Locator::dataReceived, this, [this] { m_dataArrived = true; });
    connect(m_locator, &Locator::sentencesRead, this, &LocateCommand::onSentences);
    connect(m_locator, &Locator::sessionStarted, this, [this] {
        m_search.start();
        m_diagnosesSaid.clear();
    });
    // The devices opened again are judged afresh, and said again.
    connect(m_locator, &Locator::reconnected, this, [this] { m_diagnosesSaid.clear(); });
    connect(m_locator, &Locator::epochEnded, this, &LocateCommand::onEpoch);
    connect(m_locator, &Locator::receiverRefused, this, &LocateCommand::onReceiverRefused);
    connect(m_locator, &Locator::receiverOff, this,
            [this](FinalResultWait::Outcome outcome, const QByteArray &resultCode) {
                m_off = outcome;
                m_offResult = resultCode;
            });
    connect(m_locator, &Locator::sessionEnded, this, &LocateCommand::onSessionEnded);
    connect(m_locator->status(), &StatusLine::stateChanged, this, &LocateCommand::showStatus);
    // Only a terminal shows the status line, and only it needs the clock's
    // ticks; without them the clock still brings a port's silence.
    m_locator->status()->setTicking(m_progress->isTerminal());
    // The loss line has just been logged.
    connect(m_locator, &Locator::portLost, this,
            [this] { decide(DeviceLost, QString::fromUtf8(m_lastStatus)); });
    // Once the receiver is being switched off, neither the time-out nor a
    // signal changes anything: the wait for the modem's answer is short.
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (!m_locator->isStopping())
            onTimeout();
    });
    connect(m_signals, &SignalPipe::caught, this, [this](int signalNumber) {
        if (!m_finished && !m_locator->isStopping())
            onSignal(signalNumber);
    });
}

LocateCommand::~LocateCommand()
{
    // Never leave the receiver on, whatever way this ends; there is no
    // waiting for the answer any more.
    m_locator->setConfirmSwitchOff(false);
    m_locator->stop();
}

int LocateCommand::run()
{
    QTimer::singleShot(0, this, &LocateCommand::start);
    return m_loop.exec();
}

void LocateCommand::showStatus(const SearchState &state)
{
    m_progress->show(TerminalStatus(state, m_options.verbose));
    sayDiagnosis(state);
}

// Why there is no fix, said once as a whole line when it first appears, on
// a terminal (whose status line is cut to its width) and elsewhere (a
// service's journal, where there is no status line). A refusal has its own
// line; a lost fix comes and goes while tracking and stays on the status
// line.
void LocateCommand::sayDiagnosis(const SearchState &state)
{
    using Diagnosis = SearchState::Diagnosis;
    if (state.diagnosis == Diagnosis::None || state.diagnosis == Diagnosis::Refused
        || state.diagnosis == Diagnosis::FixLost || state.phase == SearchState::Phase::Stopped)
        return;
    if (m_diagnosesSaid.contains(int(state.diagnosis)))
        return;
    m_diagnosesSaid.insert(int(state.diagnosis));
    say(TerminalStatus(state, m_options.verbose));
}

void LocateCommand::start()
{
    if (m_status) { // a signal came first
        finish();
        return;
    }
    m_starting = true;
    try {
        m_locator->start(m_options.settings);
    } catch (const std::exception &e) {
        m_starting = false;
        m_locator->closePorts(); // the control port when the data port failed
        decide(OpenFailed, QString::fromUtf8(e.what()));
        finish();
        return;
    }
    m_starting = false;
    if (m_finished) // a port went away while the commands were written
        return;
    if (m_status) { // interrupted meanwhile
        m_locator->stop();
        return;
    }
    m_timeout.start();
}

void LocateCommand::onDebugEntry(const QByteArray &entry, DebugEntryKind kind)
{
    if (kind == DebugEntryKind::Status)
        m_lastStatus = entry;
    if (!m_options.verbose)
        return;
    switch (kind) {
    case DebugEntryKind::Status:
        m_progress->write(PrefixedLines("# ", entry));
        break;
    case DebugEntryKind::Command:
        m_progress->write(PrefixedLines("> ", entry.startsWith("> ") ? entry.mid(2) : entry));
        break;
    case DebugEntryKind::Answer:
        m_progress->write(PrefixedLines("< ", entry));
        break;
    }
}

// Whole sentences, one a line, however the port cut them into chunks.
void LocateCommand::onSentences(const QByteArray &sentences)
{
    if (m_options.verbose)
        m_progress->write(
            PrefixedLines("nmea ", sentences.chopped(2))); // the last line end ends no line
}

// The Locator switches the receiver off right after the first epoch with a
// fix; the fix is printed once it has.
void LocateCommand::onEpoch(const Epoch &epoch)
{
    if (!epoch.hasFix() || !m_fixOutput.isEmpty())
        return;
    if (m_options.format == LocateOptions::Format::Json)
        m_fixOutput =
            FixJson(*epoch.fix, searchSeconds(), QDateTime::currentDateTime(), SkyJson(epoch.sky));
    else
        m_fixOutput = FixText(*epoch.fix);
}

void LocateCommand::onReceiverRefused(const QByteArray &resultCode)
{
    m_refusal = resultCode;
    say(tr("The modem answered %1 to \"AT_OGPS=1\": the receiver may not have switched "
           "on. Waiting for a fix all the same.")
            .arg(VisibleText(resultCode)));
}

void LocateCommand::onSessionEnded(Locator::End why)
{
    if (why == Locator::End::Fix)
        decide(Found);
    finish();
}

void LocateCommand::onTimeout()
{
    QString hint;
    if (!m_refusal.isEmpty())
        hint = tr("The modem answered %1 to \"AT_OGPS=1\", so the receiver probably never "
                  "switched on; run with --verbose to see the dialogue.")
                   .arg(VisibleText(m_refusal));
    else if (!m_dataArrived)
        hint = tr("Nothing came from the data port %1: are the two ports swapped? "
                  "\"%2 --probe-ports\" finds them.")
                   .arg(DevicePath(m_locator->dataPort()->device()), ProgramName());
    else
        hint = tr("A cold start can take many minutes: try again under open sky, with "
                  "a longer --timeout, or with --assisted.");
    decide(NoFix, hint); // said once the modem has answered the switch-off
    m_locator->stop();
    finish(); // when no session ran any more
}

// A second signal while the first is handled changes nothing: the stop that
// is under way goes on (see the constructor).
void LocateCommand::onSignal(int signalNumber)
{
    if (m_finished)
        return;
    decide(signalNumber == SIGINT ? Interrupted : Terminated);
    if (m_starting) // start() stops the session once it has begun
        return;
    m_locator->stop();
    finish();
}

void LocateCommand::decide(Status status, const QString &message)
{
    if (m_status)
        return;
    m_status = status;
    m_message = message;
}

// Once the receiver is off: the progress line ends, the fix or the message
// goes out, the loop ends.
void LocateCommand::finish()
{
    if (m_finished || m_locator->Started())
        return;
    m_finished = true;
    m_timeout.stop();
    m_progress->finish();
    // The switch-off is claimed only when the modem said OK to it.
    QStringList lines;
    if (m_status == NoFix) // at the time-out; the message says what to try
        lines << (m_off == FinalResultWait::Outcome::Ok
                      ? tr("No fix within %1; the receiver is switched off.")
                      : tr("No fix within %1."))
                     .arg(seconds(m_options.timeoutSeconds))
              << switchOffDoubt() << m_message;
    else
        lines << m_message << switchOffDoubt();
    for (const QString &line : lines)
        if (!line.isEmpty())
            say(line);
    // A fix found stands, also when the modem went away while the receiver
    // was being switched off after it.
    if (!m_fixOutput.isEmpty() && m_status == DeviceLost)
        say(tr("A fix was found (on standard output), but the modem went away while "
               "the receiver was being switched off: the receiver may still be on."));
    if (!m_fixOutput.isEmpty()) {
        NonBlockingOutput out(m_outFd);
        if (!out.write(m_fixOutput) || !out.flush(OutputWaitMs)) {
            say(tr("Could not write the fix to standard output: %1.")
                    .arg(out.error() ? QString::fromLocal8Bit(strerror(out.error()))
                                     : tr("its reader took nothing for %1")
                                           .arg(seconds(OutputWaitMs / 1000))));
            if (m_status == Found)
                m_status = OutputFailed;
        }
    }
    m_loop.exit(m_status.value_or(NoFix));
}

QString LocateCommand::switchOffDoubt() const
{
    if (!m_off)
        return {};
    const QString again = tr(" \"%1 --receiver off --control-port %2\" tries again.")
                              .arg(ProgramName(), DevicePath(m_locator->controlPort()->device()));
    switch (*m_off) {
    case FinalResultWait::Outcome::Ok:
        return {};
    case FinalResultWait::Outcome::Refused:
        return tr("The modem answered %1 to \"AT_OGPS=0\": the receiver may still be on.")
                   .arg(VisibleText(m_offResult))
            + again;
    case FinalResultWait::Outcome::NoAnswer:
        return tr("The modem did not answer \"AT_OGPS=0\" within %1: the receiver may still be on.")
                   .arg(seconds(FinalResultWait::Limit / 1000))
            + again;
    case FinalResultWait::Outcome::NotSent:
        return tr("The modem takes no bytes, so \"AT_OGPS=0\" did not reach it: the receiver "
                  "may still be on. Unplug the modem and plug it in again to reset it.");
    case FinalResultWait::Outcome::PortLost:
        if (m_status == DeviceLost) // said with the loss
            return {};
        return tr("The modem's control port went away before it answered \"AT_OGPS=0\": "
                  "the receiver may still be on.");
    }
    return {};
}

void LocateCommand::say(const QString &message)
{
    QString text = message;
    if (!text.endsWith(u'\n'))
        text += u'\n';
    m_progress->write((ProgramName() + QStringLiteral(": ") + text).toUtf8());
}
