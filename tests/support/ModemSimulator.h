// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// quarlen-modem-sim run by a test: a modem on two pseudo-terminals, whose
// paths it prints first ("control /dev/pts/N", "data /dev/pts/M"). It ends
// when its standard input closes, which the destructor does at the latest.
class ModemSimulator
{
public:
    // Starts it with `options` and waits for both paths.
    explicit ModemSimulator(const QStringList &options);
    ~ModemSimulator();

    // False, with the reason in error(), when the program did not start or
    // did not print its two device paths.
    bool started() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString control() const { return m_control; }
    QString data() const { return m_data; }
    // --control-port ... --data-port ...
    QStringList ports() const { return {"--control-port", m_control, "--data-port", m_data}; }

    void closeStdin();
    // Waits for the program to end; returns its exit status, or -1 when it
    // was still running at the deadline (it is killed then).
    int waitForExit();

private:
    QProcess m_process;
    QString m_error;
    QString m_control;
    QString m_data;
};
