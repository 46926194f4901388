// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/cli/LocateCommand.h"
#include "app/cli/NonBlockingOutput.h"
#include "app/cli/TrackOptions.h"

class Publisher;
class Sharing;

// `quarlen-gps --track`: --locate's session with the receiver left on.
// Every epoch with a fix is printed as its cycle ends, one line each, and
// handed to the
// sharing options (NMEA server, NMEA file, GPX track). It ends after
// --count fixes, after --timeout seconds in all, or on SIGINT, SIGTERM or
// SIGHUP, which is how tracking normally ends and so exits 0; the receiver
// is switched off first in every case.
class TrackCommand : public LocateCommand
{
    Q_OBJECT

public:
    explicit TrackCommand(const TrackOptions &options, int outFd = STDOUT_FILENO,
                          int errFd = STDERR_FILENO, QObject *parent = nullptr);
    ~TrackCommand() override;

    // Opens what the sharing options name, then runs the session; returns
    // the exit status: UsageError, before anything is sent to the modem,
    // when the server cannot listen or a file cannot be written.
    int run();

protected:
    void onEpoch(const Epoch &epoch) override;
    void onTimeout() override;
    void onSignal(int signalNumber) override;

private:
    TrackOptions m_trackOptions;
    Sharing *m_sharing;
    Publisher *m_publisher = nullptr; // with --publish
    int m_fixes = 0;
    bool m_backWithoutData = false; // reconnected, and no NMEA since
    NonBlockingOutput *m_out;       // the fixes, one line each, never waiting for the reader
};
