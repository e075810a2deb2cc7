// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/MazeCarver.h"

#include "state/MurkMod.h"

std::uint32_t mixHash(int a, int b, int c, int d)
{
    // Unsigned arithmetic wraps by definition, so this is portable.
    std::uint32_t h = 0x9e3779b9u;
    for (int v : {a, b, c, d}) {
        h ^= static_cast<std::uint32_t>(v) + 0x7f4a7c15u + (h << 6) + (h >> 2);
        h ^= h >> 16;
        h *= 0x85ebca6bu;
        h ^= h >> 13;
        h *= 0xc2b2ae35u;
        h ^= h >> 16;
    }
    return h;
}

CarvedMaze carveMaze(int side, unsigned seed)
{
    const int s = side;
    CarvedMaze maze;
    maze.side = s;
    maze.walls.assign(size_t(s) * size_t(s), 1);
    auto at = [&](int x, int y) -> char & { return maze.walls[size_t(y) * size_t(s) + size_t(x)]; };
    // The shipped levels were carved with exactly these draws; changing the
    // order or the salts changes every level made from a seed.
    auto rnd = [&](int a, int b) { return mixHash(int(seed), a, b, 0x5eed); };
    const int cells = (s - 1) / 2; // corridor cells sit on odd coordinates

    // Depth-first carving: long winding corridors, every cell reachable.
    std::vector<int> stack{0};
    std::vector<char> seen(size_t(cells) * size_t(cells), 0);
    seen[0] = 1;
    at(1, 1) = 0;
    int steps = 0;
    while (!stack.empty()) {
        const int c = stack.back();
        const int cx = c % cells, cy = c / cells;
        int options[4], n = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + Dir::dx(d), ny = cy + Dir::dy(d);
            if (nx >= 0 && ny >= 0 && nx < cells && ny < cells && !seen[size_t(ny * cells + nx)])
                options[n++] = d;
        }
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        const int d = options[rnd(steps++, 1) % unsigned(n)];
        const int nx = cx + Dir::dx(d), ny = cy + Dir::dy(d);
        at(2 * cx + 1 + Dir::dx(d), 2 * cy + 1 + Dir::dy(d)) = 0;
        at(2 * nx + 1, 2 * ny + 1) = 0;
        seen[size_t(ny * cells + nx)] = 1;
        stack.push_back(ny * cells + nx);
    }
    // Loops: knock through some walls between two corridors, so there is more
    // than one way round a ghost. Bigger mazes get a few more.
    const unsigned loopPerMille = 60 + unsigned(s / 3);
    for (int y = 1; y < s - 1; ++y)
        for (int x = 1; x < s - 1; ++x)
            if (at(x, y) && ((x % 2 == 0) != (y % 2 == 0))) {
                const bool across = !at(x - 1, y) && !at(x + 1, y);
                const bool down = !at(x, y - 1) && !at(x, y + 1);
                if ((across || down) && rnd(x, y) % 1000 < loopPerMille)
                    at(x, y) = 0;
            }
    // Rooms: open halls where ghosts can roam, some with a pillar. A room
    // starts on a corridor cell and stays inside the edge; its pillar sits in
    // the middle of a room at least 5 x 5, ringed by floor, so it cuts no path.
    const int rooms = s / 10;
    for (int k = 0; k < rooms; ++k) {
        const int w = 3 + 2 * int(rnd(k, 2) % 3), h = 3 + 2 * int(rnd(k, 3) % 2);
        const int x0 = 1 + 2 * int(rnd(k, 4) % unsigned((s - 2 - w) / 2 + 1));
        const int y0 = 1 + 2 * int(rnd(k, 5) % unsigned((s - 2 - h) / 2 + 1));
        for (int y = y0; y < y0 + h && y < s - 1; ++y)
            for (int x = x0; x < x0 + w && x < s - 1; ++x)
                at(x, y) = 0;
        if (w >= 5 && h >= 5)
            at(x0 + w / 2, y0 + h / 2) = 1;
    }
    // An even side leaves a second wall inside the right and bottom edges:
    // open some of it into nooks off the corridors beside it. (Odd sides, the
    // shipped levels among them, are not touched.)
    if (s % 2 == 0)
        for (int i = 1; i < s - 2; ++i) {
            if (!at(s - 3, i) && rnd(i, 6) % 3 == 0)
                at(s - 2, i) = 0;
            if (!at(i, s - 3) && rnd(i, 7) % 3 == 0)
                at(i, s - 2) = 0;
        }
    return maze;
}
