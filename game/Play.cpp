// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Play.h"

#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/Random.h"
#include "platform/Sound.h"

#include <exception>

namespace {
MurkMod &murk()
{
    return MurkMod::instance();
}

// Writes a cell only when it lies in the grid; used where a write outside it
// (a player or ghost left behind by a cleared level) must simply be skipped.
void setIfInside(int x, int y, Byte code)
{
    if (murk().Maze.contains(x, y))
        murk().Maze.set(x, y, code);
}

Byte rollRangeFor(Byte state)
{
    switch (state) {
    case GhostState::Normal: return 5;
    case GhostState::Angry: return 3;
    case GhostState::Alert: return 2;
    case GhostState::Confused: return 7;
    default: return murk().RollRange;
    }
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

Play::Play(PlayHost &host) : m_host(host) {}

void Play::startUpWithoutPictures()
{
    MurkMod &m = murk();
    Randomize();
    m.InitTilePositions();
    m.GhostMax = 1;
    m.LevelWallType = 0;
    m.LevelFloorType = 0;
    m.RemakeGhosts();
    m_sprites.ManPic = emptyPicture();
    m_sprites.BonePic = emptyPicture();
    m_levelInPlay = false;
    m_picturesLoaded = false;
}

QStringList Play::loadPictures()
{
    MurkMod &m = murk();
    QStringList missing;
    Sprites &s = m_sprites;
    // Start-up's picture numbers, both 0 (a level loaded since then brings
    // its own at its start).
    loadInto(s.WallPic, ResourcePaths::wall(0), missing);
    loadInto(s.FloorPic, ResourcePaths::floor(0), missing);
    for (m.LoopI = 0; m.LoopI <= 3; ++m.LoopI) {
        const int i = m.LoopI;
        loadInto(s.NMEangryPic[i], ResourcePaths::ghost("Angry", i), missing);
        loadInto(s.NMEPic[i], ResourcePaths::ghost("Normal", i), missing);
        loadInto(s.NMEalertpic[i], ResourcePaths::ghost("Alert", i), missing);
        loadInto(s.NMEconfusedPic[i], ResourcePaths::ghost("Confused", i), missing);
        loadInto(s.BonePics[i], ResourcePaths::bone(i + 1), missing);
        for (m.LoopJ = 0; m.LoopJ <= 3; ++m.LoopJ)
            loadInto(s.ManPics[i][m.LoopJ], ResourcePaths::player(i, m.LoopJ), missing);
    }
    loadInto(s.Paused, ResourcePaths::paused(), missing);
    m_picturesLoaded = true;
    return missing;
}

bool Play::startLevel(const LevelKey &key)
{
    if (!murk().Maze.exists() || !murk().hasRoomForObjects())
        return false;
    if (!m_picturesLoaded)
        loadPictures(); // the window normally has them by now and has named any missing
    m_levelKey = key;
    m_host.setCompletionNote(QString());
    PlaceAllObjects();
    PaintFloor();
    m_host.setPausedVisible(false);
    setRunning(true);
    m_levelInPlay = true;
    // Held to its end: the first tick comes only after it.
    PlaySoundFile(ResourcePaths::sound(QStringLiteral("levelstart")), SoundSyncNoDefault);
    // The level's time starts when the player can move.
    m_playedMs = 0;
    m_runningSince = m_host.timerEnabled() ? NowMs() : -1;
    return true;
}

void Play::setRunning(bool on)
{
    m_host.setTimerEnabled(on);
    if (on && m_runningSince < 0) {
        m_runningSince = NowMs();
    } else if (!on && m_runningSince >= 0) {
        m_playedMs += NowMs() - m_runningSince;
        m_runningSince = -1;
    }
}

qint64 Play::playedMs() const
{
    return m_playedMs + (m_runningSince >= 0 ? NowMs() - m_runningSince : 0);
}

void Play::drawFreeCell(Byte &x, Byte &y)
{
    MurkMod &m = murk();
    const int s = m.MazeSize;
    // Random draws until a floor cell comes up. The caller has made sure there
    // is room, so this ends; the cap only guards against a source of chance
    // that keeps answering the same walled cell (a script in a test).
    for (int attempt = 0; attempt < 100000; ++attempt) {
        x = Byte(RndBelow(s));
        y = Byte(RndBelow(s));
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
    MurkMod &m = murk();
    const int s = m.MazeSize;
    for (m.LoopI = 0; m.LoopI <= s; ++m.LoopI)
        for (m.LoopJ = 0; m.LoopJ <= s; ++m.LoopJ) {
            const Byte code = m.Maze.valueOr(m.LoopI, m.LoopJ, Cell::Floor);
            if (code != Cell::Wall && code != Cell::Floor)
                m.Maze.set(m.LoopI, m.LoopJ, Cell::Floor);
        }
    m.GhostMax = Byte(s / 6);
    m.BonesLeft = Byte(s / 3);
    m.RemakeGhosts();
    // Without room for every object the draws below could never end; level
    // start refuses such a maze, and a catch re-places on the same maze.
    if (!murk().hasRoomForObjects()) {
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
        g.Facing = Byte(RndBelow(4));
        m.Maze.set(x, y, Byte(Cell::NormalGhost + g.Facing));
    }
    drawFreeCell(x, y);
    m.Maze.set(x, y, Cell::Player);
    m.Player.X = x;
    m.Player.Y = y;
    m.Player.Facing = Byte(RndBelow(4));
    m.Maze.set(m.Player.X, m.Player.Y, Cell::Player);
    // The player shows from the first frame, facing the way just drawn, and
    // the caption counts this layout's bones (also after a catch).
    m_sprites.ManPic = m_sprites.ManPics[m.Player.Facing & 3][m.StepFrame & 3];
    m_host.setCaption(bonesLeftCaption(m.BonesLeft));
}

void Play::PaintFloor()
{
    MurkMod &m = murk();
    QStringList ignored; // a missing picture simply leaves the floor black
    loadInto(m_sprites.WallPic, ResourcePaths::wall(m.LevelWallType), ignored);
    loadInto(m_sprites.FloorPic, ResourcePaths::floor(m.LevelFloorType), ignored);
    m_pb.clear();
    {
        Surface::Batch batch(m_pb);
        // Floor tile (i, j) lies at (24i - 8j - 10, 8j), 16 px below the view's
        // slot lattice; 23 columns of 24 rows cover the whole surface.
        for (m.LoopI = -2; m.LoopI <= 20; ++m.LoopI)
            for (m.LoopJ = -3; m.LoopJ <= 20; ++m.LoopJ)
                m_pb.drawPicture(m_sprites.FloorPic, 24 * m.LoopI - 8 * m.LoopJ - 10, 8 * m.LoopJ);
    }
    m_pb.keepAsBackground();
}

void Play::DrawView()
{
    drawFrame();
    m_host.showFrame(m_pb.image());
}

void Play::drawFrame()
{
    MurkMod &m = murk();
    m_pb.clear();
    {
        Surface::Batch batch(m_pb);
        const Sprites &s = m_sprites;
        // Column by column, top row first: nearer rows and right-hand columns
        // cover the sprites behind them.
        for (m.LoopI = 1; m.LoopI <= MurkMod::ViewColumns; ++m.LoopI)
            for (m.LoopJ = 1; m.LoopJ <= MurkMod::ViewRows; ++m.LoopJ) {
                const int x = m.Player.X + m.LoopI - 8;
                const int y = m.Player.Y + m.LoopJ - 7;
                if (!m.Maze.contains(x, y)) // off the maze: the floor background shows
                    continue;
                const Byte code = m.Maze.at(x, y);
                const QImage *picture = nullptr;
                if (code == Cell::Wall)
                    picture = &s.WallPic;
                else if (code == Cell::Player)
                    picture = &s.ManPic;
                else if (code == Cell::Bone)
                    picture = &s.BonePic;
                else if (Cell::isGhost(code))
                    picture = &s.ghostPicture(code);
                if (picture)
                    m_pb.drawPicture(*picture, m.TilePos[m.LoopI][m.LoopJ].X, m.TilePos[m.LoopI][m.LoopJ].Y);
            }
    }
}

void Play::tick()
{
    MurkMod &m = murk();
    m.BoneFrame = Byte(m.BoneFrame + 1);
    if (m.BoneFrame == 4)
        m.BoneFrame = 0;
    m_sprites.BonePic = m_sprites.BonePics[m.BoneFrame & 3];

    // Ghosts act one after the other, each on the maze as the ones before left
    // it. The end is read once: a catch re-places every object and leaves LoopI
    // past the last ghost, which ends the pass for the ghosts after the catcher.
    const int last = m.GhostMax;
    for (m.LoopI = 0; m.LoopI <= last; ++m.LoopI) {
        try {
            const GhostRec ghost = m.Ghosts.at(size_t(m.LoopI));
            m.RollRange = rollRangeFor(ghost.State);
            if (CanSee()) {
                MoveGhost(Dir::Chase, false);
                continue;
            }
            const int r = RndBelow(m.RollRange);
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
    DrawView();
}

bool Play::CanSee()
{
    MurkMod &m = murk();
    try {
        const GhostRec &g = m.Ghosts.at(size_t(m.LoopI));
        // The look runs up to six cells along the facing; walls stop it, every
        // other code is seen through. A cell off the grid ends it with False.
        const auto look = [&](Integer &counter, int dx, int dy) {
            for (counter = 1; counter <= 6; ++counter) {
                const Byte code = m.Maze.at(g.X + dx * counter, g.Y + dy * counter);
                if (code == Cell::Player)
                    return true;
                if (code == Cell::Wall)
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
    MurkMod &m = murk();
    m.MoveTries = 0;
    if (m.LoopI < 0 || size_t(m.LoopI) >= m.Ghosts.size())
        return;
    GhostRec &g = m.Ghosts[size_t(m.LoopI)];
    setIfInside(g.X, g.Y, Cell::Floor);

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
            drawFrame();
            m_host.showFrameNow(m_pb.image());
            PlaySoundFile(ResourcePaths::sound(QStringLiteral("dead")), SoundSyncNoDefault);
            PlaceAllObjects();
            return;
        }
        if (chase || !Retry)
            break;
        dir = Byte(RndBelow(4));
    }
    setIfInside(g.X, g.Y, Byte(ghostBaseCode(g.State) + (g.Facing & 3)));
}

QString Play::bonesLeftCaption(int bones)
{
    return QStringLiteral("Murkhollow 2 - %1 bones left to collect").arg(bones);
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
    MurkMod &m = murk();
    setIfInside(m.Player.X, m.Player.Y, Cell::Floor);

    const int facing = facingOfKey(keyCode);
    if (keyCode == Key::P) {
        if (m_host.timerEnabled()) {
            setRunning(false);
            m_host.setPausedVisible(true);
        } else {
            m_host.setPausedVisible(false);
            setRunning(true);
        }
    } else if (facing >= 0 && m_host.timerEnabled()) {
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
                    LevelComplete();
                    return;
                }
                m.Player.X = Byte(tx);
                m.Player.Y = Byte(ty);
                m_host.setCaption(bonesLeftCaption(m.BonesLeft));
            }
        }
    }

    PlaySoundFile(ResourcePaths::sound(QStringLiteral("step%1").arg(m.StepFrame)), SoundAsync);
    m.StepFrame = Byte((m.StepFrame + 1) % 4);
    m_sprites.ManPic = m_sprites.ManPics[m.Player.Facing & 3][m.StepFrame];
    setIfInside(m.Player.X, m.Player.Y, Cell::Player);
}

void Play::LevelComplete()
{
    setRunning(false);
    const qint64 took = m_playedMs;
    const BestTimes::Outcome outcome = BestTimes::record(m_levelKey, took);
    PlaySoundFile(ResourcePaths::sound(QStringLiteral("complete")), SoundSyncNoDefault);
    m_host.setCompletionNote(completionNote(took, m_levelKey, outcome));
    m_host.showFrame(QImage());
    MurkMod::instance().ClearLevel();
    m_levelInPlay = false;
    m_levelKey = {};
}

QString Play::completionNote(qint64 tookMs, const LevelKey &key, const BestTimes::Outcome &outcome)
{
    QString note = QStringLiteral("Level complete\nYour time %1").arg(formatPlayTime(tookMs));
    if (!key.isValid())
        return note;
    note += QStringLiteral(" · best %1").arg(formatPlayTime(outcome.best));
    if (outcome.newBest && outcome.previous)
        note += QStringLiteral(" · a new best!");
    return note;
}

void Play::pause()
{
    setRunning(false);
    m_host.setPausedVisible(true);
}
