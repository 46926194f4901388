// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/ReconnectWait.h"

#include <QFileInfo>

// Looks at the paths from a repeating timer, while a separate clock measures the limit. The limit
// is checked after present(), so a look at the very end can still succeed.
ReconnectWait::ReconnectWait(QObject *parent)
    : QObject(parent)
{
    m_poll.setInterval(PollInterval);
    connect(&m_poll, &QTimer::timeout, this, &ReconnectWait::poll);
}

void ReconnectWait::start(const QStringList &paths, int waitSeconds)
{
    m_paths = paths;
    m_limitMs = qint64(waitSeconds) * 1000;
    m_since.start();
    m_poll.start();
}

void ReconnectWait::stop()
{
    m_poll.stop();
}

void ReconnectWait::poll()
{
    bool all = true;
    for (const QString &path : m_paths)
        all = all && QFileInfo::exists(path);
    if (all)
        emit present(); // may stop the wait
    // A listener that called stop() during present() has ended the wait, so expired() must not
    // follow.
    if (m_poll.isActive() && m_since.elapsed() >= m_limitMs) {
        m_poll.stop();
        emit expired();
    }
}
