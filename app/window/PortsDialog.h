// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/ports/PortSettings.h"
#include "modem/ports/PortList.h"

#include <QDialog>
#include <QList>

class PortProbe;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
struct ProbeResult;

// Chooses the modem's two ports: an editable list for each, filled with the
// serial devices given (by-id names first), "Find" to probe them, OK and
// Cancel. OK is refused, with the reason shown, while a name is empty or
// names something that is no device.
class PortsDialog : public QDialog
{
    Q_OBJECT

public:
    PortsDialog(const QList<SerialDevice> &devices, const PortNames &current,
                QWidget *parent = nullptr);
    ~PortsDialog() override;

    // The names as chosen: what is typed, or the device of the listed entry
    // shown.
    PortNames ports() const;

    void accept() override;

private:
    void btnFindClick();
    void showProbed(const ProbeResult &result);
    void showFound();
    void fillList(QComboBox *list, const QString &current);

    QList<SerialDevice> m_devices;
    QComboBox *cbControlPort;
    QComboBox *cbDataPort;
    QPushButton *btnFind;
    QPlainTextEdit *txtFind;
    QLabel *lblProblem;
    QDialogButtonBox *buttonBox;
    PortProbe *m_probe;
};

// Why `name` cannot be the modem's control or data port: empty when it names
// a character device (which may still refuse to open; Start says why then),
// else the reason, as an open failure explains it.
QString PortNameProblem(const QString &name);
