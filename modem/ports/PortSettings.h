// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The two device names the window uses for the modem.
struct PortNames
{
    QString control;
    QString data;

    bool operator==(const PortNames &other) const
    {
        return control == other.control && data == other.data;
    }
};

// Where the modem ports chosen in the window are remembered: an ini file in
// the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
QString DefaultSettingsFile();

// Whether `file` can hold settings: a regular file (or a link to one), or a
// name where none exists yet. Not a FIFO or a device: opening one would
// wait for the other end, maybe for ever.
bool IsUsableSettingsFile(const QString &file);

// The ports remembered in `file`; empty names where nothing is (or `file` is
// empty).
PortNames LoadPortChoice(const QString &file);

// Remembers both names in `file`. Throws std::runtime_error, saying where and
// what to do, when the file cannot be written.
void SavePortChoice(const QString &file, const PortNames &ports);
