// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Milliseconds on a clock that only goes forward (not the time of day, which
// can jump); the game times its levels with it. Tests install a hand-wound one.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual qint64 nowMs() = 0;
};

// The current clock (the system's steady clock unless a test installed one).
MonotonicClock &monotonicClock();
// nullptr puts the system's clock back. The caller keeps ownership.
void setMonotonicClock(MonotonicClock *clock);
qint64 NowMs();
