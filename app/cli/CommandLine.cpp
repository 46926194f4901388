// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CommandLine.h"

#include "modem/link/DevicePath.h"
#include "modem/session/Defaults.h"
#include "modem/session/GpsSession.h"
#include "position/publish/PublishAddress.h"
#include "position/publish/PublishOptions.h"
#include "position/share/NmeaServer.h"
#include "position/share/SameFile.h"
#include "position/share/ServeAddress.h"

#include <QCoreApplication>

#include <cmath>
#include <iterator>

namespace {

// Options the Qt toolkit itself takes for a window (-platform, -style, ...):
// the window's application object reads them, so they are no errors.
const char *const ToolkitValueOptions[] = {"platform",        "platformpluginpath",
                                           "platformtheme",   "plugin",
                                           "qwindowgeometry", "qwindowicon",
                                           "qwindowtitle",    "style",
                                           "stylesheet",      "display",
                                           "geometry",        "session"};
// These take no value, so they are kept apart from the list above: a flag registered with a value
// would swallow the argument that follows it.
const char *const ToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The port a session opens here when the command line names none: the one
// remembered, else the default with the device it stands for on this system.
QString defaultPort(const QString &remembered, QLatin1String fallback)
{
    // This text only goes into the help of --control-port and --data-port. A remembered port wins
    // over the fallback, and is shown as it was stored, without a device lookup.
    if (!remembered.isEmpty())
        return QCoreApplication::translate(
                   "CommandLine", "default here: %1, chosen with Modem ports in the window")
            .arg(remembered);
    // The fallback name may stand for another device path on this system. If both are the same
    // text it is shown once, otherwise as "name (path)". Both go into one arg() call, so a percent
    // sign in the first cannot be taken for a place marker of the second.
    const QString path = DevicePath(QString(fallback));
    return QCoreApplication::translate("CommandLine",
                                       "default here: %1; Modem ports in the window changes it")
        .arg(path == fallback ? QString(fallback) : QStringLiteral("%1 (%2)").arg(fallback, path));
}

// QTimer counts milliseconds in an int: about 24 days. Nobody waits that long.
constexpr double LongestTimeout = 1000000;

// Shorthand for texts in the "CommandLine" context, the same one the long translate() calls use,
// so both kinds are looked up in one place.
QString tr(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

} // namespace

// Builds each option with its help text, then registers them all with the parser. m_remembered has
// to be initialised before m_controlPort and m_dataPort, whose help texts read it; members are
// initialised in the order the class declares them, not the order written here. An empty
// settingsFile means that no remembered ports are loaded. The remembered names are only shown
// here: the options get no default value, so a port that is not given parses as an empty string.
CommandLine::CommandLine(const QString &settingsFile)
    : m_remembered(settingsFile.isEmpty() ? PortNames() : LoadPortChoice(settingsFile))
    , m_help({QStringLiteral("h"), QStringLiteral("help")},
             QCoreApplication::translate("CommandLine", "Shows these options and exits."))
    , m_version({QStringLiteral("v"), QStringLiteral("version")},
                QCoreApplication::translate("CommandLine", "Shows the version and exits."))
    , m_controlPort(QStringLiteral("control-port"),
                    QCoreApplication::translate(
                        "CommandLine", "Serial device of the modem's AT command port (%1).")
                        .arg(defaultPort(m_remembered.control, DefaultControlPort)),
                    QStringLiteral("device"))
    , m_dataPort(QStringLiteral("data-port"),
                 QCoreApplication::translate("CommandLine",
                                             "Serial device on which the modem sends NMEA (%1).")
                     .arg(defaultPort(m_remembered.data, DefaultDataPort)),
                 QStringLiteral("device"))
    , m_listPorts(QStringLiteral("list-ports"),
                  QCoreApplication::translate(
                      "CommandLine",
                      "Lists this machine's serial devices, with their USB names and "
                      "stable links, and exits. Opens none of them."))
    , m_probePorts(QStringLiteral("probe-ports"),
                   QCoreApplication::translate(
                       "CommandLine",
                       "Finds the modem's control and data ports: sends \"ATI\" to each "
                       "device named (default: every USB serial device), one at a time, "
                       "listens for NMEA, and prints the options to use. Sends no GPS "
                       "command. Exit status 1 when no device answered AT commands."))
    , m_locateOption(QStringLiteral("locate"),
                     QCoreApplication::translate(
                         "CommandLine",
                         "Switches the receiver on without a window, prints the first fix "
                         "on standard output, switches the receiver off and exits. Exit "
                         "status: 0 fix printed, 1 no fix within the time-out, 2 usage "
                         "error, 3 a port could not be opened, 4 the modem went away, "
                         "5 the fix could not be written, 130/143 interrupted."))
    , m_assisted(
          QStringLiteral("assisted"),
          QCoreApplication::translate(
              "CommandLine",
              "With --locate, --track or --receiver on: assisted GPS, with --apn and --supl-server "
              "(standalone otherwise)."))
    , m_apn(
          QStringLiteral("apn"),
          QCoreApplication::translate(
              "CommandLine", "With --assisted: the APN of the packet-data connection (default %1).")
              .arg(DefaultApn),
          QStringLiteral("apn"))
    , m_suplServer(QStringLiteral("supl-server"),
                   QCoreApplication::translate(
                       "CommandLine", "With --assisted: the SUPL location server (default %1).")
                       .arg(DefaultSuplServer),
                   QStringLiteral("url"))
    , m_timeout(QStringLiteral("timeout"),
                QCoreApplication::translate(
                    "CommandLine",
                    "With --locate: give up after this many seconds without a fix "
                    "(default 600). With --track: stop after this many seconds in all "
                    "(default: run until stopped)."),
                QStringLiteral("seconds"))
    , m_format(QStringLiteral("format"),
               QCoreApplication::translate(
                   "CommandLine",
                   "With --locate or --track: \"text\" prints \"latitude longitude altitude\" "
                   "(the default), \"json\" one JSON object with every field of the fix."),
               QStringLiteral("text|json"))
    , m_verbose(QStringLiteral("verbose"),
                QCoreApplication::translate(
                    "CommandLine",
                    "With --locate, --track or --receiver: shows the dialogue with the modem on "
                    "standard error "
                    "(\"> \" commands, \"< \" answers, \"nmea \" data, \"# \" the "
                    "program's own lines)."))
    , m_trackOption(QStringLiteral("track"),
                    QCoreApplication::translate(
                        "CommandLine",
                        "Like --locate, but the receiver stays on and every fix is printed "
                        "as it arrives, one line each (JSON adds \"utc\", and \"speed\" "
                        "and \"course\" when the receiver sends them). Ends after --count "
                        "fixes, after --timeout seconds, or on SIGINT, SIGTERM or SIGHUP; "
                        "\"AT_OGPS=0\" goes out first in every case. Exit status: 0 stopped "
                        "by a signal or after fixes, 1 no fix at all, 2 usage error (also a "
                        "port in use for --serve-nmea), 3 a port could not be opened, 4 the "
                        "modem went away and did not come back."))
    , m_count(
          QStringLiteral("count"),
          QCoreApplication::translate("CommandLine", "With --track: stop after this many fixes."),
          QStringLiteral("n"))
    , m_receiver(QStringLiteral("receiver"),
                 QCoreApplication::translate(
                     "CommandLine",
                     "Switches the receiver on (what Start sends: standalone, or "
                     "--assisted) or off (what Stop sends) and exits, for a program such "
                     "as gpsd that reads the data port itself. Opens only the control "
                     "port and waits at most 3 seconds for the modem's answer. Exit "
                     "status: 0 the modem answered OK, 1 it refused or did not answer, "
                     "2, 3 and 4 as --locate."),
                 QStringLiteral("on|off"))
    , m_serveNmea(QStringLiteral("serve-nmea"),
                  QCoreApplication::translate(
                      "CommandLine",
                      "With --track or the window: serves every NMEA sentence of the data "
                      "port to TCP clients on [HOST:]PORT (HOST 127.0.0.1 unless given; "
                      "0.0.0.0 or [::] for every interface), e.g. %1 for "
                      "\"gpsd -N tcp://127.0.0.1:%1\"; or to clients of the Unix socket "
                      "file PATH (mode 0660), e.g. unix:/run/quarlen-gps/nmea.sock for "
                      "GeoClue. Give it twice for both.")
                      .arg(NmeaServer::DefaultPort),
                  QStringLiteral("[host:]port|unix:path"))
    , m_serveGroup(QStringLiteral("serve-group"),
                   QCoreApplication::translate(
                       "CommandLine",
                       "With --serve-nmea unix:PATH: gives the socket file to GROUP, "
                       "e.g. geoclue, so that its members may read it."),
                   QStringLiteral("group"))
    , m_serveClients(QStringLiteral("serve-clients"),
                     QCoreApplication::translate(
                         "CommandLine",
                         "With --serve-nmea: serves at most N clients at once (default %1); "
                         "the next one is closed at once.")
                         .arg(NmeaServer::DefaultMostClients),
                     QStringLiteral("n"))
    , m_nmeaFile(QStringLiteral("nmea"),
                 QCoreApplication::translate(
                     "CommandLine",
                     "With --track or the window: appends every NMEA sentence to FILE, "
                     "one a line with CR LF. FILE must be a regular file (or a new "
                     "name): a FIFO or a device is refused; for a program that reads "
                     "the sentences as they come, use --serve-nmea."),
                 QStringLiteral("file"))
    , m_gpxFile(QStringLiteral("gpx"),
                QCoreApplication::translate(
                    "CommandLine",
                    "With --track or the window: writes every fix to FILE as a GPX 1.1 "
                    "track, readable at every moment; a new segment after the modem "
                    "came back. FILE must be a regular file or a new name (through a "
                    "symbolic link, the file it names); a device or a FIFO is refused."),
                QStringLiteral("file"))
    , m_reconnectWait(QStringLiteral("reconnect-wait"),
                      QCoreApplication::translate(
                          "CommandLine",
                          "With --track or the window's tracking: how long to wait for a "
                          "modem that went away (a USB reset) to come back, in seconds "
                          "(default 300; 0: a lost modem ends tracking)."),
                      QStringLiteral("seconds"))
    , m_publish(
          QStringLiteral("publish"),
          tr("With --track or the window: publishes every fix to an MQTT broker as OwnTracks JSON "
             "(QoS 1, the last one retained), mqtt://[USER@]HOST[:PORT][/TOPIC] or mqtts://... for "
             "TLS; the topic is owntracks/USER/HOSTNAME unless given. Fixes wait in an outbox on "
             "disk until the broker has them."),
          tr("url"))
    , m_mqttPasswordFile(
          QStringLiteral("mqtt-password-file"),
          tr("With --publish: the password of USER, the first line of FILE, which only its "
             "owner may read (chmod 600). Under systemd, $CREDENTIALS_DIRECTORY/mqtt-password "
             "is read when this is not given."),
          tr("file"))
    , m_mqttCa(
          QStringLiteral("mqtt-ca"),
          tr("With --publish mqtts://: the certificate authority (PEM) that signed the broker's "
             "certificate (default: the system's)."),
          tr("file"))
    , m_mqttInsecure(
          QStringLiteral("mqtt-insecure"),
          tr("With --publish mqtt://: lets the password go unencrypted to a broker that is not on "
             "this machine."))
    , m_outbox(QStringLiteral("outbox"),
               tr("With --publish: the outbox file, an SQLite database (default "
                  "$XDG_STATE_HOME/quarlen-gps/outbox.sqlite); one for each running program."),
               tr("file"))
    , m_outboxLimit(
          QStringLiteral("outbox-limit"),
          tr("With --publish: at most N points wait in the outbox (default %1, a week at one fix "
             "a second); when it is full, every second one of the oldest is dropped.")
              .arg(PublishOptions::DefaultOutboxLimit),
          tr("n"))
{
    m_parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Finds where you are with the GPS receiver of a 3G modem."));
    // Makes the parser read "-platform" as "--platform", the way toolkit options are usually
    // written, and not as a row of one-letter options. The price is that short options cannot be
    // joined: "-hv" is looked up as one option named "hv" and is refused as unknown.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addOption(m_controlPort);
    m_parser.addOption(m_dataPort);
    m_parser.addOption(m_listPorts);
    m_parser.addOption(m_probePorts);
    // The order of registration is the order in the help. An option that is built above but not
    // added here would be refused by the parser as unknown, and isSet() could not find it.
    for (const QCommandLineOption &option :
         {m_locateOption, m_assisted,         m_apn,       m_suplServer,
          m_timeout,      m_format,           m_verbose,   m_trackOption,
          m_count,        m_receiver,         m_serveNmea, m_serveGroup,
          m_serveClients, m_nmeaFile,         m_gpxFile,   m_reconnectWait,
          m_publish,      m_mqttPasswordFile, m_mqttCa,    m_mqttInsecure,
          m_outbox,       m_outboxLimit})
        m_parser.addOption(option);
    // This only describes the argument in the help. The parser collects positional arguments in
    // any mode, so parse() and parseLocate() have to refuse them by hand wherever --probe-ports is
    // not in use.
    m_parser.addPositionalArgument(
        QStringLiteral("device"),
        QCoreApplication::translate("CommandLine", "With --probe-ports: a device to probe."),
        QStringLiteral("[device...]"));
    // The value name makes each option consume the next argument. Without it the "xcb" in
    // "-platform xcb" would be left over as a positional argument, and parse() would stop with
    // "Unexpected argument".
    for (const char *name : ToolkitValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
    // With no value name, the argument after such a flag is still parsed on its own.
    for (const char *name : ToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name), QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
    // These three lists hold bare option names for the "has no use" checks in parse(); a new
    // option that belongs to certain modes must be entered in the fitting list, or it is silently
    // accepted elsewhere. The port options are refused with --list-ports and --probe-ports, and
    // are valid for the window and for the modes that open a session.
    m_windowOptions = {QStringLiteral("control-port"), QStringLiteral("data-port")};
    // These are read by parseLocate(), which --locate, --track and --receiver share. parse() tests
    // this list only after those three modes have returned, so it catches them with the window,
    // --list-ports and --probe-ports.
    m_locateOnly = {QStringLiteral("assisted"),    QStringLiteral("apn"),
                    QStringLiteral("supl-server"), QStringLiteral("timeout"),
                    QStringLiteral("format"),      QStringLiteral("verbose")};
    // These are read by parseSharing() and parsePublish(), which run for --track and for the
    // window. With any other mode parse() refuses them.
    m_sharingOnly = {QStringLiteral("serve-nmea"),    QStringLiteral("serve-group"),
                     QStringLiteral("serve-clients"), QStringLiteral("nmea"),
                     QStringLiteral("gpx"),           QStringLiteral("reconnect-wait"),
                     QStringLiteral("publish"),       QStringLiteral("mqtt-password-file"),
                     QStringLiteral("mqtt-ca"),       QStringLiteral("mqtt-insecure"),
                     QStringLiteral("outbox"),        QStringLiteral("outbox-limit")};
}

// Records the message and the mode together and returns the mode, so that a caller can report and
// leave in one statement. The helpers that return bool drop this result and return false; their
// callers then return m_mode, which is already UsageError.
CommandLine::Mode CommandLine::usageError(const QString &text)
{
    m_error = text;
    m_mode = Mode::UsageError;
    return m_mode;
}

// Takes the full argument list with the program name first, as QCommandLineParser expects, and
// stops at the first error. The order of the checks matters: help and version, then conflicts
// between modes, then each mode's own parser, and the window last, when no mode was named. The
// results are left in m_locate, m_track and m_receiverOn for the mode returned.
CommandLine::Mode CommandLine::parse(const QStringList &arguments)
{
    m_error.clear();
    // parse() is used and not process(), which would print the error and end the program by
    // itself. It fails on unknown options and on missing values, even when --help is also given.
    if (!m_parser.parse(arguments))
        return usageError(m_parser.errorText());

    // Help and version come before the checks on combinations, so "--locate --track --help" shows
    // the help and not an error.
    if (m_parser.isSet(m_help))
        return m_mode = Mode::Help;
    if (m_parser.isSet(m_version))
        return m_mode = Mode::Version;

    // An empty name would quietly mean the default port.
    for (const QCommandLineOption *option : {&m_controlPort, &m_dataPort})
        if (m_parser.isSet(*option) && m_parser.value(*option).isEmpty())
            return usageError(QCoreApplication::translate(
                                  "CommandLine", "--%1 needs a device name, such as /dev/ttyUSB2.")
                                  .arg(option->names().first()));

    // The modes are gathered in this fixed order, whatever their order on the command line. After
    // the size check below the list holds one name or none, so modes.first() further down is the
    // chosen mode, and an empty list means the window.
    QStringList modes;
    if (m_parser.isSet(m_listPorts))
        modes << QStringLiteral("--list-ports");
    if (m_parser.isSet(m_probePorts))
        modes << QStringLiteral("--probe-ports");
    if (m_parser.isSet(m_locateOption))
        modes << QStringLiteral("--locate");
    if (m_parser.isSet(m_trackOption))
        modes << QStringLiteral("--track");
    if (m_parser.isSet(m_receiver))
        modes << QStringLiteral("--receiver");
    // For "--track --locate" the message is "--locate and --track cannot be used together."; a
    // third mode would be joined with another "and".
    if (modes.size() > 1)
        return usageError(
            QCoreApplication::translate("CommandLine", "%1 cannot be used together.")
                .arg(modes.join(QCoreApplication::translate("CommandLine", " and "))));

    // Tested before any mode is parsed, because --count stands in none of the name lists; this one
    // check covers the window and every mode other than --track.
    if (m_parser.isSet(m_count) && !m_parser.isSet(m_trackOption))
        return usageError(
            QCoreApplication::translate("CommandLine", "--count has no use without --track."));
    // Tracking has to leave before the next check, since it is the one named mode that accepts the
    // sharing options.
    if (m_parser.isSet(m_trackOption))
        return parseTrack();
    // Here the mode can only be --list-ports, --probe-ports, --locate or --receiver, and none of
    // them shares fixes. With no mode named the options are left for parseSharing() below.
    if (!modes.isEmpty()) {
        for (const QString &name : m_sharingOnly)
            if (m_parser.isSet(name))
                return usageError(
                    QCoreApplication::translate("CommandLine", "--%1 has no use with %2.")
                        .arg(name, modes.first()));
    }
    if (m_parser.isSet(m_receiver))
        return parseReceiver();
    if (m_parser.isSet(m_locateOption))
        return parseLocate();
    // Reached only for the window, --list-ports and --probe-ports. So "--timeout 60" alone is an
    // error and does not open a window that ignores it.
    for (const QString &name : m_locateOnly)
        if (m_parser.isSet(name))
            return usageError(
                QCoreApplication::translate("CommandLine", "--%1 has no use without --locate.")
                    .arg(name));

    // Only --list-ports and --probe-ports are left as named modes. Listing opens no port, and
    // probing takes its devices as positional arguments, so the port options would have no effect
    // in either.
    if (!modes.isEmpty()) {
        for (const QString &name : m_windowOptions)
            if (m_parser.isSet(name))
                return usageError(
                    QCoreApplication::translate("CommandLine", "--%1 has no use with %2.")
                        .arg(name, modes.first()));
    }
    // Must return before the check for positional arguments, because this is the mode that takes
    // them.
    if (m_parser.isSet(m_probePorts))
        return m_mode = Mode::ProbePorts;

    if (!m_parser.positionalArguments().isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                              .arg(m_parser.positionalArguments().first()));
    if (m_parser.isSet(m_listPorts))
        return m_mode = Mode::ListPorts;
    // On failure the error and the mode are already set. On success the window's sharing,
    // publishing and reconnect options are in m_track, although the mode is not Track.
    if (!parseSharing())
        return m_mode;
    return m_mode = Mode::Window;
}

// Tracking is --locate plus sharing plus a count. parseLocate() does the ports, time-out, format
// and GPS mode, and its result is copied into m_track.locate.
CommandLine::Mode CommandLine::parseTrack()
{
    // The short circuit keeps the first error: after a failure in parseLocate() the sharing
    // options are not looked at, so they cannot overwrite its message.
    if (parseLocate() == Mode::UsageError || !parseSharing())
        return m_mode;
    m_track.locate = m_locate;
    // Without --timeout, timeoutSeconds keeps its initial value, which cannot be told from a given
    // one. Tracking needs the difference, because with no time-out given it runs until it is
    // stopped.
    m_track.timeoutGiven = m_parser.isSet(m_timeout);
    if (m_parser.isSet(m_count)) {
        bool ok = false;
        const QString text = m_parser.value(m_count);
        // toInt() reports text, fractions and numbers too large for an int through ok; "0" and
        // negative numbers convert and are caught by the range test. "1" is the smallest count
        // accepted.
        m_track.count = text.toInt(&ok);
        if (!ok || m_track.count < 1)
            return usageError(
                QCoreApplication::translate("CommandLine",
                                            "--count takes a number of fixes from 1 on, not '%1'.")
                    .arg(text));
    }
    // Replaces Mode::Locate, which parseLocate() left in m_mode.
    return m_mode = Mode::Track;
}

// Shares parseLocate() for the ports and the GPS settings, but has to refuse --timeout and
// --format first, because parseLocate() would accept them.
CommandLine::Mode CommandLine::parseReceiver()
{
    for (const QCommandLineOption *option : {&m_timeout, &m_format})
        if (m_parser.isSet(*option))
            return usageError(
                QCoreApplication::translate("CommandLine", "--%1 has no use with --receiver.")
                    .arg(option->names().first()));
    // The comparison is exact, so "On" or "1" is refused.
    const QString state = m_parser.value(m_receiver);
    if (state != QLatin1String("on") && state != QLatin1String("off"))
        return usageError(
            QCoreApplication::translate("CommandLine", "--receiver takes on or off, not '%1'.")
                .arg(state));
    // Only --assisted needs a test here. With "off", --apn or --supl-server without --assisted is
    // refused by parseLocate() below.
    if (state == QLatin1String("off") && m_parser.isSet(m_assisted))
        return usageError(QCoreApplication::translate(
            "CommandLine", "--assisted has no use with --receiver off."));
    // Also refuses stray arguments, as in "--receiver on off". On success the settings for the
    // switch are in m_locate, and the mode it set is replaced below.
    if (parseLocate() == Mode::UsageError)
        return m_mode;
    m_receiverOn = state == QLatin1String("on");
    return m_mode = Mode::Receiver;
}

// Reads the sharing options into m_track for --track and for the window, and ends with the
// publishing options. Returns false once usageError() has stored the message; m_track may then be
// partly filled, so it counts only when the result is true.
bool CommandLine::parseSharing()
{
    auto fail = [this](const QString &text) {
        usageError(text);
        return false;
    };
    TrackOptions &track = m_track;
    for (const QString &address : m_parser.values(m_serveNmea)) {
        const bool socket = address.startsWith(QLatin1String("unix:"));
        QString &value = socket ? track.sharing.serveSocket : track.sharing.serveNmea;
        if (!value.isEmpty())
            return fail(QCoreApplication::translate(
                            "CommandLine",
                            "--serve-nmea takes one TCP address and one unix:PATH at most; "
                            "%1 and %2 are of the same kind.")
                            .arg(value, address));
        // The text is kept as given, with "unix:" still in front of a socket path; whoever needs
        // the bare path has to cut the prefix off, as the comparison of the output files below
        // does.
        value = address;
        QString error;
        // The prefix "unix:" is five characters long, so this size means that no path follows it.
        if (socket && address.size() == 5)
            return fail(QCoreApplication::translate(
                "CommandLine",
                "--serve-nmea: unix: needs the path of the socket file, "
                "such as unix:/run/quarlen-gps/nmea.sock."));
        // The parsed address is used only as a check here and then dropped; serveNmea keeps the
        // text. The parser's own explanation becomes part of the message.
        if (!socket && !ServeAddress::parse(address, &error))
            return fail(QCoreApplication::translate("CommandLine", "--serve-nmea: %1").arg(error));
    }
    // Has to follow the loop above, which fills serveSocket: a group can only be given to a socket
    // file, so a TCP address alone is not enough.
    if (m_parser.isSet(m_serveGroup)) {
        track.sharing.serveGroup = m_parser.value(m_serveGroup);
        if (track.sharing.serveSocket.isEmpty())
            return fail(QCoreApplication::translate(
                "CommandLine", "--serve-group has no use without --serve-nmea unix:PATH."));
        if (track.sharing.serveGroup.isEmpty())
            return fail(QCoreApplication::translate(
                "CommandLine", "--serve-group takes the name of a group, such as geoclue."));
    }
    // The missing --serve-nmea is reported before a bad number, so "--serve-clients x" alone names
    // the missing option first. Numbers from 1 to 65536 are accepted.
    if (m_parser.isSet(m_serveClients)) {
        bool ok = false;
        const QString text = m_parser.value(m_serveClients);
        track.sharing.serveClients = text.toInt(&ok);
        if (track.sharing.serveNmea.isEmpty() && track.sharing.serveSocket.isEmpty())
            return fail(QCoreApplication::translate(
                "CommandLine", "--serve-clients has no use without --serve-nmea."));
        if (!ok || track.sharing.serveClients < 1 || track.sharing.serveClients > 65536)
            return fail(
                QCoreApplication::translate(
                    "CommandLine", "--serve-clients takes a number of clients from 1 on, not '%1'.")
                    .arg(text));
    }
    // Pairs each option with the field it fills, so both go through the same test for an empty
    // name. An empty field stands for "not given" in the comparison below, so an empty name cannot
    // be let through.
    const std::pair<const QCommandLineOption *, QString *> files[] = {
        {&m_nmeaFile, &track.sharing.nmeaFile}, {&m_gpxFile, &track.sharing.gpxFile}};
    for (const auto &[option, value] : files) {
        if (!m_parser.isSet(*option))
            continue;
        *value = m_parser.value(*option);
        if (value->isEmpty())
            return fail(QCoreApplication::translate("CommandLine", "--%1 takes a file name.")
                            .arg(option->names().first()));
    }
    // One file under two names would take both outputs' bytes and keep neither.
    const QString socketFile = track.sharing.serveSocket.mid(int(qstrlen("unix:")));
    // socketFile has lost its "unix:" prefix, so that it compares as a path. Without a socket it
    // is empty, and the loop skips it like any output not asked for.
    const std::pair<QString, QString> outputs[] = {
        {QStringLiteral("--nmea"), track.sharing.nmeaFile},
        {QStringLiteral("--gpx"), track.sharing.gpxFile},
        {QStringLiteral("--serve-nmea unix:"), socketFile}};
    // Starting j after i compares each pair once and no output with itself: --nmea with --gpx,
    // --nmea with the socket, then --gpx with the socket. An output added to the table is compared
    // with all the others without further code.
    for (std::size_t i = 0; i < std::size(outputs); ++i)
        for (std::size_t j = i + 1; j < std::size(outputs); ++j)
            if (!outputs[i].second.isEmpty() && !outputs[j].second.isEmpty()
                && SameFile(outputs[i].second, outputs[j].second))
                return fail(
                    QCoreApplication::translate("CommandLine", "%1 and %2 name the same file.")
                        .arg(outputs[i].first, outputs[j].first));
    // Unlike --timeout, this takes whole seconds only and allows 0, which turns the wait off. The
    // upper limit is the same: 1000000 seconds are 1000000000 ms, below the 2147483647 an int
    // holds.
    if (m_parser.isSet(m_reconnectWait)) {
        bool ok = false;
        const QString text = m_parser.value(m_reconnectWait);
        track.reconnectWaitSeconds = text.toInt(&ok);
        if (!ok || track.reconnectWaitSeconds < 0 || track.reconnectWaitSeconds > LongestTimeout)
            return fail(
                QCoreApplication::translate("CommandLine",
                                            "--reconnect-wait takes a number of seconds from 0 on "
                                            "(0 turns the wait off), not '%1'.")
                    .arg(text));
    }
    // Publishing is parsed last, and its result is passed on as it is, since parsePublish()
    // reports its errors in the same way.
    return parsePublish();
}

// Fills m_track.publish, with the same contract as parseSharing(): false means that the error is
// already stored. Without --publish it only makes sure that none of the options depending on it
// was given, and leaves the address untouched.
bool CommandLine::parsePublish()
{
    auto fail = [this](const QString &text) {
        usageError(text);
        return false;
    };
    PublishOptions &publish = m_track.publish;
    if (!m_parser.isSet(m_publish)) {
        for (const QCommandLineOption *option :
             {&m_mqttPasswordFile, &m_mqttCa, &m_mqttInsecure, &m_outbox, &m_outboxLimit})
            if (m_parser.isSet(*option))
                return fail(tr("--%1 has no use without --publish.").arg(option->names().first()));
        return true;
    }
    // value() returns only the last use of an option, so without this test an earlier broker would
    // be dropped without a word.
    if (m_parser.values(m_publish).size() > 1)
        return fail(tr("--publish may be given once."));
    publish.address = m_parser.value(m_publish);
    QString error;
    // Parsed here to refuse a malformed address at once and to learn whether it asks for TLS. The
    // fixed user and host names passed in do not reach the options: publish.address keeps the text
    // from the command line.
    const std::optional<PublishAddress> address = PublishAddress::parse(
        publish.address, QStringLiteral("user"), QStringLiteral("host"), &error);
    if (!address)
        return fail(tr("--publish: %1").arg(error));
    const std::pair<const QCommandLineOption *, QString *> files[] = {
        {&m_mqttPasswordFile, &publish.passwordFile},
        {&m_mqttCa, &publish.caFile},
        {&m_outbox, &publish.outboxFile}};
    // An option not given leaves its field as it was; one given with an empty name is an error and
    // is not taken as "use the default".
    for (const auto &[option, value] : files) {
        if (!m_parser.isSet(*option))
            continue;
        *value = m_parser.value(*option);
        if (value->isEmpty())
            return fail(tr("--%1 takes a file name.").arg(option->names().first()));
    }
    publish.insecure = m_parser.isSet(m_mqttInsecure);
    if (publish.insecure && address->tls)
        return fail(tr("--mqtt-insecure has no use with mqtts://, which encrypts the password."));
    // Without the option, outboxLimit keeps its initial value. toLongLong() reports text and
    // overflow through ok; 10 is accepted and 9 is not.
    if (m_parser.isSet(m_outboxLimit)) {
        bool ok = false;
        const QString text = m_parser.value(m_outboxLimit);
        publish.outboxLimit = text.toLongLong(&ok);
        if (!ok || publish.outboxLimit < 10)
            return fail(
                tr("--outbox-limit takes a number of points from 10 on, not '%1'.").arg(text));
    }
    return true;
}

// Shared by --locate, --track and --receiver. The options are built in a local object and copied
// to m_locate only when every check has passed, so a usage error leaves m_locate unchanged.
// Success sets Mode::Locate, which the other two callers then replace with their own mode.
CommandLine::Mode CommandLine::parseLocate()
{
    if (!m_parser.positionalArguments().isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                              .arg(m_parser.positionalArguments().first()));

    LocateOptions options;
    // Both names are empty when the options are not given, which leaves the choice of port to the
    // code that opens it. A name given as empty was already refused in parse().
    options.controlPort = m_parser.value(m_controlPort);
    options.dataPort = m_parser.value(m_dataPort);
    options.verbose = m_parser.isSet(m_verbose);

    if (m_parser.isSet(m_timeout)) {
        bool ok = false;
        const QString text = m_parser.value(m_timeout);
        options.timeoutSeconds = text.toDouble(&ok);
        if (!ok || !std::isfinite(options.timeoutSeconds) || options.timeoutSeconds <= 0
            || options.timeoutSeconds > LongestTimeout)
            return usageError(
                QCoreApplication::translate("CommandLine",
                                            "--timeout takes a number of seconds above 0 (at most "
                                            "%1), not '%2'.")
                    .arg(qint64(LongestTimeout))
                    .arg(text));
    }

    // The names are matched exactly, so "JSON" is refused. Without the option the format keeps its
    // initial value.
    if (m_parser.isSet(m_format)) {
        const QString format = m_parser.value(m_format);
        if (format == QLatin1String("text"))
            options.format = LocateOptions::Format::Text;
        else if (format == QLatin1String("json"))
            options.format = LocateOptions::Format::Json;
        else
            return usageError(
                QCoreApplication::translate("CommandLine", "--format takes text or json, not '%1'.")
                    .arg(format));
    }

    // Standalone is what you get without --assisted, and it uses neither APN nor server. Giving
    // one is an error, since the user most likely expects assisted GPS. This branch returns early,
    // so the checks on quoted text below apply to assisted mode only.
    if (!m_parser.isSet(m_assisted)) {
        for (const QCommandLineOption *option : {&m_apn, &m_suplServer})
            if (m_parser.isSet(*option))
                return usageError(QCoreApplication::translate("CommandLine",
                                                              "--%1 has no use without --assisted.")
                                      .arg(option->names().first()));
        options.settings.mode = SessionSettings::Mode::Standalone;
        m_locate = options;
        return m_mode = Mode::Locate;
    }

    options.settings.mode = SessionSettings::Mode::Assisted;
    // isSet() decides, not whether the value is empty: --apn with an empty value must reach the
    // check below and be refused, not be replaced by the default. The server is handled in the
    // same way.
    options.settings.apn = m_parser.isSet(m_apn) ? m_parser.value(m_apn) : QString(DefaultApn);
    options.settings.suplServer =
        m_parser.isSet(m_suplServer) ? m_parser.value(m_suplServer) : QString(DefaultSuplServer);
    // The window's rule: these go inside quoted AT strings.
    const std::pair<QString, QString> fields[] = {
        {QStringLiteral("--apn"), options.settings.apn},
        {QStringLiteral("--supl-server"), options.settings.suplServer}};
    // The defaults pass through this check too. A double quote inside a value would end the quoted
    // AT string early, and the rest of the value would be read as part of the command. The names
    // carry their dashes because they go straight into the messages.
    for (const auto &[name, value] : fields) {
        switch (GpsSession::quotable(value)) {
        case GpsSession::Quotable::Yes:
            break;
        case GpsSession::Quotable::Empty:
            return usageError(
                QCoreApplication::translate("CommandLine", "%1 is empty: Assisted GPS needs it.")
                    .arg(name));
        case GpsSession::Quotable::Unsafe:
            return usageError(
                QCoreApplication::translate("CommandLine",
                                            "%1 may only hold printable ASCII characters without "
                                            "double quotes or backslashes.")
                    .arg(name));
        }
    }
    // Reached only when both fields can be quoted.
    m_locate = options;
    return m_mode = Mode::Locate;
}

// Builds the two lines to print after Mode::UsageError: the program name with the stored error,
// then the hint at --help, each ending in a line break. After a successful parse() m_error is
// empty, so the text has no use then.
QString CommandLine::usageErrorText(const QString &program) const
{
    // Both values go into a single arg() call on purpose. The error may quote what the user typed,
    // and with two calls in a row a "%1" or "%2" inside the first value could be replaced by the
    // second.
    return QStringLiteral("%1: %2\n").arg(program, m_error)
        + QCoreApplication::translate("CommandLine", "Try \"%1 --help\" for the options.")
              .arg(program)
        + u'\n';
}
