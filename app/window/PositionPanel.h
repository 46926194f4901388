// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/PositionActions.h"
#include "position/Epoch.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QList>

#include <optional>

class QGridLayout;
class QLabel;
class QPushButton;

// The fix at the top of the Satellites window: where, when, how (fix type,
// satellites, accuracy), altitude, speed and course, how long ago, with
// buttons to copy the position and open it on a map. It keeps the latest
// fix until the next one; once a new search starts, that fix is greyed.
//
// It paints nothing of its own accord: the window calls refresh() on its
// clock, and only the labels whose text changed repaint.
class PositionPanel : public QFrame
{
    Q_OBJECT

public:
    // A position estimated from HDOP: HDOP times this many metres.
    static constexpr double HdopMetres = 5.0;

    explicit PositionPanel(QWidget *parent = nullptr);

    void showEpoch(const Epoch &epoch);
    void sessionStarted();
    // Writes what changed since the last call, and the fix's age.
    void refresh();

    void setUrlOpener(PositionActions::UrlOpener opener) { m_openUrl = std::move(opener); }

private:
    QLabel *value(QGridLayout *grid, const char *name, const QString &caption, int row, int column);
    void fitWidestTexts();
    static void write(QLabel *label, const QString &text);
    QString fixTypeText() const;
    QString satellitesText() const;
    QString accuracyText() const;
    QString accuracyTip() const;
    std::optional<double> hdop() const; // of m_fix
    QString timeText() const;
    QString speedText() const;
    QString ageText() const;

    Epoch m_latest;             // the latest cycle, with a fix or without
    std::optional<Epoch> m_fix; // the latest cycle with a fix
    QElapsedTimer m_sinceFix;
    bool m_earlier = false; // m_fix was found before the current search
    bool m_changed = true;

    QLabel *m_position;
    QLabel *m_time;
    QLabel *m_fixType;
    QLabel *m_satellites;
    QLabel *m_accuracy;
    QLabel *m_altitude;
    QLabel *m_speed;
    QLabel *m_age;
    QList<QLabel *> m_ofFix; // greyed with an earlier fix
    QPushButton *m_copy;
    QPushButton *m_map;
    PositionActions::UrlOpener m_openUrl;
};
