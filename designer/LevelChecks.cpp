// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/LevelChecks.h"

#include "platform/MessageBox.h"
#include "state/MurkMod.h"

#include <QCoreApplication>

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {
// The cell as the game meets it after a save and a load: Maze(X, S) shares
// its byte with Maze(X + 1, 0) and comes back holding that one.
bool wallAsSaved(const MazeGrid &maze, int s, int x, int y)
{
    // With mazeSize 20, cell (4, 20) is read from (5, 0). The corner (S, S) is left out because
    // its partner would be column S + 1, beyond the cells the checks look at; it is read directly.
    if (y == s && x < s)
        return maze.valueOr(x + 1, 0, Cell::Wall) == Cell::Wall;
    return maze.valueOr(x, y, Cell::Wall) == Cell::Wall;
}
} // namespace

// Flood fills the (S + 1) by (S + 1) grid with an explicit stack, reading walls through
// wallAsSaved. Two shown areas that meet only through column or row S therefore count as one.
FloorReport checkFloor(const MazeGrid &maze, int mazeSize)
{
    FloorReport report;
    const int s = mazeSize;
    // Both divisions drop the remainder: size 20 needs 6 + 3 + 2 = 11 cells. Set before the early
    // return, so a grid too small for a positive mazeSize reports 0 placeable cells and counts as
    // crowded.
    report.needed = s / 3 + s / 6 + 2;
    const int side = s + 1; // the game moves over the whole grid, row and column S too
    if (s <= 0 || maze.side() < side)
        return report;

    // -1 marks a cell no flood has reached; walls keep it.
    std::vector<int> region(size_t(side) * size_t(side), -1);
    std::vector<int> stack;
    // Column by column, undone below by / and %: with side 21, (3, 5) is 68, and 68 / 21 = 3, 68 %
    // 21 = 5.
    const auto index = [side](int x, int y) { return size_t(x) * size_t(side) + size_t(y); };
    int regions = 0;
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) {
            if (region[index(x, y)] >= 0 || wallAsSaved(maze, s, x, y))
                continue;
            // Flood one area; count it only if an object could land in it.
            bool placeable = false;
            // A cell is labelled when it is pushed, not when it is popped, so it enters the stack
            // once and is counted once.
            region[index(x, y)] = regions;
            stack.assign(1, int(index(x, y)));
            while (!stack.empty()) {
                const int at = stack.back();
                stack.pop_back();
                const int cx = at / side, cy = at % side;
                // Cells in column or row S carry the flood onwards but add nothing to placeable.
                if (cx < s && cy < s) {
                    placeable = true;
                    ++report.placeable;
                }
                for (int d = 0; d < 4; ++d) {
                    const int nx = cx + Dir::dx(d), ny = cy + Dir::dy(d);
                    // The bounds must be tested before index() is used: with side 21, (3, 21)
                    // would give 84, which is the cell (4, 0).
                    if (nx < 0 || ny < 0 || nx >= side || ny >= side || region[index(nx, ny)] >= 0
                        || wallAsSaved(maze, s, nx, ny))
                        continue;
                    region[index(nx, ny)] = regions;
                    stack.push_back(int(index(nx, ny)));
                }
            }
            ++regions;
            // An area lying wholly in column or row S is not counted, so it cannot make split()
            // true.
            if (placeable)
                ++report.regions;
        }
    return report;
}

QString floorWarning(const FloorReport &report)
{
    QStringList lines;
    if (report.split())
        //: %1 is how many parts the floor falls into (2 or more).
        lines << QCoreApplication::translate("LevelChecks",
                                             "The floor is split into %1 parts that do not connect: a bone or the "
                                             "player could be placed where it cannot be reached.")
                     .arg(report.regions);
    if (report.crowded())
        //: %1 is the number of floor cells the objects may stand on, %2 how many the level's objects need.
        lines << QCoreApplication::translate("LevelChecks",
                                             "There are %1 floor cells but the bones, ghosts and player need %2: the "
                                             "level cannot be played.")
                     .arg(report.placeable)
                     .arg(report.needed);
    // With no lines this gives an empty string, which levelWarnings takes as nothing to say.
    return lines.join(QLatin1Char('\n'));
}

std::optional<QPoint> unseenEdgeOpening(const MazeGrid &maze, int mazeSize, bool asSaved)
{
    const int s = mazeSize;
    // Index S is read below, so the grid must have at least S + 1 cells a side.
    if (s <= 0 || maze.side() < s + 1)
        return std::nullopt;
    const auto wall = [&](int x, int y) { return asSaved ? wallAsSaved(maze, s, x, y) : maze.at(x, y) == Cell::Wall; };
    // Column S lies right of column S - 1, row S below row S - 1. The corner
    // (S, S) touches only unseen cells.
    for (int i = 0; i < s; ++i) {
        // Both cells must be floor; an unseen floor cell behind a shown wall is no opening. At
        // equal i column S wins: with size 20, (20, 7) is returned before (7, 20), but (3, 20)
        // before either.
        if (!wall(s - 1, i) && !wall(s, i))
            return QPoint(s, i);
        if (!wall(i, s - 1) && !wall(i, s))
            return QPoint(i, s);
    }
    return std::nullopt;
}

QString edgeWarning(const QPoint &cell)
{
    //: %1,%2 are the column and row of the cell outside the shown maze.
    return QCoreApplication::translate("LevelChecks",
                                       "The maze is open at its unseen edge: the player can walk out of the shown "
                                       "maze into cell %1,%2. Close it with a wall on the last shown row or column.")
        .arg(cell.x())
        .arg(cell.y());
}

// Floods like checkFloor but stays inside the shown cells and reads them as they are in memory.
// Areas joined only through column or row S are one for checkFloor and separate here.
std::vector<bool> unreachableFloor(const MazeGrid &maze, int mazeSize)
{
    const int s = mazeSize;
    // Without the clamp a negative size would turn into a huge size_t.
    std::vector<bool> result(size_t(std::max(s, 0)) * size_t(std::max(s, 0)), false);
    if (s <= 0 || maze.side() < s)
        return result;
    const auto index = [s](int x, int y) { return size_t(x) * size_t(s) + size_t(y); };
    const auto floor = [&](int x, int y) { return maze.at(x, y) != Cell::Wall; };
    std::vector<int> region(result.size(), -1);
    std::vector<int> sizes;
    std::vector<size_t> stack;
    for (int x = 0; x < s; ++x)
        for (int y = 0; y < s; ++y) {
            if (region[index(x, y)] >= 0 || !floor(x, y))
                continue;
            // The id is the area's position in sizes, so its count must be pushed before the next
            // flood starts.
            const int id = int(sizes.size());
            int count = 0;
            region[index(x, y)] = id;
            stack.assign(1, index(x, y));
            while (!stack.empty()) {
                const size_t at = stack.back();
                stack.pop_back();
                ++count;
                const int cx = int(at / size_t(s)), cy = int(at % size_t(s));
                for (int d = 0; d < 4; ++d) {
                    const int nx = cx + Dir::dx(d), ny = cy + Dir::dy(d);
                    if (nx < 0 || ny < 0 || nx >= s || ny >= s || region[index(nx, ny)] >= 0 || !floor(nx, ny))
                        continue;
                    region[index(nx, ny)] = id;
                    stack.push_back(index(nx, ny));
                }
            }
            sizes.push_back(count);
        }
    if (sizes.size() < 2)
        return result;
    // Sizes 4, 9, 9 give id 1, since max_element returns the first of equal maxima.
    const int largest = int(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    // Walls still hold -1, which also differs from the largest id; the >= 0 test keeps them false.
    for (size_t i = 0; i < result.size(); ++i)
        result[i] = region[i] >= 0 && region[i] != largest;
    return result;
}

QString levelWarnings(const Level &level)
{
    QStringList parts;
    const QString floor = floorWarning(checkFloor(level.maze, level.size));
    if (!floor.isEmpty())
        parts << floor;
    if (const auto edge = unseenEdgeOpening(level.maze, level.size))
        parts << edgeWarning(*edge);
    // The floor text may itself hold two lines, so a blank line sets the edge warning apart.
    return parts.join(QStringLiteral("\n\n"));
}

// Without warnings no box is shown. Otherwise only the agreeing button gives true; every other
// result counts as a refusal.
bool confirmMazeWarnings(const Level &level, bool forPlay)
{
    const QString warnings = levelWarnings(level);
    if (warnings.isEmpty())
        return true;
    const QString question = forPlay ? QCoreApplication::translate("LevelChecks", "Play it anyway?")
                                     : QCoreApplication::translate("LevelChecks", "Save it anyway?");
    const QString title = QCoreApplication::translate("LevelChecks", "Check the maze");
    if (forPlay)
        return MsgBox(warnings + QStringLiteral("\n\n") + question, title, MsgIcon::Exclamation, MsgButtons::OkCancel)
               == MsgResult::Ok;
    // This button set answers Save where the play-test's answers Ok, so each branch compares with
    // its own result.
    return MsgBox(warnings + QStringLiteral("\n\n") + question, title, MsgIcon::Exclamation,
                  MsgButtons::SaveAnywayCancel)
           == MsgResult::Save;
}
