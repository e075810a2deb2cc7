// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BestTimes.h"
#include "game/PlayHost.h"
#include "game/Sprites.h"
#include "platform/Surface.h"
#include "state/MurkMod.h"

#include <QStringList>

// Virtual-key codes the key handler understands; any other code is "another
// key" (it still plays a step sound and advances the walking frame).
namespace Key {
enum : int { Left = 37, Up = 38, Right = 39, Down = 40, P = 80 };
}

// The rules of play, free of widgets: start-up of the game's pictures, level
// start, the tick, the view, ghost sight and movement, the key handler and
// level completion. Everything works on the shared MurkMod state; side effects
// that leave the rules go through the PlayHost and the platform's sound call.
class Play {
public:
    explicit Play(PlayHost &host);

    // Start-up: fills TilePos, resets the ghosts and picture numbers and loads
    // every sprite. Returns the paths that could not be loaded.
    QStringList startUp()
    {
        startUpWithoutPictures();
        return loadPictures();
    }
    // Start-up in two halves, so the window can show itself before the
    // pictures are decoded: everything but the pictures ...
    void startUpWithoutPictures();
    // ... and the pictures (every sprite and the banner). Returns the paths
    // that could not be loaded.
    QStringList loadPictures();
    bool picturesLoaded() const { return m_picturesLoaded; }

    // Level start after a successful LoadLevelFile: places the objects, paints
    // the floor, hides the banner, starts the timer and plays the start sound.
    // False (and nothing started or changed) when the maze has too little room.
    // `key` names the level's file for its best time; without one (a maze that
    // is no file) the time is shown but not kept.
    bool startLevel(const LevelKey &key = {});

    void PlaceAllObjects();
    void PaintFloor();
    void DrawView();
    void tick(); // the MoveT timer event
    bool CanSee();
    void MoveGhost(Byte dir, bool Retry);
    // A key press as a virtual-key code. `autoRepeat`: the press is the
    // keyboard's repeat of a held key; a held P is one pause, not a flicker.
    void keyDown(int keyCode, bool autoRepeat = false);
    void LevelComplete();
    // Opening a menu: timer off, banner shown.
    void pause();

    bool levelInPlay() const { return m_levelInPlay; }
    Sprites &sprites() { return m_sprites; }
    const Surface &surface() const { return m_pb; }

    static QString bonesLeftCaption(int bones);
    // Milliseconds of play in the current (or just completed) level: the
    // timer's running time since the level-start sound ended, pauses excluded.
    qint64 playedMs() const;
    static QString completionNote(qint64 tookMs, const LevelKey &key, const BestTimes::Outcome &outcome);

private:
    static constexpr int PBWidth = 300;
    static constexpr int PBHeight = 130;
    // Draws a free cell (both coordinates below MazeSize) at random.
    void drawFreeCell(Byte &x, Byte &y);
    // Draws the frame into PB; DrawView then hands it over.
    void drawFrame();
    // Switches MoveT and the level's play clock together.
    void setRunning(bool on);

    PlayHost &m_host;
    Sprites m_sprites;
    Surface m_pb{PBWidth, PBHeight};
    // Between a level start and its completion. Keys do nothing outside it.
    bool m_levelInPlay = false;
    bool m_picturesLoaded = false;
    LevelKey m_levelKey;
    qint64 m_playedMs = 0;       // play time before the current run of the timer
    qint64 m_runningSince = -1;  // NowMs() when the timer last went on; -1: off
};
