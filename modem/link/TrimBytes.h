// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/nmea/Trim.h"

#include <QByteArray>

// The bytes without the characters 0 to 32 at either end.
inline QByteArray TrimBytes(const QByteArray &bytes)
{
    const std::string_view t =
        TrimControl(std::string_view(bytes.constData(), size_t(bytes.size())));
    return QByteArray(t.data(), qsizetype(t.size()));
}
