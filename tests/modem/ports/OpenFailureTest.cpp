// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/ports/OpenFailure.h"
#include "modem/link/SerialPort.h"
#include "tests/support/AsNobody.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Counts this process's open descriptors by listing its folder in /proc. The listing itself needs
// a descriptor, which is in each count alike, so only the difference between two calls means
// anything. QDir::System is needed because links such as those to sockets and pipes point at no
// real file and would otherwise be left out.
int openFileCount()
{
    return int(QDir("/proc/self/fd")
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

// Opens `device` through a SerialPort with the given role; returns the error
// message, or "(opened)".
QString openError(const QString &device, std::optional<ModemPort> role = std::nullopt)
{
    SerialPort port(device);
    // Has to come before setActive, since the explained text is wanted in the exception of that
    // very open.
    ExplainOpenFailures(port, role);
    try {
        port.setActive(true);
    } catch (const std::runtime_error &e) {
        // A failed open must also leave the port inactive; checked here, it covers each test that
        // gets an error through this function.
        EXPECT_FALSE(port.isActive());
        return QString::fromUtf8(e.what());
    }
    return "(opened)";
}

} // namespace

// Each of these fails to open; the message names the path and the reason,
// and no file stays open.
TEST(OpenFailure, BadNamesGetAClearReasonAndLeaveNothingOpen)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString plainFile = scratch.filePath("notes.txt");
    QFile f(plainFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The umlaut must survive the whole way: into the message, out through what() as UTF-8, and
    // back into a QString that is compared with this one.
    const QString missingUnicode = scratch.filePath("gerät-ttyUSB0");

    // The three expected lines of the message. The first two are compared whole, the third only by
    // its beginning, because its end may depend on the devices of the machine that runs the test.
    struct Case
    {
        QString device;
        std::optional<ModemPort> role;
        QStringList lines;
    };
    // With a role, the second line opens with the sentence naming the port; with nullopt it starts
    // at the reason. The empty name has no path to show, so its first line is worded differently.
    // /dev/null can be opened but is no terminal, hence the ioctl text from the system.
    const Case cases[] = {
        {"/dev/quarlen-no-such-modem",
         ModemPort::Control,
         {"Could not open device /dev/quarlen-no-such-modem.",
          "This is the modem's control port. The system says: No such file or directory.",
          "The device does not exist: the modem may be unplugged, or the name may be wrong. "}},
        {missingUnicode,
         ModemPort::Data,
         {"Could not open device " + missingUnicode + ".",
          "This is the modem's data port. The system says: No such file or directory.",
          "The device does not exist: "}},
        {"",
         ModemPort::Control,
         {"Could not open device: no device name was given.", "This is the modem's control port.",
          "Name the modem's serial device, for example /dev/ttyUSB2; \"quarlen-gps --list-ports\" "
          "lists them."}},
        {scratch.path(),
         std::nullopt,
         {"Could not open device " + scratch.path() + ".", "It is a folder, not a serial device.",
          "Name the modem's serial device, for example /dev/ttyUSB2; \"quarlen-gps --list-ports\" "
          "lists them."}},
        {plainFile,
         ModemPort::Data,
         {"Could not open device " + plainFile + ".",
          "This is the modem's data port. It is an ordinary file, not a serial device.",
          "Name the modem's serial device, "}},
        {"/dev/null",
         std::nullopt,
         {"Could not open device /dev/null.",
          "It is not a serial device. The system says: Inappropriate ioctl for device.",
          "Name the modem's serial device, "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device.toStdString());
        // Taken before the port exists and compared after openError has destroyed it, so a
        // descriptor leaked on any failure path shows up as a difference.
        const int filesBefore = openFileCount();
        const QStringList lines = openError(c.device, c.role).split('\n');
        EXPECT_EQ(openFileCount(), filesBefore);
        ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
        EXPECT_EQ(lines[0], c.lines[0]);
        EXPECT_EQ(lines[1], c.lines[1]);
        EXPECT_TRUE(lines[2].startsWith(c.lines[2])) << lines[2].toStdString();
        EXPECT_TRUE(lines[2].endsWith('.'));
    }
}

TEST(OpenFailure, AMissingDeviceNamesTheDevicesThatExist)
{
    const QString message = openError("/dev/quarlen-no-such-modem");
    // The devices come from the real machine, so either wording may appear: one for a machine with
    // serial devices, one for a machine without.
    EXPECT_TRUE(message.contains("Serial devices on this machine: ")
                || message.contains("This machine shows no serial devices at all"))
        << message.toStdString();
    // The ending goes with the wording above: the list is said to show them all, or to say what to
    // check when there is nothing to show.
    EXPECT_TRUE(message.endsWith("\"quarlen-gps --list-ports\" shows them all.")
                || message.endsWith("\"quarlen-gps --list-ports\" says what to check."))
        << message.toStdString();
}

TEST(OpenFailure, ANonAsciiPathThatIsADeviceOpens)
{
    FakeDevice device;
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString link = scratch.filePath("módem-ü");
    // The link's name is not ASCII but its target is a working fake device, so the open succeeds
    // only if the name is encoded for the file system correctly.
    ASSERT_TRUE(QFile::link(device.path(), link));
    EXPECT_EQ(openError(link), "(opened)");
}

// The device held by another port object of this program (the lock and the
// terminal's exclusive mode): the message says so and names this process.
TEST(OpenFailure, ADeviceHeldByAnotherPortIsInUseByThisProgram)
{
    FakeDevice device;
    SerialPort holder(device.path());
    holder.setActive(true);
    // Counted while the holder has the device open, so its descriptor is in both counts and only
    // what the refused second open leaves behind could differ.
    const int filesBefore = openFileCount();
    EXPECT_EQ(openError(device.path(), ModemPort::Data),
              "Could not open device " + device.path()
                  + ".\n"
                    "This is the modem's data port. It is in use.\n"
                    "This program has it open already (process "
                  + QString::number(getpid())
                  + "): the control port and the data port must be two different devices.");
    EXPECT_EQ(openFileCount(), filesBefore);
    // Once the holder lets go the same path opens, which shows that the refusal came from the
    // holder and not from the device.
    holder.setActive(false);
    EXPECT_EQ(openError(device.path()), "(opened)");
}

// A device the user may not open. Root may open anything, so as root the
// open runs in a child process as the user nobody, against a device that
// belongs to root alone.
TEST(OpenFailure, ADeviceTheUserMayNotOpenSaysWhichGroupToJoin)
{
    FakeDevice device;
    const QByteArray path = QFile::encodeName(device.path());
    std::string message;
    if (geteuid() != 0) {
        // Mode 0 shuts out even the owner, who can still change the mode, so an ordinary user
        // needs no second account for this.
        ASSERT_EQ(chmod(path.constData(), 0), 0);
        message = openError(device.path(), ModemPort::Control).toStdString();
    } else {
        // Owner and group both become root and the mode 0600, so nobody matches neither the owner
        // nor the group and is refused.
        ASSERT_EQ(chown(path.constData(), 0, 0), 0);
        ASSERT_EQ(chmod(path.constData(), 0600), 0);
        // The lambda catches nothing itself: the text compared below is the message setActive
        // throws, and "(opened)" would come back only if the open had wrongly succeeded.
        const std::optional<std::string> said = RunAsNobody([&] {
            SerialPort port(device.path());
            ExplainOpenFailures(port, ModemPort::Control);
            port.setActive(true);
            return std::string("(opened)");
        });
        // An empty result means the switch of user did not work, so there is no message to judge
        // and the test is skipped, not failed.
        if (!said)
            GTEST_SKIP() << "cannot switch to the user nobody to run without root's rights";
        message = *said;
    }
    const std::string first = "Could not open device " + device.path().toStdString()
        + ".\n"
          "This is the modem's control port. The system says: Permission denied.\n"
          "Your user may not open this device. Add your user to the ";
    EXPECT_EQ(message.substr(0, first.size()), first) << message;
    // Only as root has the test set the device's group itself, so only then is the advised group
    // known. Otherwise the group depends on the system, and the message is checked up to the
    // group's name.
    if (geteuid() == 0)
        EXPECT_EQ(message.substr(first.size()),
                  "dialout group (\"sudo adduser $USER dialout\"), then log out and in again.");
}

// /proc and the lock folder of a fake machine: who holds /dev/ttyUSB2.
TEST(DeviceHolders, AreFoundThroughOpenFilesAndLiveLockFiles)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // The temporary folder may be reached through a symbolic link. Resolved here, the paths
    // written into the fake links are spelt as a resolved device path would be.
    const QString top = QDir(scratch.path()).canonicalPath();
    SystemRoots roots;
    roots.dev = top + "/dev";
    roots.proc = top + "/proc";
    roots.lockDirs = {top + "/lock"};
    // Creates the folders on the way, so the fake tree can be written in any order. A failed
    // ASSERT_TRUE leaves only the lambda; the test goes on and is marked as failed.
    auto write = [](const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Takes the link's own path first, as write does, while QFile::link wants the target first.
    // The target need not exist.
    auto link = [](const QString &path, const QString &target) {
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(QFile::link(target, path));
    };
    const QString modem = roots.dev + "/ttyUSB2";
    write(modem, "");
    write(roots.dev + "/ttyUSB3", "");
    // A relative target counts from the link's own folder: from dev/serial/by-id two steps up is
    // dev, so this leads to dev/ttyUSB2.
    link(roots.dev + "/serial/by-id/usb-Modem-if02", "../../ttyUSB2");
    // ModemManager has it open and says who it is in its command line;
    // brltty only in its comm; process 950 holds something else.
    write(roots.proc + "/812/cmdline", QByteArray("/usr/sbin/ModemManager\0--debug\0", 31));
    // A descriptor for another file beside the one that matters: the search has to look past it to
    // number 14.
    link(roots.proc + "/812/fd/0", "/dev/null");
    link(roots.proc + "/812/fd/14", modem);
    write(roots.proc + "/901/comm", "brltty\n");
    link(roots.proc + "/901/fd/5", modem);
    link(roots.proc + "/950/fd/3", roots.dev + "/ttyUSB3");
    // A live lock (its process exists) and a stale one.
    write(roots.proc + "/1234/cmdline", QByteArray("./quarlen-gps\0", 14));
    // The first line of a lock file is the process number. 1234 has a folder in the fake /proc and
    // so counts as a holder; 4321 has none, so the lock on ttyUSB4 yields nobody.
    write(top + "/lock/LCK..ttyUSB2", "1234\nquarlen-gps\nhost\n");
    write(top + "/lock/LCK..ttyUSB4", "4321\nquarlen-gps\nhost\n");
    write(roots.dev + "/ttyUSB4", "");
    // The real /proc also has entries that are not process numbers; this one must not turn up
    // among the holders.
    mkdir(QFile::encodeName(roots.proc + "/self").constData(), 0755);

    // The two lists run in parallel: programs[i] is the name found for pids[i], and the order
    // counts in the comparison.
    struct Case
    {
        QString device;
        QList<qint64> pids;
        QStringList programs;
    };
    // The by-id link must give the same holders as the device it leads to. Process 950 has neither
    // a cmdline nor a comm, so it is still reported, with an empty name.
    const Case cases[] = {
        {modem, {812, 901, 1234}, {"ModemManager", "brltty", "quarlen-gps"}},
        {roots.dev + "/serial/by-id/usb-Modem-if02",
         {812, 901, 1234},
         {"ModemManager", "brltty", "quarlen-gps"}},
        {roots.dev + "/ttyUSB3", {950}, {""}},
        {roots.dev + "/ttyUSB4", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device.toStdString());
        QList<qint64> pids;
        QStringList programs;
        for (const DeviceHolder &h : FindDeviceHolders(c.device, roots))
            pids << h.pid, programs << h.program;
        EXPECT_EQ(pids, c.pids);
        EXPECT_EQ(programs, c.programs);
    }
    // What a holder runs as: the arguments of its command line.
    const QList<DeviceHolder> holders = FindDeviceHolders(modem, roots);
    // Fatal, because first() on an empty list is undefined.
    ASSERT_FALSE(holders.isEmpty());
    // The first holder is process 812. Its command line is split at the zero bytes, and the
    // program's own path is not among the arguments.
    EXPECT_EQ(holders.first().arguments, QStringList({"--debug"}));
}

TEST(OpenFailure, EachHolderGetsAdviceThatFitsIt)
{
    // Filled in by hand, so the wording is tested without a device, a lock or a running program.
    OpenFailure busy;
    busy.reason = OpenFailure::Reason::Busy;
    busy.path = "/dev/ttyUSB2";
    struct Case
    {
        DeviceHolder holder;
        const char *said;
    };
    // For a copy of this program the arguments decide: none, or only a port option, means a window
    // to close, while --locate or --track means a run without one. The advice quotes just that
    // option, so "--timeout 60" is left out for 1236, and --track is found for 1237 although
    // another option stands before it.
    const Case cases[] = {
        {{812, "ModemManager"},
         "ModemManager (process 812) holds it. Tell ModemManager to leave the modem "
         "alone: a udev rule setting ENV{ID_MM_DEVICE_IGNORE}=\"1\""},
        {{901, "brltty"}, "brltty (process 901), the braille display driver, holds it."},
        {{1234, "quarlen-gps"},
         "Another copy of this program holds it (process 1234): close that window first."},
        {{1235, "quarlen-gps", {"--control-port", "/dev/ttyUSB2"}},
         "Another copy of this program holds it (process 1235): close that window first."},
        {{1236, "quarlen-gps", {"--locate", "--timeout", "60"}},
         "Another copy of this program holds it (process 1236, \"quarlen-gps --locate\", which "
         "runs "
         "without a window): let it finish, or stop it with Ctrl-C in its terminal (or \"kill "
         "1236\")."},
        {{1237, "quarlen-gps", {"--data-port", "/dev/ttyUSB4", "--track"}},
         "Another copy of this program holds it (process 1237, \"quarlen-gps --track\""},
        {{77, "minicom"},
         "minicom (process 77) holds it: close that program first (or end it with \"kill 77\")."},
        {{78, ""}, "Process 78 holds it: close that program first"},
    };
    for (const Case &c : cases) {
        // Replaces the list, so each message speaks of one holder and nothing carries over from
        // the previous case.
        busy.holders = {c.holder};
        const QStringList lines = OpenFailureMessage(busy, ModemPort::Control).split('\n');
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[1], "This is the modem's control port. It is in use.");
        EXPECT_TRUE(lines[2].startsWith(c.said)) << lines[2].toStdString();
    }
    // With no holder known the text can only list the likely kinds of program and give a command
    // that finds the real one.
    busy.holders.clear();
    const QString unknown = OpenFailureExplanation(busy);
    EXPECT_TRUE(unknown.contains(
        "a modem manager, a braille display driver, a terminal or another copy of this program"));
    EXPECT_TRUE(unknown.contains("\"sudo fuser -v /dev/ttyUSB2\" names it"))
        << unknown.toStdString();
}

TEST(OpenFailure, AtMostFiveExistingDevicesAreNamed)
{
    OpenFailure missing;
    missing.reason = OpenFailure::Reason::NotFound;
    missing.path = "/dev/ttyUSB9";
    missing.systemText = "No such file or directory";
    // Seven devices: the first five are named in the order given, and the other two become "and 2
    // more".
    missing.existing = {"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2", "/dev/ttyUSB3",
                        "/dev/ttyUSB4", "/dev/ttyACM0", "/dev/ttyS0"};
    EXPECT_TRUE(OpenFailureExplanation(missing).endsWith(
        "Serial devices on this machine: /dev/ttyUSB0, /dev/ttyUSB1, /dev/ttyUSB2, /dev/ttyUSB3, "
        "/dev/ttyUSB4 and 2 more; \"quarlen-gps --list-ports\" shows them all."));
    // A single device is named without any "and more" part.
    missing.existing = {"/dev/ttyACM0"};
    EXPECT_TRUE(
        OpenFailureExplanation(missing).endsWith("Serial devices on this machine: /dev/ttyACM0; "
                                                 "\"quarlen-gps --list-ports\" shows them all."));
}

// A lock file whose program has ended and which this user may not remove (it
// belongs to another user in the sticky lock folder): Qt reports a locking
// error, and the message says which file to remove.
TEST(OpenFailure, AStaleLockFileIsNamed)
{
    FakeDevice device;
    QTemporaryDir locks;
    ASSERT_TRUE(locks.isValid());
    SystemRoots roots;
    roots.lockDirs = {locks.path()};
    roots.proc = locks.filePath("proc"); // the test's own hold on the device stays out of sight
    // Lock files are named after the device without "/dev/", which is five characters, and with
    // each slash turned into an underscore: /dev/pts/7 gives LCK..pts_7.
    const QString lockFile = locks.filePath("LCK.." + device.path().mid(5).replace('/', '_'));
    // Truncates, so each call leaves exactly one owner in the file, with the process number on the
    // first line.
    auto lockedBy = [&](qint64 pid) {
        QFile f(lockFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray::number(pid) + "\nsome-program\nhost\n");
    };
    lockedBy(4242); // no such process in the fake /proc
    // No port is opened here: the error code and text that Qt would report are passed in, and the
    // diagnosis works from these, the lock file and the fake /proc.
    const OpenFailure stale =
        DiagnoseOpenFailure(device.path(), QSerialPort::PermissionError,
                            "Permission error while locking the device", roots);
    EXPECT_EQ(stale.reason, OpenFailure::Reason::StaleLock);
    EXPECT_EQ(OpenFailureExplanation(stale, ModemPort::Control),
              "This is the modem's control port. It is locked by a program that has ended.\n"
              "Its lock file "
                  + lockFile
                  + " was left behind, and this user may not remove it; "
                    "\"sudo rm "
                  + lockFile + "\" frees the device.");

    // The same content is written again, so the folder made next in /proc is the one thing that
    // differs from the stale case. That folder alone makes process 4242 count as running and turns
    // the reason into Busy.
    lockedBy(4242);
    ASSERT_TRUE(QDir().mkpath(roots.proc + "/4242"));
    const OpenFailure live =
        DiagnoseOpenFailure(device.path(), QSerialPort::PermissionError,
                            "Permission error while locking the device", roots);
    EXPECT_EQ(live.reason, OpenFailure::Reason::Busy);
}

// The udev properties the advice for ModemManager names are those the README
// explains, and each has its example rule.
TEST(OpenFailure, TheAdviceForModemManagerNamesWhatTheReadmeExplains)
{
    OpenFailure busy;
    busy.reason = OpenFailure::Reason::Busy;
    busy.path = "/dev/ttyUSB2";
    busy.holders = {{812, "ModemManager"}};
    const QString advice = OpenFailureExplanation(busy);
    // QUARLEN_SOURCE_DIR is a string literal set by the build and joined to the rest at compile
    // time, so the test reads the README of the source tree and needs that tree when it runs.
    QFile readme(QStringLiteral(QUARLEN_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString readmeText = QString::fromUtf8(readme.readAll());
    QStringList named;
    // Captures each setting whole, for example ENV{ID_MM_DEVICE_IGNORE}="1", so the README and the
    // rules must contain it with the same quotes and value, not just the property's name.
    for (const QRegularExpressionMatch &m :
         QRegularExpression(QStringLiteral("ENV\\{ID_MM_\\w+\\}=\"1\"")).globalMatch(advice))
        named << m.captured();
    // Without this count, advice that named no property would pass, as the loop below would have
    // nothing to check.
    EXPECT_EQ(named.size(), 2) << advice.toStdString();
    for (const QString &property : named) {
        EXPECT_TRUE(readmeText.contains(property)) << property.toStdString();
        const QStringList rules =
            QDir(QStringLiteral(QUARLEN_SOURCE_DIR "/dist/examples")).entryList({"*.rules"});
        // One rule file with the setting is enough; a file that cannot be opened counts as not
        // having it.
        EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [&](const QString &name) {
            QFile rule(QStringLiteral(QUARLEN_SOURCE_DIR "/dist/examples/") + name);
            return rule.open(QIODevice::ReadOnly)
                && QString::fromUtf8(rule.readAll()).contains(property);
        })) << property.toStdString();
    }
    // The advice quotes a heading of the README; the last check makes sure that the heading
    // exists, so renaming it means changing both.
    EXPECT_TRUE(advice.contains(QStringLiteral("\"When it does not work\" in the README")))
        << advice.toStdString();
    EXPECT_TRUE(readmeText.contains(QStringLiteral("### When it does not work")));
}
