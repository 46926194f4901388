// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The modem's two serial ports: the control port takes AT commands, the data
// port carries the receiver's NMEA.
enum class ModemPort { Control, Data };
