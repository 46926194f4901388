// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/ports/SystemRoots.h"

#include <QList>
#include <QString>
#include <QStringList>

// One serial device of this machine, as sysfs and /dev/serial describe it.
struct SerialDevice
{
    QString name;        // "ttyUSB2"
    QString path;        // "/dev/ttyUSB2"
    QStringList byId;    // /dev/serial/by-id/ links to it
    QStringList byPath;  // /dev/serial/by-path/ links to it
    QString description; // what Qt calls it, when nothing better is known
    QString driver;      // "option", "cdc_acm", "serial8250"
    QString portType;    // what the driver calls the port ("Control", "GPS"), if it says
    // The USB device the port belongs to; empty for a port that is not on USB.
    QString usbDevice; // its sysfs folder, the same for every port of one modem
    QString vendorId;  // "12d1", four hex digits
    QString productId;
    QString manufacturer;
    QString product;
    QString serialNumber;
    int interfaceNumber = -1;   // the USB interface, -1 when unknown
    int interfaceClass = -1;    // its class: 0x02 communications (CDC ACM), 0xff vendor-specific
    int interfaceProtocol = -1; // its protocol: for CDC ACM, 1 to 6 mean AT commands
    int usbInterfaces = -1;     // how many interfaces the USB device has

    bool isUsb() const { return !usbDevice.isEmpty(); }
    // The name that survives a replug: the first by-id link, else the path.
    QString stableName() const { return byId.isEmpty() ? path : byId.first(); }
};

// Whether a device can be one of a modem's ports, from what its USB
// interface says of itself: a vendor-specific interface of a device with
// several, or CDC ACM with the AT-command protocol. Single-interface serial
// adapters and boards (printers, microcontrollers) are not: opening one
// raises DTR, which resets many of them, so they are only ever opened when
// named.
bool MayBeModemPort(const SerialDevice &device);
// Why MayBeModemPort() said no, in a few words ("a USB serial adapter").
QString NotModemPortReason(const SerialDevice &device);

// The serial devices Qt finds on this machine, each described from sysfs and
// /dev/serial. USB ports come first, grouped by USB device and ordered by
// interface; nothing is opened.
QList<SerialDevice> ListSerialDevices();

// The named ttys ("ttyUSB0") described from the given roots, in the same order.
QList<SerialDevice> ListSerialDevices(const QStringList &ttyNames, const SystemRoots &roots);

// The device a path names, following links (/dev/serial/by-id/...); the path
// itself when it is no link.
QString CanonicalDevicePath(const QString &path);

// What to check when a modem shows no serial devices (cable, dmesg, driver).
QString SerialDeviceChecks();

// The listing printed by --list-ports: one block per device, the ports of one
// USB device under one heading; or, with no device, what to check.
QString FormatSerialDevices(const QList<SerialDevice> &devices);
