// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The icons the desktop shows for the game (menu entry, task switcher) and
// for its level files, at the icon theme's sizes.
//
// Pixel art only stays crisp when every source pixel becomes a whole square
// of screen pixels, so each size is a drawing of its own at 1x or one scaled
// by a whole number: the game's 16-pixel drawing gives 16 and 48, its 32-pixel
// window icon gives 32, 64, 128 and 256. The level-file page is drawn afresh
// at every size on whole-pixel positions.
#include "Art.h"

#include <algorithm>

using namespace art;

namespace {

const QRgb kInk = qRgb(34, 22, 44);

QImage scaledBy(const QImage &img, int k)
{
    return img.scaled(img.width() * k, img.height() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The game's icon redrawn for 16 pixels: the ghost with a bone, its outline
// one pixel wide, as the 32-pixel icon has it.
QImage gameIcon16()
{
    static const char *const rows[16] = {
        "................", //
        ".....kkkkkk.....", //
        "....kllllllk....", //
        "...kllllllllk...", //
        "..kllllllllllk..", //
        "..kllwwllwwllk..", //
        "..kllppllppllk..", //
        "..kllllllllllk..", //
        "..kllllkkllllk..", //
        "..kllllllllmmk..", //
        "..klllllllmmmk..", //
        ".kklllllllmmmkk.", //
        "kbbkkkkkkkkkkbbk", //
        "kbbbbbbbbbbbbbbk", //
        "kbBkkkkkkkkkkBBk", //
        ".kk..........kk.", //
    };
    const Ramp body = ramp(206, 228, 252);
    const Ramp bone = ramp(236, 224, 196);
    Canvas c(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            switch (rows[y][x]) {
            case 'k': c.set(x, y, kInk); break;
            case 'l': c.set(x, y, body.at(4)); break;
            case 'm': c.set(x, y, body.at(2)); break;
            case 'w': c.set(x, y, qRgb(250, 250, 255)); break;
            case 'p': c.set(x, y, kInk); break;
            case 'b': c.set(x, y, bone.at(4)); break;
            case 'B': c.set(x, y, bone.at(2)); break;
            default: break;
            }
        }
    return c.image();
}

} // namespace

namespace pics {

const QList<int> &desktopIconSizes()
{
    static const QList<int> sizes = {16, 32, 48, 64, 128, 256};
    return sizes;
}

QImage desktopIcon(int size)
{
    if (size % 32 == 0 && size >= 32)
        return scaledBy(icon(QStringLiteral("Game")), size / 32);
    if (size % 16 == 0 && size >= 16)
        return scaledBy(gameIcon16(), size / 16);
    return {};
}

// A sheet of paper with its top right corner folded over and a small maze
// drawn on it, a bone in one of its corridors.
QImage levelFileIcon(int size)
{
    if (size < 16)
        return {};
    const int unit = size / 16;                                                 // one pixel of the 16-pixel design
    const int line = std::max(1, size / 32);                                    // outline width
    const int left = 2 * unit, right = size - 2 * unit, top = 0, bottom = size; // outline included
    const int fold = 4 * unit;
    const QRgb paper = qRgb(244, 240, 226), flap = qRgb(214, 206, 186);
    Canvas c(size, size);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const int dx = x - (right - fold), dy = y - top; // within the corner square when both >= 0
            if (dx > dy)
                continue; // cut off by the fold
            const bool edge = x < left + line || x >= right - line || y < top + line || y >= bottom - line
                              || (dx >= 0 && dy - dx < line);
            const bool inFlap = dx >= 0 && dy < fold;
            const bool flapEdge = inFlap && (dx < line || dy >= fold - line);
            c.set(x, y, edge || flapEdge ? kInk : inFlap ? flap : paper);
        }

    // A 7 x 7 maze: walls '#', the bone 'o'.
    static const char *const maze[7] = {"#######", "#   # #", "# # # #", "# #   #", "# ### #", "#o    #", "#######"};
    const int cell = (right - left - 4 * unit) / 7;
    const int mx = left + (right - left - 7 * cell) / 2, my = top + fold + unit;
    const QRgb wall = qRgb(96, 100, 120), boneColour = qRgb(250, 232, 150);
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 7; ++i)
            if (maze[j][i] != ' ')
                c.rect(mx + i * cell, my + j * cell, cell, cell, maze[j][i] == '#' ? wall : boneColour);
    return c.image();
}

} // namespace pics
