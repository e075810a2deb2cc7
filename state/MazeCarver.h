// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The seeded maze carver behind the shipped levels and the designer's
// Generate Maze: one piece of code, so a seed gives the same maze in both.

// 32-bit hash of a few integers (a murmur-style finaliser over each). Pure
// unsigned arithmetic: the same inputs give the same value on every machine.
std::uint32_t mixHash(int a, int b = 0, int c = 0, int d = 0);

// A square map of wall and floor, side x side cells, walls[y * side + x].
struct CarvedMaze {
    int side = 0;
    std::vector<char> walls; // 1 wall, 0 floor
    bool wallAt(int x, int y) const { return walls[std::size_t(y) * std::size_t(side) + std::size_t(x)] != 0; }
};

// A maze of side cells carved from seed: winding corridors on odd
// co-ordinates from a depth-first walk (every corridor cell reachable), some
// walls between corridors knocked through for loops, and side / 10 rooms,
// the larger with a pillar. The edge is wall all round; for an even side the
// last column and row of corridors stop one short of it, and nooks open into
// the wall between. All floor is one connected region.
// side must be at least 5.
CarvedMaze carveMaze(int side, unsigned seed);
