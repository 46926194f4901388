// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/HeadlessProgram.h"

#include "tests/support/FakeDevice.h"
#include "tests/support/HeadlessEnvironment.h"

#include <gtest/gtest.h>

// Starts quarlen-gps without the display variables and gathers its output while the test's event
// loop runs. Redirection, child hook and environment are set before start(), since they only take
// effect at launch. out() and err() append what has newly arrived to their buffers and return the
// whole text.
HeadlessProgram::HeadlessProgram(const QStringList &arguments, const Setup &setup)
{
    if (!setup.stderrPath.isEmpty())
        process.setStandardErrorFile(setup.stderrPath);
    if (setup.inChild)
        process.setChildProcessModifier(setup.inChild);
    QProcessEnvironment env = headlessEnvironment();
    env.insert("XDG_CONFIG_HOME",
               setup.configHome.isEmpty() ? m_configHome.path() : setup.configHome);
    for (const QString &variable : setup.environment) {
        // The first equals sign splits the entry, so a value may hold more of them. These entries
        // come after XDG_CONFIG_HOME and can replace it.
        const qsizetype equals = variable.indexOf(u'=');
        if (equals < 0)
            env.remove(variable);
        else
            env.insert(variable.left(equals), variable.mid(equals + 1));
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUARLEN_GPS), arguments);
    started = process.waitForStarted(10000);
    EXPECT_TRUE(started) << "quarlen-gps did not start: " << process.errorString().toStdString();
}

HeadlessProgram::~HeadlessProgram()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

int HeadlessProgram::wait(int ms)
{
    // Waiting through the event loop lets a fake device in this process keep answering; a blocking
    // wait would stall both sides.
    if (!WaitUntil([&] { return process.state() == QProcess::NotRunning; }, ms)) {
        ADD_FAILURE() << "quarlen-gps did not end; stderr: " << err().toStdString();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString HeadlessProgram::out()
{
    // QProcess hands out each byte once, so earlier output has to be kept here.
    return m_out += QString::fromUtf8(process.readAllStandardOutput());
}

QString HeadlessProgram::err()
{
    return m_err += QString::fromUtf8(process.readAllStandardError());
}

QStringList HeadlessProgram::lines()
{
    return out().split('\n', Qt::SkipEmptyParts);
}
