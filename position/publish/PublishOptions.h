// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Where and how the fixes are published; an empty address turns it off.
struct PublishOptions
{
    QString address; // mqtt://[USER@]HOST[:PORT][/TOPIC] or mqtts://...
    QString
        passwordFile; // the password's file; empty: $CREDENTIALS_DIRECTORY/mqtt-password, if any
    QString caFile;   // the authority that signs the broker's certificate; empty: the system's
    bool insecure = false; // a password may go unencrypted to a broker on another machine
    QString outboxFile;    // empty: $XDG_STATE_HOME/quarlen-gps/outbox.sqlite
    qint64 outboxLimit = DefaultOutboxLimit;

    static constexpr qint64 DefaultOutboxLimit = 7 * 24 * 3600; // a week at one fix a second

    bool any() const { return !address.isEmpty(); }
};
