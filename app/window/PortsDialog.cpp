// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/PortsDialog.h"

#include "modem/link/DevicePath.h"
#include "modem/ports/OpenFailure.h"
#include "modem/ports/PortProbe.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// "/dev/serial/by-id/usb-HUAWEI_Mobile-if02-port0 (ttyUSB2, HUAWEI Mobile, interface 2)"
QString itemText(const SerialDevice &d)
{
    // The label starts with stableName(), so the kernel's short name is worth adding only when
    // that differs from the path. A device without a more stable name would otherwise show the
    // same name twice.
    QStringList facts;
    if (d.stableName() != d.path)
        facts << d.name;
    if (d.isUsb()) {
        // The manufacturer stands in when the product is unknown. With both empty nothing is
        // added, so no stray comma gets into the joined list.
        const QString product = d.product.isEmpty() ? d.manufacturer : d.product;
        if (!product.isEmpty())
            facts << product;
        // A negative number means there is no interface to show; interface 0 is a real one and is
        // listed.
        if (d.interfaceNumber >= 0)
            facts << QCoreApplication::translate("PortsDialog", "interface %1")
                         .arg(d.interfaceNumber);
        if (!d.portType.isEmpty())
            facts << d.portType;
    } else {
        // With the description "16550A" this gives "16550A, not on USB"; without one, "not on USB"
        // stands alone.
        facts << (d.description.isEmpty()
                      ? QCoreApplication::translate("PortsDialog", "not on USB")
                      : d.description + QCoreApplication::translate("PortsDialog", ", not on USB"));
    }
    // chosenName looks this exact text up again to get from a label back to its device, so both
    // lists must be filled with it unchanged.
    return d.stableName() + QStringLiteral(" (") + facts.join(QStringLiteral(", "))
        + QLatin1Char(')');
}

// Puts the path first, then the links to it, then what USB tells about the device, one per line. A
// device that is not on USB ends after its links.
QString itemToolTip(const SerialDevice &d)
{
    QStringList lines {d.path};
    for (const QString &link : d.byId)
        lines << QStringLiteral("by-id: ") + link;
    for (const QString &link : d.byPath)
        lines << QStringLiteral("by-path: ") + link;
    if (d.isUsb()) {
        // Vendor 1234 and product 5678 give "USB 1234:5678"; the manufacturer and product names
        // follow where they are not empty, each after a space.
        QString usb = QStringLiteral("USB %1:%2").arg(d.vendorId, d.productId);
        for (const QString &s : {d.manufacturer, d.product})
            if (!s.isEmpty())
                usb += QLatin1Char(' ') + s;
        lines << usb;
        if (d.interfaceNumber >= 0)
            lines << QCoreApplication::translate("PortsDialog", "interface %1")
                         .arg(d.interfaceNumber);
        if (!d.driver.isEmpty())
            lines << QCoreApplication::translate("PortsDialog", "driver %1").arg(d.driver);
    }
    return lines.join(QLatin1Char('\n'));
}

// The name shown in a list: an entry's device when the text is that entry's,
// else what was typed.
QString chosenName(const QComboBox *list)
{
    // Spaces around a typed or pasted name are dropped before the lookup, so they neither hide a
    // match nor become part of the name.
    const QString text = list->currentText().trimmed();
    // The match is on the whole label and on case. A typed "/dev/ttyUSB2" therefore does not match
    // the entry "/dev/ttyUSB2 (...)" and is returned as typed, while the full label yields the
    // device stored as the entry's data.
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return index >= 0 ? list->itemData(index).toString() : text;
}

// The key by which accept and btnFindClick tell whether two names mean the same device. Names must
// be compared through it, not as typed: "ttyUSB9" and "/dev/ttyUSB9" have to count as one.
QString deviceOf(const QString &name)
{
    return CanonicalDevicePath(DevicePath(name));
}

// "Control port ttyUSB9 (/dev/ttyUSB9): The system says: ..."
QString refusal(const QString &port, const QString &name, const QString &why)
{
    // With no name there is nothing to put between the port and the reason: "Control port: ...".
    if (name.isEmpty())
        return port + QStringLiteral(": ") + why;
    const QString path = DevicePath(name);
    // A name that is already the full path is shown once; a short one gets its path in brackets,
    // so the user sees which file was looked for.
    const QString named = path == name ? name : QStringLiteral("%1 (%2)").arg(name, path);
    // All three texts go in with one arg call, which replaces the markers in a single pass. A "%1"
    // typed as part of a name thus stays as it is, which chained calls would not ensure.
    return QStringLiteral("%1 %2: %3").arg(port, named, why);
}

} // namespace

// Looks at the file system without opening the port. An empty result means the name passes; accept
// takes any other text as the reason to refuse.
QString PortNameProblem(const QString &name)
{
    // The reason starts as "no name" and stands for an empty name; any other name that fails gets
    // its failure from DiagnoseOpenFailure below.
    OpenFailure failure;
    failure.reason = OpenFailure::Reason::NoName;
    if (!name.isEmpty()) {
        const QString path = DevicePath(name);
        struct stat st
        { };
        // Filled only when stat itself fails. For a path that exists but is no character device,
        // such as a regular file or a directory, there is no system error to quote and it stays
        // empty.
        QString said;
        // stat follows symbolic links, so a by-id link is judged by the device it points to, and a
        // link whose target is gone fails here.
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            said = QString::fromLocal8Bit(::strerror(errno));
        else if (S_ISCHR(st.st_mode))
            return {};
        failure = DiagnoseOpenFailure(path, QSerialPort::DeviceNotFoundError, said);
    }
    return OpenFailureExplanation(failure);
}

// Works on its own copy of the devices, which is reordered before the lists are filled from it;
// btnFindClick and showFound read the same copy later. The widgets and the probe are children of
// the dialog and are deleted with it.
PortsDialog::PortsDialog(const QList<SerialDevice> &devices, const PortNames &current,
                         QWidget *parent)
    : QDialog(parent)
    , m_devices(devices)
    , cbControlPort(new QComboBox(this))
    , cbDataPort(new QComboBox(this))
    , btnFind(new QPushButton(tr("Find"), this))
    , txtFind(new QPlainTextEdit(this))
    , lblProblem(new QLabel(this))
    , buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
    , m_probe(new PortProbe(this))
{
    setObjectName(QStringLiteral("PortsDialog"));
    setWindowTitle(tr("Modem ports"));
    cbControlPort->setObjectName(QStringLiteral("cbControlPort"));
    cbDataPort->setObjectName(QStringLiteral("cbDataPort"));
    btnFind->setObjectName(QStringLiteral("btnFind"));
    txtFind->setObjectName(QStringLiteral("txtFind"));
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    buttonBox->setObjectName(QStringLiteral("buttonBox"));

    // Devices with a by-id name first: that name survives a replug.
    std::stable_partition(m_devices.begin(), m_devices.end(),
                          [](const SerialDevice &d) { return !d.byId.isEmpty(); });
    // Must come after the partition, as the entries take the order of m_devices. Devices A, B, C
    // with a by-id name on B alone are listed as B, A, C.
    fillList(cbControlPort, current.control);
    fillList(cbDataPort, current.data);

    // A push button in a dialog is auto-default unless told otherwise, and Enter could then press
    // Find instead of OK.
    btnFind->setAutoDefault(false);
    btnFind->setToolTip(
        tr("Sends \"ATI\" to the two ports named here and to each USB port that can be a modem's, "
           "one at a time, and listens for NMEA. Other USB serial devices (adapters, boards, "
           "printers) are not opened unless named. No GPS command is sent."));
    txtFind->setReadOnly(true);
    // Keeps the report out of the Tab order and the focus in the fields and buttons.
    txtFind->setFocusPolicy(Qt::NoFocus);
    txtFind->setPlaceholderText(tr(
        "Not sure which is which? Find asks each port: the control port answers AT commands, the "
        "data port sends NMEA while the receiver is on."));
    // A fixed height lets a long report scroll instead of resizing the dialog. With a line spacing
    // of 17 pixels it is 6 * 17 + 12 = 114 pixels.
    txtFind->setFixedHeight(fontMetrics().lineSpacing() * 6 + 12);
    // The text repeats what the user typed, so it must not be read as markup: a name with "<b>" in
    // it is shown as such.
    lblProblem->setTextFormat(Qt::PlainText);
    lblProblem->setWordWrap(true);
    lblProblem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblProblem->setStyleSheet(QStringLiteral("color: #b00020"));
    // A hidden label takes no room in the layout; the dialog grows when accept shows it.
    lblProblem->hide();

    auto *form = new QFormLayout;
    form->addRow(tr("&Control port (AT commands):"), cbControlPort);
    form->addRow(tr("&Data port (NMEA):"), cbDataPort);
    auto *find = new QHBoxLayout;
    find->addWidget(btnFind, 0, Qt::AlignTop);
    find->addWidget(txtFind, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(find);
    layout->addWidget(lblProblem);
    layout->addWidget(buttonBox);
    // As big as its contents, and growing with a reason that takes lines.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This goes to the override, which checks the names first and closes the dialog only if they
    // pass.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &PortsDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &PortsDialog::reject);
    connect(btnFind, &QPushButton::clicked, this, &PortsDialog::btnFindClick);
    // The probe reports through two signals: probed adds a line to the report, and finished fills
    // in the fields and gives the buttons back.
    connect(m_probe, &PortProbe::probed, this, &PortsDialog::showProbed);
    connect(m_probe, &PortProbe::finished, this, &PortsDialog::showFound);
    for (QComboBox *list : {cbControlPort, cbDataPort}) {
        // A listed entry puts its device in the field: what is shown is what is used.
        connect(list, qOverload<int>(&QComboBox::activated), list,
                [list](int index) { list->setEditText(list->itemData(index).toString()); });
        // Any change of either name, whether typed, picked or filled in by showFound, makes the
        // shown refusal out of date, so it disappears until OK is pressed again.
        connect(list, &QComboBox::editTextChanged, lblProblem, &QLabel::hide);
    }
}

PortsDialog::~PortsDialog() = default;

// Used for both lists. The order matters: the list is made editable first, as a completer belongs
// to its line edit, and the current name is written last.
void PortsDialog::fillList(QComboBox *list, const QString &current)
{
    // Ports that are not in the list can be typed, too.
    list->setEditable(true);
    // Enter in the field would otherwise add the typed text as a new entry, one without a device
    // as its data.
    list->setInsertPolicy(QComboBox::NoInsert);
    // No completion while typing: a name that begins another ("/dev/tty",
    // "/dev/ttyUSB1") must stay as typed when Enter presses OK.
    list->setCompleter(nullptr);
    // The field is sized for 36 characters, not for its longest entry: labels with by-id names can
    // be very long and would stretch the whole dialog.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(36);
    int preselected = -1;
    for (const SerialDevice &d : m_devices) {
        list->addItem(itemText(d), d.stableName());
        list->setItemData(list->count() - 1, itemToolTip(d), Qt::ToolTipRole);
        // The current name may be the stable one or the plain path, and either finds the entry.
        // With no match the index stays -1 and no entry is selected.
        if (current == d.stableName() || current == d.path)
            preselected = list->count() - 1;
    }
    // The open list is as wide as its longest entry.
    list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 24);
    // Selecting an entry puts its long label in the field, so the name must be written after it.
    // With -1 this also undoes the selection a combo box makes when it gets its first entry.
    list->setCurrentIndex(preselected);
    // Written even when no entry matches, so a port that is unplugged at the moment keeps its
    // name.
    list->setEditText(current);
}

PortNames PortsDialog::ports() const
{
    return {chosenName(cbControlPort), chosenName(cbDataPort)};
}

// Checks the control port, then the data port, then that they differ, and reports the first
// problem found. While there is one, QDialog::accept is not reached and the dialog stays open.
void PortsDialog::accept()
{
    const PortNames chosen = ports();
    QString problem;
    QComboBox *culprit = nullptr;
    if (const QString why = PortNameProblem(chosen.control); !why.isEmpty()) {
        problem = refusal(tr("Control port"), chosen.control, why);
        culprit = cbControlPort;
    } else if (const QString why = PortNameProblem(chosen.data); !why.isEmpty()) {
        problem = refusal(tr("Data port"), chosen.data, why);
        culprit = cbDataPort;
    } else if (deviceOf(chosen.control) == deviceOf(chosen.data)) {
        // Compared by deviceOf, as two different spellings can still name one device. Both names
        // have passed PortNameProblem by now.
        problem = tr("The control port and the data port must be two different devices: "
                     "both name %1.")
                      .arg(deviceOf(chosen.data));
        // The data port is the one marked for correction when both are the same.
        culprit = cbDataPort;
    }
    if (culprit) {
        lblProblem->setText(problem);
        lblProblem->show();
        culprit->setFocus();
        // With the whole name selected, typing replaces it at once.
        culprit->lineEdit()->selectAll();
        return;
    }
    QDialog::accept();
}

// The two names given first, then every USB serial port that can be a
// modem's; the other USB ports are listed as skipped, unopened. Each device
// once.
void PortsDialog::btnFindClick()
{
    QStringList named;
    QStringList seen;
    // Remembers the device but keeps the name as given, since it is the name that is passed to the
    // probe. If both fields mean one device, the first spelling stays and the second is dropped.
    auto add = [&](const QString &name) {
        const QString device = deviceOf(name);
        if (name.isEmpty() || seen.contains(device))
            return;
        seen << device;
        named << name;
    };
    const PortNames chosen = ports();
    add(chosen.control);
    add(chosen.data);
    QList<SerialDevice> found;
    // Counts the ports that will be asked, not all that are passed on. Two named ports and three
    // more on USB, one of which may be a modem's, give 2 + 1 = 3, though found holds three
    // devices.
    qsizetype asked = named.size();
    for (const SerialDevice &d : m_devices) {
        // A device already named above is left to the named list. One that is not on USB is asked
        // only if it is named.
        if (!d.isUsb() || seen.contains(deviceOf(d.path)))
            continue;
        found << d;
        asked += MayBeModemPort(d) ? 1 : 0;
    }
    // The probe is not started here, so the buttons are left enabled: no finished signal would
    // come to enable them again.
    if (named.isEmpty() && found.isEmpty()) {
        txtFind->setPlainText(tr("There is nothing to ask: no USB serial device is plugged in and "
                                 "no port is named above. "
                                 "Plug in the modem, then open this dialog again.\n\n")
                              + SerialDeviceChecks());
        return;
    }
    txtFind->setPlainText(tr("Asking %1 one at a time: each is sent \"ATI\", then listened "
                             "to for NMEA. No GPS command is sent.")
                              .arg(asked == 1 ? tr("1 device") : tr("%1 devices").arg(asked)));
    // Off before the start, and on again in showFound. Disabled after it, they would stay off if
    // the probe finished before start returned. OK is off as well, so the dialog is not accepted
    // in the middle of a probe.
    btnFind->setEnabled(false);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    m_probe->start(named, found);
}

void PortsDialog::showProbed(const ProbeResult &result)
{
    // A result without a device shows a pair of quotes, so its line does not begin with a bare
    // colon.
    const QString device = result.device.isEmpty() ? QStringLiteral("\"\"") : result.device;
    // The general text is replaced for a port held by this program and extended for a skipped one;
    // other outcomes show it unchanged.
    QString outcome = ProbeOutcomeText(result);
    // No session runs while this dialog is open: a port this program holds
    // is one a Start left open when it failed on the other port.
    if (result.outcome == ProbeResult::Outcome::NotOpened && result.heldHere)
        outcome = tr("not asked: this window holds it, left open after a failed Start. "
                     "Press OK and click Start to use it; a port whose name you change "
                     "here is closed first.");
    else if (result.outcome == ProbeResult::Outcome::Skipped)
        outcome += tr(". To ask it anyway, type its name as a port above and press Find.");
    txtFind->appendPlainText(device + QStringLiteral(": ") + outcome);
}

void PortsDialog::showFound()
{
    // The choice is made from all results together once the probe has finished. An empty name in
    // it means that port was not found.
    const PortChoice choice = ChoosePorts(m_probe->results(), m_devices);
    // A port that was not found leaves its field as it is, so a name typed by the user is not
    // wiped.
    if (!choice.control.isEmpty())
        cbControlPort->setEditText(choice.control);
    if (!choice.data.isEmpty())
        cbDataPort->setEditText(choice.data);

    QString summary;
    if (!choice.control.isEmpty() && !choice.data.isEmpty()) {
        summary = tr("Found both ports and filled them in: press OK to use them.");
    } else if (!choice.control.isEmpty()) {
        summary = tr("Found the control port and filled it in. No port sent NMEA: the "
                     "receiver is off, so the data port stays silent.");
        // Silent ports are offered only in this case, where the control port is known and the data
        // port is not.
        if (!choice.silent.isEmpty())
            summary += tr(" It is most likely one of the silent ports: %1. Choose one, "
                          "press OK and click Start: NMEA in the data log means it is "
                          "the right one.")
                           .arg(choice.silent.join(QStringLiteral(", ")));
    } else if (!choice.data.isEmpty()) {
        summary = tr("Found the data port and filled it in. No port answered \"ATI\": "
                     "the control port may be held by another program (see above).");
    } else {
        summary = tr("No port answered AT commands or sent NMEA. Check that the modem is "
                     "plugged in and that no other program holds its ports.");
    }
    // The leading line break leaves an empty line between the results and the summary.
    txtFind->appendPlainText(QStringLiteral("\n") + summary);
    // Enabled before the focus is set, as a disabled button cannot take it.
    btnFind->setEnabled(true);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    // Disabling Find moved the focus on to Cancel; Enter now means OK.
    buttonBox->button(QDialogButtonBox::Ok)->setFocus();
}
