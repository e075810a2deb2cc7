// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A player that walks to the nearest bone, for scripted games: the tests of
// recorded runs and the wake-up benchmark's recorded run.

#include "game/Play.h"
#include "state/MurkMod.h"

#include <deque>
#include <utility>
#include <vector>

namespace playtest {

// The arrow key of a direction, as the rules take it.
inline int keyOfDir(int dir)
{
    switch (dir) {
    case Dir::Up: return Key::Up;
    case Dir::Right: return Key::Right;
    case Dir::Down: return Key::Down;
    default: return Key::Left;
    }
}

// The first step towards the nearest bone, over floor and bones (ghosts
// block); a turn towards it takes the same key. -1 when no bone can be
// reached now.
inline int towardsNearestBone(const MurkMod &m)
{
    const int side = m.Maze.side();
    std::vector<int> firstStep(size_t(side * side), -1);
    std::deque<std::pair<int, int>> queue;
    firstStep[size_t(m.Player.X * side + m.Player.Y)] = 4;
    queue.emplace_back(m.Player.X, m.Player.Y);
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4; ++d) {
            const int nx = x + Dir::dx(d), ny = y + Dir::dy(d);
            const Byte code = m.Maze.valueOr(nx, ny, Cell::Wall);
            if ((code != Cell::Floor && code != Cell::Bone) || firstStep[size_t(nx * side + ny)] >= 0)
                continue;
            const int first = firstStep[size_t(x * side + y)] == 4 ? d : firstStep[size_t(x * side + y)];
            if (code == Cell::Bone)
                return first;
            firstStep[size_t(nx * side + ny)] = first;
            queue.emplace_back(nx, ny);
        }
    }
    return -1;
}

} // namespace playtest
