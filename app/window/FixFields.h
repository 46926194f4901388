// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/nmea/TGPSInfo.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>

class QLineEdit;

// The fields that show the fix (latitude, longitude, altitude). A fix stays
// in them until the next one: nothing clears them. Once a new session
// starts, a fix found before it is shown greyed, with a tooltip that says
// when it was found, until a new fix replaces it. The fields stay enabled,
// so their context menus still copy the text.
class FixFields : public QObject
{
    Q_OBJECT

public:
    FixFields(QLineEdit *latitude, QLineEdit *longitude, QLineEdit *altitude,
              QObject *parent = nullptr);

    // Shows the fix's texts in the normal colour; `foundAt` is when it came.
    void showFix(const TGPSInfo &fix, const QDateTime &foundAt = QDateTime::currentDateTime());
    // A session started (true) or ended (false).
    void sessionChanged(bool started);

    // Whether the fields show a fix found before the latest session.
    bool isEarlier() const { return m_earlier; }

private:
    void grey();
    void setEarlierTip(const QString &tip);
    void restore();
    QString foundText(bool thisSession) const;

    QList<QPointer<QLineEdit>> m_fields; // a field may go before this object
    QList<QPalette> m_palettes;          // each field's own, while greyed
    QList<QString> m_tips;               // each field's own tooltip, while greyed
    QDateTime m_foundAt;                 // of the fix shown; invalid before the first
    QString m_earlierTip;                // the tooltip set while greyed
    bool m_earlier = false;
};
