// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ProgramName.h"

#include "modem/session/Defaults.h"

#include <QCoreApplication>
#include <QFileInfo>

// Takes the name from the running executable's path once a QCoreApplication exists, and falls back
// to a fixed name before that, since applicationFilePath() needs the instance.
QString ProgramName()
{
    const QString path =
        QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    return path.isEmpty() ? QStringLiteral("quarlen-gps") : QFileInfo(path).fileName();
}

void NameApplication(const QString &version)
{
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QCoreApplication::setApplicationVersion(version);
}
