// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The path opened for a device name, as the serial port itself resolves it, so
// that every message names the device that was really tried.
// "COMn" (any case, n >= 1) is the n-th serial port: "\\.\COMn" on Windows,
// /dev/ttyS<n-1> on Linux. Elsewhere than on Windows, a name that does not
// start with "/", "./" or "../" lives in /dev: "ttyUSB2" is /dev/ttyUSB2.
// Any other name is a path already and is used as it is.
QString DevicePath(const QString &deviceName);
