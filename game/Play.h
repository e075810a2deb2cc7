// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/PlayEvents.h"
#include "state/MurkMod.h"

#include <utility>

// Virtual-key codes the key handler understands; any other code is "another
// key" (it still plays a step sound and advances the walking frame).
namespace Key {
enum : int { Left = 37, Up = 38, Right = 39, Down = 40, P = 80 };
}

// The rules of play, free of widgets, pictures and settings: level start, the
// tick, ghost sight and movement, the key handler and level completion. They
// work on the MurkMod state their session hands them, play the game's sounds
// themselves (the start, catch and completion sounds hold the game until they
// end) and report everything else through PlayEvents (the frame to draw, the
// bones left, the timer's switch, the level's end).
class Play {
public:
    Play(MurkMod &murk, PlayEvents &events);

    MurkMod &murk() { return m_murk; }
    const MurkMod &murk() const { return m_murk; }

    // The rules' share of start-up: seeds chance, fills TilePos and resets
    // the ghosts and picture numbers; no level is in play afterwards.
    void startUp();

    // Level start after a successful LoadLevelFile: places the objects, asks
    // for the floor, hides the banner, starts the timer and plays the start
    // sound. False (and nothing started or changed) when the maze has too
    // little room.
    bool startLevel();

    void PlaceAllObjects();
    void tick(); // the MoveT timer event
    bool CanSee();
    void MoveGhost(Byte dir, bool Retry);
    // A key press as a virtual-key code. `autoRepeat`: the press is the
    // keyboard's repeat of a held key; a held P is one pause, not a flicker.
    void keyDown(int keyCode, bool autoRepeat = false);
    void LevelComplete();
    // Opening a menu, or the window losing the keyboard: timer off, banner
    // shown; nothing while no level is in play.
    void pause();

    bool levelInPlay() const { return m_levelInPlay; }

private:
    // Draws a free cell (both coordinates below MazeSize) at random.
    void drawFreeCell(Byte &x, Byte &y);

    MurkMod &m_murk;
    PlayEvents &m_events;
    // Between a level start and its completion. Keys do nothing outside it.
    bool m_levelInPlay = false;
    // The last bone's cell while LevelComplete runs from the key handler;
    // (-1, -1) when it is called on its own.
    std::pair<int, int> m_lastBone{-1, -1};
};
