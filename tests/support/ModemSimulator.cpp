// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ModemSimulator.h"

#include "tests/support/FakeDevice.h"

#include <gtest/gtest.h>

// Launches the simulator, reads its two device paths from standard output and ends it by closing
// its standard input. The constructor leaves a reason in m_error on failure, and started() goes by
// that text alone. The destructor closes the input and reports a simulator that had to be killed.
ModemSimulator::ModemSimulator(const QStringList &options)
{
    m_process.start(QStringLiteral(QUARLEN_MODEM_SIM), options);
    if (!m_process.waitForStarted(10000)) {
        m_error = "the simulator did not start: " + m_process.errorString();
        return;
    }
    QByteArray printed;
    const auto bothPaths = [&] {
        // canReadLine() leaves a half-printed line in the process's buffer, so a path is never cut
        // short.
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine();
            printed += line;
            const QStringList words = QString::fromLocal8Bit(line).trimmed().split(' ');
            if (words.value(0) == "control")
                m_control = words.value(1);
            if (words.value(0) == "data")
                m_data = words.value(1);
        }
        return !m_control.isEmpty() && !m_data.isEmpty();
    };
    WaitUntil([&] { return bothPaths() || m_process.state() == QProcess::NotRunning; });
    // The wait also ends on exit or time-out, so the paths decide whether it succeeded.
    if (bothPaths())
        return;
    m_error = (m_process.state() == QProcess::NotRunning
                   ? "the simulator ended before printing its devices; got: "
                   : "no device paths on standard output in time; got: ")
        + QString::fromLocal8Bit(printed);
}

ModemSimulator::~ModemSimulator()
{
    closeStdin();
    // A process that has already ended is left alone, whatever its exit status was.
    if (m_process.state() != QProcess::NotRunning && waitForExit() == -1)
        ADD_FAILURE() << "the simulator did not end when its standard input closed";
}

void ModemSimulator::closeStdin()
{
    m_process.closeWriteChannel();
}

int ModemSimulator::waitForExit()
{
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
        return -1;
    }
    // After a signal, Qt gives the signal's number as the exit code.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode()
                                                          : 128 + m_process.exitCode();
}
