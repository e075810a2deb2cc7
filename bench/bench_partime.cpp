// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of a level's par time (state/ParTime.h), to be kept under 1 s for the
// largest level, size 180 (60 bones, walked by the heuristic), on the
// three kinds of maze that cost most: a carved one of winding corridors
// (16,000 floor cells), an open hall (every cell floor: the most cells to
// search), and a perfect maze without loops or rooms (the longest walks).
// Size 38 is the largest solved exactly (12 bones).
//
//   build/bench_partime --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "state/Kinds.h"
#include "state/MazeCarver.h"
#include "state/MurkMod.h"
#include "state/ParTime.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

Level fromWalls(int size, const std::vector<char> &walls)
{
    Level level;
    level.size = Byte(size);
    level.maze.make(size);
    for (int x = 0; x <= size; ++x)
        for (int y = 0; y <= size; ++y) {
            const bool wall = x == size || y == size || walls[size_t(y) * size_t(size) + size_t(x)];
            level.maze.set(x, y, wall ? Cell::Wall : Cell::Floor);
        }
    return level;
}

Level carvedLevel(int size)
{
    return fromWalls(size, carveMaze(size, 180).walls);
}

Level openHall(int size)
{
    std::vector<char> walls(size_t(size) * size_t(size), 0);
    for (int k = 0; k < size; ++k)
        walls[size_t(k)] = walls[size_t(size - 1) * size_t(size) + size_t(k)] = walls[size_t(k) * size_t(size)] =
            walls[size_t(k) * size_t(size) + size_t(size - 1)] = 1;
    return fromWalls(size, walls);
}

// Corridors on odd cells from a depth-first walk and nothing else: every
// way is the only way.
Level perfectMaze(int size)
{
    std::vector<char> walls(size_t(size) * size_t(size), 1);
    const int cells = (size - 1) / 2;
    std::mt19937 chance(7);
    std::vector<char> seen(size_t(cells) * size_t(cells), 0);
    std::vector<int> stack{0};
    seen[0] = 1;
    walls[size_t(size) + 1] = 0;
    while (!stack.empty()) {
        const int c = stack.back(), cx = c % cells, cy = c / cells;
        int options[4], n = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + Dir::dx(d), ny = cy + Dir::dy(d);
            if (nx >= 0 && ny >= 0 && nx < cells && ny < cells && !seen[size_t(ny * cells + nx)])
                options[n++] = d;
        }
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        const int d = options[chance() % unsigned(n)];
        const int nx = cx + Dir::dx(d), ny = cy + Dir::dy(d);
        walls[size_t(2 * cy + 1 + Dir::dy(d)) * size_t(size) + size_t(2 * cx + 1 + Dir::dx(d))] = 0;
        walls[size_t(2 * ny + 1) * size_t(size) + size_t(2 * nx + 1)] = 0;
        seen[size_t(ny * cells + nx)] = 1;
        stack.push_back(ny * cells + nx);
    }
    return fromWalls(size, walls);
}

void par(benchmark::State &state, const Level &level)
{
    for (auto _ : state) {
        const std::optional<int> ms = ParTime::parMs(level);
        if (!ms) {
            state.SkipWithError("no par");
            break;
        }
        state.counters["par_s"] = *ms / 1000.0;
    }
}

void BM_ParCarved180(benchmark::State &state)
{
    par(state, carvedLevel(180));
}
void BM_ParOpenHall180(benchmark::State &state)
{
    par(state, openHall(180));
}
void BM_ParPerfectMaze179(benchmark::State &state)
{
    par(state, perfectMaze(179));
}
void BM_ParCarved38Exact(benchmark::State &state)
{
    par(state, carvedLevel(38));
}

BENCHMARK(BM_ParCarved180)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParOpenHall180)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParPerfectMaze179)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParCarved38Exact)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
