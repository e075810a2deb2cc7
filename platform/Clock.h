// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QtGlobal>

// Milliseconds on a clock that only goes forward (not the time of day, which
// can jump). Everything in the program that measures or waits out time asks
// this clock: the level timer, a blocking sound's hold, a held gamepad
// direction's repeats. Tests install a scripted one and move its time on
// themselves, so nothing in a test waits for the wall clock.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual qint64 nowMs() = 0;
    // Lets `ms` milliseconds pass on this clock: the system's clock sleeps the
    // calling thread, a scripted one moves its time on. Zero or less returns
    // at once.
    virtual void sleepMs(qint64 ms);
};

// The current clock (the system's steady clock unless a test installed one).
MonotonicClock &monotonicClock();
// nullptr puts the system's clock back. The caller keeps ownership.
void setMonotonicClock(MonotonicClock *clock);
qint64 NowMs();

// The date and time of day, in UTC: for what the player reads as a date (the
// day a record was set), never for measuring time, since it can jump. Tests
// fix it instead of reading the wall clock.
QDateTime currentDateTimeUtc();
// From now on currentDateTimeUtc() answers `fixed`; an invalid one puts the
// system's clock back.
void setCurrentDateTime(const QDateTime &fixed);
