/*
 * Takes the executable's file name, or a fixed name while no application object exists.
 */
#include "app/cli/ProgramName.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ProgramName()
{
    const QString path = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    return path.isEmpty() ? QStringLiteral("quarlen-gps") : QFileInfo(path).fileName();
}
