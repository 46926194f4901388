// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// quarlen-gps run as a script or a service manager runs it on a machine
// without a display: neither DISPLAY nor WAYLAND_DISPLAY nor QT_QPA_PLATFORM
// is set. The test's event loop runs while it waits, so a ScriptedModem
// answers. A program still running at the end is killed.
class HeadlessProgram
{
public:
    struct Setup
    {
        QString stderrPath;            // a file (a terminal) for standard error instead of a pipe
        QString configHome;            // the configuration folder it reads (XDG_CONFIG_HOME);
                                       // by default an empty one, never the user's own
        std::function<void()> inChild; // run in the new process just before the program starts
        QStringList environment; // NAME=value set, NAME alone removed (LANG=de_DE.UTF-8, LANGUAGE)
    };

    explicit HeadlessProgram(const QStringList &arguments, const Setup &setup = {});
    ~HeadlessProgram();

    // The exit status, or -1 when it crashed or was still running after `ms`.
    int wait(int ms = 60000);
    // Standard output and error so far.
    QString out();
    QString err();
    // The lines of standard output so far, without empty ones.
    QStringList lines();

    QProcess process;
    bool started = false;

private:
    QTemporaryDir m_configHome;
    QString m_out, m_err;
};
