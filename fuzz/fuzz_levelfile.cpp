// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the level file code, in memory and through real
// files: the decoder must never crash or read past the end, whatever it accepts
// must survive a save and a load, LoadLevelFile must agree with the decoder,
// and SaveLevelFile over an older file must leave exactly the new records over
// the old bytes.
#include "platform/FileStore.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_levelfile: %s\n", what);
    std::abort();
}

bool sameLevel(const LevelFile::Level &a, const LevelFile::Level &b)
{
    return a.size == b.size && a.wallType == b.wallType && a.floorType == b.floorType && a.maze == b.maze;
}

LevelFile::Level current()
{
    const MurkMod &m = MurkMod::instance();
    return {m.MazeSize, m.LevelWallType, m.LevelFloorType, m.Maze};
}

void inMemory(const QByteArray &bytes)
{
    const auto level = LevelFile::decode(bytes);
    if (!level)
        return;
    const auto saved = LevelFile::encode(*level);
    if (!saved)
        fail("a level that decodes does not encode");
    const auto again = LevelFile::decode(*saved);
    if (!again || !sameLevel(*again, *level))
        fail("a level changed on its way through encode and decode");
}

// The level files live in one folder for the whole run (a tmpfs such as
// /dev/shm through TMPDIR keeps the fsync of every save cheap).
const QString &folder()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        fail("no temporary folder");
    static const QString path = dir.path();
    return path;
}

void throughFiles(const QByteArray &bytes)
{
    MurkMod &m = MurkMod::instance();
    const QString input = folder() + QStringLiteral("/input.mzl");
    if (!fileStore().replaceAll(input, bytes))
        fail("cannot write the input file");

    m.reset();
    const auto decoded = LevelFile::decode(bytes);
    LevelFileError why = LevelFileError::None;
    const bool loaded = m.LoadLevelFile(input, &why);
    if (loaded != bool(decoded) || loaded != (why == LevelFileError::None))
        fail("LoadLevelFile and decode disagree");
    if (loaded && !sameLevel(current(), *decoded))
        fail("LoadLevelFile gave another level than decode");

    // Save over an older file: the input itself, so its bytes past the new
    // records must stay. A level that did not load is replaced by a small one
    // made from the input, so every input exercises the save.
    if (!loaded) {
        const int size = bytes.isEmpty() ? 3 : std::uint8_t(bytes[0]) % 24;
        m.CreateLevel(Byte(size), bytes.size() > 1 ? Byte(bytes[1]) : Byte(0));
        for (qsizetype i = 2; i < bytes.size() && i < 2 + qsizetype(size) * size; ++i)
            m.Maze.set(int((i - 2) / qMax(size, 1)), int((i - 2) % qMax(size, 1)), Byte(bytes[i]));
    }
    const LevelFile::Level level = current();
    const auto expected = LevelFile::encode(level, bytes);
    if (!expected)
        fail("a loaded level cannot be encoded");
    if (!m.SaveLevelFile(input, &why))
        fail("SaveLevelFile failed on a writable folder");
    const auto written = fileStore().readAll(input);
    if (!written || *written != *expected)
        fail("the saved file is not the new records over the old bytes");

    m.reset();
    if (!m.LoadLevelFile(input, &why))
        fail("a saved level does not load");
    const auto again = LevelFile::decode(*expected);
    if (!again || !sameLevel(current(), *again))
        fail("the level loaded back is not the one saved");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    inMemory(bytes);
    throughFiles(bytes);
    return 0;
}
