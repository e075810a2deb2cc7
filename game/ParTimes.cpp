// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ParTimes.h"

#include "state/ParTime.h"

#include <QMutexLocker>
#include <QThread>

ParTimes &ParTimes::instance()
{
    static ParTimes pars;
    return pars;
}

ParTimes::ParTimes()
{
    m_worker.setMaxThreadCount(1);
    // Below the window's thread: a listing's pars wait for the game.
    m_worker.setThreadPriority(QThread::LowPriority);
}

ParTimes::~ParTimes()
{
    // Pars not started are not wanted at the program's end; the one under
    // way (at most about 0.4 s) is let finish.
    m_worker.clear();
    m_worker.waitForDone();
}

ParTimes::Par ParTimes::of(const LevelKey &key) const
{
    if (!key.isValid())
        return {};
    QMutexLocker lock(&m_mutex);
    const auto found = m_known.constFind(levelEntryOf(key));
    return found == m_known.cend() ? Par{} : Par{true, *found};
}

void ParTimes::request(const LevelKey &key, const Level &level, bool urgent)
{
    if (!key.isValid())
        return;
    const QString entry = levelEntryOf(key);
    {
        QMutexLocker lock(&m_mutex);
        if (m_known.contains(entry) || m_underWay.contains(entry))
            return;
        m_underWay.insert(entry);
    }
    m_worker.start([this, entry, level] { finish(entry, ParTime::parMs(level)); }, urgent ? 1 : 0);
}

void ParTimes::finish(const QString &entry, std::optional<int> ms)
{
    // Posted before the par counts as known, so whoever waitFor() released
    // finds ready() among the window thread's events.
    QMetaObject::invokeMethod(
        this, [this, entry] { emit ready(entry); }, Qt::QueuedConnection);
    {
        QMutexLocker lock(&m_mutex);
        m_known.insert(entry, ms);
        m_underWay.remove(entry);
    }
    m_done.wakeAll();
}

ParTimes::Par ParTimes::waitFor(const LevelKey &key)
{
    if (!key.isValid())
        return {};
    const QString entry = levelEntryOf(key);
    QMutexLocker lock(&m_mutex);
    while (m_underWay.contains(entry))
        m_done.wait(&m_mutex);
    const auto found = m_known.constFind(entry);
    return found == m_known.cend() ? Par{} : Par{true, *found};
}

void ParTimes::clear()
{
    m_worker.clear();
    m_worker.waitForDone();
    QMutexLocker lock(&m_mutex);
    m_known.clear();
    m_underWay.clear();
}

QString formatPar(const ParTimes::Par &par)
{
    return par.known && par.ms ? formatPlayTime(*par.ms) : QString();
}
