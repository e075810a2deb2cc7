// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/PlayEvents.h"
#include "state/MurkMod.h"

#include "platform/Random.h"

#include <cstdint>
#include <optional>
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
    //
    // Every draw of the level's run comes from a source seeded with `seed`
    // (a replay passes its run's), or else with a fresh seed from the
    // program's own source. While a test has installed a source of its own,
    // the run draws from that one and has no seed.
    bool startLevel(std::optional<std::uint32_t> seed = std::nullopt);
    // The seed of the current (or last) level's run; none as above.
    std::optional<std::uint32_t> runSeed() const { return m_runSeed; }

    void PlaceAllObjects();
    void tick(); // the MoveT timer event
    bool CanSee();
    void MoveGhost(Byte dir, bool Retry);
    // A key press as a virtual-key code. `autoRepeat`: the press is the
    // keyboard's repeat of a held key; a held P is one pause, not a flicker.
    void keyDown(int keyCode, bool autoRepeat = false);
    void LevelComplete();
    // A level left before its end (a replay stopped half-way): the timer
    // off, the banner hidden and the maze cleared, with no sound and no
    // result. Nothing while no level is in play.
    void leaveLevel();
    // Opening a menu, or the window losing the keyboard: timer off, banner
    // shown; nothing while no level is in play.
    void pause();

    bool levelInPlay() const { return m_levelInPlay; }

private:
    // Draws a free cell (both coordinates below MazeSize) at random.
    void drawFreeCell(Byte &x, Byte &y);
    // A whole number 0 to range - 1 from the run's chance.
    int roll(int range);

    MurkMod &m_murk;
    PlayEvents &m_events;
    // Between a level start and its completion. Keys do nothing outside it.
    bool m_levelInPlay = false;
    // The last bone's cell while LevelComplete runs from the key handler;
    // (-1, -1) when it is called on its own.
    std::pair<int, int> m_lastBone{-1, -1};
    std::optional<std::uint32_t> m_runSeed;
    std::optional<ClockSeededRandom> m_runChance;
};
