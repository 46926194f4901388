// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/DevicePath.h"
#include <algorithm>

namespace {

// QSerialPort opens a name without a leading "/", "./" or "../" in /dev.
// No name stays no name, so that the message can say so.
QString inDevFolder(const QString &name)
{
#ifdef Q_OS_WIN
    return name;
#else
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("./"))
        || name.startsWith(QLatin1String("../")))
        return name;
    return QStringLiteral("/dev/") + name;
#endif
}

} // namespace

QString DevicePath(const QString &deviceName)
{
    if (!deviceName.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        return inDevFolder(deviceName);
    const QString number = deviceName.mid(3);
    bool ok = false;
    const uint n = number.toUInt(&ok);
    const bool allDigits = !number.isEmpty()
        && std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
    if (!ok || !allDigits || n == 0)
        return inDevFolder(deviceName);
#ifdef Q_OS_WIN
    return QStringLiteral("\\\\.\\COM") + QString::number(n);
#else
    return QStringLiteral("/dev/ttyS") + QString::number(n - 1);
#endif
}
