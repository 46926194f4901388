// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHostAddress>
#include <QString>

#include <optional>

// Where the NMEA server listens, as the user writes it: "[HOST:]PORT".
//   10110              127.0.0.1, port 10110 (this machine only)
//   127.0.0.1:10110    an IPv4 address of this machine
//   [::1]:10110        an IPv6 address, in brackets
//   0.0.0.0:10110      all IPv4 interfaces; [::]:10110 all interfaces
//   localhost:10110    the same as 127.0.0.1
// Host names other than localhost are not looked up.
struct ServeAddress
{
    QHostAddress host;
    quint16 port = 0;

    // Empty, with a message for the user in `error`, when the text does not
    // read as an address and a port from 1 to 65535.
    static std::optional<ServeAddress> parse(const QString &text, QString *error);

    // "127.0.0.1:10110", "[::1]:10110".
    QString toString() const;
};
