// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PlaySession.h"

#include "game/Records.h"
#include "game/Replays.h"
#include "platform/Clock.h"

#include <QCoreApplication>

PlaySession::PlaySession(MurkMod &murk, PlayHost &host) : m_host(host), m_view(murk, host), m_play(murk, *this) {}

void PlaySession::startUpWithoutPictures()
{
    m_play.startUp();
    m_view.startUp();
}

bool PlaySession::startLevel(const LevelKey &key)
{
    if (!m_view.picturesLoaded())
        m_view.loadPictures(); // the window normally has them by now and has named any missing
    const MurkMod &m = m_play.murk();
    // Refused before anything changes: a replay on screen plays on.
    if (!m.Maze.exists() || !m.hasRoomForObjects())
        return false;
    // The level in play (if any) is left for this one: its time counts.
    countPlayedTime();
    Run run;
    run.boneFrame = quint8(m.BoneFrame & 3);
    run.stepFrame = quint8(m.StepFrame & 3);
    m_replayClock = nullptr;
    m_levelKey = key;
    m_recording.reset();
    // As the file has it, before the objects are placed on it.
    const Level asLoaded = m.level();
    if (!m_play.startLevel()) {
        m_levelKey = {};
        return false;
    }
    m_completedRun.reset();
    // Worked out while the player plays, for the result (ParTimes::waitFor).
    ParTimes::instance().request(key, asLoaded, true);
    // A maze that is no file (a play-test) could not be played again, nor
    // could a run whose chance a test scripts.
    if (key.isValid() && key.sha256.size() == 32 && m_play.runSeed()) {
        run.levelName = key.fileName;
        run.levelHash = key.sha256;
        run.seed = *m_play.runSeed();
        m_recording = std::move(run);
    }
    return true;
}

bool PlaySession::startReplay(const Run &run, MonotonicClock &clock)
{
    if (!m_view.picturesLoaded())
        m_view.loadPictures();
    countPlayedTime();
    MurkMod &m = m_play.murk();
    const Byte boneFrame = m.BoneFrame, stepFrame = m.StepFrame;
    m.BoneFrame = run.boneFrame;
    m.StepFrame = run.stepFrame;
    m_levelKey = {};
    m_recording.reset();
    m_replayClock = &clock;
    m_replayRunning = false;
    if (m_play.startLevel(run.seed)) {
        m_completedRun.reset();
        return true;
    }
    m.BoneFrame = boneFrame;
    m.StepFrame = stepFrame;
    m_replayClock = nullptr;
    return false;
}

void PlaySession::stopReplay()
{
    if (!replaying())
        return;
    m_play.leaveLevel();
    m_view.blank();
    m_replayClock = nullptr;
}

qint64 PlaySession::now() const
{
    if (m_heldNow >= 0)
        return m_heldNow;
    return m_replayClock ? m_replayClock->nowMs() : NowMs();
}

template <class Handle> void PlaySession::atOneTime(Handle handle)
{
    const bool outermost = m_heldNow < 0;
    if (outermost)
        m_heldNow = now();
    handle();
    if (outermost)
        m_heldNow = -1;
}

void PlaySession::record(RunMoment::Kind kind, int key)
{
    if (!m_recording || !m_play.levelInPlay())
        return;
    RunMoment moment;
    moment.kind = kind;
    moment.key = quint8(key);
    moment.atMs = quint32(qBound<qint64>(0, playedMs(), 0xffffffffLL));
    m_recording->moments.push_back(moment);
}

void PlaySession::tick()
{
    atOneTime([this] {
        record(RunMoment::Tick);
        m_play.tick();
    });
}

void PlaySession::pause()
{
    // Only a pause that stops the game is a moment of the run.
    if (!m_play.levelInPlay() || !running())
        return;
    atOneTime([this] {
        record(RunMoment::Pause);
        m_play.pause();
    });
}

void PlaySession::levelStarting()
{
    m_host.setCompletionNote(QString());
}

template <class Draw> void PlaySession::drawBetween(Draw draw)
{
    MurkMod &m = m_play.murk();
    const Integer i = m.LoopI, j = m.LoopJ;
    draw();
    m.LoopI = i;
    m.LoopJ = j;
}

void PlaySession::keyPressed(int keyCode, bool autoRepeat)
{
    atOneTime([&] {
        record(autoRepeat ? RunMoment::KeyRepeat : RunMoment::Key, keyCode);
        m_play.keyDown(keyCode, autoRepeat);
        // Paused, the view stays as it was: the new walking frame shows when
        // the game goes on.
        if (m_play.levelInPlay() && running())
            drawBetween([this] { m_view.DrawView(); });
    });
}

void PlaySession::firstFrameDue()
{
    drawBetween([this] { m_view.showFirst(); });
}

void PlaySession::levelStarted()
{
    // The level's time starts when the player can move.
    m_playedMs = 0;
    m_countedMs = 0;
    m_runningSince = running() ? now() : -1;
}

void PlaySession::setRunning(bool on)
{
    if (replaying())
        m_replayRunning = on;
    else
        m_host.setTimerEnabled(on);
    if (on && m_runningSince < 0) {
        m_runningSince = now();
    } else if (!on && m_runningSince >= 0) {
        m_playedMs += now() - m_runningSince;
        m_runningSince = -1;
        countPlayedTime();
    }
}

void PlaySession::countPlayedTime()
{
    if (!counts())
        return;
    const qint64 played = playedMs();
    if (played > m_countedMs) {
        Records::addPlayedMs(played - m_countedMs);
        m_countedMs = played;
    }
}

void PlaySession::caught()
{
    // Seen first: the catch sound holds the game right after.
    m_view.showNow();
    if (counts())
        Records::addCatch();
}

qint64 PlaySession::playedMs() const
{
    return m_playedMs + (m_runningSince >= 0 ? now() - m_runningSince : 0);
}

void PlaySession::levelDone(int boneX, int boneY)
{
    m_tookMs = m_playedMs;
    if (m_recording) {
        m_recording->completed = true;
        m_recording->playMs = quint32(qBound<qint64>(0, m_tookMs, 0xffffffffLL));
        Replays::keep(*m_recording);
        m_completedRun = std::move(m_recording);
        m_recording.reset();
    }
    // A run watched again is no new result.
    m_outcome = replaying() ? BestTimes::Outcome{} : BestTimes::record(m_levelKey, m_tookMs);
    if (counts())
        Records::addCompletion(m_levelKey, m_tookMs, currentDateTimeUtc(), m_outcome.previous);
    m_host.setCaption(bonesLeftCaption(0));
    // The last bone is seen taken before the completion sound holds the game.
    if (boneX >= 0)
        drawBetween([&] { m_view.showTaken(boneX, boneY); });
}

void PlaySession::levelCleared()
{
    // The game timer is off by now: a par still under way holds no tick.
    m_host.setCompletionNote(
        replaying() ? replayNote(m_tookMs)
                    : completionNote(m_tookMs, m_levelKey, m_outcome, ParTimes::instance().waitFor(m_levelKey)));
    m_view.blank();
    m_levelKey = {};
}

QString PlaySession::bonesLeftCaption(int bones)
{
    //: The window's caption while a level is played. The English keeps no singular ("1 bones").
    return QCoreApplication::translate("GForm", "Murkhollow 2 - %n bones left to collect", nullptr, bones);
}

QString PlaySession::replayNote(qint64 tookMs)
{
    //: %1 is the replayed run's time, such as 1:05.3.
    return QCoreApplication::translate("GForm", "Replay: level complete\nTime %1").arg(formatPlayTime(tookMs));
}

QString PlaySession::completionNote(qint64 tookMs, const LevelKey &key, const BestTimes::Outcome &outcome,
                                    const ParTimes::Par &par)
{
    const QString took = formatPlayTime(tookMs);
    if (!key.isValid())
        //: %1 is this run's time, such as 1:05.3.
        return QCoreApplication::translate("GForm", "Level complete\nYour time %1").arg(took);
    const QString best = formatPlayTime(outcome.best);
    QString note;
    if (outcome.newBest && outcome.previous)
        //: %1 is this run's time, %2 the best time on the level, which this run has just set.
        note = QCoreApplication::translate("GForm", "Level complete\nYour time %1 · best %2 · a new best!")
                   .arg(took, best);
    else
        //: %1 is this run's time, %2 the player's best time on the level.
        note = QCoreApplication::translate("GForm", "Level complete\nYour time %1 · best %2").arg(took, best);
    if (!par.known || !par.ms)
        return note;
    const QString parText = formatPar(par);
    note += QLatin1Char('\n');
    if (tookMs < *par.ms)
        //: On the result, below the time: the level's target time, which this run took less than.
        note += QCoreApplication::translate("GForm", "Par %1 · beaten!").arg(parText);
    else
        //: On the result, below the time: the level's target time (ParTime), not beaten this time.
        note += QCoreApplication::translate("GForm", "Par %1").arg(parText);
    return note;
}
