#include "state/LevelFile.h"

#include "platform/RecordFile.h"
#include "state/MurkMod.h"

namespace LevelFile {

Integer cellRecord(Byte s, Integer x, Integer y)
{
    Integer record = checkedStore<Integer>(static_cast<long long>(s) * x);
    record = checkedStore<Integer>(static_cast<long long>(record) + y);
    return checkedStore<Integer>(static_cast<long long>(record) + 4);
}

namespace {
void put(QByteArray &bytes, int record, Byte value)
{
    if (record > bytes.size())
        bytes.resize(record, '\0');
    bytes[record - 1] = static_cast<char>(value);
}
} // namespace

std::optional<QByteArray> encode(const Level &level, const QByteArray &oldBytes)
{
    const int s = level.size;
    if (level.maze.side() != s + 1)
        return std::nullopt;
    try {
        // The last record is the largest; if it can be numbered, all can.
        cellRecord(level.size, Integer(s), Integer(s));
    } catch (const OverflowError &) {
        return std::nullopt;
    }
    QByteArray bytes = oldBytes;
    put(bytes, 1, level.size);
    put(bytes, 2, level.wallType);
    put(bytes, 3, level.floorType);
    for (int x = 0; x <= s; ++x)
        for (int y = 0; y <= s; ++y)
            put(bytes, s * x + y + 4, level.maze.at(x, y));
    return bytes;
}

std::optional<Level> decode(const QByteArray &bytes)
{
    if (bytes.size() < 3)
        return std::nullopt;
    Level level;
    level.size = static_cast<Byte>(bytes[0]);
    level.wallType = static_cast<Byte>(bytes[1]);
    level.floorType = static_cast<Byte>(bytes[2]);
    const int s = level.size;
    try {
        cellRecord(level.size, Integer(s), Integer(s));
    } catch (const OverflowError &) {
        return std::nullopt;
    }
    if (bytes.size() < fileLength(s))
        return std::nullopt;
    level.maze.make(s);
    for (int x = 0; x <= s; ++x)
        for (int y = 0; y <= s; ++y)
            level.maze.set(x, y, static_cast<Byte>(bytes[s * x + y + 3]));
    return level;
}

} // namespace LevelFile

// Builds the whole new content first (the old file's bytes with the new records
// laid over them) and replaces the file in one step, so a save that fails, for
// whatever reason, leaves an existing file exactly as it was and a save bound to
// fail writes nothing at all.
bool MurkMod::SaveLevelFile(const QString &Path)
{
    auto file = RecordFile::openForUpdate(Path);
    if (!file || !Maze.exists())
        return false;
    LevelFile::Level level{MazeSize, LevelWallType, LevelFloorType, Maze};
    const auto bytes = LevelFile::encode(level, file->bytes());
    if (!bytes)
        return false;
    for (qsizetype n = 0; n < bytes->size(); ++n)
        file->write(int(n + 1), static_cast<Byte>(bytes->at(n)));
    LoopI = Integer(MazeSize + 1);
    LoopJ = Integer(MazeSize + 1);
    return file->close();
}

// A load either replaces the whole level or, when it fails (no such file, a
// file shorter than its size promises, a size too large to number), leaves the
// current level untouched: a half-read level must never reach a running game.
bool MurkMod::LoadLevelFile(const QString &Path)
{
    const auto file = RecordFile::openExisting(Path);
    if (!file)
        return false;
    auto level = LevelFile::decode(file->bytes());
    if (!level)
        return false;
    MazeSize = level->size;
    LevelWallType = level->wallType;
    LevelFloorType = level->floorType;
    Maze = std::move(level->maze);
    LoopI = Integer(MazeSize + 1);
    LoopJ = Integer(MazeSize + 1);
    return true;
}
