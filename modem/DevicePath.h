#pragma once
#include <QString>

// The path opened for a device name. "COMn" (any case, n >= 1) is the n-th
// serial port: "\\.\COMn" on Windows, /dev/ttyS<n-1> on Linux. Any other
// name, /dev/ttyUSB2 for instance, is a path already and is used as it is.
QString DevicePath(const QString &deviceName);
