// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include <string>

// The GPX 1.1 schema (Topografix, from Debian's pytrainer package), which
// scripts/setup puts into the build tree.
inline QString GpxSchemaPath()
{
    return QStringLiteral(QUARLEN_GPX_SCHEMA);
}

// What xmllint says is wrong with the GPX file at `path` against the GPX 1.1
// schema; empty when it validates.
inline std::string GpxSchemaProblem(const QString &path)
{
    if (!QFile::exists(GpxSchemaPath()))
        return "the GPX 1.1 schema is missing at " + GpxSchemaPath().toStdString()
            + ": scripts/setup fetches it (from Debian's pytrainer package)";
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--noout"), QStringLiteral("--schema"), GpxSchemaPath(), path});
    if (!xmllint.waitForFinished(30000))
        return "xmllint did not run: " + xmllint.errorString().toStdString()
            + " (scripts/setup installs it: apt-get install libxml2-utils)";
    if (xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0)
        return {};
    return xmllint.readAllStandardError().toStdString();
}
