// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// A password read from a file that only its owner may read: its first
// line, without the line end. systemd's credentials (LoadCredential=) are
// such files, in $CREDENTIALS_DIRECTORY.
struct PasswordFile
{
    // Empty, with a message for the user in `error`, when the file cannot be
    // read or others than its owner may read or change it.
    static std::optional<QByteArray> read(const QString &path, QString *error);
    // $CREDENTIALS_DIRECTORY/mqtt-password when systemd gave one; empty otherwise.
    static QString fromCredentials();
};
