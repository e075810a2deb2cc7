// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/LevelChecks.h"

#include "state/MurkMod.h"

#include <QStringList>
#include <vector>

namespace {
// The cell as the game meets it after a save and a load: Maze(X, S) shares
// its byte with Maze(X + 1, 0) and comes back holding that one.
bool wallAsSaved(const MazeGrid &maze, int s, int x, int y)
{
    if (y == s && x < s)
        return maze.valueOr(x + 1, 0, Cell::Wall) == Cell::Wall;
    return maze.valueOr(x, y, Cell::Wall) == Cell::Wall;
}
} // namespace

FloorReport checkFloor(const MazeGrid &maze, int mazeSize)
{
    FloorReport report;
    const int s = mazeSize;
    report.needed = s / 3 + s / 6 + 2;
    const int side = s + 1; // the game moves over the whole grid, row and column S too
    if (s <= 0 || maze.side() < side)
        return report;

    std::vector<int> region(size_t(side) * size_t(side), -1);
    std::vector<int> stack;
    const auto index = [side](int x, int y) { return size_t(x) * size_t(side) + size_t(y); };
    int regions = 0;
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) {
            if (region[index(x, y)] >= 0 || wallAsSaved(maze, s, x, y))
                continue;
            // Flood one area; count it only if an object could land in it.
            bool placeable = false;
            region[index(x, y)] = regions;
            stack.assign(1, int(index(x, y)));
            while (!stack.empty()) {
                const int at = stack.back();
                stack.pop_back();
                const int cx = at / side, cy = at % side;
                if (cx < s && cy < s) {
                    placeable = true;
                    ++report.placeable;
                }
                for (int d = 0; d < 4; ++d) {
                    const int nx = cx + Dir::dx(d), ny = cy + Dir::dy(d);
                    if (nx < 0 || ny < 0 || nx >= side || ny >= side || region[index(nx, ny)] >= 0
                        || wallAsSaved(maze, s, nx, ny))
                        continue;
                    region[index(nx, ny)] = regions;
                    stack.push_back(int(index(nx, ny)));
                }
            }
            ++regions;
            if (placeable)
                ++report.regions;
        }
    return report;
}

QString floorWarning(const FloorReport &report)
{
    QStringList lines;
    if (report.split())
        lines << QStringLiteral("The floor is split into %1 parts that do not connect: a bone or the player could "
                                "be placed where it cannot be reached.")
                     .arg(report.regions);
    if (report.crowded())
        lines << QStringLiteral("There are %1 floor cells but the bones, ghosts and player need %2: the level "
                                "cannot be played.")
                     .arg(report.placeable)
                     .arg(report.needed);
    return lines.join(QLatin1Char('\n'));
}
