// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"
#include "state/Run.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class PlaySession;

// A recorded run played again in a session, one moment at a time, free of
// timers: each moment's time becomes the session's clock, then the moment
// goes in by the session's own doors (tick, keyPressed, pause), the way the
// window handed it in when it was recorded. The level the run names must be
// loaded in the session's state already (Replays::levelFileFor checks it).
class RunPlayback : public MonotonicClock {
public:
    RunPlayback(PlaySession &session, Run run);

    // Starts the level with the run's seed and frames; false when the level
    // has no room to play.
    bool start();

    enum class Outcome {
        Playing,
        AsRecorded, // every moment played, and the level ended as the run did
        Diverged,   // the level ended before the run's last moment, or not at all
        Stopped,    // stopped half-way
    };
    Outcome outcome() const { return m_outcome; }
    bool atEnd() const { return m_outcome != Outcome::Playing; }

    // The next moment's time and kind; valid while !atEnd().
    qint64 nextAt() const;
    RunMoment::Kind nextKind() const;
    void playNext();
    // Leaves the level where it stands.
    void stop();

    const Run &run() const { return m_run; }
    PlaySession &session() { return m_session; }

    // The session's clock while the run plays: the time of the moment last
    // handed in.
    qint64 nowMs() override { return m_now; }

private:
    void settle();

    PlaySession &m_session;
    Run m_run;
    size_t m_next = 0;
    qint64 m_now = 0;
    Outcome m_outcome = Outcome::Playing;
};

// Plays a run in real time, as a player watches it: at 1x, 2x or 4x the
// run's own pace, paused, or a tick at a time. A recorded pause stays on
// screen for a moment (it took no time of play). Hands the moments to a
// RunPlayback from a single-shot timer set for the next one, so nothing
// wakes between moments.
class ReplayDriver : public QObject {
    Q_OBJECT
public:
    ReplayDriver(PlaySession &session, Run run, QObject *parent = nullptr);

    bool start();
    RunPlayback &playback() { return m_playback; }

    int speed() const { return m_speed; }
    void setSpeed(int speed); // 1, 2 or 4
    bool paused() const { return m_paused; }
    void setPaused(bool paused);
    // Paused: the moments up to and including the next tick.
    void stepTick();
    void stop();
    // Lets go of the session without touching it (another level took its
    // place): no moment is handed in from here on.
    void halt();

    // How long a recorded pause is shown at 1x, in ms.
    static constexpr int PauseShownMs = 900;

signals:
    // The playback reached its end (or was stopped): outcome() says how.
    void ended(RunPlayback::Outcome outcome);

private:
    void playDue();
    void schedule();
    void finishIfAtEnd();

    RunPlayback m_playback;
    QTimer m_timer;
    QElapsedTimer m_real;
    // The real time (on m_real) at which the next moment is due.
    qint64 m_dueAt = 0;
    int m_speed = 1;
    bool m_paused = false;
    bool m_endedSent = false;
};
