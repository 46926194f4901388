// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <utility>

class QAbstractButton;
class QPalette;
class QWidget;

// The toolbar's icons for the window's colours. An icon in :/icons may have
// a variant drawn for dark window colours, NAME-dark.svg: while the window's
// palette is dark (a dark desktop theme) its button shows that one, else
// NAME.svg. Follows palette changes while the window is open.
class ToolbarIcons : public QObject
{
    Q_OBJECT
public:
    // Each button with the name of its icon ("capabilities").
    ToolbarIcons(QWidget *window, const QList<std::pair<QAbstractButton *, QString>> &buttons);

    // Whether `palette`'s window colour is dark, as on a dark desktop theme.
    static bool isDark(const QPalette &palette);
    // The file of icon `name` for `palette`.
    static QString iconFile(const QString &name, const QPalette &palette);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QWidget *m_window;
    QList<std::pair<QAbstractButton *, QString>> m_buttons;
    int m_dark = -1; // as last applied; -1 before the first time
};
