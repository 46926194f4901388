// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/ToolbarIcons.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QPalette>
#include <QWidget>

// Gives the toolbar buttons icons that suit the window's palette. The constructor filters the
// window's events and applies the icons once; each later palette change runs apply() again, which
// picks the files through iconFile(). The buttons are held as plain pointers, so they must still
// exist whenever the palette changes.
ToolbarIcons::ToolbarIcons(QWidget *window,
                           const QList<std::pair<QAbstractButton *, QString>> &buttons)
    : QObject(window)
    , m_window(window)
    , m_buttons(buttons)
{
    window->installEventFilter(this);
    apply();
}

bool ToolbarIcons::isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

QString ToolbarIcons::iconFile(const QString &name, const QPalette &palette)
{
    const QString dark = QStringLiteral(":/icons/%1-dark.svg").arg(name);
    return isDark(palette) && QFile::exists(dark) ? dark
                                                  : QStringLiteral(":/icons/%1.svg").arg(name);
}

bool ToolbarIcons::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::PaletteChange)
        apply();
    return QObject::eventFilter(watched, event);
}

void ToolbarIcons::apply()
{
    const int dark = isDark(m_window->palette()) ? 1 : 0;
    // A palette change that stays on the same side of the lightness limit reloads nothing; the
    // initial -1 matches neither value, so the first call sets the icons.
    if (dark == m_dark)
        return;
    m_dark = dark;
    for (const auto &[button, name] : m_buttons)
        button->setIcon(QIcon(iconFile(name, m_window->palette())));
}
