// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder the window's save dialogs open in: the folder of the last file
// saved, remembered in the window's settings file for the next start, else
// the home folder; never the folder the program was started from.
class SaveFolder
{
public:
    // `settingsFile` as the window's; empty remembers for this run only.
    explicit SaveFolder(const QString &settingsFile);

    // The last folder used while it exists, else the home folder.
    QString folder() const;
    // `savedFile` has just been saved: its folder is the next one. A
    // settings file that cannot be written only forgets it at the end.
    void remember(const QString &savedFile);

private:
    QString m_settingsFile;
    QString m_last;
};
