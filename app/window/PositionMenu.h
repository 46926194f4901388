// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/nmea/TGPSInfo.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QLineEdit;
class QPoint;
class QUrl;

// Makes the fix usable from the fields that show it: a tooltip with the
// position in decimal degrees, and a context menu that adds "Copy position",
// "Copy as NMEA" and "Open in map" to the field's own entries. The fields'
// texts are left alone; the values come from the decoded fix.
class PositionMenu : public QObject
{
    Q_OBJECT

public:
    using UrlOpener = std::function<bool(const QUrl &)>;

    explicit PositionMenu(const QList<QLineEdit *> &fields, QObject *parent = nullptr);

    void setFix(const TGPSInfo &fix);
    // Opens the map's address; QDesktopServices::openUrl unless replaced.
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }

private:
    void showMenu(QLineEdit *field, const QPoint &pos);
    void copyPosition();
    void copyNmea();
    void openMap();

    QList<QPointer<QLineEdit>> m_fields; // a field may go before this object
    TGPSInfo m_fix;
    QAction *m_copyPosition;
    QAction *m_copyNmea;
    QAction *m_openMap;
    UrlOpener m_openUrl;
};
