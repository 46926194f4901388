#pragma once

#include "app/cli/LocateOptions.h"
#include "modem/ports/PortSettings.h"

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
        Window,     // the main window (the default)
        Help,
        Version,
        ListPorts,
        ProbePorts,
        Locate,     // one session without a window, the fix on stdout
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

    // For UsageError: one sentence naming the option or argument.
    QString error() const { return m_error; }
    // The message for a usage error: the sentence and where to look.
    QString usageErrorText(const QString &program) const;
    QString helpText() const { return m_parser.helpText(); }

private:
    Mode usageError(const QString &text);
    Mode parseLocate();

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
    QStringList m_windowOptions; // taken by the window only
    QStringList m_locateOnly;    // taken by --locate only
    LocateOptions m_locate;
    Mode m_mode = Mode::Window;
    QString m_error;
};
