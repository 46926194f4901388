// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// Installs the program's own catalogue and Qt's (its dialogs' buttons, the
// command line's "Usage:") for `locale`'s languages into `app`, which owns
// them. Call it before any text is made. Returns the catalogues loaded, for
// the record ("quarlen-gps_de", "qtbase_de"); none for English.
QStringList InstallTranslations(QCoreApplication &app, const QLocale &locale = QLocale::system());
