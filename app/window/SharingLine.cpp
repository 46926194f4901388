// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SharingLine.h"

#include "position/publish/Publisher.h"
#include "position/share/NmeaServer.h"
#include "position/share/Sharing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace {

// "1 client", "2 clients": `one` for one, `many` (with %1) for any other
// count, both marked with QT_TRANSLATE_NOOP.
QString count(qint64 n, const char *one, const char *many)
{
    // Zero takes `many` too: 0 gives "0 clients". The number is written in the user's locale, so
    // 4512 reads "4,512" in English.
    return n == 1 ? QCoreApplication::translate("SharingLine", one)
                  : QCoreApplication::translate("SharingLine", many).arg(QLocale().toString(n));
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

// Parts are gathered in a fixed order, server, GPX file, NMEA file, publisher, and each only when
// it is in use. Joining them at the end leaves no stray separator for a missing one, and no parts
// at all give the empty text by which SkyForm hides its label.
QString SharingLine(const Sharing *shared, const Publisher *publisher)
{
    QStringList parts;
    if (shared) {
        const Sharing &sharing = *shared;
        // A server with an empty where() has no place to name, so it is left out like no server at
        // all.
        if (const NmeaServer *server = sharing.server(); server && !server->where().isEmpty()) {
            const QString clients =
                count(server->clientCount(), QT_TRANSLATE_NOOP("SharingLine", "1 client"),
                      QT_TRANSLATE_NOOP("SharingLine", "%1 clients"));
            // Both texts go in with one arg() call, which fills the places in a single pass: a
            // "%2" inside the first text would stay as it is. The file parts below do the same
            // with file names.
            parts << QCoreApplication::translate("SharingLine", "Serving NMEA on %1 to %2")
                         .arg(server->where(), clients);
        }
        const SharingOptions &options = sharing.options();
        if (!options.gpxFile.isEmpty())
            parts << QStringLiteral("%1: %2").arg(
                fileName(options.gpxFile),
                count(sharing.trackPoints(), QT_TRANSLATE_NOOP("SharingLine", "1 point"),
                      QT_TRANSLATE_NOOP("SharingLine", "%1 points")));
        if (!options.nmeaFile.isEmpty())
            parts << QStringLiteral("%1: %2").arg(
                fileName(options.nmeaFile),
                count(sharing.nmeaSentences(), QT_TRANSLATE_NOOP("SharingLine", "1 sentence"),
                      QT_TRANSLATE_NOOP("SharingLine", "%1 sentences")));
    }
    if (publisher)
        parts << QCoreApplication::translate("SharingLine", "publishing to %1: %2")
                     .arg(publisher->address().toString(),
                          count(publisher->waiting(),
                                QT_TRANSLATE_NOOP("SharingLine", "1 point waiting"),
                                QT_TRANSLATE_NOOP("SharingLine", "%1 points waiting")));
    return parts.join(QStringLiteral(" \u00b7 "));
}

// The files' whole paths, one a line.
QString SharingTip(const Sharing *sharing, const Publisher *publisher)
{
    // A relative name is resolved against the current folder; the file need not exist yet.
    auto path = [](const QString &file) {
        return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    };
    // The same tests as in SharingLine(), so the tooltip has a line for each file the line names,
    // plus the publisher's outbox.
    QStringList lines;
    if (sharing) {
        const SharingOptions &options = sharing->options();
        if (!options.gpxFile.isEmpty())
            lines << QCoreApplication::translate("SharingLine", "GPX track: %1")
                         .arg(path(options.gpxFile));
        if (!options.nmeaFile.isEmpty())
            lines << QCoreApplication::translate("SharingLine", "NMEA file: %1")
                         .arg(path(options.nmeaFile));
    }
    if (publisher)
        lines << QCoreApplication::translate("SharingLine", "Outbox: %1")
                     .arg(path(publisher->outboxFile()));
    return lines.join(QLatin1Char('\n'));
}
