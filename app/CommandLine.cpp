/*
 * Turns the program's arguments into one Mode: help, version, listing ports, probing ports, the
 * window, or a usage error. The constructor declares the options to m_parser, and parse then walks
 * a fixed order of checks in which the first match decides. Each failure goes through usageError,
 * which stores the text that usageErrorText later wraps for printing. Nothing is printed here and
 * the program is not ended; the caller acts on the Mode.
 */
#include "app/CommandLine.h"

namespace {

// Options the Qt toolkit itself takes for a window (-platform, -style, ...):
// the window's application object reads them, so they are no errors.
const char *const ToolkitValueOptions[] = {"platform", "platformpluginpath", "platformtheme",
                                           "plugin", "qwindowgeometry", "qwindowicon",
                                           "qwindowtitle", "style", "stylesheet", "display",
                                           "geometry", "session"};
// These take no value. In the list above, such a name would make the parser swallow the argument
// after it as its value.
const char *const ToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

} // namespace

CommandLine::CommandLine()
    : m_help({QStringLiteral("h"), QStringLiteral("help")},
             QStringLiteral("Shows these options and exits.")),
      m_version({QStringLiteral("v"), QStringLiteral("version")},
                QStringLiteral("Shows the version and exits.")),
      m_controlPort(QStringLiteral("control-port"),
                    QStringLiteral("Serial device of the modem's AT command port (default COM5)."),
                    QStringLiteral("device")),
      m_dataPort(QStringLiteral("data-port"),
                 QStringLiteral("Serial device on which the modem sends NMEA (default COM4)."),
                 QStringLiteral("device")),
      m_listPorts(QStringLiteral("list-ports"),
                  QStringLiteral("Lists this machine's serial devices, with their USB names and "
                                 "stable links, and exits. Opens none of them.")),
      m_probePorts(QStringLiteral("probe-ports"),
                   QStringLiteral("Finds the modem's control and data ports: sends \"ATI\" to each "
                                  "device named (default: every USB serial device), one at a time, "
                                  "listens for NMEA, and prints the options to use. Sends no GPS "
                                  "command."))
{
    m_parser.setApplicationDescription(
        QStringLiteral("Finds where you are with the GPS receiver of a 3G modem."));
    // Toolkit options are written with one dash: -platform has to be read as --platform, not as
    // the letters p, l, a and so on.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addOption(m_controlPort);
    m_parser.addOption(m_dataPort);
    m_parser.addOption(m_listPorts);
    m_parser.addOption(m_probePorts);
    m_parser.addPositionalArgument(QStringLiteral("device"),
                                   QStringLiteral("With --probe-ports: a device to probe."),
                                   QStringLiteral("[device...]"));
    for (const char *name : ToolkitValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        // Hidden options are parsed like the others but left out of the --help text.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
    for (const char *name : ToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name), QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
    m_windowOptions = {QStringLiteral("control-port"), QStringLiteral("data-port")};
}

// Returns the mode as well, so that a check in parse can record the error and leave in one
// statement.
CommandLine::Mode CommandLine::usageError(const QString &text)
{
    m_error = text;
    m_mode = Mode::UsageError;
    return m_mode;
}

CommandLine::Mode CommandLine::parse(const QStringList &arguments)
{
    m_error.clear();
    // Unlike QCommandLineParser::process, this call reports an unknown option by returning false
    // and does not exit.
    if (!m_parser.parse(arguments))
        return usageError(m_parser.errorText());

    // --help wins over the checks below, so --help --list-ports --probe-ports gives Help; an
    // unknown option has already failed above.
    if (m_parser.isSet(m_help))
        return m_mode = Mode::Help;
    if (m_parser.isSet(m_version))
        return m_mode = Mode::Version;

    QStringList modes;
    if (m_parser.isSet(m_listPorts))
        modes << QStringLiteral("--list-ports");
    if (m_parser.isSet(m_probePorts))
        modes << QStringLiteral("--probe-ports");
    if (modes.size() > 1)
        return usageError(QStringLiteral("%1 cannot be used together.").arg(modes.join(QStringLiteral(" and "))));

    if (!modes.isEmpty()) {
        for (const QString &name : m_windowOptions)
            if (m_parser.isSet(name))
                return usageError(QStringLiteral("--%1 has no use with %2.").arg(name, modes.first()));
    }
    // Has to come before the test for positional arguments, since here they are the devices to
    // probe.
    if (m_parser.isSet(m_probePorts))
        return m_mode = Mode::ProbePorts;

    if (!m_parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("Unexpected argument '%1'.").arg(m_parser.positionalArguments().first()));
    if (m_parser.isSet(m_listPorts))
        return m_mode = Mode::ListPorts;
    return m_mode = Mode::Window;
}

QString CommandLine::usageErrorText(const QString &program) const
{
    // Both texts go in with one arg call, so a %1 inside the error text stays as it is.
    return QStringLiteral("%1: %2\nTry \"%1 --help\" for the options.\n").arg(program, m_error);
}
