// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modem/session/Defaults.h"

#include <QString>

#include <functional>

class QWidget;

// The text of the error box: the message with a full stop, then what the two
// buttons do.
QString ErrorBoxText(const QString &message);

// Runs a button or window handler. An exception that leaves it ends the
// handler and is shown in the error box: OK returns to the window, Abort ends
// the program at once. A device that did not open is shown with a pointer
// to the Modem ports button.
void Guarded(QWidget *parent, const std::function<void()> &handler);
