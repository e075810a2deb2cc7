// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Level.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// A target time for a level, worked out from the level alone: how long the
// shortest walk that collects every bone takes at a steady 8 key presses a
// second, as the median over a fixed set of placements of the bones and the
// player. The same level always gets the same par.
//
// The walk counts key presses. A press towards a facing other than the
// player's only turns (whatever the turn, a quarter or a half), and each
// press towards the facing walks one cell, so a turn costs what a step costs;
// the press that walks into the last bone ends the walk. Ghosts are left out:
// they neither take a cell nor stand in the way.
//
// Placements are drawn as a level start draws them: S / 3 bones, then the
// player with a facing, each on a floor cell of rows and columns 0 to S - 1
// that no earlier object took (S the level's size; every code but a wall
// counts as floor, as a level start turns it into floor). The walk itself
// may use row and column S where they hold floor.
//
// Collecting every bone is a travelling-salesman walk over the bones. The
// distances between them come from a breadth-first search over (cell,
// facing) states, kept per cell as the fewest presses to reach it and the
// facings that arrive with that many (any other facing costs one press
// more). The order is exact for up to ExactBones bones (a dynamic programme
// over the sets of bones collected, the last bone and the facing it was
// entered with); past that it is a heuristic: nearest neighbour, then 2-opt
// and Or-opt on the matrix of the fewest presses between bones, and the
// facings chosen best for the order found. The heuristic's walk is always
// one the player can make, so its par is never below the shortest walk.
namespace ParTime {

constexpr int PressesPerSecond = 8;
constexpr int MsPerPress = 1000 / PressesPerSecond;
// Odd, so the median is one placement's walk.
constexpr int Placements = 15;
// The seed of the placements' chance, fixed for every level.
constexpr std::uint32_t Seed = 0x70617231u;
// Up to this many bones (sizes below 39) the order is exact; the programme
// then holds 2^12 x 12 x 4 states.
constexpr int ExactBones = 12;

struct Spot {
    int x = 0;
    int y = 0;
    bool operator==(const Spot &o) const { return x == o.x && y == o.y; }
};

struct Placement {
    Spot player;
    int facing = 0; // Dir: 0 up, 1 right, 2 down, 3 left
    std::vector<Spot> bones;
};

enum class Solver {
    Auto,      // exact up to ExactBones bones, else the heuristic
    Exact,     // the shortest walk, for up to 16 bones (its table doubles
               // with every bone; past 16 the heuristic walks)
    Heuristic, // a walk the player can make, usually the shortest or close
};

struct Walk {
    int presses = -1;       // -1 when some bone cannot be reached
    std::vector<int> order; // indices into Placement::bones, in the order walked to
};

// The Placements placements the par is taken over, in order; none when the
// level has no par (see parMs).
std::vector<Placement> placements(const Level &level);

// The fewest presses (as the solver finds them) that collect every bone of
// the placement, starting on the player's cell and facing.
Walk shortestWalk(const Level &level, const Placement &placement, Solver solver = Solver::Auto);

// The par in milliseconds: MsPerPress times the median of the placements'
// shortest walks. None for a level without a grid or without a bone (sizes
// below 3), without room for every object (MurkMod::hasRoomForObjects), or
// whose cells an object may be placed on are not all reachable from each
// other. When *stop turns true (another thread may set it) the work ends
// before the next placement, and the result, none, means nothing: whoever
// stopped it no longer wants it.
std::optional<int> parMs(const Level &level, const std::atomic<bool> *stop = nullptr);

} // namespace ParTime
