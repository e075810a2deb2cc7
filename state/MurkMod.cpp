// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/MurkMod.h"

#include <utility>

// Makes, clears and replaces the level held in the game state, and sets up its ghosts and view
// positions. CreateLevel() sets the size byte and the grid together, so size S comes with indices
// 0 to S. RemakeGhosts() reads GhostMax, which must be set before it.
void MurkMod::reset()
{
    *this = MurkMod();
}

void MurkMod::ClearLevel()
{
    MazeSize = 0;
    LevelWallType = 0;
    Maze.make(0);
}

void MurkMod::CreateLevel(Byte Size, Byte WallType)
{
    ClearLevel();
    LevelWallType = WallType;
    MazeSize = Size;
    Maze.make(Size);
}

void MurkMod::InitTilePositions()
{
    // Leaves LoopI at 15 and LoopJ at 16, which would disturb a caller looping on either.
    for (LoopI = 1; LoopI <= ViewColumns; ++LoopI)
        for (LoopJ = 1; LoopJ <= ViewRows; ++LoopJ) {
            // Slot (1, 1) lands at (6, -8); each further row shifts 8 pixels left and 8 down.
            TilePos[LoopI][LoopJ].X = Integer(24 * LoopI - 8 * LoopJ - 10);
            TilePos[LoopI][LoopJ].Y = Integer(8 * LoopJ - 16);
        }
}

void MurkMod::RemakeGhosts()
{
    Ghosts.assign(size_t(GhostMax) + 1, GhostRec{});
}

bool MurkMod::hasRoomForObjects() const
{
    return ::hasRoomForObjects(Maze, MazeSize);
}

bool hasRoomForObjects(const MazeGrid &maze, int size)
{
    const int s = size;
    // Size 20 needs 6 + 3 + 2 = 11 cells.
    const int needed = s / 3 + s / 6 + 2; // bones, GhostMax + 1 ghosts, the player
    int free = 0;
    for (int x = 0; x < s && free < needed; ++x)
        for (int y = 0; y < s && free < needed; ++y)
            if (maze.valueOr(x, y, Cell::Wall) != Cell::Wall)
                ++free; // every code but a wall turns into floor before placing
    return free >= needed;
}

void MurkMod::setLevel(const Level &level)
{
    MazeSize = level.size;
    LevelWallType = level.wallType;
    LevelFloorType = level.floorType;
    Maze = level.maze;
}

void MurkMod::setLevel(Level &&level)
{
    MazeSize = level.size;
    LevelWallType = level.wallType;
    LevelFloorType = level.floorType;
    Maze = std::move(level.maze);
}
