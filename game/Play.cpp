// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Play.h"

#include "platform/Random.h"
#include "platform/ResourcePaths.h"
#include "platform/Sound.h"

#include <exception>

namespace {
// Writes a cell only when it lies in the grid; used where a write outside it
// (a player or ghost left behind by a cleared level) must simply be skipped.
void setIfInside(MurkMod &m, int x, int y, Byte code)
{
    if (m.Maze.contains(x, y))
        m.Maze.set(x, y, code);
}

Byte rollRangeFor(const MurkMod &m, Byte state)
{
    const GhostMood *mood = moodOfState(state);
    return mood ? mood->rollRange : m.RollRange;
}

int facingOfKey(int keyCode)
{
    switch (keyCode) {
    case Key::Left: return Dir::Left;
    case Key::Up: return Dir::Up;
    case Key::Right: return Dir::Right;
    case Key::Down: return Dir::Down;
    default: return -1;
    }
}
} // namespace

Play::Play(MurkMod &murk, PlayEvents &events) : m_murk(murk), m_events(events) {}

void Play::startUp()
{
    MurkMod &m = m_murk;
    Randomize();
    m.InitTilePositions();
    m.GhostMax = 1;
    m.LevelWallType = 0;
    m.LevelFloorType = 0;
    m.RemakeGhosts();
    m_levelInPlay = false;
}

int Play::roll(int range)
{
    return m_runChance ? RndBelow(*m_runChance, range) : RndBelow(range);
}

bool Play::startLevel(std::optional<std::uint32_t> seed)
{
    if (!m_murk.Maze.exists() || !m_murk.hasRoomForObjects())
        return false;
    if (!seed)
        seed = drawRunSeed();
    m_runSeed = seed;
    if (seed)
        m_runChance.emplace(*seed);
    else
        m_runChance.reset();
    m_events.levelStarting();
    PlaceAllObjects();
    m_events.floorDue();
    m_events.setPausedShown(false);
    m_events.setRunning(true);
    m_levelInPlay = true;
    m_events.firstFrameDue();
    // Held to its end: the first tick comes only after it.
    PlaySoundFile(ResourcePaths::sound(QStringLiteral("levelstart")), SoundSyncNoDefault);
    m_events.levelStarted();
    return true;
}

void Play::drawFreeCell(Byte &x, Byte &y)
{
    MurkMod &m = m_murk;
    const int s = m.MazeSize;
    // Random draws until a floor cell comes up. The caller has made sure there
    // is room, so this ends; the cap only guards against a source of chance
    // that keeps answering the same walled cell (a script in a test).
    for (int attempt = 0; attempt < 100000; ++attempt) {
        x = Byte(roll(s));
        y = Byte(roll(s));
        if (m.Maze.valueOr(x, y, Cell::Wall) == Cell::Floor)
            return;
    }
    for (int cx = 0; cx < s; ++cx)
        for (int cy = 0; cy < s; ++cy)
            if (m.Maze.valueOr(cx, cy, Cell::Wall) == Cell::Floor) {
                x = Byte(cx);
                y = Byte(cy);
                return;
            }
}

void Play::PlaceAllObjects()
{
    MurkMod &m = m_murk;
    const int s = m.MazeSize;
    for (m.LoopI = 0; m.LoopI <= s; ++m.LoopI)
        for (m.LoopJ = 0; m.LoopJ <= s; ++m.LoopJ) {
            const Byte code = m.Maze.valueOr(m.LoopI, m.LoopJ, Cell::Floor);
            if (!kindOf(code).partOfLevel)
                m.Maze.set(m.LoopI, m.LoopJ, Cell::Floor);
        }
    m.GhostMax = Byte(s / 6);
    m.BonesLeft = Byte(s / 3);
    m.RemakeGhosts();
    // Without room for every object the draws below could never end; level
    // start refuses such a maze, and a catch re-places on the same maze.
    if (!m_murk.hasRoomForObjects()) {
        m.LoopI = Integer(m.GhostMax + 1);
        return;
    }

    Byte x = 0, y = 0;
    for (m.LoopI = 1; m.LoopI <= m.BonesLeft; ++m.LoopI) {
        drawFreeCell(x, y);
        m.Maze.set(x, y, Cell::Bone);
    }
    for (m.LoopI = 0; m.LoopI <= m.GhostMax; ++m.LoopI) {
        drawFreeCell(x, y);
        GhostRec &g = m.Ghosts[size_t(m.LoopI)];
        g.X = x;
        g.Y = y;
        g.Facing = Byte(roll(4));
        m.Maze.set(x, y, Byte(Cell::NormalGhost + g.Facing));
    }
    drawFreeCell(x, y);
    m.Maze.set(x, y, Cell::Player);
    m.Player.X = x;
    m.Player.Y = y;
    m.Player.Facing = Byte(roll(4));
    m.Maze.set(m.Player.X, m.Player.Y, Cell::Player);
    // The player shows from the first frame, facing the way just drawn, and
    // the caption counts this layout's bones (also after a catch).
    m_events.playerPictureChanged(m.Player.Facing & 3, m.StepFrame & 3);
    m_events.bonesLeftChanged(m.BonesLeft);
}

void Play::tick()
{
    MurkMod &m = m_murk;
    m.BoneFrame = Byte(m.BoneFrame + 1);
    if (m.BoneFrame == 4)
        m.BoneFrame = 0;
    m_events.boneFrameChanged(m.BoneFrame & 3);

    // Ghosts act one after the other, each on the maze as the ones before left
    // it. The end is read once: a catch re-places every object and leaves LoopI
    // past the last ghost, which ends the pass for the ghosts after the catcher.
    const int last = m.GhostMax;
    for (m.LoopI = 0; m.LoopI <= last; ++m.LoopI) {
        try {
            const GhostRec ghost = m.Ghosts.at(size_t(m.LoopI));
            m.RollRange = rollRangeFor(m, ghost.State);
            if (CanSee()) {
                MoveGhost(Dir::Chase, false);
                continue;
            }
            const int r = roll(m.RollRange);
            if (r == 0) {
                if (m.Player.X < ghost.X)
                    MoveGhost(Dir::Left, true);
                else if (m.Player.X > ghost.X)
                    MoveGhost(Dir::Right, true);
            } else if (r == 1) {
                if (m.Player.Y < ghost.Y)
                    MoveGhost(Dir::Up, true);
                else if (m.Player.Y > ghost.Y)
                    MoveGhost(Dir::Down, true);
            }
        } catch (const std::exception &) {
            // A ghost that cannot act this tick is passed over; the tick goes on.
        }
    }
    m_events.frameDue();
}

bool Play::CanSee()
{
    MurkMod &m = m_murk;
    try {
        const GhostRec &g = m.Ghosts.at(size_t(m.LoopI));
        // The look runs up to GhostSightCells along the facing; a kind that blocks
        // sight (a wall) stops it, every other code is seen through. A cell
        // off the grid ends it with False.
        const auto look = [&](Integer &counter, int dx, int dy) {
            for (counter = 1; counter <= GhostSightCells; ++counter) {
                const Byte code = m.Maze.at(g.X + dx * counter, g.Y + dy * counter);
                if (code == Cell::Player)
                    return true;
                if (kindOf(code).blocksSight)
                    return false;
            }
            return false;
        };
        switch (g.Facing) {
        case Dir::Up: return look(m.StepY, 0, -1);
        case Dir::Down: return look(m.StepY, 0, 1);
        case Dir::Left: return look(m.StepX, -1, 0);
        case Dir::Right: return look(m.StepX, 1, 0);
        default: return false;
        }
    } catch (const std::exception &) {
        return false;
    }
}

void Play::MoveGhost(Byte dir, bool Retry)
{
    MurkMod &m = m_murk;
    m.MoveTries = 0;
    if (m.LoopI < 0 || size_t(m.LoopI) >= m.Ghosts.size())
        return;
    GhostRec &g = m.Ghosts[size_t(m.LoopI)];
    setIfInside(m, g.X, g.Y, Cell::Floor);

    const bool chase = dir == Dir::Chase;
    if (chase)
        g.State = GhostState::Alert;
    for (;;) {
        if (!chase) {
            ++m.MoveTries;
            if (m.MoveTries == 1)
                g.State = GhostState::Angry;
            else if (m.MoveTries == 2)
                g.State = GhostState::Confused;
            else if (m.MoveTries == 4)
                Retry = false; // the fourth try is the last
            g.Facing = dir;
        }
        const int step = chase ? g.Facing : dir;
        m.StepX = Integer(Dir::dx(step));
        m.StepY = Integer(Dir::dy(step));
        const int tx = g.X + m.StepX;
        const int ty = g.Y + m.StepY;
        // Off the grid blocks like a wall.
        const Byte target = m.Maze.valueOr(tx, ty, Cell::Wall);
        if (target == Cell::Floor) {
            g.X = Byte(tx);
            g.Y = Byte(ty);
            break;
        }
        if (target == Cell::Player) {
            // Caught: the ghost is shown on the player's cell while the sound
            // holds the game, then a fresh layout. The placement clears that
            // cell with every object and leaves LoopI past the last ghost, so
            // this ghost writes nothing more and the tick's pass ends.
            m.Maze.set(tx, ty, Byte(ghostBaseCode(g.State) + (g.Facing & 3)));
            m_events.caught();
            PlaySoundFile(ResourcePaths::sound(QStringLiteral("dead")), SoundSyncNoDefault);
            PlaceAllObjects();
            return;
        }
        if (chase || !Retry)
            break;
        dir = Byte(roll(4));
    }
    setIfInside(m, g.X, g.Y, Byte(ghostBaseCode(g.State) + (g.Facing & 3)));
}

void Play::keyDown(int keyCode, bool autoRepeat)
{
    if (autoRepeat && keyCode == Key::P)
        return;
    // With no level in play (before the first, after a completion) there is no
    // player on the grid and nothing to pause: every key is ignored, without a
    // footstep for a player who is not there.
    if (!m_levelInPlay)
        return;
    MurkMod &m = m_murk;
    setIfInside(m, m.Player.X, m.Player.Y, Cell::Floor);

    const int facing = facingOfKey(keyCode);
    if (keyCode == Key::P) {
        if (m_events.running()) {
            m_events.setRunning(false);
            m_events.setPausedShown(true);
        } else {
            m_events.setPausedShown(false);
            m_events.setRunning(true);
        }
    } else if (facing >= 0 && m_events.running()) {
        if (m.Player.Facing != facing) {
            m.Player.Facing = Byte(facing);
        } else {
            const int tx = m.Player.X + Dir::dx(facing);
            const int ty = m.Player.Y + Dir::dy(facing);
            const Byte target = m.Maze.valueOr(tx, ty, Cell::Wall);
            if (target == Cell::Floor) {
                m.Player.X = Byte(tx);
                m.Player.Y = Byte(ty);
            } else if (target == Cell::Bone) {
                PlaySoundFile(ResourcePaths::sound(QStringLiteral("pop")), SoundAsync);
                m.BonesLeft = Byte(m.BonesLeft - 1);
                if (m.BonesLeft == 0) {
                    m_lastBone = {tx, ty};
                    LevelComplete();
                    return;
                }
                m.Player.X = Byte(tx);
                m.Player.Y = Byte(ty);
                m_events.bonesLeftChanged(m.BonesLeft);
            }
        }
    }

    PlaySoundFile(ResourcePaths::sound(QStringLiteral("step%1").arg(m.StepFrame)), SoundAsync);
    m.StepFrame = Byte((m.StepFrame + 1) % 4);
    m_events.playerPictureChanged(m.Player.Facing & 3, m.StepFrame);
    setIfInside(m, m.Player.X, m.Player.Y, Cell::Player);
}

void Play::LevelComplete()
{
    m_events.setRunning(false);
    m_events.levelDone(m_lastBone.first, m_lastBone.second);
    PlaySoundFile(ResourcePaths::sound(QStringLiteral("complete")), SoundSyncNoDefault);
    m_events.levelCleared();
    m_murk.ClearLevel();
    m_levelInPlay = false;
    m_lastBone = {-1, -1};
}

void Play::leaveLevel()
{
    if (!m_levelInPlay)
        return;
    m_events.setRunning(false);
    m_events.setPausedShown(false);
    m_murk.ClearLevel();
    m_levelInPlay = false;
}

void Play::pause()
{
    // With no level in play there is nothing to pause: no banner over the
    // start hint or over a level's result.
    if (!m_levelInPlay)
        return;
    m_events.setRunning(false);
    m_events.setPausedShown(true);
}
