// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BestTimes.h"
#include "state/Level.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QWaitCondition>
#include <optional>

// Each level file's par (state/ParTime.h), worked out once per file as it is
// now (LevelKey: its name and a hash of its bytes, so an edited level gets a
// new par) and kept for the rest of the run. A par of a large level takes
// a while (about 0.4 s at size 180), so it is never worked out on the
// window's thread: request() hands it to one worker thread of its own, and
// ready() tells the window's thread when it is known. One worker, so the
// pars of a whole listing take one core and never the game's.
class ParTimes : public QObject {
    Q_OBJECT
public:
    static ParTimes &instance();
    ~ParTimes() override;

    struct Par {
        bool known = false;    // worked out (false: not yet, or never asked)
        std::optional<int> ms; // the par when known; none for a level without one
    };
    // What is known now; never waits.
    Par of(const LevelKey &key) const;
    // Works the par of this level out on the worker, unless it is known or
    // under way; an invalid key asks nothing. `urgent`: ahead of the pars
    // already waiting (the level in play, whose result will want it).
    void request(const LevelKey &key, const Level &level, bool urgent = false);
    // The par, waiting for it when it is under way; unknown when it was never
    // requested. For the level just completed: asked urgently at its start,
    // it has long been known, as no level is done in the second its par
    // takes at most.
    Par waitFor(const LevelKey &key);
    // Forgets every par (tests: a fresh run).
    void clear();

signals:
    // On the window's thread: the par of the level with this entry
    // (levelEntryOf) is known now.
    void ready(const QString &entry);

private:
    ParTimes();
    void finish(const QString &entry, std::optional<int> ms);

    mutable QMutex m_mutex;
    QWaitCondition m_done;
    QHash<QString, std::optional<int>> m_known; // by levelEntryOf()
    QSet<QString> m_underWay;
    QThreadPool m_worker;
};

// How the par reads beside a time: "0:42.0", as formatPlayTime; empty for
// none.
QString formatPar(const ParTimes::Par &par);
