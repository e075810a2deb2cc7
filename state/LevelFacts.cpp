// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/LevelFacts.h"

#include "state/Kinds.h"

#include <vector>

namespace {
constexpr int Steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// The shown cells as floor (true) or wall, and the ways out of each.
class Ways {
public:
    explicit Ways(const Level &level) : m_size(level.maze.exists() ? int(level.size) : 0)
    {
        m_floor.assign(size_t(m_size) * size_t(m_size), 0);
        for (int x = 0; x < m_size; ++x)
            for (int y = 0; y < m_size; ++y)
                m_floor[index(x, y)] = level.maze.valueOr(x, y, Cell::Wall) != Cell::Wall;
    }
    int size() const { return m_size; }
    bool floor(int x, int y) const { return x >= 0 && y >= 0 && x < m_size && y < m_size && m_floor[index(x, y)]; }
    int count(int x, int y) const
    {
        int ways = 0;
        for (const auto &s : Steps)
            ways += floor(x + s[0], y + s[1]);
        return ways;
    }

private:
    size_t index(int x, int y) const { return size_t(x) * size_t(m_size) + size_t(y); }
    int m_size;
    std::vector<unsigned char> m_floor; // 1 for floor: bytes, which read quicker than packed bits
};

// The dead end that starts at (x, y), a cell with one way out, in cells.
int deadEndFrom(const Ways &ways, int x, int y)
{
    int length = 1;
    int fromX = x, fromY = y;
    // A walk along cells with two ways never comes back to a cell it left:
    // it starts at a cell with one, and a ring of two-way cells has no way in.
    // The bound only guards that.
    for (int left = ways.size() * ways.size(); left > 0; --left) {
        int nextX = -1, nextY = -1;
        for (const auto &s : Steps) {
            const int nx = x + s[0], ny = y + s[1];
            if (ways.floor(nx, ny) && !(nx == fromX && ny == fromY)) {
                nextX = nx;
                nextY = ny;
                break;
            }
        }
        if (nextX < 0)
            break; // (x, y) was the other end of a corridor closed at both
        const int next = ways.count(nextX, nextY);
        if (next >= 3)
            break; // a junction: the dead end ends before it
        ++length;
        if (next == 1)
            break; // the other closed end, counted
        fromX = x;
        fromY = y;
        x = nextX;
        y = nextY;
    }
    return length;
}
} // namespace

int bonesFor(int size)
{
    return size / 3;
}

int ghostsFor(int size)
{
    return size / 6 + 1;
}

int LevelFacts::seenPercent() const
{
    return floorCells > 0 ? int((long long)seenFloorCells * 100 / floorCells) : 0;
}

int LevelFacts::meanSightTenths() const
{
    return floorCells > 0 ? int(sightCells * 10 / (4LL * floorCells)) : 0;
}

LevelFacts levelFacts(const Level &level)
{
    LevelFacts facts;
    facts.bones = bonesFor(level.size);
    facts.ghosts = ghostsFor(level.size);
    const Ways ways(level);
    for (int x = 0; x < ways.size(); ++x)
        for (int y = 0; y < ways.size(); ++y) {
            if (!ways.floor(x, y))
                continue;
            ++facts.floorCells;
            const int out = ways.count(x, y);
            // A ghost sees up to six cells along a row or column, through
            // anything but walls. A floor cell is seen when a ghost on
            // some floor cell in line with it, that near and with only floor
            // between, looks its way; the nearest cell in that line is such a
            // cell whenever any is. So a floor cell is seen exactly when a
            // neighbour is floor, and only one walled in on all four sides is
            // hidden from every ghost, whatever the reach.
            if (out > 0)
                ++facts.seenFloorCells;
            for (const auto &s : Steps)
                for (int k = 1; k <= GhostSightCells && ways.floor(x + k * s[0], y + k * s[1]); ++k)
                    ++facts.sightCells;
            if (out == 1) {
                const int length = deadEndFrom(ways, x, y);
                if (length > facts.longestDeadEnd) {
                    facts.longestDeadEnd = length;
                    facts.deadEndX = x;
                    facts.deadEndY = y;
                }
            }
        }
    return facts;
}
