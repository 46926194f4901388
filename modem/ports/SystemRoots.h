// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where facts about this machine's devices and processes are read; tests
// point these at a fake tree in a scratch folder.
struct SystemRoots
{
    QString sys = QStringLiteral("/sys");
    QString dev = QStringLiteral("/dev");
    QString proc = QStringLiteral("/proc");
    // Where serial lock files (LCK..ttyUSB2) are kept.
    QStringList lockDirs = {QStringLiteral("/run/lock"), QStringLiteral("/var/lock")};
};
