// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QTextStream;

// --list-ports: prints this machine's serial devices; returns the exit status.
int ListPortsCommand(QTextStream &out);

// --probe-ports [DEVICE...]: probes the devices named, or every USB serial
// device, and prints what each did and the options to use. Runs the event
// loop until done; returns the exit status: 0 when a device answered AT
// commands (the control port is named), else 1.
int ProbePortsCommand(const QStringList &devices, QTextStream &out);
