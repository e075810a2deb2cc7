#include "state/MurkMod.h"

MurkMod &MurkMod::instance()
{
    static MurkMod murk;
    return murk;
}

void MurkMod::reset()
{
    *this = MurkMod();
}

Byte ghostBaseCode(Byte state)
{
    switch (state) {
    case GhostState::Alert: return Cell::AlertGhost;
    case GhostState::Confused: return Cell::ConfusedGhost;
    case GhostState::Angry: return Cell::AngryGhost;
    default: return Cell::NormalGhost;
    }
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
    for (LoopI = 1; LoopI <= ViewColumns; ++LoopI)
        for (LoopJ = 1; LoopJ <= ViewRows; ++LoopJ) {
            TilePos[LoopI][LoopJ].X = Integer(24 * LoopI - 8 * LoopJ - 10);
            TilePos[LoopI][LoopJ].Y = Integer(8 * LoopJ - 16);
        }
}

void MurkMod::RemakeGhosts()
{
    Ghosts.assign(size_t(GhostMax) + 1, GhostRec{});
}
