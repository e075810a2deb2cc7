// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/ParTime.h"

#include "platform/Random.h"
#include "state/Kinds.h"
#include "state/MurkMod.h"

#include <algorithm>
#include <limits>

namespace ParTime {
namespace {

// Far more presses than any walk needs, and small enough that two of them
// add up without overflow.
constexpr int Unreached = std::numeric_limits<int>::max() / 4;
// The exact programme's table doubles with every bone (16 bones: 4 million
// entries): past this many it is not run, whatever was asked (the heuristic
// walks instead).
constexpr int LargestExact = 16;

int opposite(int dir)
{
    return (dir + 2) & 3;
}

// The cells the player may stand on (every code but a wall, over the whole
// grid), numbered, with their neighbours in the four directions.
class WalkGraph {
public:
    explicit WalkGraph(const MazeGrid &maze) : m_side(maze.side())
    {
        m_id.assign(size_t(m_side) * size_t(m_side), -1);
        int count = 0;
        for (int x = 0; x < m_side; ++x)
            for (int y = 0; y < m_side; ++y)
                if (maze.at(x, y) != Cell::Wall)
                    m_id[index(x, y)] = count++;
        m_next.assign(size_t(count) * 4, -1);
        for (int x = 0; x < m_side; ++x)
            for (int y = 0; y < m_side; ++y) {
                const int here = m_id[index(x, y)];
                if (here < 0)
                    continue;
                for (int d = 0; d < 4; ++d) {
                    const int nx = x + Dir::dx(d), ny = y + Dir::dy(d);
                    if (nx >= 0 && ny >= 0 && nx < m_side && ny < m_side)
                        m_next[size_t(here) * 4 + size_t(d)] = m_id[index(nx, ny)];
                }
            }
        m_cells = count;
    }
    int cells() const { return m_cells; }
    // The cell's number; -1 for a wall or a spot outside the grid.
    int id(Spot s) const { return s.x >= 0 && s.y >= 0 && s.x < m_side && s.y < m_side ? m_id[index(s.x, s.y)] : -1; }
    // The neighbour one step in dir; -1 for a wall or the grid's edge.
    int next(int cell, int dir) const { return m_next[size_t(cell) * 4 + size_t(dir)]; }

private:
    size_t index(int x, int y) const { return size_t(x) * size_t(m_side) + size_t(y); }
    int m_side = 0;
    int m_cells = 0;
    std::vector<int> m_id;
    std::vector<int> m_next;
};

// The fewest presses from one cell and a set of start facings to every cell.
// A turn to any facing costs one press, so at every cell the facings that
// arrive in the fewest presses, m, are reached in m and every other in m + 1:
// keeping m and the set of those facings per cell is the whole (cell,
// facing) search. A step costs 1 from a cell entered facing its way and 2
// (turn, step) from one that was not, so the cells come off three buckets
// in order of their presses (Dial's algorithm).
class TurnSearch {
public:
    explicit TurnSearch(const WalkGraph &graph)
        : m_graph(graph), m_best(size_t(graph.cells())), m_facings(size_t(graph.cells()))
    {
    }

    // From the source cell with any of startFacings (a bit per facing). With
    // a cell to stop at, the search ends once arrival() into it is known
    // (its neighbours are done); otherwise it covers every cell it reaches.
    void run(int source, unsigned startFacings, int stopAt = -1)
    {
        int waitFor[4], waiting = 0;
        if (stopAt >= 0)
            for (int d = 0; d < 4; ++d)
                if (m_graph.next(stopAt, d) >= 0)
                    waitFor[waiting++] = m_graph.next(stopAt, d);
        std::fill(m_best.begin(), m_best.end(), Unreached);
        std::fill(m_facings.begin(), m_facings.end(), 0);
        for (std::vector<int> &bucket : m_buckets)
            bucket.clear();
        m_best[size_t(source)] = 0;
        m_facings[size_t(source)] = static_cast<unsigned char>(startFacings);
        m_buckets[0].push_back(source);
        size_t pending = 1;
        for (int presses = 0; pending > 0; ++presses) {
            // Every step costs a press at least, so nothing joins this bucket
            // while it is worked through.
            std::vector<int> &now = m_buckets[size_t(presses % 3)];
            for (const int cell : now) {
                if (m_best[size_t(cell)] != presses)
                    continue; // reached in fewer presses since it was put here
                if (waiting > 0) {
                    int *done = std::find(waitFor, waitFor + waiting, cell);
                    if (done != waitFor + waiting) {
                        *done = waitFor[--waiting];
                        if (waiting == 0)
                            return;
                    }
                }
                const unsigned facings = m_facings[size_t(cell)];
                for (int d = 0; d < 4; ++d) {
                    const int to = m_graph.next(cell, d);
                    if (to < 0)
                        continue;
                    const int cost = presses + ((facings >> d) & 1u ? 1 : 2);
                    int &best = m_best[size_t(to)];
                    if (cost < best) {
                        best = cost;
                        m_facings[size_t(to)] = static_cast<unsigned char>(1u << d);
                        m_buckets[size_t(cost % 3)].push_back(to);
                        ++pending;
                    } else if (cost == best) {
                        m_facings[size_t(to)] |= static_cast<unsigned char>(1u << d);
                    }
                }
            }
            pending -= now.size();
            now.clear();
        }
    }

    // Presses up to and including the one that walks into the cell moving in
    // dir (and so arrives facing dir); Unreached when no walk does.
    int arrival(int cell, int dir) const
    {
        const int from = m_graph.next(cell, opposite(dir));
        if (from < 0 || m_best[size_t(from)] == Unreached)
            return Unreached;
        return m_best[size_t(from)] + ((m_facings[size_t(from)] >> dir) & 1u ? 1 : 2);
    }

private:
    const WalkGraph &m_graph;
    std::vector<int> m_best;
    std::vector<unsigned char> m_facings;
    std::vector<int> m_buckets[3];
};

// The facings a bone can be entered with: those with floor behind.
unsigned enteringFacings(const WalkGraph &graph, int cell)
{
    unsigned facings = 0;
    for (int f = 0; f < 4; ++f)
        if (graph.next(cell, opposite(f)) >= 0)
            facings |= 1u << f;
    return facings;
}

// The presses of every leg a walk may take: from the player's start to a
// bone, and from a bone entered with one facing to another bone entered with
// another. A facing no step can enter a bone with (a wall behind) has no legs.
struct Legs {
    int bones = 0;
    std::vector<int> fromStart; // [bone * 4 + facing]
    std::vector<int> between;   // [((from * 4 + facing) * bones + to) * 4 + facing]

    int start(int to, int g) const { return fromStart[size_t(to) * 4 + size_t(g)]; }
    int leg(int from, int f, int to, int g) const
    {
        return between[((size_t(from) * 4 + size_t(f)) * size_t(bones) + size_t(to)) * 4 + size_t(g)];
    }
};

Legs measureLegs(const WalkGraph &graph, TurnSearch &search, const std::vector<int> &bones, int player, int facing)
{
    Legs legs;
    const int n = int(bones.size());
    legs.bones = n;
    legs.fromStart.assign(size_t(n) * 4, Unreached);
    legs.between.assign(size_t(n) * 4 * size_t(n) * 4, Unreached);
    search.run(player, 1u << facing);
    for (int j = 0; j < n; ++j)
        for (int g = 0; g < 4; ++g)
            legs.fromStart[size_t(j) * 4 + size_t(g)] = search.arrival(bones[size_t(j)], g);
    for (int i = 0; i < n; ++i)
        for (int f = 0; f < 4; ++f) {
            if (!(enteringFacings(graph, bones[size_t(i)]) >> f & 1u))
                continue;
            search.run(bones[size_t(i)], 1u << f);
            for (int j = 0; j < n; ++j)
                if (j != i)
                    for (int g = 0; g < 4; ++g)
                        legs.between[((size_t(i) * 4 + size_t(f)) * size_t(n) + size_t(j)) * 4 + size_t(g)] =
                            search.arrival(bones[size_t(j)], g);
        }
    return legs;
}

// The dynamic programme over (bones collected, the last one, the facing it
// was entered with).
Walk exactWalk(const Legs &legs)
{
    const int n = legs.bones;
    const size_t sets = size_t(1) << n;
    auto at = [n](size_t set, int last, int g) { return (set * size_t(n) + size_t(last)) * 4 + size_t(g); };
    std::vector<int> presses(sets * size_t(n) * 4, Unreached);
    for (int j = 0; j < n; ++j)
        for (int g = 0; g < 4; ++g)
            presses[at(size_t(1) << j, j, g)] = legs.start(j, g);
    for (size_t set = 1; set < sets; ++set)
        for (int j = 0; j < n; ++j) {
            if (!(set >> j & 1u))
                continue;
            for (int f = 0; f < 4; ++f) {
                const int sofar = presses[at(set, j, f)];
                if (sofar >= Unreached)
                    continue;
                for (int k = 0; k < n; ++k) {
                    if (set >> k & 1u)
                        continue;
                    const size_t grown = set | (size_t(1) << k);
                    for (int g = 0; g < 4; ++g) {
                        const int total = sofar + legs.leg(j, f, k, g);
                        int &best = presses[at(grown, k, g)];
                        if (total < best)
                            best = total;
                    }
                }
            }
        }
    const size_t all = sets - 1;
    Walk walk;
    int last = -1, lastFacing = 0, best = Unreached;
    for (int j = 0; j < n; ++j)
        for (int g = 0; g < 4; ++g)
            if (presses[at(all, j, g)] < best) {
                best = presses[at(all, j, g)];
                last = j;
                lastFacing = g;
            }
    if (last < 0)
        return walk;
    walk.presses = best;
    // Back from the end: each step's predecessor is one whose presses plus
    // the leg give this state's.
    size_t set = all;
    while (true) {
        walk.order.push_back(last);
        const size_t before = set & ~(size_t(1) << last);
        if (before == 0)
            break;
        const int here = presses[at(set, last, lastFacing)];
        bool found = false;
        for (int i = 0; i < n && !found; ++i) {
            if (!(before >> i & 1u))
                continue;
            for (int f = 0; f < 4 && !found; ++f) {
                const int sofar = presses[at(before, i, f)];
                if (sofar < Unreached && sofar + legs.leg(i, f, last, lastFacing) == here) {
                    set = before;
                    last = i;
                    lastFacing = f;
                    found = true;
                }
            }
        }
        if (!found)
            break; // cannot happen: every finite state was reached from one
    }
    std::reverse(walk.order.begin(), walk.order.end());
    return walk;
}

// The fewest presses that walk to the bones in this order, each entered with
// the facing that serves the walk best (a shortest path through the layers
// of the four facings per bone). Each leg's search stops at its bone, so a
// walk of near neighbours costs little.
int walkInOrder(TurnSearch &search, const std::vector<int> &bones, int player, int facing,
                const std::vector<int> &order)
{
    int cost[4];
    const int first = bones[size_t(order[0])];
    search.run(player, 1u << facing, first);
    for (int g = 0; g < 4; ++g)
        cost[g] = search.arrival(first, g);
    for (size_t k = 1; k < order.size(); ++k) {
        const int from = bones[size_t(order[k - 1])], to = bones[size_t(order[k])];
        int next[4] = {Unreached, Unreached, Unreached, Unreached};
        for (int f = 0; f < 4; ++f) {
            if (cost[f] >= Unreached)
                continue;
            search.run(from, 1u << f, to);
            for (int g = 0; g < 4; ++g)
                next[g] = std::min(next[g], cost[f] + search.arrival(to, g));
        }
        std::copy(next, next + 4, cost);
    }
    return *std::min_element(cost, cost + 4);
}

// Nearest neighbour, then 2-opt and Or-opt moves while one shortens the
// walk, on the fewest presses between bones over every facing a bone can be
// entered with and left in (one search per bone from all those facings at
// once); the facings are chosen for the order found at the end
// (walkInOrder).
Walk heuristicWalk(const WalkGraph &graph, TurnSearch &search, const std::vector<int> &bones, int player, int facing)
{
    const int n = int(bones.size());
    // Node n is the player's start; nothing leads back into it.
    std::vector<int> cheapest(size_t(n + 1) * size_t(n), Unreached);
    auto c = [&](int from, int to) { return cheapest[size_t(from) * size_t(n) + size_t(to)]; };
    for (int i = 0; i <= n; ++i) {
        if (i < n)
            search.run(bones[size_t(i)], enteringFacings(graph, bones[size_t(i)]));
        else
            search.run(player, 1u << facing);
        for (int j = 0; j < n; ++j)
            if (j != i)
                for (int g = 0; g < 4; ++g) {
                    int &presses = cheapest[size_t(i) * size_t(n) + size_t(j)];
                    presses = std::min(presses, search.arrival(bones[size_t(j)], g));
                }
    }

    // seq[0] is the start, seq[1..n] the bones in walking order.
    std::vector<int> seq{n};
    std::vector<char> taken(size_t(n), 0);
    for (int k = 0; k < n; ++k) {
        int pick = -1;
        for (int j = 0; j < n; ++j)
            if (!taken[size_t(j)] && (pick < 0 || c(seq.back(), j) < c(seq.back(), pick)))
                pick = j;
        taken[size_t(pick)] = 1;
        seq.push_back(pick);
    }

    // forward[k]: presses from seq[0] to seq[k]; backward[k]: presses of
    // seq[1..k] walked the other way round, seq[k] to seq[1].
    std::vector<long long> forward(size_t(n) + 1), backward(size_t(n) + 1);
    auto sums = [&] {
        forward[0] = backward[0] = backward[1] = 0;
        for (int k = 1; k <= n; ++k) {
            forward[size_t(k)] = forward[size_t(k) - 1] + c(seq[size_t(k) - 1], seq[size_t(k)]);
            if (k >= 2)
                backward[size_t(k)] = backward[size_t(k) - 1] + c(seq[size_t(k)], seq[size_t(k) - 1]);
        }
    };
    auto edge = [&](int from, int to) -> long long { return to > n ? 0 : c(seq[size_t(from)], seq[size_t(to)]); };
    sums();
    // Each move shortens the walk by a press at least; the cap only bounds
    // the time on a matrix that keeps offering tiny gains.
    for (int moves = 0; moves < 100 * n; ++moves) {
        bool improved = false;
        // 2-opt: walk seq[a..b] the other way round.
        for (int a = 1; a < n && !improved; ++a)
            for (int b = a + 1; b <= n && !improved; ++b) {
                const long long before = edge(a - 1, a) + (forward[size_t(b)] - forward[size_t(a)]) + edge(b, b + 1);
                const long long after = c(seq[size_t(a) - 1], seq[size_t(b)])
                                        + (backward[size_t(b)] - backward[size_t(a)])
                                        + (b < n ? c(seq[size_t(a)], seq[size_t(b) + 1]) : 0);
                if (after < before) {
                    std::reverse(seq.begin() + a, seq.begin() + b + 1);
                    improved = true;
                }
            }
        // Or-opt: move seq[a..e] (one to three bones), either way round, to
        // between seq[p] and seq[p + 1] (or to the end).
        for (int len = 1; len <= 3 && !improved; ++len)
            for (int a = 1; a + len - 1 <= n && !improved; ++a) {
                const int e = a + len - 1;
                const long long out =
                    (e < n ? c(seq[size_t(a) - 1], seq[size_t(e) + 1]) : 0) - edge(a - 1, a) - edge(e, e + 1);
                const long long turned =
                    (backward[size_t(e)] - backward[size_t(a)]) - (forward[size_t(e)] - forward[size_t(a)]);
                for (int p = 0; p <= n && !improved; ++p) {
                    if (p >= a - 1 && p <= e)
                        continue;
                    const long long gap = edge(p, p + 1);
                    const long long straight =
                        c(seq[size_t(p)], seq[size_t(a)]) + (p < n ? c(seq[size_t(e)], seq[size_t(p) + 1]) : 0);
                    const long long reversed = c(seq[size_t(p)], seq[size_t(e)])
                                               + (p < n ? c(seq[size_t(a)], seq[size_t(p) + 1]) : 0) + turned;
                    if (out + std::min(straight, reversed) - gap >= 0)
                        continue;
                    std::vector<int> segment(seq.begin() + a, seq.begin() + e + 1);
                    if (reversed < straight)
                        std::reverse(segment.begin(), segment.end());
                    std::vector<int> moved;
                    moved.reserve(seq.size());
                    for (int k = 0; k <= n; ++k) {
                        if (k < a || k > e)
                            moved.push_back(seq[size_t(k)]);
                        if (k == p)
                            moved.insert(moved.end(), segment.begin(), segment.end());
                    }
                    seq = std::move(moved);
                    improved = true;
                }
            }
        if (!improved)
            break;
        sums();
    }

    Walk walk;
    walk.order.assign(seq.begin() + 1, seq.end());
    walk.presses = walkInOrder(search, bones, player, facing, walk.order);
    if (walk.presses >= Unreached)
        walk = Walk{};
    return walk;
}

Walk solve(const WalkGraph &graph, TurnSearch &search, const Placement &placement, Solver solver)
{
    const int player = graph.id(placement.player);
    std::vector<int> bones;
    for (const Spot &b : placement.bones)
        bones.push_back(graph.id(b));
    if (player < 0 || bones.empty() || std::find(bones.begin(), bones.end(), -1) != bones.end())
        return {};
    const int facing = placement.facing & 3;
    const int n = int(bones.size());
    const bool exact = n <= LargestExact && (solver == Solver::Exact || (solver == Solver::Auto && n <= ExactBones));
    if (!exact)
        return heuristicWalk(graph, search, bones, player, facing);
    const Legs legs = measureLegs(graph, search, bones, player, facing);
    for (int j = 0; j < legs.bones; ++j)
        if (*std::min_element(legs.fromStart.begin() + j * 4, legs.fromStart.begin() + j * 4 + 4) >= Unreached)
            return {}; // a bone out of reach
    return exactWalk(legs);
}

// The cells objects may be placed on, in the order a level start's draws
// would name them (column, then row); none when the level has no par.
std::vector<Spot> placementCells(const Level &level, const WalkGraph &graph)
{
    const int s = level.size;
    if (!level.maze.exists() || s / 3 < 1 || !hasRoomForObjects(level.maze, s))
        return {};
    std::vector<Spot> cells;
    for (int x = 0; x < s; ++x)
        for (int y = 0; y < s; ++y)
            if (level.maze.valueOr(x, y, Cell::Wall) != Cell::Wall)
                cells.push_back({x, y});
    // All of them in one piece, or some placements could never be walked.
    std::vector<char> seen(size_t(graph.cells()), 0);
    std::vector<int> queue{graph.id(cells.front())};
    seen[size_t(queue.front())] = 1;
    for (size_t k = 0; k < queue.size(); ++k)
        for (int d = 0; d < 4; ++d) {
            const int to = graph.next(queue[k], d);
            if (to >= 0 && !seen[size_t(to)]) {
                seen[size_t(to)] = 1;
                queue.push_back(to);
            }
        }
    for (const Spot &cell : cells)
        if (!seen[size_t(graph.id(cell))])
            return {};
    return cells;
}

std::vector<Placement> drawPlacements(const Level &level, const WalkGraph &graph)
{
    const std::vector<Spot> cells = placementCells(level, graph);
    if (cells.empty())
        return {};
    // The game's own draws (RndBelow) from one fixed stream: each object
    // takes a uniformly drawn cell among those still free, as a level
    // start's draws until a free cell comes up do.
    ClockSeededRandom chance(Seed);
    std::vector<Placement> out;
    for (int k = 0; k < Placements; ++k) {
        std::vector<Spot> free = cells;
        auto take = [&] {
            const size_t at = size_t(RndBelow(chance, int(free.size())));
            const Spot spot = free[at];
            free[at] = free.back();
            free.pop_back();
            return spot;
        };
        Placement p;
        for (int b = 0; b < level.size / 3; ++b)
            p.bones.push_back(take());
        p.player = take();
        p.facing = RndBelow(chance, 4);
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace

std::vector<Placement> placements(const Level &level)
{
    if (!level.maze.exists())
        return {};
    return drawPlacements(level, WalkGraph(level.maze));
}

Walk shortestWalk(const Level &level, const Placement &placement, Solver solver)
{
    if (!level.maze.exists())
        return {};
    const WalkGraph graph(level.maze);
    TurnSearch search(graph);
    return solve(graph, search, placement, solver);
}

std::optional<int> parMs(const Level &level, const std::atomic<bool> *stop)
{
    if (!level.maze.exists())
        return std::nullopt;
    const WalkGraph graph(level.maze);
    TurnSearch search(graph);
    std::vector<int> presses;
    for (const Placement &p : drawPlacements(level, graph)) {
        if (stop && stop->load(std::memory_order_relaxed))
            return std::nullopt;
        const Walk walk = solve(graph, search, p, Solver::Auto);
        if (walk.presses < 0)
            return std::nullopt;
        presses.push_back(walk.presses);
    }
    if (presses.empty())
        return std::nullopt;
    std::nth_element(presses.begin(), presses.begin() + presses.size() / 2, presses.end());
    return presses[presses.size() / 2] * MsPerPress;
}

} // namespace ParTime
