// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Level.h"
#include "state/MazeGrid.h"

#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

// What a level author should hear before saving a maze: checks that warn and
// never block. They look at the level as a save and a load give it back
// (row MazeSize comes back as the next column's row 0) and as the game plays
// it: walls block, every other code is floor once the objects are cleared.
struct FloorReport {
    int regions = 0;   // separate floor areas that hold a cell objects can be placed on
    int placeable = 0; // floor cells with both co-ordinates below MazeSize
    int needed = 0;    // bones, ghosts and the player: S/3 + S/6 + 2
    bool split() const { return regions > 1; }
    bool crowded() const { return placeable < needed; }
};

FloorReport checkFloor(const MazeGrid &maze, int mazeSize);

// The warning to show for a report, or empty when there is nothing to say.
QString floorWarning(const FloorReport &report);

// The first cell of column or row MazeSize (never shown in the designer, but
// walkable in the game) that a floor cell of the shown maze opens onto;
// nullopt when the unseen edge is closed. `asSaved`: as a save and a load
// give the level back (row MazeSize then holds the next column's row 0);
// else as it is in memory, which a play-test plays.
std::optional<QPoint> unseenEdgeOpening(const MazeGrid &maze, int mazeSize, bool asSaved = true);
QString edgeWarning(const QPoint &cell);

// Per shown cell (index x * mazeSize + y): true for a floor cell that the
// largest floor area does not reach. Floor is every code but the wall; ties
// between equally large areas go to the one found first (column by column).
std::vector<bool> unreachableFloor(const MazeGrid &maze, int mazeSize);

// Every warning about a level before it is saved or played, one paragraph
// each; empty when there is nothing to say.
QString levelWarnings(const Level &level);
// Shows the warnings, if any, and asks whether to go on with the save (or
// the play-test); true when there was nothing to say or the author goes on.
bool confirmMazeWarnings(const Level &level, bool forPlay = false);
