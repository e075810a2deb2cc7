// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Walls: 29 materials, each a block standing on its cell.
//
// A wall is a block 12 px high standing on its cell: a top face (the cell's
// parallelogram, rows 12..19, row r spanning x = 20 - r .. 43 - r), a front face
// (x 0..23, rows 20..31) and the right-hand side face (x 24..31), which is the
// one this view shows. Rows 0..11 and the corners stay transparent. Any wall
// at least 8 px high hides the ground of the cell behind it (one row back is
// 8 px up), so the height is kept low enough that a creature behind a wall
// still shows its face, and high enough to read as a block. Top faces
// repeat every 24 x 8 in (s, row) and front faces every 24 in x, so a run of
// walls joins into one continuous mass.

#include "Art.h"
#include "TileKit.h"

#include <functional>

using namespace art;
using namespace tilekit;

namespace {

enum Face { Top, Front, Side };

struct WallMat {
    Ramp r[3];
    // Colour of face f at (a, b): top (s 0..23, row 0..7, 7 nearest the
    // viewer), front (x 0..23, h 0..11 from the top), side (d 0..7 from the
    // front edge, h 0..11). lift is the face's shading step: +1 top, 0 front,
    // -1 side.
    std::function<QRgb(const WallMat &, Face, int a, int b, int lift)> px;
    bool rim = true; // a light lip along the front edge of the top
};

using WallFn = std::function<QRgb(const WallMat &, Face, int, int, int)>;

// Blocks with mortar on all faces; the top is capped by slabs.
WallFn blockWall(int bw, int bh, int stagger, int topBw, int seed, double speckle = 0.08)
{
    return [=](const WallMat &m, Face f, int a, int b, int lift) {
        Bond k;
        int w = bw, h = bh;
        if (f == Top) {
            // Smooth capstones, lighter than the faces, so the top reads as a top.
            k = bond(a, b, topBw, 8, 0, 24);
            if (k.u == topBw - 1)
                return m.r[0].at(3);
            return m.r[0].at(4 + (k.u == 0 || k.v == 0 ? 1 : 0) - (unit(a, b, seed, 9) < speckle / 2 ? 1 : 0));
        }
        if (f == Front) {
            k = bond(a, b, bw, bh, stagger, 24);
        } else {
            k = bond(a + 3, b, 8, bh, 4, 8);
            w = 8;
        }
        if (k.mortar && !(f == Top && k.v == 7))
            return m.r[1].at(2 + lift);
        int level = 3 + lift + tone(k.id, seed) + bevel(k, w, h);
        if (unit(a, b, seed, f) < speckle)
            level -= 1;
        return m.r[0].at(level);
    };
}

QRgb noiseLevel(const Ramp &r, double n, int lift, int lo = 1, int hi = 5)
{
    int level = lo + int(n * (hi - lo + 1));
    return r.at(level + lift);
}

std::vector<WallMat> makeWalls()
{
    std::vector<WallMat> w(pics::WallTypes);

    // 0 grey stone blocks: the default, cool grey with warm mortar.
    w[0].r[0] = ramp(134, 138, 152);
    w[0].r[1] = ramp(96, 88, 86);
    w[0].px = blockWall(12, 6, 6, 12, 100);

    // 1 red brick
    w[1].r[0] = ramp(176, 74, 58);
    w[1].r[1] = ramp(196, 180, 160);
    w[1].px = blockWall(8, 4, 4, 8, 101, 0.05);

    // 2 hedge: leafy clumps, no joints so runs read as one hedge.
    w[2].r[0] = ramp(70, 140, 60);
    w[2].r[1] = ramp(200, 60, 70);
    w[2].rim = false;
    w[2].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const int pw = f == Side ? 8 : 24, ph = f == Top ? 8 : 16;
        const double n = noise(a, b, 2, pw, ph == 8 ? 8 : 16, 2) * 0.7 + unit(a, b, 2, f) * 0.3;
        if (f != Side && unit(a / 2, b / 2, 22, f) < 0.03 && (a + b) % 2 == 0)
            return m.r[1].at(4); // a berry
        // Leaves have no edges to show the faces, so shade the faces apart harder.
        return noiseLevel(m.r[0], n, 2 * lift, 1, 3);
    };

    // 3 ice blocks: pale cyan, big blocks, diagonal glints.
    w[3].r[0] = ramp(150, 210, 235);
    w[3].r[1] = ramp(90, 150, 200);
    w[3].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const Bond k = f == Top ? bond(a, b, 24, 8, 0, 24) : bond(a, b, f == Side ? 8 : 12, 6, 6, f == Side ? 8 : 24);
        if (k.mortar && !(f == Top && k.v == 7))
            return m.r[1].at(3 + lift);
        if (wrapi(k.u - k.v, 7) == 0 || wrapi(k.u - k.v, 7) == 2)
            return m.r[0].at(5);
        return m.r[0].at(3 + lift + (k.v == 0 ? 1 : 0));
    };

    // 4 log palisade: vertical logs; from above, rows of pale sawn ends.
    w[4].r[0] = ramp(150, 98, 56);
    w[4].r[1] = ramp(214, 170, 110);
    w[4].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        if (f == Top) {
            // Log ends 6 px across and 2 rows deep (depth is squashed to a
            // third), each row of them half a log along. Only the gaps and a
            // soft rim are drawn: ring-on-ring detail turns into a checker.
            const int u = wrapi(a + 3 * (b / 2), 6), v = b % 2;
            if (u == 5)
                return m.r[0].at(v == 1 ? 1 : 2);
            return m.r[1].at(3 + lift - (v == 1 && (u == 0 || u == 4) ? 1 : 0));
        }
        const int u = wrapi(a, 6);
        if (u == 5)
            return m.r[0].at(0 + lift + 1);
        int level = 3 + lift + (u == 0 ? 1 : u == 4 ? -1 : 0);
        if (unit(a, b / 3, 4) < 0.15)
            level -= 1;
        return m.r[0].at(level);
    };

    // 5 riveted steel plates
    w[5].r[0] = ramp(120, 136, 150);
    w[5].r[1] = ramp(70, 80, 95);
    w[5].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const Bond k = f == Top ? bond(a, b, 12, 8, 0, 24) : bond(a, b, f == Side ? 8 : 12, 12, 0, f == Side ? 8 : 24);
        if (k.mortar && !(f == Top && k.v == 7))
            return m.r[1].at(1 + lift);
        const int bw = f == Side ? 8 : 12;
        const int low = f == Top ? 5 : 9;
        if ((k.u == 1 || k.u == bw - 3) && (k.v == 1 || k.v == low))
            return m.r[0].at(5); // rivet
        if ((k.u == 1 || k.u == bw - 3) && (k.v == 2 || k.v == low + 1))
            return m.r[1].at(1 + lift);
        return m.r[0].at(3 + lift + (k.v == 0 ? 1 : 0) + (wrapi(a - b, 9) == 0 ? 1 : 0));
    };

    // 6 amethyst crystal: facets in bright violet and cyan sparks.
    w[6].r[0] = ramp(150, 90, 210);
    w[6].r[1] = ramp(120, 230, 240);
    w[6].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const Cellular c = cellular(a, b, f == Side ? 8 : 24, f == Top ? 8 : 16, f == Side ? 2 : 5, 6 + f, 1.4);
        if (c.edge < 0.9)
            return m.r[0].at(1 + lift);
        int level = 3 + lift + int(hash(c.id, f, 66) % 3) - 1;
        if (c.dx < 0 && c.dy < 0 && c.edge > 2.5)
            level += 1;
        if (unit(a, b, 6) < 0.03)
            return m.r[1].at(5);
        return m.r[0].at(level);
    };

    // 7 sandstone: long warm layers.
    w[7].r[0] = ramp(214, 170, 112);
    w[7].r[1] = ramp(180, 120, 80);
    w[7].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        if (f == Top)
            return noiseLevel(m.r[0], noise(a, b, 4, 24, 8, 7), lift, 2, 4);
        const int band = b / 3;
        const int wobble = int(noise(a, band, 4, f == Side ? 8 : 24, 8, 17) * 2);
        const int layer = (b + wobble) / 3;
        if ((b + wobble) % 3 == 0 && unit(a, layer, 7) < 0.7)
            return m.r[1].at(3 + lift);
        return m.r[0].at(3 + lift + int(hash(layer, 7) % 3) - 1);
    };

    // 8 mossy rock: rough grey-green rock with moss spilling over the top.
    w[8].r[0] = ramp(112, 112, 104);
    w[8].r[1] = ramp(104, 150, 60);
    w[8].rim = false;
    w[8].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const int pw = f == Side ? 8 : 24;
        const Cellular c = cellular(a, b, pw, f == Top ? 8 : 16, f == Side ? 2 : 4, 8 + f, 1.2);
        const double moss = noise(a, b, 4, pw, f == Top ? 8 : 16, 88);
        if (f == Top || (b < 3 + int(moss * 6) && moss > 0.35))
            return m.r[1].at(2 + lift + int(moss * 3));
        if (c.edge < 1.0)
            return m.r[0].at(1 + lift);
        return m.r[0].at(3 + lift + (c.dy < -1.5 ? 1 : 0) - (c.dy > 2.5 ? 1 : 0));
    };

    // 9 cobble wall: rounded stones in mortar, capped with a few big flat
    // stones so the top stays lighter and quieter than the faces.
    w[9].r[0] = ramp(150, 140, 128);
    w[9].r[1] = ramp(90, 80, 74);
    w[9].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        if (f == Top) {
            const Cellular c = cellular(a, b, 24, 8, 3, 90, 3.0);
            if (c.edge < 0.8)
                return m.r[1].at(3);
            return m.r[0].at(3 + lift + (c.dy < -2.5 ? 1 : 0) - (unit(a, b, 9, 9) < 0.05 ? 1 : 0));
        }
        const Cellular c = cellular(a, b, f == Side ? 8 : 24, 16, f == Side ? 2 : 5, 9 + f, 1.0);
        if (c.edge < 1.2)
            return m.r[1].at(2 + lift);
        // Light only on the upper side of each stone; one shade of tone.
        return m.r[0].at(3 + lift + (c.dy < -2.5 ? 1 : 0) + (hash(c.id, 9, f) % 3 == 0 ? -1 : 0));
    };

    // 10 basalt columns: dark vertical prisms.
    w[10].r[0] = ramp(72, 74, 88);
    w[10].r[1] = ramp(40, 40, 52);
    w[10].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        if (f == Top) {
            const Cellular c = cellular(a, b, 24, 8, 4, 10, 3.0);
            return c.edge < 1.0 ? m.r[1].at(2) : m.r[0].at(4 + tone(c.id, 10));
        }
        const int u = wrapi(a, f == Side ? 4 : 6);
        if (u == 0)
            return m.r[1].at(2 + lift);
        return m.r[0].at(3 + lift + (u == 1 ? 1 : 0) + tone(a / 6, 10) + (unit(a, b, 10) < 0.06 ? -1 : 0));
    };

    // 11 polished marble with grey veins.
    w[11].r[0] = ramp(232, 228, 222);
    w[11].r[1] = ramp(150, 150, 168);
    w[11].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const int pw = f == Side ? 8 : 24, ph = f == Top ? 8 : 16;
        const double n = noise(a + b, b, 4, pw, ph, 11) + 0.3 * noise(a, b, 2, pw, ph, 111);
        if (std::abs(n - 0.65) < 0.05)
            return m.r[1].at(3 + lift);
        if (f == Front && (b == 0 || b == 11))
            return m.r[0].at(2 + lift);
        return m.r[0].at(3 + lift + (n > 0.9 ? -1 : 0));
    };

    // 12 copper panels with green patina.
    w[12].r[0] = ramp(200, 118, 70);
    w[12].r[1] = ramp(80, 170, 140);
    w[12].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const int pw = f == Side ? 8 : 24, ph = f == Top ? 8 : 16;
        const Bond k = bond(a, b, f == Side ? 8 : 8, 16, 0, pw);
        if (f != Top && k.u == 7)
            return m.r[0].at(1 + lift);
        const double n = noise(a, b, 4, pw, ph, 12);
        if (n > 0.62 || (f == Front && b > 11 && n > 0.45))
            return m.r[1].at(3 + lift + (n > 0.8 ? 1 : 0));
        return m.r[0].at(3 + lift + (k.u == 0 ? 1 : 0) + (wrapi(a + 2 * b, 11) == 0 ? 1 : 0));
    };

    // 13 bamboo: green stalks with nodes.
    w[13].r[0] = ramp(150, 186, 80);
    w[13].r[1] = ramp(96, 120, 50);
    w[13].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        if (f == Top) {
            const int u = wrapi(a + b / 2, 4), v = wrapi(b, 4);
            return (u == 0 || v == 3) ? m.r[1].at(2) : (u == 1 && v == 0 ? m.r[0].at(5) : m.r[0].at(4));
        }
        const int u = wrapi(a, 4);
        const int node = wrapi(b + 3 * (a / 4), 7);
        if (u == 3)
            return m.r[1].at(1 + lift);
        if (node == 0)
            return m.r[1].at(3 + lift);
        return m.r[0].at(3 + lift + (u == 0 ? 1 : u == 2 ? -1 : 0));
    };

    // 14 ember rock: dark basalt blocks with a few glowing cracks, capped by
    // pale ash-grey slabs. The cap is the lightest thing in the block and the
    // glow stays on the faces, so a maze of it reads as raised blocks over
    // the floor rather than as one field of orange and black.
    w[14].r[0] = ramp(70, 60, 80);    // basalt
    w[14].r[1] = ramp(255, 120, 40);  // lava glow
    w[14].r[2] = ramp(150, 138, 140); // ash on the tops
    w[14].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        if (f == Top) {
            const Bond k = bond(a, b, 12, 8, 0, 24);
            if (k.u == 11)
                return m.r[2].at(2);
            // One hairline crack across the cap, dark with a single ember.
            if (wrapi(a, 24) == 17 - b / 2 && b >= 1 && b <= 6)
                return b == 4 ? m.r[1].at(3) : m.r[2].at(2);
            return m.r[2].at(3 + (k.u == 0 || k.v == 0 ? 1 : 0) + (unit(a, b, 14, 9) < 0.04 ? -1 : 0));
        }
        const int pw = f == Side ? 8 : 24;
        const Bond k = f == Front ? bond(a, b, 12, 6, 6, 24) : bond(a + 3, b, 8, 6, 4, 8);
        // One crack per 24 px of front, down through both courses, and none
        // on the shaded side: a core of bright lava with a dull red pixel
        // either side, so it glows rather than just shows. More than that
        // turns a long wall into a stripe pattern.
        static const int crack[12] = {-1, 15, 15, 16, 16, 17, 17, 16, 16, 17, 17, -1};
        const int cx = f == Front ? crack[b] : -1;
        const int ax = wrapi(a, pw);
        if (ax == cx)
            return m.r[1].at(4 + lift);
        if (cx >= 0 && std::abs(ax - cx) == 1)
            return m.r[1].at(1 + lift);
        if (k.mortar)
            return m.r[0].at(1 + lift);
        return m.r[0].at(3 + lift + tone(k.id, 14) + bevel(k, f == Side ? 8 : 12, 6));
    };

    // 15 coral: porous pink.
    w[15].r[0] = ramp(236, 120, 130);
    w[15].r[1] = ramp(255, 200, 160);
    w[15].rim = false;
    w[15].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const int pw = f == Side ? 8 : 24, ph = f == Top ? 8 : 16;
        const double n = noise(a, b, 2, pw, ph, 15);
        if (n < 0.25)
            return m.r[0].at(1 + lift);
        if (unit(a, b, 15) < 0.06)
            return m.r[1].at(4);
        return noiseLevel(m.r[0], n, 2 * lift, 2, 4);
    };

    // 16 bookshelf: shelves of coloured spines.
    w[16].r[0] = ramp(120, 76, 44);
    w[16].r[1] = ramp(60, 110, 150);
    w[16].r[2] = ramp(180, 60, 60);
    w[16].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        if (f != Front)
            return m.r[0].at(3 + lift + (f == Top && wrapi(a, 12) == 0 ? -1 : 0));
        if (a == 0 || a == 23 || b == 0 || b == 6 || b == 11)
            return m.r[0].at(b == 0 ? 4 : 2);
        const int shelf = b < 6 ? 0 : 1;
        const int book = (a + shelf * 3) / 2;
        const int h = int(hash(book, shelf, 16) % 3);
        const int row = b - (shelf ? 7 : 1);
        if (row < h)
            return m.r[0].at(1);
        const std::uint32_t pick = hash(book, shelf, 161) % 4;
        const Ramp &r = pick == 0 ? m.r[1] : pick == 1 ? m.r[2] : pick == 2 ? m.r[0] : m.r[1];
        return r.at(3 + (wrapi(a + shelf, 2) == 0 ? 1 : 0) + (pick == 2 ? 1 : 0));
    };

    // 17 wooden crates: planks in a braced frame.
    w[17].r[0] = ramp(198, 150, 86);
    w[17].r[1] = ramp(130, 88, 50);
    w[17].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const int pw = f == Side ? 8 : 12, ph = f == Top ? 8 : 12;
        const int u = wrapi(a, pw), v = b;
        if (u == 0 || u == pw - 1 || v == 0 || v == ph - 1)
            return m.r[1].at(3 + lift);
        if (f == Front && (u == v - 2 || u == v - 3))
            return m.r[1].at(4 + lift); // the diagonal brace
        if (wrapi(v, 3) == 0)
            return m.r[0].at(2 + lift);
        return m.r[0].at(3 + lift + (unit(a, b, 17) < 0.1 ? -1 : 0));
    };

    // 18 giant mushroom: spotted red cap on top, pale stem for the sides.
    w[18].r[0] = ramp(220, 60, 60);
    w[18].r[1] = ramp(236, 224, 200);
    w[18].rim = false;
    w[18].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        if (f == Top || (f != Top && b < 4)) {
            const int bb = f == Top ? b : b + 8;
            const double dx = wrapi(a, 12) - 5.5, dy = (wrapi(bb, 8) - 3.5) * 2;
            if (dx * dx + dy * dy < 9)
                return m.r[1].at(5);
            return m.r[0].at(3 + lift + (f != Top && b == 3 ? -1 : 0));
        }
        if (b == 4)
            return m.r[1].at(1);
        return m.r[1].at(3 + lift + (wrapi(a, 5) == 0 ? -1 : 0));
    };

    // 19 snow-capped stone
    w[19].r[0] = ramp(120, 130, 150);
    w[19].r[1] = ramp(236, 244, 255);
    w[19].rim = false;
    w[19].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const int drip = 2 + int(hash(a, 19) % 3) + (wrapi(a, 7) == 3 ? 2 : 0);
        if (f == Top)
            return m.r[1].at(4 + (unit(a, b, 19) < 0.06 ? 1 : 0) - (b == 0 ? 1 : 0));
        if (b < drip - (f == Side ? 1 : 0))
            return m.r[1].at(3 + lift);
        const Bond k = bond(a, b, f == Side ? 8 : 12, 6, 6, f == Side ? 8 : 24);
        if (k.mortar)
            return m.r[0].at(1 + lift);
        return m.r[0].at(3 + lift + tone(k.id, 19) + (k.v == 0 ? 1 : 0));
    };

    // 20 jade blocks with carved squares.
    w[20].r[0] = ramp(70, 170, 120);
    w[20].r[1] = ramp(40, 100, 80);
    w[20].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const Bond k = f == Top ? bond(a, b, 8, 8, 0, 24) : bond(a, b, 8, 6, 0, f == Side ? 8 : 24);
        if (k.mortar && !(f == Top && k.v == 7))
            return m.r[1].at(2 + lift);
        if ((k.u == 2 || k.u == 4) && k.v >= 2 && k.v <= 4)
            return m.r[1].at(3 + lift);
        if ((k.v == 2 || k.v == 4) && k.u >= 2 && k.u <= 4)
            return m.r[1].at(3 + lift);
        return m.r[0].at(3 + lift + (k.u == 0 || k.v == 0 ? 1 : 0));
    };

    // 21 gold bricks
    w[21].r[0] = ramp(236, 190, 60);
    w[21].r[1] = ramp(150, 100, 40);
    w[21].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const Bond k = f == Top ? bond(a, b, 12, 4, 6, 24) : bond(a, b, f == Side ? 8 : 12, 4, 6, f == Side ? 8 : 24);
        if (k.mortar)
            return m.r[1].at(2 + lift);
        if (wrapi(k.u - k.v, 10) == 0)
            return m.r[0].at(5);
        return m.r[0].at(3 + lift + (k.v == 0 ? 1 : 0));
    };

    // 22 rusty iron: plates with rust blooming on the faces; the top is bare
    // worn iron with rust only along its front edge, which keeps it calm and
    // lighter than the faces.
    w[22].r[0] = ramp(110, 100, 100);
    w[22].r[1] = ramp(170, 84, 40);
    w[22].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const int pw = f == Side ? 8 : 24, ph = f == Top ? 8 : 16;
        const double n = noise(a, b, 2, pw, ph, 22);
        if (f == Top) {
            if (wrapi(a, 12) == 11)
                return m.r[0].at(2);
            if (b >= 5 && n > 0.6)
                return m.r[1].at(3);
            return m.r[0].at(3 + lift + (b == 0 ? 1 : 0));
        }
        const Bond k = bond(a, b, f == Side ? 8 : 12, 16, 0, pw);
        if (k.u == 11)
            return m.r[0].at(1 + lift);
        if (f == Front && (b == 1 || b == 10) && wrapi(a, 4) == 1)
            return m.r[0].at(5);
        if (n > 0.55)
            return m.r[1].at(2 + lift + int((n - 0.55) * 8));
        return m.r[0].at(3 + lift);
    };

    // 23 slate: thin dark blue-grey layers.
    w[23].r[0] = ramp(80, 92, 112);
    w[23].r[1] = ramp(50, 56, 74);
    w[23].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        if (f == Top)
            return m.r[0].at(4 + (wrapi(a + b, 9) == 0 ? -1 : 0));
        const int layer = b / 2;
        const int shift = int(hash(layer, 23) % 10);
        if (wrapi(b, 2) == 1 && wrapi(a + shift, 10) < 7)
            return m.r[1].at(2 + lift);
        return m.r[0].at(3 + lift + int(hash(layer, 231) % 2));
    };

    // 24 adobe: smooth orange clay with small cracks and straw flecks.
    w[24].r[0] = ramp(206, 130, 86);
    w[24].r[1] = ramp(236, 200, 120);
    w[24].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const int pw = f == Side ? 8 : 24, ph = f == Top ? 8 : 16;
        if (f == Front && ((a == 9 && b > 3 && b < 9) || (a == 10 && b > 8 && b < 11) || (a == 17 && b > 7)))
            return m.r[0].at(1);
        if (unit(a, b, 24) < 0.04)
            return m.r[1].at(4);
        return noiseLevel(m.r[0], noise(a, b, 4, pw, ph, 24), lift, 3, 3);
    };

    // 25 blue glass: glossy with diagonal reflections and a frame.
    w[25].r[0] = ramp(90, 160, 220);
    w[25].r[1] = ramp(60, 70, 100);
    w[25].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const int pw = f == Side ? 8 : 12;
        const int u = wrapi(a, pw);
        if (f != Top && (u == 0 || b == 0 || b == 11))
            return m.r[1].at(3 + lift);
        if (f == Top && (b == 0 || wrapi(a, 12) == 0))
            return m.r[1].at(4);
        const int d = wrapi(a + b, 12);
        if (d == 3 || d == 4 || d == 7)
            return m.r[0].at(5);
        return m.r[0].at(3 + lift);
    };

    // 26 bone pile: a course of skulls over a course of bones laid lengthways,
    // packed with shadowed bone rather than black so the pile stays calm; the
    // top is a bed of pale bone with a few long bones lying on it.
    w[26].r[0] = ramp(222, 210, 180);
    w[26].r[1] = ramp(70, 56, 60);
    w[26].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        if (f == Top) {
            // One bone per 12 x 4 patch, shaft on its middle row, knobs at the
            // ends above and below, its shadow just under the shaft.
            const int u = wrapi(a + (b / 4) * 6, 12), v = b % 4;
            if (v == 1 && u >= 2 && u <= 8)
                return m.r[0].at(5);
            if ((v == 0 || v == 2) && (u == 1 || u == 9))
                return m.r[0].at(5);
            if (v == 2 && u >= 2 && u <= 8)
                return m.r[0].at(2);
            return m.r[0].at(3 + (unit(a, b, 26) < 0.08 ? -1 : 0));
        }
        if (f == Side) // the backs of the skulls and the bone ends, in shade: kept plain
            return m.r[0].at(2 + lift + (b == 0 || b == 7 ? 1 : 0) - (b == 6 || b == 11 ? 1 : 0));
        if (b < 7) { // skulls, 7 rows high, one every 8 px
            static const char *skull[7] = {".#####..", "#######.", "#oo#oo#.", "#oo#oo#.",
                                           "###.###.", ".#####..", ".#.#.#.."};
            const char p = skull[b][wrapi(a, 8)];
            if (p == '.')
                return m.r[0].at(1 + lift); // shadow between the skulls
            if (p == 'o')
                return m.r[1].at(1); // sockets
            return m.r[0].at(3 + lift + (b <= 1 ? 1 : 0) - (b == 5 ? 1 : 0));
        }
        // Bones lying along the wall under the skulls: a two-row shaft with
        // knobbed ends, one bone per 12 px.
        static const char *boneRow[5] = {"#.........#.", "###########.", "###########.", "#.........#.",
                                         "............"};
        const char p = boneRow[b - 7][wrapi(a + 4, 12)];
        if (p == '#')
            return m.r[0].at(3 + lift + (b == 8 ? 1 : 0));
        return m.r[0].at(1 + lift);
    };

    // 27 thorny briar: dark tangled stems, thorns and red berries.
    w[27].r[0] = ramp(90, 60, 70);
    w[27].r[1] = ramp(60, 110, 60);
    w[27].r[2] = ramp(220, 40, 60);
    w[27].rim = false;
    w[27].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const int pw = f == Side ? 8 : 24, ph = f == Top ? 8 : 16;
        if (unit(a / 2, b / 2, 27, f) < 0.04 && ((a + b) & 1))
            return m.r[2].at(4);
        const bool stem = wrapi(a + b, 6) == 0 || wrapi(a - b, 7) == 0;
        if (stem)
            return m.r[0].at(3 + lift + (unit(a, b, 277) < 0.2 ? 2 : 0));
        return noiseLevel(m.r[1], noise(a, b, 2, pw, ph, 27), 2 * lift, 1, 2);
    };

    // 28 haunted violet bricks with glowing green runes.
    w[28].r[0] = ramp(100, 70, 140);
    w[28].r[1] = ramp(120, 255, 160);
    w[28].px = [](const WallMat &m, Face f, int a, int b, int lift) {
        const Bond k = f == Top ? bond(a, b, 12, 8, 0, 24) : bond(a, b, 12, 12, 6, f == Side ? 8 : 24);
        if (k.mortar && !(f == Top && k.v == 7))
            return m.r[0].at(1 + lift);
        if (f == Front) {
            static const char *rune[5] = {"  #  ", " ### ", "# # #", "  #  ", " # # "};
            const int rx = k.u - 3, ry = k.v - 3;
            if (rx >= 0 && rx < 5 && ry >= 0 && ry < 5 && rune[ry][rx] == '#')
                return m.r[1].at(4);
        }
        return m.r[0].at(3 + lift + tone(k.id, 28) + bevel(k, 12, 12));
    };

    return w;
}

QImage renderWall(const WallMat &m)
{
    Canvas c;
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x) {
            QRgb p = 0;
            if (y >= 12 && y < 20 && x >= 20 - y && x <= 43 - y) {
                const int r = y - 12;
                p = m.px(m, Top, x + y - 20, r, 1);
                if (m.rim && r == 7)
                    p = mix(p, qRgb(255, 246, 214), 0.25);
            } else if (y >= 20 && x < 24) {
                p = m.px(m, Front, x, y - 20, 0);
                if (y == 31)
                    p = mix(p, qRgb(28, 18, 48), 0.35); // where the block meets the ground
            } else if (x >= 24 && y >= 44 - x && y <= 55 - x) {
                p = m.px(m, Side, x - 24, y - (44 - x), -1);
                p = mix(p, qRgb(28, 18, 48), 0.18);
            }
            c.set(x, y, p);
        }
    return c.image();
}

const std::vector<WallMat> &walls()
{
    static const std::vector<WallMat> w = makeWalls();
    return w;
}

} // namespace

namespace pics {

QImage wall(int type)
{
    if (type < 0 || type >= WallTypes)
        return {};
    return renderWall(walls()[size_t(type)]);
}

} // namespace pics
