// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "designer/EditHistory.h"
#include "state/MazeGrid.h"
#include "state/Numbers.h"

#include <QPoint>
#include <QRect>
#include <optional>
#include <vector>

// The designer's drawing tools, free of widgets: each works out one edit of
// the maze as an EditStep (the cells it changes, before and after) without
// touching the maze, so the window applies it and records it as one undo
// step. Every tool works on the shown cells only, columns and rows 0 to
// size - 1; anything beyond is clipped.
namespace EditTools {

enum class Tool {
    Toggle,     // walls become floor, everything else wall (a click, line or room outline)
    Wall,       // the same cells set to wall
    Floor,      // the same cells set to floor
    FilledRect, // every cell of the rectangle set
    Fill,       // the connected wall or floor area under the cell set
    Select,     // a rectangle for cut, copy, paste, delete and flips
};

// The cells from one corner to the other, both included, in whichever order.
QRect span(QPoint a, QPoint b);
// The part of a rectangle on the shown maze.
QRect clipped(const QRect &cells, int size);

// The outline of the rectangle from a to b (a click or a straight drag is a
// one-cell-thin rectangle, so all of it): toggled, or set to `paint`.
EditStep outline(const MazeGrid &maze, int size, QPoint a, QPoint b, std::optional<Byte> paint);
// Every cell of the rectangle set to `paint`.
EditStep filledRect(const MazeGrid &maze, int size, const QRect &cells, Byte paint);
// The 4-connected area of cells of the same kind as `start` (wall, or any
// floor code) set to `paint`; nothing when `start` is off the maze.
EditStep floodFill(const MazeGrid &maze, int size, QPoint start, Byte paint);
// The rectangle mirrored left to right (horizontal) or top to bottom.
EditStep flip(const MazeGrid &maze, int size, const QRect &cells, bool horizontal);

// Cells copied from a rectangle, column by column.
struct Clip {
    int width = 0;
    int height = 0;
    std::vector<Byte> cells;
    bool empty() const { return width <= 0 || height <= 0; }
    Byte at(int x, int y) const { return cells[size_t(x) * size_t(height) + size_t(y)]; }
};
Clip copy(const MazeGrid &maze, int size, const QRect &cells);
// The clip laid with its top-left cell on `at`, clipped to the maze.
EditStep paste(const MazeGrid &maze, int size, const Clip &clip, QPoint at);

// Applies a step's "after" codes to the maze.
void apply(MazeGrid &maze, const EditStep &step);

} // namespace EditTools
