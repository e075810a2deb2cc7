// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the level file code, in memory and through real
// files: the decoder must never crash or read past the end, whatever it accepts
// must survive a save and a load, LoadLevelFile must agree with the decoder,
// and SaveLevelFile over an older file must leave exactly the new records over
// the old bytes. The input's last bytes then plan a save onto a disk that
// fails (fuzz/DiskFaultRun.h), and its first bytes name a file that the
// folder listing must show and give back by its real bytes.
//
// The inputs are mutated as a level, its trailing bytes and a plan
// (fuzz/LevelInput.h) more often than as plain bytes: byte flips alone
// rarely make a level of another size that still loads, or a plan whose
// fault falls on a call the save really makes.
#include "fuzz/DiskFaultRun.h"
#include "fuzz/LevelInput.h"
#include "platform/DiskIo.h"
#include "platform/FileStore.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QDir>

#include <QTemporaryDir>
#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The level the target loads into and saves from, one for the whole run.
MurkMod &fuzzState()
{
    static MurkMod state;
    return state;
}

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
    const MurkMod &m = fuzzState();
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
    MurkMod &m = fuzzState();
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
    if (!loaded && LevelFile::withReason(QStringLiteral("x"), why) == QLatin1String("x"))
        fail("a failed load has no cause in words");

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

// Any bytes but '/' and NUL make a file name; the listing shows it (bytes that
// are not UTF-8 as marks) and the name it shows finds the same file again.
void names(const QByteArray &bytes)
{
    if (DiskIo::nativeName(DiskIo::fromNativeName(bytes)) != bytes)
        fail("a name's bytes do not survive the way through a QString");
    QByteArray name = "n" + bytes.left(60) + ".mzl";
    name.replace('/', '_');
    name.replace('\0', '_');
    const QString dir = folder() + QStringLiteral("/names");
    QDir().mkpath(dir);
    const QByteArray full = QFile::encodeName(dir) + '/' + name;
    // Beside it: the same name in capitals (sorted next to it), a hidden
    // file and a folder, neither of which is listed.
    const QByteArray twin = QFile::encodeName(dir) + "/" + name.toUpper();
    for (const QByteArray &file : {full, twin, QFile::encodeName(dir) + "/.hidden.mzl"}) {
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            fail("cannot make a file of that name");
        ::close(fd);
    }
    ::mkdir((QFile::encodeName(dir) + "/folder.mzl").constData(), 0755);
    const QStringList listed = fileStore().list(dir, QStringLiteral("*.mzl"));
    const auto found =
        std::find_if(listed.cbegin(), listed.cend(), [&](const QString &n) { return DiskIo::nativeName(n) == name; });
    if (listed.size() != 2)
        fail("the listing shows another number of files than the two level files");
    if (found == listed.cend())
        fail("the listing does not give the file's name back");
    const QString path = dir + QLatin1Char('/') + *found;
    if (!fileStore().exists(path) || !fileStore().stamp(path) || !fileStore().readAll(path))
        fail("the listed name does not find the file");
    if (!DeleteFileAt(path) || ::access(full.constData(), F_OK) == 0)
        fail("the listed name does not delete the file");
    if (fileStore().exists(path) || fileStore().stamp(path) || fileStore().readAll(path) || DeleteFileAt(path))
        fail("a deleted file is still found");
    LevelFileError why = LevelFileError::None;
    if (fuzzState().LoadLevelFile(path, &why) || why != LevelFileError::NoSuchFile)
        fail("a deleted file loads, or not as a missing file");
    if (fuzzState().LoadLevelFile(dir + QStringLiteral("/folder.mzl"), &why) || why != LevelFileError::NotALevelFile)
        fail("a folder loads, or not as something that is no level file");
    if (DeleteFileAt(dir + QStringLiteral("/folder.mzl")) || fileStore().readAll(dir) || fileStore().stamp(QString())
        || fileStore().exists(QString()) || DeleteFileAt(QString()))
        fail("a folder or no name at all counts as a file");
    ::unlink(twin.constData());
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(std::uint8_t *data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    return LevelInput::mutate(data, size, maxSize, seed, &LLVMFuzzerMutate);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const std::uint8_t *a, size_t sizeA, const std::uint8_t *b, size_t sizeB,
                                            std::uint8_t *out, size_t maxSize, unsigned int seed)
{
    return LevelInput::crossOver(a, sizeA, b, sizeB, out, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    inMemory(bytes);
    throughFiles(bytes);
    names(bytes);
    DiskFaultRun::run(folder(), bytes);
    return 0;
}
