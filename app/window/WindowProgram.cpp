// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/WindowProgram.h"

#include "app/window/GPSUnit.h"
#include "modem/ports/PortSettings.h"
#include "modem/session/Locator.h"
#include "modem/session/SessionSharing.h"
#include "position/publish/Publisher.h"
#include "position/share/NmeaServer.h"
#include "position/share/Sharing.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QTextStream>

// Runs the window from start to exit and returns the exit status. Sharing is opened first, then
// the form is built and tied to it, then publishing is set up if asked for, and only then is the
// window shown and the event loop entered. A failure to open either one ends the run with status 2
// before a window appears. The objects are locals, so they live until the event loop returns.
int RunWindowProgram(const QString &program, const SharingOptions &sharingOptions,
                     const QString &controlPort, const QString &dataPort, int reconnectWaitSeconds,
                     const PublishOptions &publish)
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quarlen-gps.svg")));
    // The desktop knows the window by its entry, named after the AppStream id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quarlen.QuarlenGPS"));
    // The server listens while the window is open; the files get the sessions' data.
    QTextStream err(stderr);
    Sharing sharing;
    if (!sharing.open(sharingOptions)) {
        err << program << ": " << sharing.errorString() << '\n';
        return 2;
    }
    if (NmeaServer *server = sharing.server())
        err << program << ": "
            << QCoreApplication::translate("WindowProgram", "serving NMEA on %1.")
                   .arg(server->where())
            << '\n'
            << Qt::flush;
    // Holds `err` and `program` by reference; both outlive the objects whose signals call it, as
    // `err` is declared before them.
    auto say = [&](const QString &message) {
        err << program << ": " << message << '\n' << Qt::flush;
    };
    QObject::connect(&sharing, &Sharing::failed, say);
    QObject::connect(&sharing, &Sharing::notice, say);
    // Declared after `sharing`, the form is destroyed before it, so the pointer the form is given
    // stays valid for the form's lifetime.
    TMainForm form(nullptr, DefaultSettingsFile());
    form.setDevices(controlPort, dataPort);
    form.locator()->setReconnectWait(reconnectWaitSeconds);
    ShareSessions(form.locator(), &sharing);
    form.showSharing(&sharing);
    // Declared outside the branch so that it lives through the event loop even though it is set up
    // inside it.
    Publisher publisher;
    if (publish.any()) {
        if (!publisher.open(publish)) {
            err << program << ": " << publisher.errorString() << '\n';
            return 2;
        }
        QObject::connect(&publisher, &Publisher::notice, say);
        say(QCoreApplication::translate("WindowProgram",
                                        "Publishing every fix to %1 as OwnTracks JSON; points "
                                        "waiting in the outbox %2: %3.")
                .arg(publisher.address().toString(), publisher.outboxFile())
                .arg(publisher.waiting()));
        // The status line keeps its words; its tooltip tells the publishing.
        auto show = [&form, &publisher] { form.setStatusNote(publisher.statusText()); };
        // With the form as context, the connection ends when the form is destroyed.
        QObject::connect(&publisher, &Publisher::statusChanged, &form, show);
        // The first note is set by hand, as the signal tells only of later changes.
        show();
        form.showPublishing(&publisher);
        PublishSessions(form.locator(), &publisher);
        // Started last, once its signals, the form and the sessions are connected to it.
        publisher.start();
    }
    form.show();
    return QApplication::exec();
}
