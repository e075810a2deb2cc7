// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/LevelFile.h"

#include "platform/RecordFile.h"
#include "state/MurkMod.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

namespace LevelFile {

// Records count from 1 and the first three hold the header, so cell (0, 0) is record 4. The stride
// is s although y runs from 0 to s, so (x, s) and (x + 1, 0) share a record: with s = 18, cells
// (0, 18) and (1, 0) are both record 22. Each step is computed in long long and passed through
// checkedStore, so a number Integer can't hold raises OverflowError instead of wrapping.
Integer cellRecord(Byte s, Integer x, Integer y)
{
    Integer record = checkedStore<Integer>(static_cast<long long>(s) * x);
    record = checkedStore<Integer>(static_cast<long long>(record) + y);
    return checkedStore<Integer>(static_cast<long long>(record) + 4);
}

// Tells whether a level of size s can be numbered at all, by trying its last cell. For 180 that is
// 180 * 180 + 180 + 4 = 32584, which fits; for 181 it is 32946, past the 32767 of a 16-bit
// Integer.
bool storable(int s)
{
    // The range check comes first because the cast to Byte below would wrap: 256 would be tested
    // as 0 and pass.
    if (s < 0 || s > 255)
        return false;
    try {
        // The last record is the largest; if it can be numbered, all can.
        cellRecord(Byte(s), Integer(s), Integer(s));
        return true;
    } catch (const OverflowError &) {
        return false;
    }
}

namespace {
// Writes one record, numbered from 1, so record 1 is bytes[0]. The array grows with zero bytes
// when the record lies past its end and is never shortened, which is how bytes after the level
// survive in encode.
void put(QByteArray &bytes, int record, Byte value)
{
    if (record > bytes.size())
        bytes.resize(record, '\0');
    bytes[record - 1] = static_cast<char>(value);
}

// Lets a caller report the reason and return in one statement. `why` may be null; it is written on
// failure only, so after a success it still holds whatever the caller put there.
template <typename T> std::optional<T> failWith(LevelFileError *why, LevelFileError reason)
{
    if (why)
        *why = reason;
    return std::nullopt;
}
} // namespace

std::optional<QByteArray> encode(const Level &level, const QByteArray &oldBytes, LevelFileError *why)
{
    const int s = level.size;
    if (!storable(s))
        return failWith<QByteArray>(why, LevelFileError::TooLarge);
    // The maze has to cover indices 0 to s in both directions, because the loops below read row
    // and column s too.
    if (level.maze.side() != s + 1)
        return failWith<QByteArray>(why, LevelFileError::NoLevel);
    QByteArray bytes = oldBytes;
    put(bytes, 1, level.size);
    put(bytes, 2, level.wallType);
    put(bytes, 3, level.floorType);
    // The order of the loops decides what the file holds: where (x, s) and (x + 1, 0) share a
    // record, the later write, that of (x + 1, 0), stays.
    for (int x = 0; x <= s; ++x)
        for (int y = 0; y <= s; ++y)
            put(bytes, s * x + y + 4, level.maze.at(x, y));
    return bytes;
}

std::optional<Level> decode(const QByteArray &bytes, LevelFileError *why)
{
    // An empty file has no size byte to judge by, so it gets its own reason; one or two bytes
    // count as a level cut short.
    if (bytes.isEmpty())
        return failWith<Level>(why, LevelFileError::NotALevelFile);
    if (bytes.size() < 3)
        return failWith<Level>(why, LevelFileError::TooShort);
    Level level;
    level.size = static_cast<Byte>(bytes[0]);
    level.wallType = static_cast<Byte>(bytes[1]);
    level.floorType = static_cast<Byte>(bytes[2]);
    const int s = level.size;
    // Tested before the length, so a size byte of 200 is reported as too large however many bytes
    // follow.
    if (!storable(s))
        return failWith<Level>(why, LevelFileError::TooLarge);
    if (bytes.size() < fileLength(s))
        return failWith<Level>(why, LevelFileError::TooShort);
    // The maze is made only after the length check, since the loop below indexes the bytes without
    // checks of its own. Bytes past the level are ignored.
    level.maze.make(s);
    for (int x = 0; x <= s; ++x)
        for (int y = 0; y <= s; ++y)
            level.maze.set(x, y, static_cast<Byte>(bytes[s * x + y + 3]));
    return level;
}

// Translates the file layer's errors into those a level's user is told of. Without a default
// label, a compiler can warn when a new FileError has no case here; such a value would come out as
// DiskError.
LevelFileError fromFileError(FileError error)
{
    switch (error) {
    case FileError::None: return LevelFileError::None;
    case FileError::NoSuchFile: return LevelFileError::NoSuchFile;
    case FileError::NoSuchFolder: return LevelFileError::NoSuchFolder;
    case FileError::NotAFile: return LevelFileError::NotALevelFile;
    case FileError::NoReadPermission: return LevelFileError::NoReadPermission;
    case FileError::NoWritePermission: return LevelFileError::NoWritePermission;
    case FileError::DiskFull: return LevelFileError::DiskFull;
    case FileError::FolderNotWritable: return LevelFileError::FolderNotWritable;
    case FileError::StickyFolder: return LevelFileError::StickyFolder;
    case FileError::LinkNotFollowed: return LevelFileError::LinkNotFollowed;
    case FileError::ReadOnlyDisk: return LevelFileError::ReadOnlyDisk;
    case FileError::NoFolderPermission: return LevelFileError::NoFolderPermission;
    case FileError::LinkToOthersFile: return LevelFileError::LinkToOthersFile;
    case FileError::SaveUnderWay: return LevelFileError::SaveUnderWay;
    case FileError::DiskError: break;
    }
    return LevelFileError::DiskError;
}

// Each sentence stays a literal inside its translate call so that Qt's lupdate can collect it.
// None yields an empty string, which withReason relies on.
QString reasonText(LevelFileError why)
{
    switch (why) {
    case LevelFileError::None: return {};
    case LevelFileError::NoSuchFile: return QCoreApplication::translate("LevelFile", "There is no such file.");
    case LevelFileError::NoSuchFolder:
        return QCoreApplication::translate("LevelFile", "The folder for level files does not exist.");
    case LevelFileError::NotALevelFile: return QCoreApplication::translate("LevelFile", "It is not a level file.");
    case LevelFileError::TooShort:
        return QCoreApplication::translate("LevelFile", "The file is shorter than its level size needs.");
    case LevelFileError::TooLarge:
        return QCoreApplication::translate("LevelFile",
                                           "The level is larger than 180 cells, which the file format cannot hold.");
    case LevelFileError::NoReadPermission:
        return QCoreApplication::translate("LevelFile", "There is no permission to read the file.");
    case LevelFileError::NoWritePermission:
        return QCoreApplication::translate("LevelFile", "There is no permission to write the file.");
    case LevelFileError::DiskFull: return QCoreApplication::translate("LevelFile", "The disk is full.");
    case LevelFileError::DiskError: return QCoreApplication::translate("LevelFile", "The disk reported an error.");
    case LevelFileError::NoLevel: return QCoreApplication::translate("LevelFile", "There is no level to save.");
    case LevelFileError::FolderNotWritable:
        return QCoreApplication::translate("LevelFile", "The file may be written, but the folder it is in may not.");
    case LevelFileError::StickyFolder:
        return QCoreApplication::translate("LevelFile", "The folder lets only the file's owner replace it.");
    case LevelFileError::LinkNotFollowed:
        return QCoreApplication::translate("LevelFile",
                                           "The name is a link made by another user, which is not followed.");
    case LevelFileError::ReadOnlyDisk:
        return QCoreApplication::translate("LevelFile", "The disk is read-only: nothing on it can be changed.");
    case LevelFileError::NoFolderPermission:
        return QCoreApplication::translate("LevelFile", "There is no permission to add a file to the folder.");
    case LevelFileError::LinkToOthersFile:
        return QCoreApplication::translate(
            "LevelFile", "The name is a link to a file of another user, which a save does not write through.");
    case LevelFileError::SaveUnderWay:
        return QCoreApplication::translate("LevelFile",
                                           "Another save of this file is still under way. Try again when it ends.");
    }
    return {};
}

QString withReason(const QString &text, LevelFileError why)
{
    const QString reason = reasonText(why);
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

QString levelName(const QString &fileName)
{
    const QLatin1String ending(".mzl");
    // The name must be longer than the ending, so a file called just ".mzl" keeps its name instead
    // of becoming empty; "Crypt.MZL" becomes "Crypt".
    if (fileName.size() > ending.size() && fileName.endsWith(ending, Qt::CaseInsensitive))
        return fileName.chopped(ending.size());
    return fileName;
}

namespace {
// By absolute path, so the chooser's and the dialog's spelling of one path
// meet.
QHash<QString, FileStamp> &seenFiles()
{
    static QHash<QString, FileStamp> stamps;
    return stamps;
}

QString key(const QString &path)
{
    // absoluteFilePath resolves a relative path against the current folder but does not follow
    // symbolic links, so a link and its target have separate entries.
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

void rememberFile(const QString &path)
{
    // When no stamp can be had, the old entry is dropped, so that a later changedOnDisk does not
    // compare against an outdated one.
    if (const auto now = fileStore().stamp(path))
        seenFiles().insert(key(path), *now);
    else
        seenFiles().remove(key(path));
}

// True only when a remembered file has a stamp now and it differs. A path never remembered, or a
// file that has no stamp any more, counts as unchanged.
bool changedOnDisk(const QString &path)
{
    const auto seen = seenFiles().constFind(key(path));
    if (seen == seenFiles().cend())
        return false;
    const auto now = fileStore().stamp(path);
    return now && *now != *seen;
}

void forgetFiles()
{
    seenFiles().clear();
}

} // namespace LevelFile

namespace {
bool failed(LevelFileError *why, LevelFileError reason)
{
    if (why)
        *why = reason;
    return false;
}
} // namespace

// Only the level's own records go to the file: the store keeps the old file's
// bytes past them and replaces the file in one step, so a save that fails, for
// whatever reason, leaves an existing file exactly as it was, a save bound to
// fail (size 181 and up) writes nothing at all, and a huge old file is never
// read into memory.
bool MurkMod::SaveLevelFile(const QString &Path, LevelFileError *why)
{
    LevelFile::Level level{MazeSize, LevelWallType, LevelFloorType, Maze};
    LevelFileError reason = LevelFileError::None;
    // Encoding comes before the file is opened, so a level that can't be stored ends here with the
    // disk untouched. With no old bytes passed in, the result is exactly the level's records.
    const auto bytes = LevelFile::encode(level, {}, &reason);
    if (!bytes)
        return failed(why, reason);
    FileError error = FileError::None;
    auto file = RecordFile::openForUpdate(Path, int(bytes->size()), &error);
    if (!file)
        return failed(why, LevelFile::fromFileError(error));
    for (qsizetype n = 0; n < bytes->size(); ++n)
        file->write(int(n + 1), static_cast<Byte>(bytes->at(n)));
    // Both counters get the value a loop from 0 to MazeSize ends with. This happens before close,
    // so they are set even when close fails.
    LoopI = Integer(MazeSize + 1);
    LoopJ = Integer(MazeSize + 1);
    if (!file->close(&error))
        return failed(why, LevelFile::fromFileError(error));
    // The stamp is taken after close, so it describes the file just written; an earlier one would
    // make changedOnDisk report the program's own save.
    LevelFile::rememberFile(Path);
    return true;
}

// Reads the header, then only the records its size byte calls for, so a huge
// file costs what a level costs.
std::optional<Level> LevelFile::read(const QString &path, LevelFileError *why)
{
    FileError error = FileError::None;
    // Asks for the three header records first, because the size byte among them determines how
    // many the second opening needs.
    const auto header = RecordFile::openExisting(path, 3, &error);
    if (!header)
        return failWith<Level>(why, fromFileError(error));
    const QByteArray &head = header->bytes();
    if (head.isEmpty())
        return failWith<Level>(why, LevelFileError::NotALevelFile);
    const int size = static_cast<Byte>(head[0]);
    if (!storable(size))
        return failWith<Level>(why, LevelFileError::TooLarge);
    if (head.size() < 3)
        return failWith<Level>(why, LevelFileError::TooShort);
    const auto file = RecordFile::openExisting(path, int(fileLength(size)), &error);
    if (!file)
        return failWith<Level>(why, fromFileError(error));
    // decode repeats the checks on the newly read bytes and goes by their own size byte, so a file
    // that shrank between the two openings is still refused as too short.
    return decode(file->bytes(), why);
}

// A load either replaces the whole level or, when it fails (no such file, a
// file shorter than its size promises, a size too large to number), leaves
// the current level untouched: a half-read level must never reach a running
// game.
bool MurkMod::LoadLevelFile(const QString &Path, LevelFileError *why)
{
    auto level = LevelFile::read(Path, why);
    if (!level)
        return false;
    // Nothing of the current level is assigned until the read has succeeded, and size and maze
    // change together, as encode requires them to match.
    MazeSize = level->size;
    LevelWallType = level->wallType;
    LevelFloorType = level->floorType;
    Maze = std::move(level->maze);
    LoopI = Integer(MazeSize + 1);
    LoopJ = Integer(MazeSize + 1);
    LevelFile::rememberFile(Path);
    return true;
}
