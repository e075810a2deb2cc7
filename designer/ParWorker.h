// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Level.h"

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <optional>

// The par time (state/ParTime.h) of the level being edited, worked out on a
// thread of its own: at size 200 it takes about half a second, many frames,
// and an author painting walls makes a change every few milliseconds. Only
// the newest level counts: each request stops the work on the one before
// (before its next placement) and drops any that waited, and only the newest
// request's par is reported.
class ParWorker : public QObject {
    Q_OBJECT
public:
    explicit ParWorker(QObject *parent = nullptr);
    ~ParWorker() override;

    // Works out the par of this level (a copy), in place of any asked before.
    void request(const Level &level);
    // A par has been asked for and not reported yet.
    bool busy() const { return m_busy; }
    // Waits until the newest request's par is reported (tests, and a
    // benchmark that times the whole way to the panel).
    void waitForDone();

signals:
    // On the thread that made the worker: the newest level's par in ms, none
    // for a level without one.
    void parKnown(std::optional<int> ms);

private:
    QThreadPool m_pool;
    std::shared_ptr<std::atomic<bool>> m_stop; // the newest request's
    quint64 m_newest = 0;
    bool m_busy = false;
};
