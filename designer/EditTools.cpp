// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/EditTools.h"

#include "state/MurkMod.h"

#include <algorithm>

namespace EditTools {
namespace {
// Records one cell's change; cells that would keep their code are left out,
// so a step holds only what it changes.
void change(EditStep &step, const MazeGrid &maze, int x, int y, Byte after)
{
    const Byte before = maze.at(x, y);
    if (before != after)
        step.cells.push_back({Byte(x), Byte(y), before, after});
}

bool isWall(Byte code)
{
    // Codes other than Cell::Wall all count as floor, so a fill runs across cells whose floor
    // codes differ.
    return code == Cell::Wall;
}
} // namespace

QRect span(QPoint a, QPoint b)
{
    // The two-point QRect constructor includes both corners, so a equal to b gives one cell, not
    // an empty rectangle. From (5,2) to (3,7) the result is columns 3 to 5 and rows 2 to 7.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QRect clipped(const QRect &cells, int size)
{
    // A negative size is raised to 0, which makes the intersection empty.
    return cells.intersected(QRect(0, 0, std::max(size, 0), std::max(size, 0)));
}

EditStep outline(const MazeGrid &maze, int size, QPoint a, QPoint b, std::optional<Byte> paint)
{
    const QRect r = span(a, b);
    const QRect on = clipped(r, size);
    EditStep step;
    if (on.isEmpty())
        return step;
    for (int x = on.left(); x <= on.right(); ++x)
        for (int y = on.top(); y <= on.bottom(); ++y) {
            // The test uses the unclipped rectangle, so a room dragged past the edge gets no wall
            // where it is cut off: with size 20, a drag from (15,15) to (25,25) changes only
            // column 15 and row 15 of the shown cells.
            if (x != r.left() && x != r.right() && y != r.top() && y != r.bottom())
                continue; // inside the room
            const Byte before = maze.at(x, y);
            change(step, maze, x, y, paint ? *paint : Byte(isWall(before) ? Cell::Floor : Cell::Wall));
        }
    return step;
}

EditStep filledRect(const MazeGrid &maze, int size, const QRect &cells, Byte paint)
{
    const QRect on = clipped(cells, size);
    EditStep step;
    // An empty intersection has right below left, so the loops do not run and the step stays
    // empty.
    for (int x = on.left(); x <= on.right(); ++x)
        for (int y = on.top(); y <= on.bottom(); ++y)
            change(step, maze, x, y, paint);
    return step;
}

EditStep floodFill(const MazeGrid &maze, int size, QPoint start, Byte paint)
{
    EditStep step;
    // Also catches a size of 0 or less, before it is turned into size_t below.
    if (start.x() < 0 || start.y() < 0 || start.x() >= size || start.y() >= size)
        return step;
    const bool wall = isWall(maze.at(start.x(), start.y()));
    std::vector<char> seen(size_t(size) * size_t(size), 0);
    const auto index = [size](int x, int y) { return size_t(x) * size_t(size) + size_t(y); };
    std::vector<QPoint> todo{start};
    // Cells are marked when pushed, not when popped, so none enters the list twice.
    seen[index(start.x(), start.y())] = 1;
    while (!todo.empty()) {
        const QPoint at = todo.back();
        todo.pop_back();
        change(step, maze, at.x(), at.y(), paint);
        for (int d = 0; d < 4; ++d) {
            const int nx = at.x() + Dir::dx(d), ny = at.y() + Dir::dy(d);
            // The range tests come first because index and at need co-ordinates inside the maze.
            if (nx < 0 || ny < 0 || nx >= size || ny >= size || seen[index(nx, ny)] || isWall(maze.at(nx, ny)) != wall)
                continue;
            seen[index(nx, ny)] = 1;
            todo.push_back(QPoint(nx, ny));
        }
    }
    return step;
}

EditStep flip(const MazeGrid &maze, int size, const QRect &cells, bool horizontal)
{
    const QRect on = clipped(cells, size);
    EditStep step;
    for (int x = on.left(); x <= on.right(); ++x)
        for (int y = on.top(); y <= on.bottom(); ++y) {
            // Columns 3 to 7 read from 10 - x: 3 takes 7's code and 5 its own, which change then
            // leaves out. The maze is not written meanwhile, so both halves read the old codes.
            const int fx = horizontal ? on.left() + on.right() - x : x;
            const int fy = horizontal ? y : on.top() + on.bottom() - y;
            change(step, maze, x, y, maze.at(fx, fy));
        }
    return step;
}

Clip copy(const MazeGrid &maze, int size, const QRect &cells)
{
    const QRect on = clipped(cells, size);
    Clip clip;
    if (on.isEmpty())
        return clip;
    clip.width = on.width();
    clip.height = on.height();
    clip.cells.reserve(size_t(clip.width) * size_t(clip.height));
    // Column by column, the order Clip::at relies on with x * height + y.
    for (int x = on.left(); x <= on.right(); ++x)
        for (int y = on.top(); y <= on.bottom(); ++y)
            clip.cells.push_back(maze.at(x, y));
    return clip;
}

EditStep paste(const MazeGrid &maze, int size, const Clip &clip, QPoint at)
{
    EditStep step;
    for (int x = 0; x < clip.width; ++x)
        for (int y = 0; y < clip.height; ++y) {
            const int mx = at.x() + x, my = at.y() + y;
            // Tested per cell because `at` may be negative: pasted at column -1, the clip's column
            // 0 is dropped and its column 1 lands on column 0.
            if (mx >= 0 && my >= 0 && mx < size && my < size)
                change(step, maze, mx, my, clip.at(x, y));
        }
    return step;
}

void apply(MazeGrid &maze, const EditStep &step)
{
    // Writes cells only; the picture types in a step are handled by EditHistory::apply.
    for (const CellChange &c : step.cells)
        maze.set(c.x, c.y, c.after);
}

} // namespace EditTools
