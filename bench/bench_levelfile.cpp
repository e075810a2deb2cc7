// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of loading a level file: a normal size 20 file, the largest level
// (size 180), and a size 20 level at the head of a 1 GiB file that is almost
// all holes (it costs no disk). A load reads only the records its size byte
// calls for, so the gigabyte must cost what the normal file costs. The saves
// show the price of keeping an old file's tail: holes are skipped, so saving
// over the sparse gigabyte stays cheap too. Files live in a temporary folder
// (TMPDIR; /dev/shm keeps the fsync of each save out of the numbers).
//
//   build/bench_levelfile --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The level the benchmarks load into and save from.
MurkMod &benchState()
{
    static MurkMod state;
    return state;
}

// A bordered level of the size written to a file, grown to `length` bytes
// by a hole when length is larger than the level.
QString levelFile(const char *name, int size, qint64 length = 0)
{
    MurkMod &m = benchState();
    m.CreateLevel(Byte(size), 1);
    for (int i = 0; i <= size; ++i) {
        m.Maze.set(0, i, 1);
        m.Maze.set(i, 0, 1);
    }
    const QString path = folder().filePath(QString::fromLatin1(name));
    QFile::remove(path);
    if (!m.SaveLevelFile(path))
        return {};
    if (length > 0) {
        QFile f(path);
        if (!f.open(QIODevice::ReadWrite) || !f.resize(length))
            return {};
    }
    return path;
}

void load(benchmark::State &state, const QString &path)
{
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the level file");
        return;
    }
    MurkMod &m = benchState();
    for (auto _ : state)
        if (!m.LoadLevelFile(path))
            state.SkipWithError("load failed");
    state.counters["file_MiB"] = double(QFile(path).size()) / (1 << 20);
}

void save(benchmark::State &state, const QString &path)
{
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the level file");
        return;
    }
    MurkMod &m = benchState();
    for (auto _ : state)
        if (!m.SaveLevelFile(path))
            state.SkipWithError("save failed");
}

void BM_LoadSize20(benchmark::State &state)
{
    load(state, levelFile("normal.mzl", 20));
}
void BM_LoadSize180(benchmark::State &state)
{
    load(state, levelFile("largest.mzl", 180));
}
void BM_LoadSize20In1GiBSparse(benchmark::State &state)
{
    load(state, levelFile("huge.mzl", 20, 1LL << 30));
}
void BM_SaveSize20(benchmark::State &state)
{
    save(state, levelFile("normal-save.mzl", 20));
}
void BM_SaveSize20Over1GiBSparse(benchmark::State &state)
{
    save(state, levelFile("huge-save.mzl", 20, 1LL << 30));
}

BENCHMARK(BM_LoadSize20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSize180)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSize20In1GiBSparse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveSize20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveSize20Over1GiBSparse)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
