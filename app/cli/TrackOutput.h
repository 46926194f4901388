// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>

struct Epoch;

// One fix of `quarlen-gps --track --format json`: the object --locate prints
// for the epoch's fix and sky, plus "utc" (the receiver's date and time of
// the fix, ISO 8601 in UTC) when it gave a time, and "speed" (m/s) and
// "course" (degrees true) when the epoch has them. One line.
QByteArray TrackFixJson(const Epoch &epoch, double timeToFirstFixSeconds, const QDateTime &time);
