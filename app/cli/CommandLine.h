// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/cli/LocateOptions.h"
#include "app/cli/TrackOptions.h"
#include "modem/ports/PortSettings.h"
#include "position/share/SharingOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The program's command line, read before any application object exists, so
// that a mode that needs no window never asks for a display.
//
// A mode is one option (--list-ports) with the options and arguments it
// takes; adding one means an entry in Mode, its option in the constructor, a
// line in modeOf() and its rules in parse().
class CommandLine
{
public:
    enum class Mode {
        Window, // the main window (the default)
        Help,
        Version,
        ListPorts,
        ProbePorts,
        Locate,     // one session without a window, the fix on stdout
        Track,      // a session that runs on, every fix on stdout
        Receiver,   // switches the receiver on or off, nothing more
        UsageError, // error() says what was wrong
    };

    // `settingsFile`: where the window remembers its ports, for the defaults
    // that --help shows; none: the built-in defaults.
    explicit CommandLine(const QString &settingsFile = QString());

    // `arguments` as main() gets them, the program first.
    Mode parse(const QStringList &arguments);

    Mode mode() const { return m_mode; }
    // Whether the mode opens a window (and so needs a display).
    bool needsWindow() const { return m_mode == Mode::Window; }

    QString controlPort() const { return m_parser.value(m_controlPort); }
    QString dataPort() const { return m_parser.value(m_dataPort); }
    // --probe-ports DEVICE...
    QStringList devices() const { return m_parser.positionalArguments(); }

    // --locate and its options, once parse() has accepted them.
    LocateOptions locateOptions() const { return m_locate; }
    // --track and its options (--locate's among them).
    TrackOptions trackOptions() const { return m_track; }
    // --serve-nmea, --nmea, --gpx: for --track and for the window's sessions.
    SharingOptions sharingOptions() const { return m_track.sharing; }
    // --publish and its options: for --track and for the window's sessions.
    PublishOptions publishOptions() const { return m_track.publish; }
    // --reconnect-wait: how long a tracking session waits for a lost modem.
    int reconnectWaitSeconds() const { return m_track.reconnectWaitSeconds; }
    // --receiver on|off: true for on. Its session settings are
    // locateOptions().settings, its ports locateOptions()'s.
    bool receiverOn() const { return m_receiverOn; }

    // For UsageError: one sentence naming the option or argument.
    QString error() const { return m_error; }
    // The message for a usage error: the sentence and where to look.
    QString usageErrorText(const QString &program) const;
    QString helpText() const { return m_parser.helpText(); }

private:
    Mode usageError(const QString &text);
    Mode parseLocate();
    Mode parseTrack();
    Mode parseReceiver();
    // --serve-nmea, --nmea, --gpx and --reconnect-wait, where they are taken;
    // false after a usage error.
    bool parseSharing();
    // --publish and the options that go with it; false after a usage error.
    bool parsePublish();

    PortNames m_remembered;
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_controlPort;
    QCommandLineOption m_dataPort;
    QCommandLineOption m_listPorts;
    QCommandLineOption m_probePorts;
    QCommandLineOption m_locateOption;
    QCommandLineOption m_assisted;
    QCommandLineOption m_apn;
    QCommandLineOption m_suplServer;
    QCommandLineOption m_timeout;
    QCommandLineOption m_format;
    QCommandLineOption m_verbose;
    QCommandLineOption m_trackOption;
    QCommandLineOption m_count;
    QCommandLineOption m_receiver;
    QCommandLineOption m_serveNmea;
    QCommandLineOption m_serveGroup;
    QCommandLineOption m_serveClients;
    QCommandLineOption m_nmeaFile;
    QCommandLineOption m_gpxFile;
    QCommandLineOption m_reconnectWait;
    QCommandLineOption m_publish;
    QCommandLineOption m_mqttPasswordFile;
    QCommandLineOption m_mqttCa;
    QCommandLineOption m_mqttInsecure;
    QCommandLineOption m_outbox;
    QCommandLineOption m_outboxLimit;
    QStringList m_sharingOnly;   // taken by --track and the window only
    QStringList m_windowOptions; // taken by the window only
    QStringList m_locateOnly;    // taken by --locate only
    LocateOptions m_locate;
    TrackOptions m_track;
    bool m_receiverOn = false;
    Mode m_mode = Mode::Window;
    QString m_error;
};
