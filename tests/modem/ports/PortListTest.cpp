// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/ports/PortList.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

// A machine in a scratch folder: sysfs and /dev as the kernel and udev lay
// them out for two USB modems and a mainboard port.
//  - an Option modem whose ttyUSB ports hang below their USB interfaces
//    (usb-serial drivers), interfaces 0, 2 and 3;
//  - a modem whose ttyHS ports are the interfaces themselves (hso), naming
//    their port type;
//  - ttyS0 on the mainboard, not on USB.
class FakeMachine : public ::testing::Test
{
protected:
    // gtest builds a new fixture object for every test, so this tree is made afresh each time and
    // a test may add devices to it. The roots have to be set before the first helper call, because
    // the helpers put them in front of their paths.
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        // The listing resolves links, so its results are compared with resolved paths. If the
        // temporary folder itself lay behind a symbolic link, an unresolved top would never match
        // them.
        top = QDir(scratch.path()).canonicalPath();
        roots.sys = top + "/sys";
        roots.dev = top + "/dev";
        const QString usb = roots.sys + "/devices/pci0000:00/0000:00:14.0/usb1";
        const QString option = usb + "/1-2", hso = usb + "/1-3";
        usbDevice(option, "0af0", "d033", "Option N.V.", "Globetrotter HSUPA Modem", "0123456789");
        usbDevice(hso, "0af0", "7a05", "", "", "");
        // The driver links made below point to these folders; without them the links would dangle.
        mkdir(roots.sys + "/bus/usb/drivers/option");
        mkdir(roots.sys + "/bus/usb/drivers/hso");
        mkdir(roots.sys + "/bus/usb-serial/drivers/option1");

        // ttyUSB<n> below interface <if>: .../1-2:1.<if>/ttyUSB<n>
        const struct
        {
            const char *tty;
            int interface;
        } usbPorts[] = {{"ttyUSB2", 3}, {"ttyUSB0", 0}, {"ttyUSB1", 2}};
        for (const auto &p : usbPorts) {
            const QString iface = option + QString("/1-2:1.%1").arg(p.interface);
            // Two digits padded with a zero and a newline, as sysfs gives it: interface 3 becomes
            // "03\n".
            write(iface + "/bInterfaceNumber", QString("%1\n").arg(p.interface, 2, 10, QChar('0')));
            link(iface + "/driver", roots.sys + "/bus/usb/drivers/option");
            const QString port = iface + "/" + p.tty;
            // The port has a driver link of its own, option1, beside the interface's link to
            // option. The tests expect "option", so the interface's link is the one that counts.
            link(port + "/driver", roots.sys + "/bus/usb-serial/drivers/option1");
            ttyClass(p.tty, port);
            node(p.tty);
        }
        // The targets are relative to the link's folder, so "../../ttyUSB0" leads from
        // serial/by-id back to the dev root. ttyUSB0 gets both kinds of link, ttyUSB1 only by-path
        // and ttyUSB2 only by-id, which gives the tests each case.
        link(roots.dev
                 + "/serial/by-id/usb-Option_N.V._Globetrotter_HSUPA_Modem_0123456789-if00-port0",
             "../../ttyUSB0");
        link(roots.dev
                 + "/serial/by-id/usb-Option_N.V._Globetrotter_HSUPA_Modem_0123456789-if03-port0",
             "../../ttyUSB2");
        link(roots.dev + "/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0", "../../ttyUSB0");
        link(roots.dev + "/serial/by-path/pci-0000:00:14.0-usb-0:2:1.2-port0", "../../ttyUSB1");

        // ttyHS<n> is interface <if> itself, with the driver's name for it.
        const struct
        {
            const char *tty;
            int interface;
            const char *type;
        } hsoPorts[] = {{"ttyHS1", 5, "GPS"}, {"ttyHS0", 2, "Control"}};
        for (const auto &p : hsoPorts) {
            const QString iface = hso + QString("/1-3:1.%1").arg(p.interface);
            write(iface + "/bInterfaceNumber", QString("%1\n").arg(p.interface, 2, 10, QChar('0')));
            link(iface + "/driver", roots.sys + "/bus/usb/drivers/hso");
            // The class entry leads straight to the interface folder here, one level higher than
            // for the ttyUSB ports, so the search for bInterfaceNumber must work from both depths.
            ttyClass(p.tty, iface);
            write(roots.sys + "/class/tty/" + p.tty + "/hsotype", QString(p.type) + "\n");
            node(p.tty);
        }

        // No folder above this one holds an idVendor file, so a search upwards finds no USB
        // device.
        const QString uart = roots.sys + "/devices/pnp0/00:00/00:00:0/00:00:0.0";
        mkdir(uart);
        ttyClass("ttyS0", uart);
        node("ttyS0");
    }

    // mkpath() also succeeds on a folder that exists, so the helpers may ask for the same one
    // repeatedly. A failed ASSERT leaves only the helper it stands in, but gtest still skips the
    // test body when it happened during SetUp().
    void mkdir(const QString &path) { ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString(); }
    // Makes the parent folders first and replaces a file that exists. The text reaches the disk
    // when f is destroyed at the end of the function.
    void write(const QString &path, const QString &text)
    {
        mkdir(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    // The arguments run the other way round from QFile::link(), which takes the target first. The
    // target need not exist yet, but a second link at the same path fails the test.
    void link(const QString &path, const QString &target)
    {
        mkdir(QFileInfo(path).path());
        ASSERT_TRUE(QFile::link(target, path)) << path.toStdString();
    }
    // An empty manufacturer, name or serial writes no file at all, as sysfs has none for a string
    // the device lacks. The values end in a newline that the listing must strip.
    void usbDevice(const QString &dir, const char *vendor, const char *product,
                   const char *manufacturer, const char *name, const char *serial)
    {
        write(dir + "/idVendor", QString(vendor) + "\n");
        write(dir + "/idProduct", QString(product) + "\n");
        if (*manufacturer)
            write(dir + "/manufacturer", QString(manufacturer) + "\n");
        if (*name)
            write(dir + "/product", QString(name) + "\n");
        if (*serial)
            write(dir + "/serial", QString(serial) + "\n");
    }
    // /sys/class/tty/<tty>/device leads to the device the tty belongs to.
    void ttyClass(const QString &tty, const QString &device)
    {
        mkdir(device);
        link(roots.sys + "/class/tty/" + tty + "/device", device);
    }
    // An empty ordinary file takes the place of the character device, which only root could
    // create.
    void node(const QString &tty) { write(roots.dev + "/" + tty, ""); }

    QTemporaryDir scratch;
    QString top;
    SystemRoots roots;
};

// The names go in mixed. Interface 2 occurs on both modems (ttyUSB1 and ttyHS0), so sorting by
// interface number alone would mix the devices; the device has to come first, and ttyS0 goes last.
TEST_F(FakeMachine, PortsAreGroupedByUsbDeviceInInterfaceOrder)
{
    const QList<SerialDevice> devices =
        ListSerialDevices({"ttyS0", "ttyHS1", "ttyUSB2", "ttyUSB0", "ttyHS0", "ttyUSB1"}, roots);
    QStringList names;
    for (const SerialDevice &d : devices)
        names << d.name;
    EXPECT_EQ(names, QStringList({"ttyUSB0", "ttyUSB1", "ttyUSB2", "ttyHS0", "ttyHS1", "ttyS0"}));

    // One row per port in the expected order; an interface of -1 means that the port has none.
    struct Expected
    {
        int interface;
        const char *vendor, *product, *driver, *type;
        bool usb;
    };
    const Expected expected[] = {
        {0, "0af0", "d033", "option", "", true}, {2, "0af0", "d033", "option", "", true},
        {3, "0af0", "d033", "option", "", true}, {2, "0af0", "7a05", "hso", "Control", true},
        {5, "0af0", "7a05", "hso", "GPS", true}, {-1, "", "", "", "", false},
    };
    // Stops here on a wrong count, since at(i) below needs six entries.
    ASSERT_EQ(devices.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const SerialDevice &d = devices.at(i);
        const Expected &e = expected[i];
        SCOPED_TRACE(d.name.toStdString());
        EXPECT_EQ(d.path, roots.dev + "/" + d.name);
        EXPECT_EQ(d.interfaceNumber, e.interface);
        EXPECT_EQ(d.vendorId, e.vendor);
        EXPECT_EQ(d.productId, e.product);
        EXPECT_EQ(d.isUsb(), e.usb);
        // The driver of a port that is not on USB is left open, so the empty name in the last row
        // is not compared.
        if (e.usb)
            EXPECT_EQ(d.driver, e.driver);
        EXPECT_EQ(d.portType, e.type);
    }
    // Entries 0 to 2 are the Option modem's ports and entry 3 is the first hso port.
    EXPECT_EQ(devices[0].usbDevice, devices[2].usbDevice);
    EXPECT_NE(devices[0].usbDevice, devices[3].usbDevice);
    EXPECT_EQ(devices[0].manufacturer, "Option N.V.");
    EXPECT_EQ(devices[0].product, "Globetrotter HSUPA Modem");
    EXPECT_EQ(devices[0].serialNumber, "0123456789");
    EXPECT_TRUE(devices[3].manufacturer.isEmpty());
}

// The names are given in the order the listing returns them, so index 0 to 2 is ttyUSB0 to ttyUSB2
// and index 3 is ttyS0.
TEST_F(FakeMachine, StableLinksAreFoundForTheirDevicesOnly)
{
    const QList<SerialDevice> devices =
        ListSerialDevices({"ttyUSB0", "ttyUSB1", "ttyUSB2", "ttyS0"}, roots);
    const QString byId =
        roots.dev + "/serial/by-id/usb-Option_N.V._Globetrotter_HSUPA_Modem_0123456789-";
    // Ends in the middle of the link name: adding "0-port0" gives "...usb-0:2:1.0-port0".
    const QString byPath = roots.dev + "/serial/by-path/pci-0000:00:14.0-usb-0:2:1.";
    EXPECT_EQ(devices[0].byId, QStringList {byId + "if00-port0"});
    EXPECT_EQ(devices[0].byPath, QStringList {byPath + "0-port0"});
    EXPECT_TRUE(devices[1].byId.isEmpty());
    EXPECT_EQ(devices[1].byPath, QStringList {byPath + "2-port0"});
    EXPECT_EQ(devices[2].byId, QStringList {byId + "if03-port0"});
    EXPECT_TRUE(devices[2].byPath.isEmpty());
    EXPECT_TRUE(devices[3].byId.isEmpty() && devices[3].byPath.isEmpty());

    EXPECT_EQ(devices[0].stableName(), byId + "if00-port0");
    // ttyUSB1 does have a by-path link, yet its stable name is the plain device path: only a by-id
    // link replaces it.
    EXPECT_EQ(devices[1].stableName(), devices[1].path);
    EXPECT_EQ(CanonicalDevicePath(byId + "if03-port0"), devices[2].path);
}

TEST_F(FakeMachine, TheListingHasOneHeadingPerUsbDeviceAndABlockPerPort)
{
    const QString text = FormatSerialDevices(
        ListSerialDevices({"ttyUSB0", "ttyUSB1", "ttyUSB2", "ttyHS0", "ttyHS1", "ttyS0"}, roots));
    const QString d = roots.dev;
    // The text is compared whole, so spacing and blank lines count. A part that is unknown is left
    // out with its punctuation: the second heading has no brackets because that modem has no
    // strings, and only the hso ports show a port type.
    const QString expected = "USB device 0af0:d033 (Option N.V., Globetrotter HSUPA Modem, serial "
                             "number 0123456789), 3 serial ports:\n"
                             "  "
        + d
        + "/ttyUSB0\n"
          "    USB interface 0, driver option\n"
          "    by-id:   "
        + d
        + "/serial/by-id/usb-Option_N.V._Globetrotter_HSUPA_Modem_0123456789-if00-port0\n"
          "    by-path: "
        + d
        + "/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0\n"
          "  "
        + d
        + "/ttyUSB1\n"
          "    USB interface 2, driver option\n"
          "    by-path: "
        + d
        + "/serial/by-path/pci-0000:00:14.0-usb-0:2:1.2-port0\n"
          "  "
        + d
        + "/ttyUSB2\n"
          "    USB interface 3, driver option\n"
          "    by-id:   "
        + d
        + "/serial/by-id/usb-Option_N.V._Globetrotter_HSUPA_Modem_0123456789-if03-port0\n"
          "\n"
          "USB device 0af0:7a05, 2 serial ports:\n"
          "  "
        + d
        + "/ttyHS0\n"
          "    USB interface 2, port type Control, driver hso\n"
          "  "
        + d
        + "/ttyHS1\n"
          "    USB interface 5, port type GPS, driver hso\n"
          "\n"
        + d
        + "/ttyS0\n"
          "  not on USB\n"
          "\n\"quarlen-gps --probe-ports\" finds which of them is the modem's control port and "
          "which its data port.\n";
    EXPECT_EQ(text, expected);
}

// ttyUSB9 has neither a node nor a class entry in the tree. It must still be listed, with -1 as
// its interface because 0 is a real interface number.
TEST_F(FakeMachine, ATtyWithoutSysfsEntryIsListedWithItsPathAlone)
{
    const QList<SerialDevice> devices = ListSerialDevices({"ttyUSB9"}, roots);
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0].path, roots.dev + "/ttyUSB9");
    EXPECT_FALSE(devices[0].isUsb());
    EXPECT_EQ(devices[0].interfaceNumber, -1);
    EXPECT_TRUE(devices[0].byId.isEmpty());
}

TEST(PortListing, NoDevicesSaysSoAndWhatToCheck)
{
    const QString text = FormatSerialDevices({});
    EXPECT_TRUE(text.startsWith("No serial devices found.\n")) << text.toStdString();
    for (const char *hint : {"cable", "dmesg", "driver"})
        EXPECT_TRUE(text.contains(hint)) << hint;
}

// Only what a modem's port looks like is probed without being named: a
// vendor-specific interface of a device with several, or CDC ACM that takes
// AT commands. What a USB interface says of itself is read from sysfs.
TEST_F(FakeMachine, OnlyInterfacesThatCanBeAModemsAreProbedUnnamed)
{
    // A bus of its own keeps these devices apart from the ones SetUp() made.
    const QString usb = roots.sys + "/devices/pci0000:00/0000:00:14.0/usb2";
    // cls and protocol are hexadecimal text as in sysfs. why is the beginning of the expected
    // reason and is compared only where modem is false.
    struct Case
    {
        const char *tty;
        const char *cls;
        const char *protocol;
        int interfaces;
        bool modem;
        const char *why;
    };
    const Case cases[] = {
        {"ttyUSB7", "ff", "ff", 4, true, ""},
        {"ttyACM0", "02", "01", 2, true, ""},
        {"ttyUSB8", "ff", "00", 1, false, "a USB serial adapter or board with a single interface"},
        {"ttyACM1", "02", "00", 2, false, "a CDC ACM device that does not take AT commands"},
        {"ttyACM2", "0a", "00", 2, false, "its USB interface is of a kind modems do not use"},
    };
    QStringList names;
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        const Case &c = cases[i];
        const QString device = usb + QString("/2-%1").arg(i + 1);
        usbDevice(device, "1234", "5678", "", "", "");
        // The leading space is deliberate: the number is padded to two places, so the reader has
        // to accept " 4\n".
        write(device + "/bNumInterfaces", QString(" %1\n").arg(c.interfaces));
        const QString iface = device + QString("/2-%1:1.0").arg(i + 1);
        write(iface + "/bInterfaceNumber", "00\n");
        write(iface + "/bInterfaceClass", QString(c.cls) + "\n");
        write(iface + "/bInterfaceProtocol", QString(c.protocol) + "\n");
        ttyClass(c.tty, iface);
        node(c.tty);
        names << c.tty;
    }
    // Being the only port not on USB, ttyS0 sorts to the end, which the check of devices.last()
    // below relies on.
    names << "ttyS0";
    const QList<SerialDevice> devices = ListSerialDevices(names, roots);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tty);
        // Looked up by name, because the listing has its own order and need not follow the table.
        const auto d = std::find_if(devices.begin(), devices.end(),
                                    [&](const SerialDevice &s) { return s.name == c.tty; });
        ASSERT_NE(d, devices.end());
        // Base 16 matters: "ff" is 255 and "0a" is 10, while a decimal reading would give 0 for
        // both.
        EXPECT_EQ(d->interfaceClass, QString(c.cls).toInt(nullptr, 16));
        EXPECT_EQ(d->interfaceProtocol, QString(c.protocol).toInt(nullptr, 16));
        EXPECT_EQ(d->usbInterfaces, c.interfaces);
        EXPECT_EQ(MayBeModemPort(*d), c.modem);
        if (!c.modem)
            EXPECT_TRUE(NotModemPortReason(*d).startsWith(c.why))
                << NotModemPortReason(*d).toStdString();
    }
    const SerialDevice uart = devices.last();
    ASSERT_EQ(uart.name, "ttyS0");
    EXPECT_FALSE(MayBeModemPort(uart));
}

// A device's own strings (manufacturer, product, serial number) are shown
// with their control characters made visible.
TEST_F(FakeMachine, TheListingShowsControlCharactersInUsbStringsVisibly)
{
    const QString device = roots.sys + "/devices/pci0000:00/0000:00:14.0/usb3/3-1";
    // The serial number is split into two literals because a hex escape takes every hex digit
    // after it: "\xae123" would be read as one character. The three bytes are U+202E in UTF-8,
    // which reverses the direction of the text after it.
    usbDevice(device, "1234", "5678", "Evil\x1b[2J", "Modem\x07",
              "\xe2\x80\xae"
              "123");
    const QString iface = device + "/3-1:1.0";
    write(iface + "/bInterfaceNumber", "00\n");
    ttyClass("ttyUSB9", iface);
    node("ttyUSB9");
    const QString text = FormatSerialDevices(ListSerialDevices({"ttyUSB9"}, roots));
    // A control character becomes the symbol at 0x2400 plus its code, so 0x1b shows as U+241B and
    // 0x07 as U+2407. U+202E has no such symbol and shows as U+FFFD.
    EXPECT_TRUE(
        text.contains(QString::fromUtf8("(Evil\u241b[2J, Modem\u2407, serial number \ufffd123)")))
        << text.toStdString();
    // Checks the whole listing, not just the heading; the line feed is the one control character
    // it may contain.
    for (const QChar c : text)
        EXPECT_TRUE(c == '\n'
                    || (c.unicode() >= 32 && c.unicode() != 0x7f && c.unicode() != 0x202e));
}
