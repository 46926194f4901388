// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SaveFolder.h"

#include "modem/ports/PortSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// Beside the remembered ports, in a group of its own.
const QString FolderKey = QStringLiteral("SaveDialog/folder");

} // namespace

// Read once, here: without a usable settings file m_last stays empty and folder() answers with the
// home folder.
SaveFolder::SaveFolder(const QString &settingsFile)
    : m_settingsFile(settingsFile)
{
    if (IsUsableSettingsFile(settingsFile))
        m_last = QSettings(settingsFile, QSettings::IniFormat).value(FolderKey).toString();
}

QString SaveFolder::folder() const
{
    // Checked at each call, since the folder may have gone since it was remembered.
    if (!m_last.isEmpty() && QFileInfo(m_last).isDir())
        return m_last;
    return QDir::homePath();
}

void SaveFolder::remember(const QString &savedFile)
{
    // Set before the settings file is looked at, so this run remembers the folder even when
    // nothing can be written.
    m_last = QFileInfo(savedFile).absolutePath();
    if (!IsUsableSettingsFile(m_settingsFile))
        return;
    QSettings settings(m_settingsFile, QSettings::IniFormat);
    settings.setValue(FolderKey, m_last);
}
