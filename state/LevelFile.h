// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/FileStore.h"
#include "state/Level.h"
#include "state/MazeGrid.h"
#include "state/Numbers.h"

#include <QByteArray>
#include <optional>

// The level file layout, fixed to the byte because stored files depend on it.
//
//   record 1 (offset 0)   MazeSize S
//   record 2 (offset 1)   wall picture number
//   record 3 (offset 2)   floor picture number
//   record S*X + Y + 4    cell (X, Y), for X and Y from 0 to S
//
// The column stride is S, not S + 1: cell (X, S) and cell (X + 1, 0) share a
// record. Cells are written column by column, so the shared byte ends up
// holding (X + 1, 0), and a load gives both cells that value. A file for size
// S is S*S + S + 4 bytes long unless it was written over a longer file, whose
// extra bytes are kept.
//
// Record numbers are worked out as signed 16-bit values one step at a time
// (S*X, then + Y, then + 4); past 32767 the level cannot be stored, so sizes
// from 181 up can be neither saved nor loaded.

// Why a level file could not be loaded or saved.
enum class LevelFileError {
    None,
    NoSuchFile,
    NoSuchFolder,
    NotALevelFile, // a folder, pipe or device, or an empty file
    TooShort,      // shorter than its size byte needs
    TooLarge,      // size 181 or more: the records cannot be numbered
    NoReadPermission,
    NoWritePermission,
    DiskFull,
    DiskError,
    NoLevel,            // nothing to save: the grid does not match the size
    FolderNotWritable,  // the file may be written, its folder may not
    StickyFolder,       // the folder lets only the file's owner replace it
    LinkNotFollowed,    // a link planted by another user, met as root
    ReadOnlyDisk,       // the file system is mounted read-only
    NoFolderPermission, // a new file in a folder that may not be written
    LinkToOthersFile,   // a link to a file whose owner did not make the link
    SaveUnderWay,       // another save of the same file has not finished
};

namespace LevelFile {

// The largest size whose records can be numbered.
constexpr int LargestSize = 180;

using Level = ::Level;

// Record number of cell (x, y) in a level of size s; OverflowError past 32767.
Integer cellRecord(Byte s, Integer x, Integer y);

// True when every record of a level of size s can be numbered.
bool storable(int s);

// The file content for a level laid over the bytes of an older file (empty
// for a new one); nullopt when the level cannot be stored.
std::optional<QByteArray> encode(const Level &level, const QByteArray &oldBytes = {}, LevelFileError *why = nullptr);
// The level in a file's bytes; nullopt for a file shorter than its size byte
// promises, or a size whose records cannot be numbered.
std::optional<Level> decode(const QByteArray &bytes, LevelFileError *why = nullptr);

// The level in the file at `path`, read as MurkMod::LoadLevelFile reads it
// (the header, then only the records its size byte calls for), but kept out
// of every game state and not remembered for changedOnDisk(): for a look at
// a level, such as the game's level cards. nullopt, with the reason, when the
// file cannot be loaded.
std::optional<Level> read(const QString &path, LevelFileError *why = nullptr);

inline qsizetype fileLength(int s)
{
    return qsizetype(s) * s + s + 4;
}

// A level's name as the player reads it: its file name without ".mzl" (in any
// case), or the file name as it is when it has no such ending or nothing
// before it.
QString levelName(const QString &fileName);

LevelFileError fromFileError(FileError error);

// The cause in plain words, one sentence, for the second line of a message
// that already says what failed; empty for None.
QString reasonText(LevelFileError why);
// A message's text with the cause on a second line (the text alone for None).
QString withReason(const QString &text, LevelFileError why);

// What each level file looked like when this program last loaded or saved
// it, so that a save can tell that another program wrote the file since.
// LoadLevelFile and SaveLevelFile remember on success.
void rememberFile(const QString &path);
// True when the file was loaded or saved here and what is on disk now is not
// what was then (other bytes, another length or modification time). A file
// that was never seen here, or is gone, has not "changed".
bool changedOnDisk(const QString &path);
void forgetFiles();

} // namespace LevelFile
