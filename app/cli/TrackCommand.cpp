// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/TrackCommand.h"

#include "app/cli/FixOutput.h"
#include "app/cli/SkyJson.h"
#include "app/cli/TrackOutput.h"
#include "app/cli/NonBlockingOutput.h"
#include "modem/session/SessionSharing.h"
#include "position/publish/Publisher.h"
#include "position/share/NmeaServer.h"
#include "position/share/Sharing.h"

#include "position/Epoch.h"

#include <QDateTime>

#include <cerrno>
#include <cstring>

// Extends the --locate session so that it goes on after the first fix, printing and sharing each
// one. The constructor sets the locator to tracking and connects its signals; run() then opens the
// sharing and publishing outputs before it starts the base session. From there onEpoch() prints
// and counts the fixes, while onTimeout() and onSignal() end the run. The outcome is set with
// decide() before the locator is told to stop.
TrackCommand::TrackCommand(const TrackOptions &options, int outFd, int errFd, QObject *parent)
    : LocateCommand(options.locate, outFd, errFd, parent)
    , m_trackOptions(options)
    , m_sharing(new Sharing(this))
    , m_out(new NonBlockingOutput(outFd, this))
{
    m_locator->setTracking(true);
    // Without --timeout, tracking has no time limit: this drops the timer's connections to this
    // object.
    if (!options.timeoutGiven)
        disconnect(&m_timeout, nullptr, this, nullptr);
    ShareSessions(m_locator, m_sharing);
    connect(m_sharing, &Sharing::failed, this, [this](const QString &message) { say(message); });
    connect(m_sharing, &Sharing::notice, this, [this](const QString &message) { say(message); });

    m_locator->setReconnectWait(options.reconnectWaitSeconds);
    connect(m_locator, &Locator::reconnecting, this, [this](int seconds) {
        say(tr("The modem went away; waiting up to %L1 seconds for it to come back "
               "(--reconnect-wait).")
                .arg(seconds));
    });
    // Back is not yet working: the receiver must answer and send again.
    // What goes wrong is said as after a first start (sayDiagnosis()).
    connect(m_locator, &Locator::reconnected, this, [this] {
        say(tr("The modem is back; its receiver is being switched on again."));
        // Remembered until the next dataReceived, so the message that tracking goes on is said
        // once per reconnection and not for every piece of data.
        m_backWithoutData = true;
    });
    connect(m_locator, &Locator::dataReceived, this, [this] {
        if (!m_backWithoutData)
            return;
        m_backWithoutData = false;
        say(tr("NMEA comes in again from the modem: tracking goes on."));
    });
}

TrackCommand::~TrackCommand()
{
    // The locator is stopped here, while the sharing and publishing children still exist; QObject
    // deletes them only after this body has run.
    m_locator->setConfirmSwitchOff(false);
    m_locator->stop();
}

int TrackCommand::run()
{
    if (!m_sharing->open(m_trackOptions.sharing)) {
        say(m_sharing->errorString());
        return UsageError;
    }
    if (NmeaServer *server = m_sharing->server())
        say(tr("Serving NMEA on %1.").arg(server->where()));
    if (m_trackOptions.publish.any()) {
        m_publisher = new Publisher(this);
        // A failure returns before the session starts, so nothing has to be stopped.
        if (!m_publisher->open(m_trackOptions.publish)) {
            say(m_publisher->errorString());
            return UsageError;
        }
        connect(m_publisher, &Publisher::notice, this,
                [this](const QString &message) { say(message); });
        say(tr("Publishing every fix to %1 as OwnTracks JSON; points waiting in the outbox %2: %3.")
                .arg(m_publisher->address().toString(), m_publisher->outboxFile())
                .arg(m_publisher->waiting()));
        // Connected before LocateCommand::run(), so the publisher is in place for the first fix.
        PublishSessions(m_locator, m_publisher);
        m_publisher->start();
    }
    return LocateCommand::run();
}

void TrackCommand::onEpoch(const Epoch &epoch)
{
    // Epochs may still arrive while the locator is stopping; skipping them keeps --count 3 from
    // printing a fourth line.
    if (!epoch.hasFix() || m_finished || m_locator->isStopping())
        return;
    const QByteArray line = m_options.format == LocateOptions::Format::Json
        ? TrackFixJson(epoch, searchSeconds(), QDateTime::currentDateTime())
        : FixText(*epoch.fix);
    if (!m_out->write(line)) {
        // A false return with error() at 0 means the reader is too slow and the line was dropped;
        // otherwise error() holds the errno to report. Either way tracking ends, since the output
        // would have a gap.
        decide(OutputFailed,
               m_out->error() ? tr("Could not write the fix to standard output: %1.")
                                    .arg(QString::fromLocal8Bit(strerror(m_out->error())))
                              : tr("Standard output is not read: a fix was dropped."));
        m_locator->stop();
        return;
    }
    // Counted only once the output has accepted the line. A count of 0 sets no limit.
    ++m_fixes;
    if (m_trackOptions.count > 0 && m_fixes >= m_trackOptions.count) {
        decide(Found);
        m_locator->stop();
    }
}

void TrackCommand::onTimeout()
{
    // Without a single fix, the timeout is handled as in --locate; after at least one, it is a
    // normal end with status Found.
    if (m_fixes == 0) {
        LocateCommand::onTimeout();
        return;
    }
    decide(Found);
    m_locator->stop();
    finish();
}

// A signal is how tracking ends: a clean stop.
void TrackCommand::onSignal(int signalNumber)
{
    // Decided before the base class handles the signal, so that Found is already in place; a
    // finished run keeps its outcome.
    if (!m_finished)
        decide(Found);
    LocateCommand::onSignal(signalNumber);
}
