// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Kinds.h"
#include "state/Level.h"
#include "state/MazeGrid.h"
#include "state/Numbers.h"

#include <QString>
#include <vector>

enum class LevelFileError; // state/LevelFile.h

// Direction codes of facings and moves.
namespace Dir {
enum : Byte {
    Up = 0,    // row - 1
    Right = 1, // column + 1
    Down = 2,  // row + 1
    Left = 3,  // column - 1
    Chase = 4, // a ghost's step along its own facing, after it saw the player
};
inline int dx(int dir)
{
    return dir == Right ? 1 : dir == Left ? -1 : 0;
}
inline int dy(int dir)
{
    return dir == Down ? 1 : dir == Up ? -1 : 0;
}
} // namespace Dir

struct GhostRec {
    Byte X = 0;
    Byte Y = 0;
    Byte Facing = 0;
    Byte State = 0;
};

struct PlayerRec {
    Byte X = 0;
    Byte Y = 0;
    Byte Facing = 0;
};

struct TilePoint {
    Integer X = 0;
    Integer Y = 0;
};

// A level and its play: the maze, the player, the ghosts and the counters, and
// the level file routines. Whoever plays or edits a level owns one and hands
// it down (the game window and its rules, the designer, a test); nothing
// reaches for one of its own.
//
// LoopI and LoopJ are the loop counters of almost every loop in the program,
// and LoopI is also the index of the ghost the game tick is handling: a routine
// that loops with LoopI inside the tick's ghost loop moves that loop on. That
// is how a catch ends the tick's ghost pass early, so the loops keep them.
class MurkMod {
public:
    MurkMod() = default;
    // Not copied by accident where a reference was meant: a copy would
    // play or edit a level nobody sees.
    MurkMod(const MurkMod &) = delete;
    MurkMod &operator=(const MurkMod &) = delete;
    MurkMod(MurkMod &&) = default;
    MurkMod &operator=(MurkMod &&) = default;
    // Back to the values of a new one (tests).
    void reset();

    static constexpr int ViewColumns = 14;
    static constexpr int ViewRows = 15;

    MazeGrid Maze;
    Byte MazeSize = 0;
    Byte LevelWallType = 0;
    Byte LevelFloorType = 0;
    PlayerRec Player;
    std::vector<GhostRec> Ghosts;
    Byte GhostMax = 0;
    Byte BonesLeft = 0;
    Byte BoneFrame = 0;
    Byte StepFrame = 0;
    Integer LoopI = 0;
    Integer LoopJ = 0;
    // Pixel positions of the view slots; indexed [i][j] with i 1 to 14, j 1 to
    // 15 (index 0 is unused).
    TilePoint TilePos[ViewColumns + 1][ViewRows + 1] = {};

    // Working variables of the rules of play.
    Byte RollRange = 0;
    Integer StepX = 0;
    Integer StepY = 0;
    Integer MoveTries = 0;

    // Maze(X, Y) as the rules write it: X the column, Y the row.
    Byte maze(int x, int y) const { return Maze.at(x, y); }

    // MazeSize and LevelWallType 0, and a grid of one floor cell.
    void ClearLevel();
    // An empty level of the given size (indices 0 to Size) and wall picture;
    // LevelFloorType is kept.
    void CreateLevel(Byte Size, Byte WallType);
    // Fills TilePos: slot (i, j) at (24i - 8j - 10, 8j - 16).
    void InitTilePositions();
    // Makes Ghosts anew: GhostMax + 1 records, every field 0.
    void RemakeGhosts();

    // The level (Maze, MazeSize and the two picture numbers) as one value, and
    // back. Players, ghosts and counters are not part of it.
    Level level() const { return Level{MazeSize, LevelWallType, LevelFloorType, Maze}; }
    void setLevel(const Level &level);
    void setLevel(Level &&level);
    // Whether the maze has floor cells (below row and column MazeSize) for
    // every bone, ghost and the player: what a level needs to be played.
    bool hasRoomForObjects() const;

    // Level files: see LevelFile.h for the layout. On false, *why (when
    // given) says what went wrong; LevelFile::reasonText puts it in words.
    bool SaveLevelFile(const QString &Path, LevelFileError *why = nullptr);
    bool LoadLevelFile(const QString &Path, LevelFileError *why = nullptr);
};

// Whether a maze of the given size has floor cells (below row and column
// size) for every bone, ghost and the player: S / 3 + S / 6 + 2 cells that are
// not walls, since a level start turns every other code into floor.
bool hasRoomForObjects(const MazeGrid &maze, int size);

// Keeps the level as it was when made and puts it back when it goes out of
// scope, unless keep() was called: "try this level, and if it cannot be used,
// leave the old one as it was" in one line.
class LevelSnapshot {
public:
    explicit LevelSnapshot(MurkMod &murk) : m_murk(murk), m_saved(murk.level()) {}
    ~LevelSnapshot()
    {
        if (!m_kept)
            restore();
    }
    LevelSnapshot(const LevelSnapshot &) = delete;
    LevelSnapshot &operator=(const LevelSnapshot &) = delete;

    // The new level stays; the snapshot is dropped.
    void keep() { m_kept = true; }
    // Puts the saved level back now (and again at the end unless kept).
    void restore() { m_murk.setLevel(m_saved); }
    const Level &saved() const { return m_saved; }

private:
    MurkMod &m_murk;
    Level m_saved;
    bool m_kept = false;
};
