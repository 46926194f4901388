// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Loads the first of `locale`'s languages that has a `name` catalogue in
// `folder`; false when none has (English, or a language not translated).
bool install(QCoreApplication &app, const QLocale &locale, const QString &name,
             const QString &folder, QStringList &loaded)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    loaded << QFileInfo(translator->filePath()).completeBaseName();
    return true;
}

} // namespace

QStringList InstallTranslations(QCoreApplication &app, const QLocale &locale)
{
    QStringList loaded;
    install(app, locale, QStringLiteral("quarlen-gps"), QStringLiteral(":/i18n"), loaded);
    // Qt's own texts (standard buttons, file dialogs, the command line's
    // "Usage:") as the desktop's other programs show them.
    install(app, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath), loaded);
    return loaded;
}
