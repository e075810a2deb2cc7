// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Level.h"

// What a level author wants to know of a level at a glance, worked out from
// the level alone. The maze is taken as a level start leaves it: walls block,
// every other code is floor. Only the shown cells count (columns and rows 0
// to size - 1, where a level start places the objects); column and row size
// are left out, as every other check of the designer leaves them out.
struct LevelFacts {
    // How many a level start places: they follow the size alone.
    int bones = 0;
    int ghosts = 0;
    // Floor cells, and those of them some ghost can see (seenPercent()).
    int floorCells = 0;
    int seenFloorCells = 0;
    // The longest dead end, in cells: from a cell with one way out along
    // the corridor behind it (cells with two ways) up to, not counting, the
    // first cell with three or more. A corridor closed at both ends counts
    // whole. 0 when there is none; its end cell is then -1, -1.
    int longestDeadEnd = 0;
    int deadEndX = -1;
    int deadEndY = -1;

    // How far a ghost sees, on the whole: the floor cells ahead of a ghost
    // (up to GhostSightCells, until a wall or the edge of the shown maze),
    // summed over every floor cell and each of the four facings. Open halls
    // and long straight corridors see far; a twisting maze does not.
    long long sightCells = 0;

    // seenFloorCells in per cent of floorCells, rounded down, so 100 means
    // every floor cell; 0 for a maze without floor.
    int seenPercent() const;
    // sightCells per floor cell and facing, in tenths of a cell, rounded
    // down: 60 in a hall wider than a ghost's sight, 0 for single cells
    // walled in (and for a maze without floor).
    int meanSightTenths() const;
};

// Bones and ghosts a level of `size` gets: size / 3 bones, size / 6 + 1 ghosts.
int bonesFor(int size);
int ghostsFor(int size);

LevelFacts levelFacts(const Level &level);
