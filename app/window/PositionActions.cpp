// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/PositionActions.h"

#include "position/nmea/Coordinates.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

namespace PositionActions {

// The result tells whether the address was handed over; openMap falls back to the clipboard on
// false.
UrlOpener systemOpener()
{
    return [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

void copyPosition(const TGPSInfo &fix)
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(DecimalPosition(fix.Latitude, fix.Longitude)));
}

// openUrl must hold a function, as calling an empty std::function throws.
void openMap(const TGPSInfo &fix, const UrlOpener &openUrl, QWidget *parent)
{
    const QString address = QString::fromStdString(MapUrl(fix.Latitude, fix.Longitude));
    if (openUrl(QUrl(address)))
        return;
    // No browser: the address is still one paste away.
    QGuiApplication::clipboard()->setText(address);
    auto *box = new QMessageBox(
        QMessageBox::Information, QCoreApplication::translate("PositionActions", "Open in map"),
        QCoreApplication::translate("PositionActions",
                                    "No web browser opened the map. Its address is on the "
                                    "clipboard: paste it into a browser.\n\n%1")
            .arg(address),
        QMessageBox::Ok, parent);
    // Shows the address literally, without reading any of it as markup.
    box->setTextFormat(Qt::PlainText);
    // open() returns at once and nothing here keeps the box, so it has to delete itself when
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace PositionActions
