// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeStyles.h"

#include "state/MurkMod.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Draws from mixHash: the same seed gives the same maze on every machine.
class Chance {
public:
    Chance(unsigned seed, int salt) : m_seed(seed), m_salt(salt) {}
    unsigned next() { return mixHash(int(m_seed), m_salt, m_count++, 0x57); }
    int below(int n) { return n <= 1 ? 0 : int(next() % unsigned(n)); }
    bool perMille(unsigned odds) { return next() % 1000 < odds; }

private:
    unsigned m_seed;
    int m_salt;
    int m_count = 0;
};

struct Grid {
    explicit Grid(int side) : s(side), walls(size_t(side) * size_t(side), 1) {}
    int s;
    std::vector<char> walls;

    size_t index(int x, int y) const { return size_t(y) * size_t(s) + size_t(x); }
    // Inside the edge, which stays wall whatever is drawn.
    bool inner(int x, int y) const { return x > 0 && y > 0 && x < s - 1 && y < s - 1; }
    bool floorAt(int x, int y) const { return x >= 0 && y >= 0 && x < s && y < s && !walls[index(x, y)]; }
    void open(int x, int y)
    {
        if (inner(x, y))
            walls[index(x, y)] = 0;
    }
    void close(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < s && y < s)
            walls[index(x, y)] = 1;
    }
    void openRect(int x0, int y0, int x1, int y1)
    {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
                open(x, y);
    }
    // A pillar only where floor rings it, so it cuts no way through.
    void pillar(int x, int y)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!floorAt(x + dx, y + dy))
                    return;
        close(x, y);
    }
};

struct Pieces {
    explicit Pieces(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), size_t(0)); }
    size_t find(size_t a)
    {
        while (parent[a] != a)
            a = parent[a] = parent[parent[a]];
        return a;
    }
    bool join(size_t a, size_t b)
    {
        a = find(a);
        b = find(b);
        if (a == b)
            return false;
        parent[b] = a;
        return true;
    }
    std::vector<size_t> parent;
};

// Makes the floor one piece: walls with floor on two opposite sides are
// opened, in a drawn order, where they join two pieces, and of the others
// extraPerMille are opened too (loops). Floor that still cannot be reached
// from the first floor cell becomes wall.
void joinPieces(Grid &g, Chance &chance, unsigned extraPerMille)
{
    const int s = g.s;
    Pieces pieces(size_t(s) * size_t(s));
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x)
            if (g.floorAt(x, y)) {
                if (g.floorAt(x + 1, y))
                    pieces.join(g.index(x, y), g.index(x + 1, y));
                if (g.floorAt(x, y + 1))
                    pieces.join(g.index(x, y), g.index(x, y + 1));
            }
    std::vector<std::pair<int, int>> walls;
    for (int y = 1; y < s - 1; ++y)
        for (int x = 1; x < s - 1; ++x)
            if (!g.floorAt(x, y)
                && ((g.floorAt(x - 1, y) && g.floorAt(x + 1, y)) || (g.floorAt(x, y - 1) && g.floorAt(x, y + 1))))
                walls.push_back({x, y});
    for (size_t k = walls.size(); k > 1; --k)
        std::swap(walls[k - 1], walls[size_t(chance.below(int(k)))]);
    for (const auto &[x, y] : walls) {
        const bool across = g.floorAt(x - 1, y) && g.floorAt(x + 1, y);
        const size_t a = across ? g.index(x - 1, y) : g.index(x, y - 1);
        const size_t b = across ? g.index(x + 1, y) : g.index(x, y + 1);
        if (pieces.find(a) == pieces.find(b) && !chance.perMille(extraPerMille))
            continue;
        g.open(x, y);
        for (int d = 0; d < 4; ++d)
            if (g.floorAt(x + Dir::dx(d), y + Dir::dy(d)))
                pieces.join(g.index(x, y), g.index(x + Dir::dx(d), y + Dir::dy(d)));
    }
    int firstX = -1, firstY = -1;
    for (int y = 0; y < s && firstX < 0; ++y)
        for (int x = 0; x < s && firstX < 0; ++x)
            if (g.floorAt(x, y)) {
                firstX = x;
                firstY = y;
            }
    if (firstX < 0)
        return;
    const size_t main = pieces.find(g.index(firstX, firstY));
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x)
            if (g.floorAt(x, y) && pieces.find(g.index(x, y)) != main)
                g.close(x, y);
}

// Blocks of 2 x 2 floor on a pitch of 3, joined two cells wide along a
// depth-first walk; a few more openings make loops. The blocks are centred,
// so sizes that are not 3n + 1 get a thicker edge.
void drawHalls(Grid &g, Chance &chance)
{
    const int s = g.s, n = (s - 1) / 3, off = ((s - 1) - 3 * n) / 2;
    auto corner = [off](int i) { return off + 1 + 3 * i; };
    std::vector<char> seen(size_t(n) * size_t(n), 0);
    std::vector<int> stack{chance.below(n * n)};
    seen[size_t(stack[0])] = 1;
    auto openBlock = [&](int b) { g.openRect(corner(b % n), corner(b / n), corner(b % n) + 1, corner(b / n) + 1); };
    auto openBetween = [&](int b, int d) {
        const int x = corner(b % n), y = corner(b / n);
        if (d == Dir::Right)
            g.openRect(x + 2, y, x + 2, y + 1);
        else if (d == Dir::Left)
            g.openRect(x - 1, y, x - 1, y + 1);
        else if (d == Dir::Down)
            g.openRect(x, y + 2, x + 1, y + 2);
        else
            g.openRect(x, y - 1, x + 1, y - 1);
    };
    openBlock(stack[0]);
    while (!stack.empty()) {
        const int b = stack.back(), bx = b % n, by = b / n;
        int options[4], count = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = bx + Dir::dx(d), ny = by + Dir::dy(d);
            if (nx >= 0 && ny >= 0 && nx < n && ny < n && !seen[size_t(ny * n + nx)])
                options[count++] = d;
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int d = options[chance.below(count)];
        const int next = (by + Dir::dy(d)) * n + bx + Dir::dx(d);
        openBetween(b, d);
        openBlock(next);
        seen[size_t(next)] = 1;
        stack.push_back(next);
    }
    for (int b = 0; b < n * n; ++b)
        for (int d : {int(Dir::Right), int(Dir::Down)}) {
            const int nx = b % n + Dir::dx(d), ny = b / n + Dir::dy(d);
            if (nx < n && ny < n && chance.perMille(110))
                openBetween(b, d);
        }
}

// One-cell corridors on odd cells, grown from a random cell by taking the
// newest cell a quarter of the time and a random one otherwise: the random
// picks leave short side passages everywhere, most of them dead ends.
void drawWarren(Grid &g, Chance &chance)
{
    const int s = g.s, cells = (s - 1) / 2;
    std::vector<char> seen(size_t(cells) * size_t(cells), 0);
    std::vector<int> active{chance.below(cells * cells)};
    seen[size_t(active[0])] = 1;
    g.open(2 * (active[0] % cells) + 1, 2 * (active[0] / cells) + 1);
    while (!active.empty()) {
        const size_t at = chance.perMille(250) ? active.size() - 1 : size_t(chance.below(int(active.size())));
        const int c = active[at], cx = c % cells, cy = c / cells;
        int options[4], count = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + Dir::dx(d), ny = cy + Dir::dy(d);
            if (nx >= 0 && ny >= 0 && nx < cells && ny < cells && !seen[size_t(ny * cells + nx)])
                options[count++] = d;
        }
        if (count == 0) {
            active[at] = active.back();
            active.pop_back();
            continue;
        }
        const int d = options[chance.below(count)];
        const int nx = cx + Dir::dx(d), ny = cy + Dir::dy(d);
        g.open(2 * cx + 1 + Dir::dx(d), 2 * cy + 1 + Dir::dy(d));
        g.open(2 * nx + 1, 2 * ny + 1);
        seen[size_t(ny * cells + nx)] = 1;
        active.push_back(ny * cells + nx);
    }
}

// Every other row a corridor from edge to edge, cut by a plug or two, and a
// few shafts top to bottom; joinPieces then opens short shafts between rows.
void drawGalleries(Grid &g, Chance &chance)
{
    const int s = g.s;
    for (int y = 1; y < s - 1; y += 2) {
        g.openRect(1, y, s - 2, y);
        const int plugs = 1 + s / 30 + chance.below(2);
        for (int k = 0; k < plugs; ++k)
            g.close(3 + chance.below(s - 6), y);
    }
    const int shafts = s / 28;
    for (int k = 0; k < shafts; ++k) {
        const int x = 1 + 2 * chance.below((s - 2) / 2);
        const int from = 1 + 2 * chance.below((s - 2) / 4), to = std::min(s - 2, from + s / 2 + chance.below(s / 2));
        g.openRect(x, from, x, to);
    }
}

// A room (or, now and then, a crossing) in each slot of a coarse grid,
// joined by L-shaped corridors along a random spanning tree of the perSide
// plus some more; the larger rooms get pillars.
void drawChambers(Grid &g, Chance &chance)
{
    const int s = g.s, perSide = std::max(2, (s - 1) / 8), w = (s - 2) / perSide;
    const int off = 1 + ((s - 2) - w * perSide) / 2; // the slots centred
    struct Room {
        int x0, y0, x1, y1, cx, cy;
    };
    std::vector<Room> rooms;
    for (int j = 0; j < perSide; ++j)
        for (int i = 0; i < perSide; ++i) {
            const int sx = off + i * w, sy = off + j * w;
            Room r{};
            if (chance.perMille(820)) {
                // Up to the slot's width less one: a wall between slots.
                const int rw = 3 + chance.below(w - 3), rh = 3 + chance.below(w - 3);
                r.x0 = sx + 1 + chance.below(w - rw);
                r.y0 = sy + 1 + chance.below(w - rh);
                r.x1 = r.x0 + rw - 1;
                r.y1 = r.y0 + rh - 1;
            } else {
                r.x0 = r.x1 = sx + 1 + chance.below(w - 2);
                r.y0 = r.y1 = sy + 1 + chance.below(w - 2);
            }
            r.cx = r.x0 + chance.below(r.x1 - r.x0 + 1);
            r.cy = r.y0 + chance.below(r.y1 - r.y0 + 1);
            g.openRect(r.x0, r.y0, r.x1, r.y1);
            rooms.push_back(r);
        }
    auto corridor = [&](const Room &a, const Room &b) {
        if (chance.perMille(500)) {
            g.openRect(a.cx, a.cy, b.cx, a.cy);
            g.openRect(b.cx, a.cy, b.cx, b.cy);
        } else {
            g.openRect(a.cx, a.cy, a.cx, b.cy);
            g.openRect(a.cx, b.cy, b.cx, b.cy);
        }
    };
    std::vector<char> seen(rooms.size(), 0);
    std::vector<int> stack{chance.below(int(rooms.size()))};
    seen[size_t(stack[0])] = 1;
    while (!stack.empty()) {
        const int r = stack.back(), rx = r % perSide, ry = r / perSide;
        int options[4], count = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = rx + Dir::dx(d), ny = ry + Dir::dy(d);
            if (nx >= 0 && ny >= 0 && nx < perSide && ny < perSide && !seen[size_t(ny * perSide + nx)])
                options[count++] = d;
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int d = options[chance.below(count)];
        const int next = (ry + Dir::dy(d)) * perSide + rx + Dir::dx(d);
        corridor(rooms[size_t(r)], rooms[size_t(next)]);
        seen[size_t(next)] = 1;
        stack.push_back(next);
    }
    for (int r = 0; r < perSide * perSide; ++r)
        for (int d : {int(Dir::Right), int(Dir::Down)}) {
            const int nx = r % perSide + Dir::dx(d), ny = r / perSide + Dir::dy(d);
            if (nx < perSide && ny < perSide && chance.perMille(250))
                corridor(rooms[size_t(r)], rooms[size_t(ny * perSide + nx)]);
        }
    for (const Room &r : rooms)
        if (r.x1 - r.x0 >= 4 && r.y1 - r.y0 >= 4)
            for (int y = r.y0 + 2; y <= r.y1 - 2; y += 3)
                for (int x = r.x0 + 2; x <= r.x1 - 2; x += 3)
                    g.pillar(x, y);
}

// Square rings of corridor one inside the other, a wall ring between each
// two; every ring is blocked in a place or two, and joinPieces opens the
// gaps between rings that keep it one maze. The middle is a hall.
void drawRings(Grid &g, Chance &chance)
{
    const int s = g.s;
    int d = 1;
    for (; s - 1 - 2 * d >= 6; d += 2) {
        const int lo = d, hi = s - 1 - d;
        g.openRect(lo, lo, hi, lo);
        g.openRect(lo, hi, hi, hi);
        g.openRect(lo, lo, lo, hi);
        g.openRect(hi, lo, hi, hi);
        const int blocks = 1 + (d > 1 ? 1 : 0) + chance.below(2);
        for (int k = 0; k < blocks; ++k) {
            const int along = 1 + chance.below(hi - lo - 1);
            switch (chance.below(4)) {
            case 0: g.close(lo + along, lo); break;
            case 1: g.close(hi, lo + along); break;
            case 2: g.close(lo + along, hi); break;
            default: g.close(lo, lo + along); break;
            }
        }
    }
    const int lo = d, hi = s - 1 - d;
    if (hi >= lo) {
        g.openRect(lo, lo, hi, hi);
        g.pillar((lo + hi) / 2, (lo + hi) / 2);
    }
}

} // namespace

std::optional<MazeStyle> mazeStyleNamed(const QString &name)
{
    for (MazeStyle style :
         {MazeStyle::Halls, MazeStyle::Warren, MazeStyle::Galleries, MazeStyle::Chambers, MazeStyle::Rings})
        if (mazeStyleName(style) == name)
            return style;
    return std::nullopt;
}

QString mazeStyleName(MazeStyle style)
{
    switch (style) {
    case MazeStyle::Halls: return QStringLiteral("halls");
    case MazeStyle::Warren: return QStringLiteral("warren");
    case MazeStyle::Galleries: return QStringLiteral("galleries");
    case MazeStyle::Chambers: return QStringLiteral("chambers");
    case MazeStyle::Rings: return QStringLiteral("rings");
    }
    return {};
}

CarvedMaze drawMaze(MazeStyle style, int side, unsigned seed)
{
    Grid g(side);
    Chance chance(seed, int(style) + 1);
    unsigned loops = 0;
    switch (style) {
    case MazeStyle::Halls: drawHalls(g, chance); break;
    case MazeStyle::Warren: drawWarren(g, chance); break;
    case MazeStyle::Galleries:
        drawGalleries(g, chance);
        loops = 22;
        break;
    case MazeStyle::Chambers: drawChambers(g, chance); break;
    case MazeStyle::Rings:
        drawRings(g, chance);
        loops = 6;
        break;
    }
    joinPieces(g, chance, loops);
    CarvedMaze maze;
    maze.side = side;
    maze.walls = std::move(g.walls);
    return maze;
}
