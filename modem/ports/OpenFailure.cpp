// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/ports/OpenFailure.h"

#include "modem/link/SerialPort.h"

#include "modem/ports/PortList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns a failed open of a serial device into a message that says why it failed and what to do.
// DiagnoseOpenFailure() sorts the failure into one reason, from the file itself first and the
// serial layer's error after that, and fills the fields that reason needs; for a busy port it
// searches the process folders and lock files for holders. OpenFailureExplanation() words the
// result, and OpenFailureMessage() puts the headline with the path before it.
// ExplainOpenFailures() hooks this chain into a SerialPort, which calls it when an open fails.
constexpr int ExistingShown = 5;

// The process's program and arguments, from its command line, else its
// program from the kernel's short name.
DeviceHolder holderOf(qint64 pid, const QString &procDir)
{
    DeviceHolder holder {pid, {}, {}};
    QFile cmdline(procDir + QStringLiteral("/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        // The kernel ends each argument with a NUL, so "a\0b\0" splits into "a", "b" and an empty
        // tail, which is dropped below. Arguments beyond the first 4096 bytes are not seen.
        QList<QByteArray> argv = cmdline.read(4096).split('\0');
        if (!argv.isEmpty() && argv.last().isEmpty())
            argv.removeLast();
        // A kernel thread has an empty command line: its one empty piece was removed above,
        // value(0) then gives an empty name, and the short name is tried instead.
        holder.program = QFileInfo(QString::fromLocal8Bit(argv.value(0))).fileName();
        for (qsizetype i = 1; i < argv.size(); ++i)
            holder.arguments << QString::fromLocal8Bit(argv.at(i));
    }
    // Also reached when the command line could not be opened. If the short name cannot be read
    // either, the program stays empty and holderSentence() names the process by its number alone.
    if (holder.program.isEmpty()) {
        QFile comm(procDir + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            holder.program = QString::fromLocal8Bit(comm.readAll()).trimmed();
    }
    return holder;
}

// What a copy of this program holds the port for: "--locate" and the other
// modes without a window, or the window.
QString copySentence(const DeviceHolder &h)
{
    for (const QString &mode :
         {QStringLiteral("--locate"), QStringLiteral("--track"), QStringLiteral("--probe-ports")}) {
        if (!h.arguments.contains(mode))
            continue;
        // The first arg() fills both places of %1 with the process id; the mode then goes to %2.
        return QCoreApplication::translate(
                   "OpenFailure",
                   "Another copy of this program holds it (process %1, \"quarlen-gps %2\", "
                   "which runs without a window): let it finish, or stop it with Ctrl-C "
                   "in its terminal (or \"kill %1\").")
            .arg(h.pid)
            .arg(mode);
    }
    return QCoreApplication::translate(
               "OpenFailure",
               "Another copy of this program holds it (process %1): close that window "
               "first.")
        .arg(h.pid);
}

// Keeps one entry per process: the same one may turn up through its open file and again through
// its lock file. The check comes first, so that a known process is not read from the process
// folder again.
void addHolder(QList<DeviceHolder> &holders, qint64 pid, const SystemRoots &roots)
{
    for (const DeviceHolder &h : holders)
        if (h.pid == pid)
            return;
    holders << holderOf(pid, roots.proc + QLatin1Char('/') + QString::number(pid));
}

// The lock file names used for a device: "/dev/ttyUSB2" locks as LCK..ttyUSB2,
// "/dev/pts/3" as LCK..pts_3.
QString lockName(const QString &path, const SystemRoots &roots)
{
    QString name = path;
    const QString devPrefix = roots.dev + QLatin1Char('/');
    // A path outside the device folder keeps all its parts: "/tmp/tty" becomes LCK.._tmp_tty.
    if (name.startsWith(devPrefix))
        name = name.mid(devPrefix.size());
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("LCK..") + name;
}

QString quotedCommand(const QString &command)
{
    return QLatin1Char('"') + command + QLatin1Char('"');
}

// Expects f.existing to have been filled, as DiagnoseOpenFailure() does for NotFound and
// NoHardware, the two reasons worded with it. An unfilled list would read as a machine without
// serial devices.
QString existingDevices(const OpenFailure &f)
{
    if (f.existing.isEmpty())
        return QCoreApplication::translate(
            "OpenFailure",
            "This machine shows no serial devices at all: is the modem plugged in? "
            "\"quarlen-gps --list-ports\" says what to check.");
    const QString shown =
        f.existing.mid(0, ExistingShown).join(QCoreApplication::translate("OpenFailure", ", "));
    // With 7 devices, five are named and the text says 2 more; with exactly 5, all are named and
    // the sentence below is used. %L2 writes the count in the locale's way.
    if (f.existing.size() > ExistingShown)
        return QCoreApplication::translate("OpenFailure",
                                           "Serial devices on this machine: %1 and %L2 more; "
                                           "\"quarlen-gps --list-ports\" shows "
                                           "them all.")
            .arg(shown)
            .arg(f.existing.size() - ExistingShown);
    return QCoreApplication::translate(
               "OpenFailure",
               "Serial devices on this machine: %1; \"quarlen-gps --list-ports\" shows them all.")
        .arg(shown);
}

QString holderSentence(const DeviceHolder &h)
{
    const QString who = h.program.isEmpty()
        ? QCoreApplication::translate("OpenFailure", "Process %1").arg(h.pid)
        : QCoreApplication::translate("OpenFailure", "%1 (process %2)").arg(h.program).arg(h.pid);
    // Tested before the names: this process may itself be called quarlen-gps and would otherwise
    // be taken for another copy, with the advice to close it.
    if (h.pid == qint64(::getpid()))
        return QCoreApplication::translate(
                   "OpenFailure",
                   "This program has it open already (process %1): the control port and "
                   "the data port must be two different devices.")
            .arg(h.pid);
    if (h.program.contains(QLatin1String("ModemManager"), Qt::CaseInsensitive))
        return QCoreApplication::translate(
                   "OpenFailure",
                   "%1 holds it. Tell ModemManager to leave the modem alone: a udev rule setting "
                   "ENV{ID_MM_DEVICE_IGNORE}=\"1\" for the modem's vendor and product ids, or "
                   "ENV{ID_MM_PORT_IGNORE}=\"1\" for its GPS ports only when ModemManager should "
                   "keep its "
                   "mobile data connection (see \"When it does not work\" in the README), or "
                   "\"sudo "
                   "systemctl stop ModemManager\" for now.")
            .arg(who);
    if (h.program.startsWith(QLatin1String("brltty")))
        return QCoreApplication::translate(
                   "OpenFailure",
                   "%1, the braille display driver, holds it. Without a braille display, "
                   "\"sudo systemctl stop brltty\" frees it (removing the brltty package does so "
                   "for good).")
            .arg(who);
    if (h.program.startsWith(QLatin1String("quarlen-gps")))
        return copySentence(h);
    // Any other program, and a process whose name could not be read, gets the general advice with
    // its id to end it by.
    return QCoreApplication::translate(
               "OpenFailure", "%1 holds it: close that program first (or end it with \"kill %2\").")
        .arg(who)
        .arg(h.pid);
}

// The lock files that may stand for a device.
QStringList lockFiles(const QString &path, const SystemRoots &roots)
{
    // A device may be locked under the name given or under its canonical one, so both are tried,
    // and equal names count once. Two different names and three lock folders make six files to
    // look at.
    QStringList names {lockName(path, roots), lockName(CanonicalDevicePath(path), roots)};
    names.removeDuplicates();
    QStringList files;
    for (const QString &dir : roots.lockDirs)
        for (const QString &name : names)
            files << dir + QLatin1Char('/') + name;
    return files;
}

// The process id a lock file names, or 0.
qint64 lockOwner(const QString &file)
{
    QFile lock(file);
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    // The id is read as text that may be padded: "      1234" gives 1234. Text that is no number,
    // zero and negative numbers all count as no owner.
    const qint64 pid = QString::fromLatin1(lock.readLine(64)).trimmed().toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

// Looks for the process's folder under the given root instead of sending a signal, so it agrees
// with the search for open files.
bool processExists(qint64 pid, const SystemRoots &roots)
{
    return QFileInfo::exists(roots.proc + QLatin1Char('/') + QString::number(pid));
}

} // namespace

// Collects holders from open files first, then from lock files. An empty list means that none was
// found, not that there is none: open files of other users' processes stay hidden from an ordinary
// user.
QList<DeviceHolder> FindDeviceHolders(const QString &path, const SystemRoots &roots)
{
    QList<DeviceHolder> holders;
    const QString target = CanonicalDevicePath(path);
    // An empty target must not reach the comparison below: symLinkTarget() is also empty for an
    // entry that is no link or has just vanished, so unrelated processes would be named as
    // holders.
    if (target.isEmpty())
        return holders;

    // Open files: /proc/<pid>/fd/<n> are links to what is open. Only our own
    // processes are readable for a user; root sees them all.
    const QStringList pids = QDir(roots.proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pidText : pids) {
        bool ok = false;
        const qint64 pid = pidText.toLongLong(&ok);
        // The process folder has other entries too, such as "sys" and "bus"; only a number is a
        // process.
        if (!ok)
            continue;
        const QString fdDir = roots.proc + QLatin1Char('/') + pidText + QStringLiteral("/fd");
        // System makes Qt list entries that lead to device files; without it the very links looked
        // for here would be left out. A folder that may not be read gives an empty list, and the
        // process is passed over.
        const QStringList fds =
            QDir(fdDir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &fd : fds) {
            if (QFileInfo(fdDir + QLatin1Char('/') + fd).symLinkTarget() == target) {
                addHolder(holders, pid, roots);
                // One link is enough, however many times the process has the device open.
                break;
            }
        }
    }

    // Lock files: the first line holds the locking process's id.
    for (const QString &file : lockFiles(path, roots)) {
        const qint64 pid = lockOwner(file);
        // A lock whose process has ended names no holder. DiagnoseOpenFailure() goes through such
        // locks itself when this list comes back empty.
        if (pid > 0 && processExists(pid, roots))
            addHolder(holders, pid, roots);
    }
    return holders;
}

// The first check that fits decides, so their order matters: the name, whether the file exists,
// its kind, the user's rights, and only then the serial layer's error. That error alone is not
// enough, because PermissionError stands both for missing rights and for a device in use.
OpenFailure DiagnoseOpenFailure(const QString &path, QSerialPort::SerialPortError error,
                                const QString &errorText, const SystemRoots &roots)
{
    OpenFailure f;
    f.path = path;
    f.systemText = errorText;
    auto listExisting = [&f] {
        for (const SerialDevice &d : ListSerialDevices())
            f.existing << d.path;
    };

    // Has to come before stat(), which fails for an empty name too and would turn it into
    // NotFound.
    if (path.isEmpty()) {
        f.reason = OpenFailure::Reason::NoName;
        return f;
    }
    const QByteArray encoded = QFile::encodeName(path);
    struct stat st
    { };
    if (::stat(encoded.constData(), &st) != 0) {
        // Kept at once, since later calls may overwrite errno.
        const int e = errno;
        // stat() needs no rights on the file itself, only on the folders that lead to it, so
        // EACCES means that one of those is closed to the user. Any other failure counts as
        // NotFound, a link to a missing device included.
        if (e == EACCES) {
            f.reason = OpenFailure::Reason::PermissionDenied;
        } else {
            f.reason = OpenFailure::Reason::NotFound;
            listExisting();
        }
        return f;
    }
    // stat() follows links, so a link is judged by what it leads to.
    if (S_ISDIR(st.st_mode)) {
        f.reason = OpenFailure::Reason::Folder;
        return f;
    }
    if (S_ISREG(st.st_mode)) {
        f.reason = OpenFailure::Reason::PlainFile;
        return f;
    }
    // Being a character device does not make a serial port, /dev/null is one as well; for these
    // the serial layer's error decides.
    if (!S_ISCHR(st.st_mode) || error == QSerialPort::UnsupportedOperationError) {
        f.reason = OpenFailure::Reason::NotSerial;
        return f;
    }
    // Both rights are asked for because the port is opened for reading and writing. A failure for
    // another reason than missing rights goes on to the checks below.
    if (::access(encoded.constData(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM)) {
        // Said in the system's words: Qt may have stopped at the lock file.
        f.systemText = QString::fromLocal8Bit(::strerror(errno));
        f.reason = OpenFailure::Reason::PermissionDenied;
        // The entry lies in storage the C library reuses, so the name is copied right away. A
        // group id without an entry gives null and leaves f.group empty.
        if (const struct group *g = ::getgrgid(st.st_gid))
            f.group = QString::fromLocal8Bit(g->gr_name);
        return f;
    }
    // A lock file that could not be created says nothing about who has the device, so that text is
    // kept out of here; the failure ends as Other, with the system's words shown.
    if (error == QSerialPort::PermissionError
        && !errorText.contains(QLatin1String("creating lock file"))) {
        // The user may open it, so the lock or the device's exclusive mode
        // stands in the way: someone else has it.
        f.reason = OpenFailure::Reason::Busy;
        f.holders = FindDeviceHolders(path, roots);
        if (f.holders.isEmpty()) {
            // Nobody has it: a lock file outlived its program and belongs
            // to another user, so it cannot be reclaimed.
            for (const QString &file : lockFiles(path, roots)) {
                const qint64 pid = lockOwner(file);
                // A lock that cannot be read, or names no process, has owner 0 and is passed over.
                // If no lock fits, the reason stays Busy without holders, and the general advice
                // is given.
                if (pid > 0 && !processExists(pid, roots)) {
                    f.reason = OpenFailure::Reason::StaleLock;
                    f.lockFile = file;
                    break;
                }
            }
        }
        return f;
    }
    // The file was found above, so even "not found" from the serial layer concerns the hardware
    // behind it.
    if (error == QSerialPort::DeviceNotFoundError || error == QSerialPort::ResourceError) {
        f.reason = OpenFailure::Reason::NoHardware;
        listExisting();
        return f;
    }
    f.reason = OpenFailure::Reason::Other;
    return f;
}

// Builds the text in two parts: the sentences in `first` share the opening line, and the advice
// starts on the next.
QString OpenFailureExplanation(const OpenFailure &f, std::optional<ModemPort> role)
{
    QStringList first; // the line that says which port and what the system said
    // A role that is not set equals neither value, so no sentence about the port is added.
    if (role == ModemPort::Control)
        first << QCoreApplication::translate("OpenFailure", "This is the modem's control port.");
    else if (role == ModemPort::Data)
        first << QCoreApplication::translate("OpenFailure", "This is the modem's data port.");
    // Each case that wants the system's words calls this where they belong, since `first` keeps
    // the order: NotSerial puts its own sentence before them.
    auto systemSaid = [&] {
        if (!f.systemText.isEmpty())
            first << QCoreApplication::translate("OpenFailure", "The system says: %1.")
                         .arg(f.systemText);
    };

    QString advice;
    using R = OpenFailure::Reason;
    const QString listHint = QCoreApplication::translate(
        "OpenFailure",
        "Name the modem's serial device, for example /dev/ttyUSB2; \"quarlen-gps --list-ports\" "
        "lists them.");
    switch (f.reason) {
    case R::NoName:
        first << QCoreApplication::translate("OpenFailure", "No device name was given.");
        advice = listHint;
        break;
    case R::NotFound:
        systemSaid();
        advice = QCoreApplication::translate(
                     "OpenFailure",
                     "The device does not exist: the modem may be unplugged, or the name "
                     "may be wrong. ")
            + existingDevices(f);
        break;
    case R::NoHardware:
        systemSaid();
        advice = QCoreApplication::translate(
                     "OpenFailure",
                     "The device file exists, but no hardware answers behind it: the modem "
                     "may be unplugged, or the name may be wrong. ")
            + existingDevices(f);
        break;
    case R::Folder:
        first << QCoreApplication::translate("OpenFailure", "It is a folder, not a serial device.");
        advice = listHint;
        break;
    case R::PlainFile:
        first << QCoreApplication::translate("OpenFailure",
                                             "It is an ordinary file, not a serial device.");
        advice = listHint;
        break;
    case R::NotSerial:
        first << QCoreApplication::translate("OpenFailure", "It is not a serial device.");
        systemSaid();
        advice = listHint;
        break;
    case R::PermissionDenied: {
        systemSaid();
        // The group is empty when stat() was refused or the id has no name. Then, and for root,
        // which is no group to add a user to, the advice names dialout, the usual group of serial
        // devices on Debian-like systems.
        const QString group = f.group.isEmpty() || f.group == QLatin1String("root")
            ? QStringLiteral("dialout")
            : f.group;
        // Both texts go in with one arg() call, so a percent sign in the group name is not taken
        // for a marker. For the group uucp the command reads "sudo adduser $USER uucp".
        advice = QCoreApplication::translate(
                     "OpenFailure",
                     "Your user may not open this device. Add your user to the %1 group "
                     "(%2), then log out and in again.")
                     .arg(group, quotedCommand(QStringLiteral("sudo adduser $USER ") + group));
        break;
    }
    case R::Busy: {
        first << QCoreApplication::translate("OpenFailure", "It is in use.");
        QStringList sentences;
        for (const DeviceHolder &h : f.holders)
            sentences << holderSentence(h);
        // Reached when no holder was found, for instance because it runs as another user; the
        // command named here runs as root and sees those too.
        if (sentences.isEmpty())
            sentences << QCoreApplication::translate("OpenFailure",
                                                     "Another program holds it: a modem manager, a "
                                                     "braille display driver, a terminal "
                                                     "or another copy of this program; %1 names "
                                                     "it. Close that program and try again; "
                                                     "\"Using a real modem\" in the README says "
                                                     "how to keep ModemManager away from the "
                                                     "modem.")
                             .arg(quotedCommand(QStringLiteral("sudo fuser -v ") + f.path));
        sentences.removeDuplicates();
        // Each holder gets its own line, as each may need a different remedy.
        advice = sentences.join(QLatin1Char('\n'));
        break;
    }
    case R::StaleLock:
        first << QCoreApplication::translate("OpenFailure",
                                             "It is locked by a program that has ended.");
        advice = QCoreApplication::translate(
                     "OpenFailure",
                     "Its lock file %1 was left behind, and this user may not remove it; "
                     "%2 frees the device.")
                     .arg(f.lockFile, quotedCommand(QStringLiteral("sudo rm ") + f.lockFile));
        break;
    case R::Other:
        systemSaid();
        advice = QCoreApplication::translate(
            "OpenFailure", "\"quarlen-gps --list-ports\" lists this machine's serial devices.");
        break;
    }
    QString text = first.join(QLatin1Char(' '));
    // The line break is added only after an opening line: Other without a role or a system text
    // starts with the advice itself.
    if (!advice.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + advice;
    return text;
}

QString OpenFailureMessage(const OpenFailure &failure, std::optional<ModemPort> role)
{
    // The headline already says that no name was given, so the same sentence is cut out of the
    // explanation.
    if (failure.path.isEmpty()) {
        QString explanation = OpenFailureExplanation(failure, role);
        // Has to match the sentence in OpenFailureExplanation() letter for letter, or nothing is
        // removed.
        const QString noName =
            QCoreApplication::translate("OpenFailure", "No device name was given.");
        // With a role the sentence follows the port's and goes with the space before it. Without
        // one it stands alone on the first line, and the next remove takes it with its line break.
        explanation.remove(u' ' + noName);
        explanation.remove(noName + u'\n');
        return QStringLiteral("Could not open device: no device name was given.\n")
            + explanation.trimmed();
    }
    // SerialPort promises this opening for every failed open, so it is not translated.
    return QStringLiteral("Could not open device ") + failure.path + QStringLiteral(".\n")
        + OpenFailureExplanation(failure, role);
}

void ExplainOpenFailures(SerialPort &port, std::optional<ModemPort> role)
{
    // The role is captured by value because the port keeps the function after this call has
    // returned.
    port.setOpenFailureExplainer(
        [role](const QString &path, QSerialPort::SerialPortError error, const QString &errorText) {
            // The path comes resolved by DevicePath(): a port set to "COM3" is diagnosed as
            // /dev/ttyS2.
            return OpenFailureMessage(DiagnoseOpenFailure(path, error, errorText), role);
        });
}
