// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"

#include <functional>

// A clock whose time moves only when the test moves it, or when the code
// under test sleeps on it (a sleep moves it on by the time asked for, at
// once). `onSleep` runs after each such sleep with the new time, so a test
// can make things happen "meanwhile": a device drains, an event arrives.
class ScriptedClock : public MonotonicClock {
public:
    explicit ScriptedClock(qint64 startMs = 1000) : m_now(startMs) {}
    qint64 nowMs() override { return m_now; }
    void sleepMs(qint64 ms) override
    {
        if (ms <= 0)
            return;
        m_now += ms;
        m_slept += ms;
        if (onSleep)
            onSleep(m_now);
    }
    void advance(qint64 ms) { m_now += ms; }
    // The time the code under test has slept on this clock so far.
    qint64 slept() const { return m_slept; }

    std::function<void(qint64 nowMs)> onSleep;

private:
    qint64 m_now;
    qint64 m_slept = 0;
};

// Installs a clock as the program's clock for the lifetime of the object.
class UseClock {
public:
    explicit UseClock(MonotonicClock &clock) { setMonotonicClock(&clock); }
    ~UseClock() { setMonotonicClock(nullptr); }
    UseClock(const UseClock &) = delete;
    UseClock &operator=(const UseClock &) = delete;
};
