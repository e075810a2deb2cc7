// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/ParWorker.h"

#include "state/ParTime.h"

#include <QCoreApplication>
#include <QThread>

ParWorker::ParWorker(QObject *parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
    // The window's thread draws the edits; the par waits for it.
    m_pool.setThreadPriority(QThread::LowPriority);
}

ParWorker::~ParWorker()
{
    if (m_stop)
        m_stop->store(true);
    m_pool.clear();
    m_pool.waitForDone();
}

void ParWorker::request(const Level &level)
{
    if (m_stop)
        m_stop->store(true);
    m_pool.clear(); // a request that has not started is not wanted either
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stop = stop;
    const quint64 number = ++m_newest;
    m_busy = true;
    m_pool.start([this, level, stop, number] {
        const std::optional<int> ms = ParTime::parMs(level, stop.get());
        if (stop->load())
            return;
        // Handed to the worker's own thread; the destructor waits for this
        // job, so `this` outlives it, and a posted call to a deleted object
        // is dropped.
        QMetaObject::invokeMethod(
            this,
            [this, ms, number] {
                if (number != m_newest)
                    return;
                m_busy = false;
                emit parKnown(ms);
            },
            Qt::QueuedConnection);
    });
}

void ParWorker::waitForDone()
{
    m_pool.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
