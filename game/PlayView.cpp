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

namespace {
// The slot the player always stands in, and the slots drawn after it that can
// cover part of its sprite (32 x 32 sprites on a lattice of 24 across and 8
// down, each row 8 further left).
constexpr int PlayerSlotI = 8;
constexpr int PlayerSlotJ = 7;
constexpr QPoint CoveringSlots[] = {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 3}};
// A pixel counts as part of a sprite from this alpha on (anti-aliased edges
// below it would draw a ragged outline).
constexpr int SolidAlpha = 128;
// Light and a little see-through: it reads as "behind", on every wall.
const QColor OutlineColour(255, 244, 214, 220);

bool solid(const QImage &image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) >= SolidAlpha;
}
} // namespace

void PlayView::outlineHiddenPlayer(const QPoint &player)
{
    m_outline = QImage();
    const MurkMod &m = m_murk;
    const QImage &man = m_sprites.ManPic;
    const QImage &wall = m_sprites.WallPic;
    if (man.isNull() || wall.isNull())
        return;
    const TilePoint at = m.TilePos[PlayerSlotI][PlayerSlotJ];
    // Which of the player's pixels a wall drawn later covers.
    QImage hidden;
    for (const QPoint &d : CoveringSlots) {
        const int x = player.x() + d.x(), y = player.y() + d.y();
        if (m.Maze.valueOr(x, y, Cell::Floor) != Cell::Wall)
            continue;
        const TilePoint w = m.TilePos[PlayerSlotI + d.x()][PlayerSlotJ + d.y()];
        for (int py = 0; py < man.height(); ++py)
            for (int px = 0; px < man.width(); ++px)
                if (solid(man, px, py) && solid(wall, px + at.X - w.X, py + at.Y - w.Y)) {
                    if (hidden.isNull()) {
                        hidden = QImage(man.size(), QImage::Format_Grayscale8);
                        hidden.fill(0);
                    }
                    hidden.setPixel(px, py, 255);
                }
    }
    if (hidden.isNull())
        return;
    // The silhouette's edge where it is hidden: a hidden pixel of the player
    // next to one that is not the player.
    QImage outline(man.size(), QImage::Format_ARGB32_Premultiplied);
    outline.fill(Qt::transparent);
    bool any = false;
    for (int py = 0; py < man.height(); ++py)
        for (int px = 0; px < man.width(); ++px) {
            if (qGray(hidden.pixel(px, py)) == 0)
                continue;
            if (!solid(man, px - 1, py) || !solid(man, px + 1, py) || !solid(man, px, py - 1)
                || !solid(man, px, py + 1)) {
                outline.setPixelColor(px, py, OutlineColour);
                any = true;
            }
        }
    if (any)
        m_outline = outline;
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
    m_outline = QImage();
    const QPoint player(m.Player.X, m.Player.Y);
    const bool playerShown = (taken && m.Maze.contains(player.x(), player.y()))
                             || m.Maze.valueOr(player.x(), player.y(), Cell::Floor) == Cell::Player;
    if (m_outlineHidden && playerShown) {
        outlineHiddenPlayer(player);
        const TilePoint at = m.TilePos[PlayerSlotI][PlayerSlotJ];
        m_pb.drawPicture(m_outline, at.X, at.Y);
    }
}
