// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/share/DiskWorker.h"

#include <QDeadlineTimer>
#include <QThread>

DiskWorker::DiskWorker(QObject *parent)
    : QObject(parent)
{ }

DiskWorker::~DiskWorker()
{
    if (!m_thread)
        return;
    // Destroying a running thread would end the program: it is left to
    // finish, or to go with the process.
    m_thread->disconnect(this);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
}

bool DiskWorker::start(Job job)
{
    if (m_thread)
        return false;
    auto failure = std::make_shared<QString>();
    m_failure = failure;
    m_thread = QThread::create([job = std::move(job), failure] { *failure = job(); });
    m_thread->setObjectName(QStringLiteral("disk"));
    const quint64 number = ++m_started;
    // Emitted on the worker's thread: queued to this one.
    connect(
        m_thread, &QThread::finished, this,
        [this, number] {
            if (number == m_started)
                collect();
        },
        Qt::QueuedConnection);
    m_thread->start();
    return true;
}

std::optional<QString> DiskWorker::finish(qint64 msecs)
{
    if (!m_thread)
        return QString();
    if (!m_thread->wait(QDeadlineTimer(msecs)))
        return std::nullopt;
    delete m_thread;
    m_thread = nullptr;
    return *m_failure;
}

void DiskWorker::collect()
{
    if (!m_thread)
        return;       // finish() took it already
    m_thread->wait(); // it has ended: this only joins it
    delete m_thread;
    m_thread = nullptr;
    emit done(*m_failure);
}
