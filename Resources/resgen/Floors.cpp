// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Floors: 31 ground textures.
//
// A floor picture is laid on a lattice whose steps are (24, 0) and (-8, 8), and
// each later tile covers part of the earlier ones. The picture is therefore
// made periodic under that lattice: in the sheared coordinate s = x + y, the
// lattice becomes a plain 24 x 8 repeat, so every floor is a texture on a
// 24 x 8 torus in (s, row) and any part of any tile shows the same pixel as
// its neighbour would. Every pixel of the 32x32 picture is opaque.

#include "Art.h"
#include "TileKit.h"

#include <functional>

using namespace art;
using namespace tilekit;

namespace {

// Floor pixel from (s, r) on the 24 x 8 torus.
using FloorFn = std::function<QRgb(int s, int r)>;

// Builds the table of floor recipes, one function per type, each turning a torus position (s, r),
// with s in 0 to 23 and r in 0 to 7, into a colour. Recipes test from the most specific feature to
// the general ground and return at the first match, so the order of the tests is part of the
// design. Shades may run past 0 or 5 because Ramp::at clamps them. pics::floor picks a recipe from
// the table, which is built once, and calls it for every pixel of a tile.
std::vector<FloorFn> makeFloors()
{
    // Every slot needs a recipe, since calling an empty std::function throws. The lambdas capture
    // by value because the ramps go out of scope with their blocks.
    std::vector<FloorFn> f(pics::FloorTypes);

    // 0 warm flagstones, two staggered courses per cell, dark grout with moss.
    {
        const Ramp stone = ramp(168, 150, 124), grout = ramp(92, 96, 70);
        f[0] = [=](int s, int r) {
            const int course = r / 4;
            // Columns where the slabs of each course start. The third slab runs on to the first
            // start plus 24: in course 1 it covers 20 to 27, so s = 2 is tried as 26, falls in
            // slab 2 and gets u = 6.
            const int cuts[2][3] = {{0, 9, 16}, {4, 13, 20}};
            int slab = 0, u = 0;
            for (int k = 0; k < 3; ++k) {
                const int start = cuts[course][k], end = cuts[course][(k + 1) % 3] + (k == 2 ? 24 : 0);
                const int ss = s < start ? s + 24 : s;
                if (ss >= start && ss < end) {
                    slab = k;
                    u = ss - start;
                }
            }
            // The last row of a course and the first column of a slab are grout; about a third of
            // it gets one shade lighter.
            if (r % 4 == 3 || u == 0)
                return grout.at(2 + (unit(s, r, 900) < 0.35 ? 1 : 0));
            // slab + 3 * course numbers the six slabs 0 to 5, so a slab keeps one tone throughout.
            // Its top row is lit.
            int level = 3 + tone(slab + 3 * course, 901) + (r % 4 == 0 ? 1 : 0);
            if (unit(s, r, 902) < 0.1)
                level -= 1;
            return stone.at(level);
        };
    }
    // 1 grass with blades and a few flowers.
    {
        const Ramp g = ramp(92, 160, 70), fl = ramp(250, 220, 90);
        f[1] = [=](int s, int r) {
            if ((s == 5 && r == 2) || (s == 17 && r == 6))
                return fl.at(4);
            const double n = noise(s, r, 4, 24, 8, 1);
            const double b = unit(s, r, 11);
            if (b < 0.12)
                return g.at(5);
            // Repeats the blade test for the row before, so in rows 1 to 7 the pixel following a
            // blade is darkened unless it is a blade itself. With s fixed, one row down is also
            // one pixel left on screen.
            if (unit(s, r - 1, 11) < 0.12)
                return g.at(2);
            // Gives shades 2 to 4, leaving 5 to the blades.
            return g.at(2 + int(n * 3));
        };
    }
    // 2 sand with wind ripples.
    {
        const Ramp sand = ramp(226, 196, 130);
        f[2] = [=](int s, int r) {
            // Eight rows shift the wave by 3 * 8 = 24, two whole periods of 12, so ripples meet
            // across the tile's row seam. The noise bends them by 0 to 2 pixels.
            const int wave = wrapi(s + 3 * r + int(noise(s, r, 4, 24, 8, 2) * 3), 12);
            if (wave == 0)
                return sand.at(4);
            if (wave == 1)
                return sand.at(2);
            return sand.at(3 + (unit(s, r, 2) < 0.05 ? -1 : 0));
        };
    }
    // 3 wooden planks
    {
        const Ramp wood = ramp(170, 116, 70);
        f[3] = [=](int s, int r) {
            const int plank = r / 4, v = r % 4;
            // The end joints of the two planks are 12 columns apart, half the repeat.
            const int joint = plank == 0 ? 7 : 19;
            if (v == 3)
                return wood.at(1);
            if (s == joint)
                return wood.at(1);
            if ((s == joint + 2 || s == joint - 2) && v == 1)
                return wood.at(5); // nail
            // Rows are stretched by 3, so the vertical period is 24 rather than 8, and the grain
            // changes faster across the plank than along it. The seed differs per plank.
            const int grain = int(noise(s, r * 3, 4, 24, 24, 3 + plank) * 3);
            // Grain 0, 1 and 2 give shades 2, 3 and 3, because the last term takes the top step
            // back; the plank's first row is one lighter.
            return wood.at(2 + grain + (v == 0 ? 1 : 0) - (grain == 2 ? 1 : 0));
        };
    }
    // 4 teal and cream checker tiles
    {
        const Ramp a = ramp(226, 214, 186), b = ramp(60, 140, 140);
        f[4] = [=](int s, int r) {
            // Two tiles by two fill the 24 by 8 repeat, so the colours still alternate across the
            // seams.
            const int tx = s / 12, ty = r / 4;
            const int u = s % 12, v = r % 4;
            const Ramp &t = (tx + ty) % 2 ? b : a;
            if (u == 11 || v == 3)
                return ramp(90, 84, 80).at(2);
            // The first row and column are lit at shade 4, and the one pixel at u = 1, v = 0
            // reaches 5 as a glint.
            return t.at(3 + (v == 0 || u == 0 ? 1 : 0) + (u == 1 && v == 0 ? 1 : 0));
        };
    }
    // 5 water-worn rock: smooth slate-blue with soft highlights.
    {
        const Ramp rock = ramp(110, 130, 150);
        f[5] = [=](int s, int r) {
            const double n = noise(s, r, 4, 24, 8, 5);
            // Comparing with the row before gives a slope to light: rising noise is brighter,
            // falling noise darker. noise wraps its coordinates, so r = 0 correctly compares with
            // row 7.
            const double above = noise(s, r - 1, 4, 24, 8, 5);
            int level = 2 + int(n * 3);
            if (n - above > 0.06)
                level += 1;
            if (above - n > 0.08)
                level -= 1;
            return rock.at(level);
        };
    }
    // 6 cobbles
    {
        const Ramp st = ramp(150, 146, 140), mortar = ramp(80, 72, 66);
        f[6] = [=](int s, int r) {
            const Cellular c = cellular(s, r, 24, 8, 5, 6, 2.6);
            // Raising this limit turns more pixels into mortar and leaves smaller stones.
            if (c.edge < 1.6)
                return mortar.at(2);
            int level = 3 + tone(c.id, 60);
            if (c.dy < -2)
                level += 1;
            else if (c.dy > 2.5)
                level -= 1;
            return st.at(level);
        };
    }
    // 7 dirt with pebbles
    {
        const Ramp dirt = ramp(130, 90, 60), peb = ramp(170, 160, 140);
        f[7] = [=](int s, int r) {
            if ((s == 4 && r == 1) || (s == 15 && r == 5) || (s == 21 && r == 2))
                return peb.at(4);
            // Each dark spot is its pebble moved by (1, 1), as (4, 1) becomes (5, 2). Because s
            // includes y, that lies directly below the pebble on screen. Move both lists together.
            if ((s == 5 && r == 2) || (s == 16 && r == 6) || (s == 22 && r == 3))
                return dirt.at(1);
            return dirt.at(2 + int(noise(s, r, 2, 24, 8, 7) * 3));
        };
    }
    // 8 snow with sparkles
    {
        const Ramp snow = ramp(214, 226, 245);
        f[8] = [=](int s, int r) {
            if (unit(s, r, 8) < 0.04)
                return qRgb(255, 255, 255);
            // The factor 2.4 makes the lightest shade scarcer: 5 needs noise of at least 0.83.
            return snow.at(3 + int(noise(s, r, 4, 24, 8, 8) * 2.4));
        };
    }
    // 9 ice with streaks and cracks
    {
        const Ramp ice = ramp(150, 200, 230);
        f[9] = [=](int s, int r) {
            if (wrapi(s - 2 * r, 24) == 3 || wrapi(s - 2 * r, 24) == 4)
                return ice.at(5);
            if ((r == 3 && s > 12 && s < 20) || (s == 12 && r < 3))
                return ice.at(1);
            return ice.at(3 + (noise(s, r, 4, 24, 8, 9) > 0.6 ? 1 : 0));
        };
    }
    // 10 gravel
    {
        const Ramp gr = ramp(140, 128, 116);
        // Halving s gives two neighbouring columns the same hash, so the grains are two pixels
        // wide, in shades 1 to 4.
        f[10] = [=](int s, int r) { return gr.at(1 + int(unit(s / 2, r, 10) * 4) + (s % 2 == 0 ? 0 : 0)); };
    }
    // 11 lava rock: black plates with glowing seams.
    {
        const Ramp rock = ramp(60, 50, 60), lava = ramp(255, 110, 30);
        f[11] = [=](int s, int r) {
            const Cellular c = cellular(s, r, 24, 8, 4, 11, 2.2);
            // The narrower limit is tested first, leaving a bright core with a dimmer band from
            // 0.8 to 1.6 around it.
            if (c.edge < 0.8)
                return lava.at(5);
            if (c.edge < 1.6)
                return lava.at(3);
            return rock.at(3 + tone(c.id, 11) + (c.dy < -2 ? 1 : 0));
        };
    }
    // 12 red carpet with a gold diamond pattern
    {
        const Ramp red = ramp(170, 40, 60), gold = ramp(230, 180, 70);
        f[12] = [=](int s, int r) {
            // A diamond distance from (6, 4), repeated every 12 columns, with rows counting
            // double. The value 6 is reached at s = 0 in row 4 and at s = 6 in rows 1 and 7, which
            // is the gold outline.
            const int d = std::abs(wrapi(s, 12) - 6) + std::abs(r - 4) * 2;
            if (d == 6)
                return gold.at(3);
            if (d < 2)
                return gold.at(4);
            // On screen s + r has the parity of x, so the weave shows as alternating pixel
            // columns. The inside of the diamond is one shade lighter.
            return red.at(3 + ((s + r) % 2 == 0 ? 0 : -1) + (d < 6 ? 1 : 0));
        };
    }
    // 13 marble tiles with veins
    {
        const Ramp m = ramp(230, 226, 220), vein = ramp(150, 150, 170);
        f[13] = [=](int s, int r) {
            if (s % 12 == 11 || r == 7)
                return vein.at(2);
            const double n = noise(s + r, r, 4, 24, 8, 13);
            // A narrow band around one noise value follows a contour line of the noise, which
            // gives thin winding veins.
            if (std::abs(n - 0.6) < 0.06)
                return vein.at(3);
            return m.at(3 + (r == 0 ? 1 : 0));
        };
    }
    // 14 metal grate over darkness
    {
        const Ramp st = ramp(120, 130, 140);
        f[14] = [=](int s, int r) {
            // Bars lie on every fourth row and column, and both 24 and 8 divide by 4, so the grid
            // continues from tile to tile. Crossings are a shade lighter.
            if (s % 4 == 0 || r % 4 == 0)
                return st.at(s % 4 == 0 && r % 4 == 0 ? 4 : 3);
            if (s % 4 == 1 && r % 4 == 1)
                return st.at(1);
            return qRgb(22, 18, 30);
        };
    }
    // 15 mud with puddles
    {
        const Ramp mud = ramp(100, 72, 50), pud = ramp(110, 120, 130);
        f[15] = [=](int s, int r) {
            const double n = noise(s, r, 4, 24, 8, 15);
            // The rest of the noise peak is puddle; above 0.78, rows 0, 3 and 6 carry a bright
            // reflection.
            if (n > 0.7)
                return pud.at(n > 0.78 && r % 3 == 0 ? 5 : 3);
            return mud.at(2 + int(unit(s, r, 15) * 2.5));
        };
    }
    // 16 forest floor with fallen leaves
    {
        const Ramp soil = ramp(90, 66, 50), leaf1 = ramp(210, 120, 40), leaf2 = ramp(200, 170, 60);
        f[16] = [=](int s, int r) {
            const Cellular c = cellular(s, r, 24, 8, 7, 16, 2.0);
            // Hashing the cell id decides for the whole cell: one hash value in three leaves bare
            // soil. The colour uses another seed, so it does not follow from that choice.
            if (c.edge > 1.2 && hash(c.id, 16) % 3 != 0)
                return (hash(c.id, 161) % 2 ? leaf1 : leaf2).at(3 + (c.dy < 0 ? 1 : 0));
            return soil.at(2 + int(unit(s, r, 16) * 2));
        };
    }
    // 17 soft moss
    {
        const Ramp moss = ramp(90, 140, 60);
        f[17] = [=](int s, int r) {
            const double n = noise(s, r, 2, 24, 8, 17);
            if (unit(s, r, 17) < 0.05)
                return ramp(220, 230, 120).at(4);
            return moss.at(2 + int(n * 3.5));
        };
    }
    // 18 terracotta tiles
    {
        const Ramp t = ramp(200, 100, 60);
        f[18] = [=](int s, int r) {
            const Bond k = bond(s, r, 8, 4, 4, 24);
            if (k.mortar)
                return ramp(220, 200, 170).at(2);
            // The tone depends on k.id, so pixels sharing an id share a base shade.
            return t.at(3 + tone(k.id, 18) + (k.v == 0 ? 1 : 0));
        };
    }
    // 19 glossy blue tiles
    {
        const Ramp t = ramp(60, 110, 200);
        f[19] = [=](int s, int r) {
            const Bond k = bond(s, r, 6, 4, 0, 24);
            if (k.mortar)
                return ramp(230, 230, 240).at(3);
            if (k.u == 1 && k.v == 0)
                return t.at(5);
            // Unlike the terracotta, no tone per id is added here, so all tiles look alike; only
            // the lit first row and the darker part at k.v = 2 vary.
            return t.at(3 + (k.v == 0 ? 1 : 0) + (k.v == 2 && k.u > 2 ? -1 : 0));
        };
    }
    // 20 herringbone brick path
    {
        const Ramp b = ramp(180, 90, 70);
        f[20] = [=](int s, int r) {
            const int half = s / 12, u = s % 12;
            // Each half of the cell leans the other way.
            const int d = half == 0 ? wrapi(u + 2 * r, 6) : wrapi(u - 2 * r, 6);
            if (d == 5)
                return ramp(160, 150, 130).at(2);
            // The offset of 9 keeps the halves' tone numbers apart: the first half yields 0 to 4,
            // the second 7 to 10.
            return b.at(3 + tone((half == 0 ? u + 2 * r : u - 2 * r) / 6 + half * 9, 20) + (d == 0 ? 1 : 0));
        };
    }
    // 21 large grey slabs, one per cell, cracked
    {
        const Ramp st = ramp(130, 134, 140);
        f[21] = [=](int s, int r) {
            if (s == 0 || r == 7)
                return st.at(1);
            // The crack is three short pieces, s = 13 in rows 1 and 2, 14 in rows 3 and 4, then 15
            // in rows 5 and 6; row 7 is already joint.
            if ((s == 14 && r > 2 && r < 5) || (s == 15 && r >= 5) || (s == 13 && r <= 2 && r > 0))
                return st.at(2);
            return st.at(3 + (r == 0 || s == 1 ? 1 : 0) + (unit(s, r, 21) < 0.08 ? -1 : 0));
        };
    }
    // 22 swamp: murky green water with algae and a lily pad
    {
        const Ramp w = ramp(60, 96, 70), algae = ramp(130, 180, 70);
        f[22] = [=](int s, int r) {
            // Weighting rows by 2.5 flattens the pad: it spans s = 12 to 19 in rows 3 and 4 but
            // only 15 and 16 in rows 2 and 5.
            const double dx = s - 15.5, dy = (r - 3.5) * 2.5;
            if (dx * dx + dy * dy < 16)
                return algae.at(dx * dx + dy * dy < 4 ? 4 : 3);
            if (unit(s, r, 22) < 0.1)
                return algae.at(2);
            return w.at(2 + int(noise(s, r, 4, 24, 8, 22) * 2.5));
        };
    }
    // 23 crystal floor
    {
        const Ramp c1 = ramp(140, 110, 220);
        f[23] = [=](int s, int r) {
            const Cellular c = cellular(s, r, 24, 8, 4, 23, 2.0);
            if (c.edge < 0.9)
                return c1.at(1);
            // Highlights one side of a crystal only, and the edge limit of 2 keeps them clear of
            // the dark seams drawn below 0.9.
            if (c.dx < -1 && c.dy < 0 && c.edge > 2)
                return c1.at(5);
            return c1.at(3 + tone(c.id, 23));
        };
    }
    // 24 hay
    {
        const Ramp hay = ramp(220, 190, 90);
        f[24] = [=](int s, int r) {
            // The hash shifts each row by 0 to 4 on top of the slant, so the stalks look ragged.
            const int st = wrapi(s - 3 * r + int(hash(r, 24) % 5), 5);
            return hay.at(st == 0 ? 1 : st == 1 ? 4 : 3 - (unit(s, r, 24) < 0.2 ? 1 : 0));
        };
    }
    // 25 cracked desert earth
    {
        const Ramp e = ramp(200, 150, 100);
        f[25] = [=](int s, int r) {
            const Cellular c = cellular(s, r, 24, 8, 4, 25, 2.4);
            if (c.edge < 1.0)
                return e.at(0);
            // Between 1.0 and 2.0 the rim beside a crack is a shade lighter, which makes the
            // plates seem raised.
            return e.at(3 + (c.edge < 2.0 ? 1 : 0) + tone(c.id, 25));
        };
    }
    // 26 shallow water over pebbles
    {
        const Ramp w = ramp(70, 150, 200), peb = ramp(150, 150, 130);
        f[26] = [=](int s, int r) {
            // 0.785 is close to a quarter of pi, so the sine completes one turn in 8 rows and the
            // ripple meets itself. Cut to whole pixels, the shifts are 0, 2, 2, 2, 0, -2, -2, -2,
            // which puts glints at s = 10 and 22 in row 1 and at 2 and 14 in row 5.
            const int rip = wrapi(s + int(3 * std::sin(r * 0.785)), 12);
            if (rip == 0 && r % 4 == 1)
                return qRgb(230, 246, 255);
            if ((s == 6 && r == 5) || (s == 7 && r == 5) || (s == 19 && r == 2))
                return peb.at(3);
            return w.at(3 + (noise(s, r, 4, 24, 8, 26) > 0.55 ? 1 : 0));
        };
    }
    // 27 mosaic of little tiles
    {
        const Ramp cols[4] = {ramp(200, 80, 70), ramp(60, 130, 190), ramp(230, 200, 90), ramp(90, 160, 110)};
        f[27] = [=](int s, int r) {
            if (s % 3 == 2 || r % 2 == 1)
                return ramp(220, 210, 190).at(2);
            // Numbers the 8 by 4 little tiles 0 to 31: s = 4, r = 2 is tile 1 + 8 = 9. Each is 2
            // pixels wide and 1 high, the rest being grout.
            const int id = (s / 3) + 8 * (r / 2);
            return cols[hash(id, 27) % 4].at(3);
        };
    }
    // 28 dark dungeon stones
    {
        const Ramp st = ramp(70, 72, 90);
        f[28] = [=](int s, int r) {
            const Bond k = bond(s, r, 6, 4, 3, 24);
            if (k.mortar)
                return st.at(0);
            return st.at(3 + tone(k.id, 28) + (k.v == 0 ? 1 : 0) + (unit(s, r, 28) < 0.1 ? -1 : 0));
        };
    }
    // 29 flower meadow
    {
        const Ramp g = ramp(100, 170, 80);
        const Ramp pet[3] = {ramp(240, 120, 170), ramp(255, 240, 240), ramp(180, 140, 250)};
        f[29] = [=](int s, int r) {
            // The distances below are not wrapped, so a centre must stay at least one pixel inside
            // the 24 by 8 area or the flower loses a petal at the seam.
            const int spots[4][2] = {{3, 1}, {10, 5}, {16, 2}, {21, 6}};
            for (int k = 0; k < 4; ++k) {
                const int dx = s - spots[k][0], dy = r - spots[k][1];
                if (dx == 0 && dy == 0)
                    return ramp(250, 210, 60).at(4);
                if (std::abs(dx) + std::abs(dy) == 1)
                    return pet[k % 3].at(4);
            }
            return g.at(2 + int(noise(s, r, 2, 24, 8, 29) * 3));
        };
    }
    // 30 rune floor: dark violet slabs, glowing cyan runes
    {
        const Ramp st = ramp(60, 50, 90), glow = ramp(100, 230, 240);
        f[30] = [=](int s, int r) {
            static const char *rune[5] = {"# # #", " ### ", "  #  ", " # # ", "#   #"};
            if (s == 0 || r == 7)
                return st.at(0);
            const int rx = s - 9, ry = r - 1;
            // The range checks come before the lookup and guard the 5 by 5 rune array. The rune
            // occupies s = 9 to 13 in rows 1 to 5.
            if (rx >= 0 && rx < 5 && ry >= 0 && ry < 5 && rune[ry][rx] == '#')
                return glow.at(4);
            return st.at(3 + (r == 0 ? 1 : 0));
        };
    }
    return f;
}

const std::vector<FloorFn> &floors()
{
    // Built on the first call and kept for the rest of the run; later calls return the same table.
    static const std::vector<FloorFn> f = makeFloors();
    return f;
}

} // namespace

namespace pics {

QImage floor(int type)
{
    // Checked before the table is indexed; a type outside 0 to 30 gets a null image.
    if (type < 0 || type >= FloorTypes)
        return {};
    // Below, s is x + y - 16 wrapped to 24. A lattice step of (24, 0) adds 24 to it and (-8, 8)
    // adds nothing while moving 8 rows, so overlapping tiles agree. The ground area starts at x =
    // 8, y = 24, where s is 16. The alpha bits are forced on to keep the tile opaque whatever a
    // recipe returns.
    const FloorFn &fn = floors()[size_t(type)];
    Canvas c;
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x)
            c.set(x, y, fn(wrapi(x + y - 16, 24), y % 8) | 0xff000000u);
    return c.image();
}

} // namespace pics
