// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared by the wall and floor recipes: periodic noise, brick bonds and cells.

#include "Art.h"

#include <cmath>

namespace tilekit {

using namespace art;

inline int wrapi(int v, int m)
{
    v %= m;
    return v < 0 ? v + m : v;
}

// A small tone step (-1, 0 or +1) per block, from its id.
inline int tone(int id, int seed)
{
    const std::uint32_t h = hash(id, seed, 5);
    return int(h % 4) == 0 ? -1 : int(h % 4) == 3 ? 1 : 0;
}

// A brick bond: courses of height bh (the last row of each is mortar) and
// blocks of width bw (the last column is mortar); odd courses shift by
// stagger. Repeats every `period` along a.
struct Bond {
    bool mortar = false;
    int id = 0;
    int u = 0, v = 0; // position inside the block
};
inline Bond bond(int a, int b, int bw, int bh, int stagger, int period)
{
    Bond out;
    const int course = b >= 0 ? b / bh : -1 - (-b - 1) / bh;
    out.v = wrapi(b, bh);
    const int aa = wrapi(a + ((course & 1) ? stagger : 0), period);
    out.u = aa % bw;
    out.id = aa / bw + 97 * course;
    out.mortar = out.v == bh - 1 || out.u == bw - 1;
    return out;
}
// Lit from the upper left: first row/column lighter, last inner ones darker.
inline int bevel(const Bond &k, int bw, int bh)
{
    if (k.v == 0 || k.u == 0)
        return 1;
    if (k.v == bh - 2 || k.u == bw - 2)
        return -1;
    return 0;
}

// Periodic Voronoi on a w x h torus with n seeds; ay stretches distances
// vertically (the view squashes depth to a third). Gives the nearest seed and
// the gap between the two nearest distances (small on a border).
struct Cellular {
    int id = 0;
    double edge = 0;
    double dx = 0, dy = 0; // from the seed to the pixel
};
inline Cellular cellular(int a, int b, int w, int h, int n, int seed, double ay)
{
    double best = 1e9, second = 1e9;
    Cellular out;
    for (int k = 0; k < n; ++k) {
        const double px = unit(k, seed, 1) * w, py = unit(k, seed, 2) * h;
        for (int ox = -1; ox <= 1; ++ox)
            for (int oy = -1; oy <= 1; ++oy) {
                const double dx = a + 0.5 - (px + ox * w), dy = (b + 0.5 - (py + oy * h)) * ay;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d < best) {
                    second = best;
                    best = d;
                    out.id = k;
                    out.dx = dx;
                    out.dy = dy;
                } else if (d < second) {
                    second = d;
                }
            }
    }
    out.edge = second - best;
    return out;
}

} // namespace tilekit
