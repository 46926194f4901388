// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/ports/PortList.h"

#include "modem/link/VisibleText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

namespace {

// Builds a picture of each serial port from small text files and links under sysfs and
// /dev/serial, then sorts, judges and prints the result. Both ListSerialDevices() overloads send a
// tty name through describe() and finish with sortForListing(); the one that asks Qt also fills
// gaps sysfs left. Values that could not be read stay empty or -1, and later code takes that as
// "unknown". FormatSerialDevices() depends on the sorting, because it puts neighbouring ports of
// one USB device under one heading. Ports are judged by their USB interface alone, and none is
// opened.
QString readAttribute(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.read(4096)).trimmed();
}

// A number sysfs writes in hex ("ff"), or -1.
int hexAttribute(const QString &file)
{
    // The flag separates a real zero from a missing file: "00" gives 0, while empty or malformed
    // text gives -1.
    bool ok = false;
    const int value = readAttribute(file).toInt(&ok, 16);
    return ok ? value : -1;
}

QString linkTargetName(const QString &link)
{
    // A driver link ending in ".../drivers/option" gives "option". A missing link resolves to an
    // empty path, so the name is empty too.
    return QFileInfo(QFileInfo(link).canonicalFilePath()).fileName();
}

// The links in `folder` that lead to `target` (both resolved), sorted.
QStringList linksTo(const QString &folder, const QString &target)
{
    QStringList links;
    // A dangling link also resolves to an empty path, so an empty target would match every broken
    // link in the folder.
    if (target.isEmpty())
        return links;
    // QDir::System is needed because these links lead to device nodes, which are neither plain
    // files nor folders. Sorting by name fixes which link comes first, and stableName() uses that
    // one.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() && entry.canonicalFilePath() == target)
            links << entry.absoluteFilePath();
    }
    return links;
}

// Reads what sysfs knows about the tty `name`: its driver and, for a port on
// USB, the interface it belongs to and the USB device above that. A ttyUSB
// port hangs below its interface, a ttyACM port is the interface itself, so
// the interface and the device are found by walking up.
SerialDevice describe(const QString &name, const SystemRoots &roots)
{
    SerialDevice d;
    d.name = name;
    d.path = roots.dev + QLatin1Char('/') + name;
    const QString ttyDir = roots.sys + QStringLiteral("/class/tty/") + name;
    d.portType = readAttribute(ttyDir + QStringLiteral("/hsotype"));

    // Without this link the port keeps its defaults: no driver, no USB device, interface numbers
    // at -1.
    const QString device = QFileInfo(ttyDir + QStringLiteral("/device")).canonicalFilePath();
    if (!device.isEmpty()) {
        d.driver = linkTargetName(device + QStringLiteral("/driver"));
        // `device` is fully resolved, so the root must be as well; otherwise the prefix test below
        // would fail when the sysfs root is reached through a link.
        const QString sysTop = QFileInfo(roots.sys).canonicalFilePath();
        // Climbs one folder at a time and stops below the sysfs root. For
        // ".../1-1/1-1:1.2/ttyUSB2" it visits the port, then interface "1-1:1.2", then device
        // "1-1", where idVendor ends the walk.
        for (QString dir = device; dir.startsWith(sysTop) && dir.size() > sysTop.size();
             dir = QFileInfo(dir).path()) {
            // Once a number has been read, interface folders higher up are ignored, so the
            // interface nearest to the port counts.
            if (d.interfaceNumber < 0 && QFile::exists(dir + QStringLiteral("/bInterfaceNumber"))) {
                bool ok = false;
                // sysfs writes this number in hex too: "0a" is interface 10. Unreadable text
                // leaves the -1 in place.
                const int n =
                    readAttribute(dir + QStringLiteral("/bInterfaceNumber")).toInt(&ok, 16);
                if (ok)
                    d.interfaceNumber = n;
                d.interfaceClass = hexAttribute(dir + QStringLiteral("/bInterfaceClass"));
                d.interfaceProtocol = hexAttribute(dir + QStringLiteral("/bInterfaceProtocol"));
                // The driver bound to the interface replaces the one found at the port's own
                // folder. For a ttyACM port both are the same folder, so nothing changes.
                const QString interfaceDriver = linkTargetName(dir + QStringLiteral("/driver"));
                if (!interfaceDriver.isEmpty())
                    d.driver = interfaceDriver;
            }
            // The first folder with an idVendor is the device itself. The break matters, since a
            // hub further up has an idVendor as well and would overwrite these fields.
            if (QFile::exists(dir + QStringLiteral("/idVendor"))) {
                d.usbDevice = dir;
                d.vendorId = readAttribute(dir + QStringLiteral("/idVendor"));
                d.productId = readAttribute(dir + QStringLiteral("/idProduct"));
                d.manufacturer = readAttribute(dir + QStringLiteral("/manufacturer"));
                d.product = readAttribute(dir + QStringLiteral("/product"));
                d.serialNumber = readAttribute(dir + QStringLiteral("/serial"));
                bool ok = false;
                // Unlike the interface attributes, this count is decimal. If it stays at -1,
                // MayBeModemPort() turns a vendor-specific port down.
                const int interfaces =
                    readAttribute(dir + QStringLiteral("/bNumInterfaces")).toInt(&ok);
                if (ok)
                    d.usbInterfaces = interfaces;
                break;
            }
        }
    }

    // If the device node does not exist, the target is empty and both link lists stay empty.
    const QString target = QFileInfo(d.path).canonicalFilePath();
    d.byId = linksTo(roots.dev + QStringLiteral("/serial/by-id"), target);
    d.byPath = linksTo(roots.dev + QStringLiteral("/serial/by-path"), target);
    return d;
}

// "ttyS2" before "ttyS10".
bool nameLess(const QString &a, const QString &b)
{
    // Splits off the trailing digits so that they compare as a number: "ttyS10" becomes ("ttyS",
    // 10) and sorts after ("ttyS", 2). A name without digits counts as number 0.
    auto split = [](const QString &s) {
        qsizetype i = s.size();
        while (i > 0 && s.at(i - 1).isDigit())
            --i;
        return std::make_pair(s.left(i), s.mid(i).toULongLong());
    };
    return split(a) < split(b);
}

// USB ports first, grouped by device, in interface order; then the rest.
void sortForListing(QList<SerialDevice> &devices)
{
    std::stable_sort(devices.begin(), devices.end(),
                     [](const SerialDevice &a, const SerialDevice &b) {
                         if (a.isUsb() != b.isUsb())
                             return a.isUsb();
                         // The device has to be compared before the interface number. The other
                         // way round, interface 0 of two modems would sit together and split both
                         // groups.
                         if (a.usbDevice != b.usbDevice)
                             return a.usbDevice < b.usbDevice;
                         // An unknown interface number is -1 and so sorts ahead of interface 0.
                         if (a.interfaceNumber != b.interfaceNumber)
                             return a.interfaceNumber < b.interfaceNumber;
                         return nameLess(a.name, b.name);
                     });
}

// Takes the device's details from one of its ports, since all ports of a device carry the same
// ones. With every field known it gives, for example, "USB device 12d1:1506 (Maker, Stick, serial
// number 42), 3 serial ports:".
QString usbHeading(const SerialDevice &d, qsizetype ports)
{
    QString text = QCoreApplication::translate("PortList", "USB device");
    if (!d.vendorId.isEmpty() || !d.productId.isEmpty())
        text += QStringLiteral(" %1:%2").arg(d.vendorId, d.productId);
    QStringList names;
    // These strings come from the device, so they pass through VisibleText() before they join the
    // listing.
    for (const QString &s : {d.manufacturer, d.product})
        if (!s.isEmpty())
            names << VisibleText(s.toUtf8());
    if (!d.serialNumber.isEmpty())
        names << QCoreApplication::translate("PortList", "serial number %1")
                     .arg(VisibleText(d.serialNumber.toUtf8()));
    if (!names.isEmpty())
        text += QStringLiteral(" (%1)").arg(names.join(QStringLiteral(", ")));
    text += ports == 1 ? QCoreApplication::translate("PortList", ", 1 serial port:")
                       : QCoreApplication::translate("PortList", ", %L1 serial ports:").arg(ports);
    return text;
}

// Writes the path, then one line of facts if there are any, then one line per link. Every line
// ends in a newline, which the caller relies on when it separates blocks.
QString portBlock(const SerialDevice &d, const QString &indent)
{
    QString text = indent + d.path + QLatin1Char('\n');
    QStringList facts;
    // A USB port whose interface number is unknown gets neither of these two facts.
    if (d.interfaceNumber >= 0)
        facts << QCoreApplication::translate("PortList", "USB interface %1").arg(d.interfaceNumber);
    else if (!d.isUsb())
        facts << QCoreApplication::translate("PortList", "not on USB");
    if (!d.portType.isEmpty())
        facts << QCoreApplication::translate("PortList", "port type %1")
                     .arg(VisibleText(d.portType.toUtf8()));
    if (d.isUsb() && !d.driver.isEmpty())
        facts << QCoreApplication::translate("PortList", "driver %1").arg(d.driver);
    if (!d.isUsb() && !d.description.isEmpty())
        facts << VisibleText(d.description.toUtf8());
    if (!facts.isEmpty())
        text +=
            indent + QStringLiteral("  ") + facts.join(QStringLiteral(", ")) + QLatin1Char('\n');
    for (const QString &link : d.byId)
        text += indent + QStringLiteral("  by-id:   ") + link + QLatin1Char('\n');
    for (const QString &link : d.byPath)
        text += indent + QStringLiteral("  by-path: ") + link + QLatin1Char('\n');
    return text;
}

} // namespace

namespace {

constexpr int CommunicationsClass = 0x02;
constexpr int VendorSpecificClass = 0xff;

bool speaksAt(const SerialDevice &d)
{
    // An unread class or protocol is -1 and fails the test, and so does protocol 0.
    return d.interfaceClass == CommunicationsClass && d.interfaceProtocol >= 1
        && d.interfaceProtocol <= 6;
}

} // namespace

// A vendor-specific interface needs company: with 4 interfaces on the device it passes, with 1 or
// an unknown count it does not. A CDC ACM port with an AT protocol passes whatever the count.
bool MayBeModemPort(const SerialDevice &d)
{
    if (!d.isUsb())
        return false;
    return speaksAt(d) || (d.interfaceClass == VendorSpecificClass && d.usbInterfaces > 1);
}

// Meant for devices that MayBeModemPort() refused. The wording depends on that: a CDC port
// arriving here has a protocol outside 1 to 6, which is why the text can say it takes no AT
// commands.
QString NotModemPortReason(const SerialDevice &d)
{
    if (!d.isUsb())
        return QCoreApplication::translate("PortList", "not on USB");
    if (d.interfaceClass == VendorSpecificClass)
        return QCoreApplication::translate("PortList",
                                           "a USB serial adapter or board with a single interface");
    if (d.interfaceClass == CommunicationsClass)
        return QCoreApplication::translate(
            "PortList",
            "a CDC ACM device that does not take AT commands (a board or a printer, most likely)");
    if (d.interfaceClass < 0)
        return QCoreApplication::translate("PortList", "its USB interface does not say what it is");
    return QCoreApplication::translate("PortList",
                                       "its USB interface is of a kind modems do not use");
}

// Each name yields one entry, even when sysfs knows nothing about it, and the result is in listing
// order rather than in the order of `ttyNames`.
QList<SerialDevice> ListSerialDevices(const QStringList &ttyNames, const SystemRoots &roots)
{
    QList<SerialDevice> devices;
    for (const QString &name : ttyNames)
        devices << describe(name, roots);
    sortForListing(devices);
    return devices;
}

QList<SerialDevice> ListSerialDevices()
{
    QList<SerialDevice> devices;
    QStringList seen;
    const SystemRoots roots;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        // The first entry Qt reports under a port name wins.
        if (seen.contains(info.portName()))
            continue;
        seen << info.portName();
        SerialDevice d = describe(info.portName(), roots);
        // Qt's location replaces the path only after describe() has looked up the links, so those
        // belong to the node under /dev.
        if (!info.systemLocation().isEmpty())
            d.path = info.systemLocation();
        d.description = info.description();
        // Qt's values only fill fields that sysfs left empty. A port that sysfs did not place on a
        // USB device stays a non-USB port, whatever Qt reports for it.
        if (d.isUsb()) {
            if (d.vendorId.isEmpty() && info.hasVendorIdentifier())
                d.vendorId =
                    QStringLiteral("%1").arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'));
            if (d.productId.isEmpty() && info.hasProductIdentifier())
                d.productId =
                    QStringLiteral("%1").arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
            if (d.manufacturer.isEmpty())
                d.manufacturer = info.manufacturer();
            if (d.product.isEmpty())
                d.product = info.description();
        }
        devices << d;
    }
    sortForListing(devices);
    return devices;
}

// A path that does not exist cannot be resolved and comes back unchanged, so callers can still
// compare it.
QString CanonicalDevicePath(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

QString SerialDeviceChecks()
{
    return QCoreApplication::translate(
        "PortList",
        "If a modem is plugged in:\n"
        "  - check the cable, and try another USB socket;\n"
        "  - run \"sudo dmesg\" right after plugging it in and look for lines naming\n"
        "    ttyUSB, ttyACM or ttyHS;\n"
        "  - none there: its driver may be missing (\"lsmod\" should show option,\n"
        "    qcserial, cdc_acm or hso), or the modem first shows up as a CD-ROM\n"
        "    and needs usb-modeswitch to become a modem.\n");
}

QString FormatSerialDevices(const QList<SerialDevice> &devices)
{
    if (devices.isEmpty())
        return QCoreApplication::translate("PortList", "No serial devices found.") + u'\n'
            + SerialDeviceChecks();
    QString text;
    // The loop header has no step: the body advances by one for a port off USB, or past a whole
    // group for a USB device.
    for (qsizetype i = 0; i < devices.size();) {
        const SerialDevice &first = devices.at(i);
        // Blocks already end in a newline, so one more makes the blank line between them.
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        if (!first.isUsb()) {
            text += portBlock(first, QString());
            ++i;
            continue;
        }
        // Finds the end of the run with the same device. If ports 0 to 2 share it, `end` is 3, the
        // heading counts 3 ports and the loop goes on at 3. An unsorted list would repeat
        // headings.
        qsizetype end = i;
        while (end < devices.size() && devices.at(end).usbDevice == first.usbDevice)
            ++end;
        text += usbHeading(first, end - i) + QLatin1Char('\n');
        for (; i < end; ++i)
            text += portBlock(devices.at(i), QStringLiteral("  "));
    }
    text += u'\n'
        + QCoreApplication::translate("PortList",
                                      "\"quarlen-gps --probe-ports\" finds which of them is the "
                                      "modem's control port and which "
                                      "its data port.")
        + u'\n';
    return text;
}
