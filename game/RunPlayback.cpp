// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/RunPlayback.h"

#include "game/PlaySession.h"

#include <utility>

RunPlayback::RunPlayback(PlaySession &session, Run run) : m_session(session), m_run(std::move(run)) {}

bool RunPlayback::start()
{
    m_next = 0;
    m_now = 0;
    m_outcome = Outcome::Playing;
    if (!m_session.startReplay(m_run, *this)) {
        m_outcome = Outcome::Diverged;
        return false;
    }
    settle();
    return true;
}

qint64 RunPlayback::nextAt() const
{
    return m_next < m_run.moments.size() ? qint64(m_run.moments[m_next].atMs) : m_now;
}

RunMoment::Kind RunPlayback::nextKind() const
{
    return m_next < m_run.moments.size() ? m_run.moments[m_next].kind : RunMoment::Tick;
}

void RunPlayback::playNext()
{
    if (atEnd())
        return;
    const RunMoment moment = m_run.moments[m_next++];
    m_now = moment.atMs;
    switch (moment.kind) {
    case RunMoment::Tick: m_session.tick(); break;
    case RunMoment::Key: m_session.keyPressed(moment.key, false); break;
    case RunMoment::KeyRepeat: m_session.keyPressed(moment.key, true); break;
    case RunMoment::Pause: m_session.pause(); break;
    }
    settle();
}

void RunPlayback::settle()
{
    const bool inPlay = m_session.play().levelInPlay();
    const bool more = m_next < m_run.moments.size();
    if (inPlay && more)
        return;
    // A completed run ends with the level, on its last moment; a run that was
    // left (never written to a file, but a test may play one) ends in play.
    const bool asRecorded = m_run.completed ? !inPlay && !more : inPlay && !more;
    m_outcome = asRecorded ? Outcome::AsRecorded : Outcome::Diverged;
}

void RunPlayback::stop()
{
    if (m_session.replaying())
        m_session.stopReplay();
    if (!atEnd())
        m_outcome = Outcome::Stopped;
}

ReplayDriver::ReplayDriver(PlaySession &session, Run run, QObject *parent)
    : QObject(parent), m_playback(session, std::move(run))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ReplayDriver::playDue);
}

bool ReplayDriver::start()
{
    const bool started = m_playback.start();
    m_real.start();
    m_dueAt = m_real.elapsed() + (m_playback.nextAt() - m_playback.nowMs()) / m_speed;
    if (started)
        schedule();
    finishIfAtEnd();
    return started;
}

void ReplayDriver::setSpeed(int speed)
{
    if (speed != 1 && speed != 2 && speed != 4)
        return;
    // What is left of the wait to the next moment goes on at the new pace
    // (paused, m_dueAt holds that wait itself).
    if (m_paused)
        m_dueAt = m_dueAt * m_speed / speed;
    else
        m_dueAt = m_real.elapsed() + qMax<qint64>(0, m_dueAt - m_real.elapsed()) * m_speed / speed;
    m_speed = speed;
    schedule();
}

void ReplayDriver::setPaused(bool paused)
{
    if (paused == m_paused || m_playback.atEnd())
        return;
    m_paused = paused;
    if (paused) {
        // The wait left to the next moment is kept for the resume.
        m_dueAt -= m_real.elapsed();
        m_timer.stop();
    } else {
        m_dueAt += m_real.elapsed();
        schedule();
    }
}

void ReplayDriver::stepTick()
{
    if (m_playback.atEnd() || (m_paused && m_endedSent))
        return;
    setPaused(true);
    bool ticked = false;
    while (!m_playback.atEnd() && !ticked) {
        ticked = m_playback.nextKind() == RunMoment::Tick;
        m_playback.playNext();
    }
    // The next moment's wait starts afresh from here when play resumes.
    m_dueAt = (m_playback.nextAt() - m_playback.nowMs()) / m_speed;
    finishIfAtEnd();
}

void ReplayDriver::stop()
{
    m_timer.stop();
    m_playback.stop();
    finishIfAtEnd();
}

void ReplayDriver::halt()
{
    m_timer.stop();
    m_paused = true;
    m_endedSent = true;
}

void ReplayDriver::playDue()
{
    if (m_paused || m_playback.atEnd())
        return;
    const qint64 before = m_real.elapsed();
    const qint64 was = m_playback.nextAt();
    m_playback.playNext();
    finishIfAtEnd();
    if (m_playback.atEnd())
        return;
    const qint64 after = m_real.elapsed();
    // A moment that held the game (the catch sound plays to its end) took
    // that time of the run too: what is left of the wait is what the sound
    // did not already use, at the replay's pace.
    const qint64 run = m_playback.nextAt() - was;
    qint64 wait = qMax<qint64>(0, run - (after - before) * m_speed) / m_speed;
    if (!m_playback.session().gameRunning() && m_playback.session().play().levelInPlay())
        wait = qMax<qint64>(wait, PauseShownMs / m_speed); // a recorded pause is seen
    m_dueAt = after + wait;
    schedule();
}

void ReplayDriver::schedule()
{
    if (m_paused || m_playback.atEnd())
        return;
    m_timer.start(int(qBound<qint64>(0, m_dueAt - m_real.elapsed(), qint64(24) * 3600 * 1000)));
}

void ReplayDriver::finishIfAtEnd()
{
    if (!m_playback.atEnd() || m_endedSent)
        return;
    m_endedSent = true;
    m_timer.stop();
    emit ended(m_playback.outcome());
}
