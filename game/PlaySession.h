// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BestTimes.h"
#include "game/Play.h"
#include "game/PlayHost.h"
#include "game/PlayView.h"

#include <QString>
#include <QStringList>

// One game window's play: the rules, the view they are drawn in, the timer's
// switch with the level's play clock, best times and the texts the player
// reads (caption, result note). The rules report to it (PlayEvents); it drives
// the window through PlayHost.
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

    // A key press in the game window: the rules' key handler, then, while the
    // game runs, the view drawn at once, so a turn, a step or a bone taken
    // shows without waiting for the next tick.
    void keyPressed(int keyCode, bool autoRepeat = false);

    // Milliseconds of play in the current (or just completed) level: the
    // timer's running time since the level-start sound ended, pauses excluded.
    qint64 playedMs() const;

    static QString bonesLeftCaption(int bones);
    static QString completionNote(qint64 tookMs, const LevelKey &key, const BestTimes::Outcome &outcome);

private:
    // PlayEvents
    bool running() const override { return m_host.timerEnabled(); }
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
    void caught() override { m_view.showNow(); }
    void levelDone(int boneX, int boneY) override;
    void levelCleared() override;
    // A frame besides the tick's own: LoopI and LoopJ, which drawing counts
    // with, are left as the rules had them.
    template <class Draw> void drawBetween(Draw draw);

    PlayHost &m_host;
    PlayView m_view;
    Play m_play;
    LevelKey m_levelKey;
    qint64 m_playedMs = 0;      // play time before the current run of the timer
    qint64 m_runningSince = -1; // NowMs() when the timer last went on; -1: off
    qint64 m_tookMs = 0;        // the completed level's time
    BestTimes::Outcome m_outcome;
};
