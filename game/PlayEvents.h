// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the rules of play report. The rules neither draw nor store: they say
// what happened, at the moment it happens, and the session (timer, play clock,
// best times, texts) and the view (sprites, surface) act on it. The calls come
// in the rules' own order, which is the order of every step, sound and frame.
class PlayEvents {
public:
    virtual ~PlayEvents() = default;

    // MoveT, the game timer (every 250 ms while on): its switch is the running
    // flag of the game.
    virtual bool running() const = 0;
    virtual void setRunning(bool on) = 0;
    virtual void setPausedShown(bool shown) = 0;

    // A level passed the room check and is about to be laid out.
    virtual void levelStarting() = 0;
    // The level's floor pattern is due (PaintFloor), after the placement.
    virtual void floorDue() = 0;
    // The level is laid out and its timer runs: its first frame must reach
    // the screen now, before the start sound holds the game.
    virtual void firstFrameDue() = 0;
    // The start sound has ended: the player can move from now on.
    virtual void levelStarted() = 0;

    // The bones still to collect after a placement or a bone taken (not the
    // last one: that is levelDone).
    virtual void bonesLeftChanged(int bones) = 0;
    // The player's picture is now the one for this facing and walking frame.
    virtual void playerPictureChanged(int facing, int stepFrame) = 0;
    // Every bone now shows this animation frame (0 to 3).
    virtual void boneFrameChanged(int boneFrame) = 0;
    // The tick's frame: the whole view, drawn from the maze.
    virtual void frameDue() = 0;
    // A ghost stepped onto the player: the frame showing it must reach the
    // screen now, before the catch sound holds the game.
    virtual void caught() = 0;

    // The last bone was taken at (x, y): the timer is already off; the
    // completion sound follows, then levelCleared.
    virtual void levelDone(int boneX, int boneY) = 0;
    // After the completion sound, before the maze is cleared.
    virtual void levelCleared() = 0;
};
