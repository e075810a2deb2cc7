// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QThread>

namespace {
class SteadyClock : public MonotonicClock {
public:
    SteadyClock() { m_timer.start(); }
    qint64 nowMs() override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

MonotonicClock *g_clock = nullptr;
QDateTime g_fixedDateTime;
} // namespace

void MonotonicClock::sleepMs(qint64 ms)
{
    // Tested before the cast, since a negative count would become a huge unsigned sleep.
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

MonotonicClock &monotonicClock()
{
    // Built on the first call, even while another clock is installed, so its readings count from
    // that moment.
    static SteadyClock steady;
    return g_clock ? *g_clock : steady;
}

void setMonotonicClock(MonotonicClock *clock)
{
    g_clock = clock;
}

qint64 NowMs()
{
    return monotonicClock().nowMs();
}

QDateTime currentDateTimeUtc()
{
    // A default-constructed QDateTime is invalid, so the system's time answers until one is set; a
    // local one is converted here.
    return g_fixedDateTime.isValid() ? g_fixedDateTime.toUTC() : QDateTime::currentDateTimeUtc();
}

void setCurrentDateTime(const QDateTime &fixed)
{
    g_fixedDateTime = fixed;
}
