// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/ports/PortSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <stdexcept>

namespace {

// Keeps the control and data device names in an ini file under two fixed keys. Loading treats an
// unusable file as one that remembers nothing, while saving throws, so a caller can start without
// settings but hears when they were not kept. Both ask IsUsableSettingsFile before QSettings
// touches the path.
const QString ControlKey = QStringLiteral("ModemPorts/control");
const QString DataKey = QStringLiteral("ModemPorts/data");

} // namespace

QString DefaultSettingsFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quarlen-gps"),
                     QStringLiteral("quarlen-gps"))
        .fileName();
}

bool IsUsableSettingsFile(const QString &file)
{
    const QFileInfo info(file);
    // exists() follows links and is false for a dangling one; isSymLink() tells that apart from a
    // free name.
    return !file.isEmpty() && (info.isFile() || (!info.exists() && !info.isSymLink()));
}

PortNames LoadPortChoice(const QString &file)
{
    if (!IsUsableSettingsFile(file))
        return {};
    QSettings settings(file, QSettings::IniFormat);
    // A missing key reads as an empty name, and so does one made of blanks.
    return {settings.value(ControlKey).toString().trimmed(),
            settings.value(DataKey).toString().trimmed()};
}

void SavePortChoice(const QString &file, const PortNames &ports)
{
    // Tested first, because IsUsableSettingsFile also rejects an empty name and would turn it into
    // an error.
    if (file.isEmpty())
        return;
    if (!IsUsableSettingsFile(file))
        throw std::runtime_error(
            QCoreApplication::translate(
                "PortSettings",
                "The modem ports are set for now, but could not be remembered for the next "
                "start: %1 is not a regular file.\nRemove it or put a regular file there.")
                .arg(file)
                .toStdString());
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(ControlKey, ports.control);
    settings.setValue(DataKey, ports.data);
    // Writes now, so that status() can report a failed write.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error(
            QCoreApplication::translate(
                "PortSettings",
                "The modem ports are set for now, but could not be remembered for the next "
                "start: %1 could not be written.\nCheck that the folder %2 exists and that "
                "your user may write to it.")
                .arg(file, QFileInfo(file).absolutePath())
                .toStdString());
}
