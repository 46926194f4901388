// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/link/ModemPort.h"
#include "modem/ports/SystemRoots.h"

class SerialPort;

#include <QList>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <optional>

// A process that has a device open, or holds its lock file.
struct DeviceHolder
{
    qint64 pid = 0;
    QString program;       // "ModemManager"; empty when the system does not tell
    QStringList arguments; // its command line after the program, when the system tells
};

// Why a serial device could not be opened, found out after the fact.
struct OpenFailure
{
    enum class Reason {
        NoName,     // the name is empty
        NotFound,   // nothing at that path
        NoHardware, // a device node without a device behind it
        Folder,
        PlainFile,
        NotSerial,        // some other kind of file, or a device that is no terminal
        PermissionDenied, // this user may not open it
        Busy,             // another program (or this one) holds it
        StaleLock,        // a lock file of a program that has ended, which we may not remove
        Other,
    };

    Reason reason = Reason::Other;
    QString path;
    QString systemText;          // what the system said, as it said it
    QString group;               // the device's group, for PermissionDenied
    QList<DeviceHolder> holders; // for Busy, as far as the system lets us see
    QString lockFile;            // for StaleLock
    QStringList existing;        // serial devices that do exist (NotFound, NoHardware)
};

// Finds out why `path` did not open; `error` and `errorText` are what
// QSerialPort reported. Looks at the path, at the processes that hold it and
// at the serial devices that exist; opens nothing.
OpenFailure DiagnoseOpenFailure(const QString &path, QSerialPort::SerialPortError error,
                                const QString &errorText, const SystemRoots &roots = {});

// The processes that have `path` open (found through /proc/<pid>/fd, as fuser
// does) or hold its lock file, without this one's duplicates.
QList<DeviceHolder> FindDeviceHolders(const QString &path, const SystemRoots &roots = {});

// What went wrong and what to do, in sentences, one line each; the port's
// role goes in front when it has one.
QString OpenFailureExplanation(const OpenFailure &failure,
                               std::optional<ModemPort> role = std::nullopt);

// The whole message: "Could not open device <path>." and, on the next lines,
// the explanation.
QString OpenFailureMessage(const OpenFailure &failure, std::optional<ModemPort> role);

// Makes `port` explain a failed open with the diagnosis above, as the port
// `role` of the modem.
void ExplainOpenFailures(SerialPort &port, std::optional<ModemPort> role);
