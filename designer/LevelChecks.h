// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/MazeGrid.h"

#include <QString>

// What a level author should hear before saving a maze: checks that warn and
// never block. They look at the level as a save and a load give it back
// (row MazeSize comes back as the next column's row 0) and as the game plays
// it: walls block, every other code is floor once the objects are cleared.
struct FloorReport {
    int regions = 0;     // separate floor areas that hold a cell objects can be placed on
    int placeable = 0;   // floor cells with both co-ordinates below MazeSize
    int needed = 0;      // bones, ghosts and the player: S/3 + S/6 + 2
    bool split() const { return regions > 1; }
    bool crowded() const { return placeable < needed; }
};

FloorReport checkFloor(const MazeGrid &maze, int mazeSize);

// The warning to show for a report, or empty when there is nothing to say.
QString floorWarning(const FloorReport &report);
