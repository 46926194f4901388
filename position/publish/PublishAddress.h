// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <optional>

// Where the positions go, as the user writes it:
//   mqtt://[USER@]HOST[:PORT][/TOPIC]    plain MQTT, port 1883 by default
//   mqtts://[USER@]HOST[:PORT][/TOPIC]   MQTT over TLS, port 8883 by default
// HOST is a name, an IPv4 address or an IPv6 address in brackets. Without a
// topic the positions go to owntracks/USER/HOSTNAME, USER being the one
// given or else this login's name. A password is never part of it.
struct PublishAddress
{
    bool tls = false;
    QString user; // empty: none sent
    QString host; // without brackets
    quint16 port = 0;
    QString topic;

    // Empty, with a message for the user in `error`, when the text does not
    // read as such an address. `login` and `hostName` make the default topic.
    static std::optional<PublishAddress> parse(const QString &text, const QString &login,
                                               const QString &hostName, QString *error);

    // Whether the host is this machine (127.0.0.0/8, ::1 or "localhost"):
    // nothing sent to it leaves the machine.
    bool isLoopback() const;
    // "mqtts://anna@broker.example:8883/owntracks/anna/van", without a password.
    QString toString() const;
};
