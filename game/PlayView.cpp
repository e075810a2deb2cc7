// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PlayView.h"

#include "platform/Pictures.h"
#include "state/MurkMod.h"

#include <iterator>

PlayView::PlayView(MurkMod &murk, PlayHost &host) : m_murk(murk), m_host(host) {}

void PlayView::startUp()
{
    m_sprites.ManPic = emptyPicture();
    m_sprites.BonePic = emptyPicture();
    m_picturesLoaded = false;
}

namespace {
// Start-up loads the moods' pictures in this order, facing by facing (the
// order a message about missing pictures lists them in).
constexpr Byte GhostLoadOrder[] = {GhostState::Angry, GhostState::Normal, GhostState::Alert, GhostState::Confused};
static_assert(std::size(GhostLoadOrder) == GhostMoods.size(), "every mood's pictures are loaded");
} // namespace

QStringList PlayView::loadPictures()
{
    MurkMod &m = m_murk;
    QStringList missing;
    Sprites &s = m_sprites;
    // Start-up's picture numbers, both 0 (a level loaded since then brings
    // its own at its start).
    loadInto(s.WallPic, ResourcePaths::wall(0), missing);
    loadInto(s.FloorPic, ResourcePaths::floor(0), missing);
    for (m.LoopI = 0; m.LoopI <= 3; ++m.LoopI) {
        const int i = m.LoopI;
        for (const Byte state : GhostLoadOrder) {
            const GhostMood &mood = *moodOfState(state);
            loadInto(s.GhostPics[mood.state][i], ResourcePaths::ghost(mood.pictures, i), missing);
        }
        loadInto(s.BonePics[i], ResourcePaths::bone(i + 1), missing);
        for (m.LoopJ = 0; m.LoopJ <= 3; ++m.LoopJ)
            loadInto(s.ManPics[i][m.LoopJ], ResourcePaths::player(i, m.LoopJ), missing);
    }
    loadInto(s.Paused, ResourcePaths::paused(), missing);
    m_picturesLoaded = true;
    return missing;
}

void PlayView::setPlayerPicture(int facing, int stepFrame)
{
    m_sprites.ManPic = m_sprites.ManPics[facing & 3][stepFrame & 3];
}

void PlayView::setBoneFrame(int boneFrame)
{
    m_sprites.BonePic = m_sprites.BonePics[boneFrame & 3];
}

void PlayView::PaintFloor()
{
    MurkMod &m = m_murk;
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

void PlayView::DrawView()
{
    drawFrame();
    m_host.showFrame(m_pb.image());
}

void PlayView::showNow()
{
    drawFrame();
    m_host.showFrameNow(m_pb.image());
}

void PlayView::showFirst()
{
    drawFrame();
    m_host.showFirstFrame(m_pb.image());
}

void PlayView::showTaken(int boneX, int boneY)
{
    const QPoint taken(boneX, boneY);
    drawFrame(&taken);
    m_host.showFrameNow(m_pb.image());
}

void PlayView::blank()
{
    m_host.showFrame(QImage());
}

void PlayView::drawFrame(const QPoint *taken)
{
    MurkMod &m = m_murk;
    m_pb.clear();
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
            Byte code = m.Maze.at(x, y);
            if (taken && x == taken->x() && y == taken->y())
                code = Cell::Floor;
            else if (taken && x == m.Player.X && y == m.Player.Y)
                code = Cell::Player;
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
