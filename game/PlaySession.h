// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BestTimes.h"
#include "game/ParTimes.h"
#include "game/Play.h"
#include "game/PlayHost.h"
#include "game/PlayView.h"
#include "state/Run.h"

#include <QString>
#include <QStringList>
#include <optional>

class MonotonicClock;

// One game window's play: the rules, the view they are drawn in, the timer's
// switch with the level's play clock, best times and the texts the player
// reads (caption, result note). The rules report to it (PlayEvents); it drives
// the window through PlayHost.
//
// Every run of a level file is recorded (state/Run.h): the seed, and each
// tick, key and pause with its time of play. A completed run is kept as the
// level's last and maybe best (game/Replays.h). A recorded run can be played
// again in the same session: its moments then come from the playback, not
// from the window, and the session keeps neither a best time nor a run.
//
// The player's records (game/Records.h) count what happens in the levels
// played from a file: each completion with its time, each catch, and the time
// of play, which is added whenever the game timer stops (a pause, a
// completion, a level left) and when the window goes (countPlayedTime()). A
// run watched again counts nothing, nor does a maze that is no file (the
// designer's play-test).
class PlaySession : private PlayEvents {
public:
    PlaySession(MurkMod &murk, PlayHost &host);

    Play &play() { return m_play; }
    const Play &play() const { return m_play; }
    PlayView &view() { return m_view; }

    // Start-up: the rules' and the view's share, then every picture. Returns
    // the paths that could not be loaded.
    QStringList startUp()
    {
        startUpWithoutPictures();
        return m_view.loadPictures();
    }
    // Start-up in two halves, so the window can show itself before the
    // pictures are decoded: everything but the pictures ...
    void startUpWithoutPictures();
    // ... and the pictures (view.loadPictures()).

    // Level start after a successful LoadLevelFile. `key` names the level's
    // file for its best time; without one (a maze that is no file) the time
    // is shown but not kept. False (nothing changed) when the maze has too
    // little room.
    bool startLevel(const LevelKey &key = {});
    // A recorded run played again on the level already loaded (the run's own,
    // checked by the caller): the run's frames and seed. Until the next level
    // start the session's time comes from `clock`, which the playback sets to
    // each moment's time before handing the moment in, and the game timer is
    // the playback's: the window's timer stays off.
    bool startReplay(const Run &run, MonotonicClock &clock);
    bool replaying() const { return m_replayClock != nullptr; }
    // The game timer's switch: the window's timer, or the replay's.
    bool gameRunning() const { return running(); }
    // Stops a replay half-way: the level is left and the view blanked.
    void stopReplay();

    // The game timer fired: the rules' tick.
    void tick();
    // A menu opened or the window lost the keyboard: the rules' pause.
    void pause();

    // A key press in the game window: the rules' key handler, then, while the
    // game runs, the view drawn at once, so a turn, a step or a bone taken
    // shows without waiting for the next tick.
    void keyPressed(int keyCode, bool autoRepeat = false);

    // Adds the time of play not yet counted to the player's totals; the
    // window calls it as it closes, with a level maybe still in play.
    void countPlayedTime();

    // Milliseconds of play in the current (or just completed) level: the
    // timer's running time since the level-start sound ended, pauses excluded.
    qint64 playedMs() const;

    // The run of the level just completed (played, not watched); nullptr
    // while a level is in play and after one that kept no run.
    const Run *completedRun() const { return m_completedRun ? &*m_completedRun : nullptr; }

    // The best-time outcome of the level just completed (empty for a replay).
    const BestTimes::Outcome &outcome() const { return m_outcome; }

    static QString bonesLeftCaption(int bones);
    // The result: the time, the best, and on a line of its own the level's
    // par with a mark when the time beats it (is below it; a time equal to
    // the par does not); no par line for a level without one.
    static QString completionNote(qint64 tookMs, const LevelKey &key, const BestTimes::Outcome &outcome,
                                  const ParTimes::Par &par = {});
    // The result of a run watched again.
    static QString replayNote(qint64 tookMs);

private:
    // PlayEvents
    bool running() const override { return replaying() ? m_replayRunning : m_host.timerEnabled(); }
    void setRunning(bool on) override;
    void setPausedShown(bool shown) override { m_host.setPausedVisible(shown); }
    void levelStarting() override;
    void floorDue() override { m_view.PaintFloor(); }
    void firstFrameDue() override;
    void levelStarted() override;
    void bonesLeftChanged(int bones) override { m_host.setCaption(bonesLeftCaption(bones)); }
    void playerPictureChanged(int facing, int stepFrame) override { m_view.setPlayerPicture(facing, stepFrame); }
    void boneFrameChanged(int boneFrame) override { m_view.setBoneFrame(boneFrame); }
    void frameDue() override { m_view.DrawView(); }
    void caught() override;
    void levelDone(int boneX, int boneY) override;
    void levelCleared() override;
    // A frame besides the tick's own: LoopI and LoopJ, which drawing counts
    // with, are left as the rules had them.
    template <class Draw> void drawBetween(Draw draw);
    qint64 now() const;
    // Whether the player's records count this level: played from a file, not
    // watched again.
    bool counts() const { return !replaying() && m_levelKey.isValid(); }
    // Notes a moment of the run being recorded, at the time of play now.
    void record(RunMoment::Kind kind, int key = 0);
    // Runs `handle` with the clock held at its time on entry, so that the
    // moment recorded and every time the handler takes agree to the ms.
    template <class Handle> void atOneTime(Handle handle);

    PlayHost &m_host;
    PlayView m_view;
    Play m_play;
    LevelKey m_levelKey;
    qint64 m_playedMs = 0;      // play time before the current run of the timer
    qint64 m_runningSince = -1; // NowMs() when the timer last went on; -1: off
    qint64 m_tookMs = 0;        // the completed level's time
    qint64 m_countedMs = 0;     // of the level's play time, what the totals have
    BestTimes::Outcome m_outcome;
    std::optional<Run> m_recording;    // the level in play, when it is a file
    std::optional<Run> m_completedRun; // see completedRun()
    MonotonicClock *m_replayClock = nullptr;
    bool m_replayRunning = false; // the game timer's switch while replaying
    qint64 m_heldNow = -1;        // atOneTime's time; -1: the clock runs
};
