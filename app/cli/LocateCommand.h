// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/cli/LocateOptions.h"
#include "modem/session/Locator.h"
#include "modem/session/SearchStatus.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <optional>
#include <unistd.h>

class SignalPipe;
class TerminalProgress;

// `quarlen-gps --locate`: one session of the Locator without a window. The
// first fix goes to standard output; messages, the dialogue (--verbose) and
// the progress line (on a terminal) go to standard error. The receiver is
// always switched off before the program ends: after the fix, at the time-out,
// and on SIGINT, SIGTERM or SIGHUP; the program waits for the modem's answer
// to that, and says that the receiver may still be on unless it was OK.
class LocateCommand : public QObject
{
    Q_OBJECT

public:
    // The exit statuses.
    enum Status {
        Found = 0,         // the fix is printed
        NoFix = 1,         // no fix within the time-out
        UsageError = 2,    // (found by CommandLine before this runs)
        OpenFailed = 3,    // a port could not be opened
        DeviceLost = 4,    // the modem went away during the session (a fix
                           // found before is printed all the same)
        OutputFailed = 5,  // the fix could not be written to standard output
        Interrupted = 130, // SIGINT
        Terminated = 143,  // SIGTERM, SIGHUP
    };

    explicit LocateCommand(const LocateOptions &options, int outFd = STDOUT_FILENO,
                           int errFd = STDERR_FILENO, QObject *parent = nullptr);
    ~LocateCommand() override;

    // Runs the session in an event loop of its own; returns the exit status.
    int run();

public slots:
    // The session's status in the terminal's words ("Searching 1:42 ·
    // 9 satellites in view ..."): one line redrawn in place when standard
    // error is a terminal.
    void showStatus(const SearchState &state);

protected:
    // What --track does differently (TrackCommand).
    // A receiver cycle ended; the first one with a fix ends the session.
    virtual void onEpoch(const Epoch &epoch);
    virtual void onTimeout();
    virtual void onSignal(int signalNumber);

    void start();
    void onDebugEntry(const QByteArray &entry, DebugEntryKind kind);
    void onSentences(const QByteArray &sentences);
    void onReceiverRefused(const QByteArray &resultCode);
    void onSessionEnded(Locator::End why);
    // The first outcome decided stands.
    void decide(Status status, const QString &message = QString());
    void finish();
    void say(const QString &message);
    void sayDiagnosis(const SearchState &state);
    // Why the receiver may still be on after the session's "AT_OGPS=0", as
    // a sentence; empty after the modem's OK.
    QString switchOffDoubt() const;

    LocateOptions m_options;
    int m_outFd;
    Locator *m_locator;
    TerminalProgress *m_progress;
    SignalPipe *m_signals;
    QTimer m_timeout;
    QEventLoop m_loop;
    QElapsedTimer m_search; // since "AT_OGPS=1"
    double searchSeconds() const { return m_search.isValid() ? m_search.nsecsElapsed() / 1e9 : 0; }
    QByteArray m_fixOutput;  // printed once the receiver is off
    QByteArray m_lastStatus; // the program's last own line (a lost port's)
    QByteArray m_refusal;    // the modem's answer to "AT_OGPS=1" when not OK
    // How the modem took "AT_OGPS=0"; none when it was never sent.
    std::optional<FinalResultWait::Outcome> m_off;
    QByteArray m_offResult;
    bool m_dataArrived = false;
    bool m_starting = false;
    bool m_finished = false;
    std::optional<Status> m_status;
    QString m_message;         // for standard error, with the outcome
    QSet<int> m_diagnosesSaid; // SearchState::Diagnosis, since the ports opened
};
