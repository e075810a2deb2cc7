#pragma once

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
namespace LevelFile {

struct Level {
    Byte size = 0;
    Byte wallType = 0;
    Byte floorType = 0;
    MazeGrid maze;
};

// Record number of cell (x, y) in a level of size s; OverflowError past 32767.
Integer cellRecord(Byte s, Integer x, Integer y);

// The file content for a level laid over the bytes of an older file (empty
// for a new one); nullopt when the level cannot be stored.
std::optional<QByteArray> encode(const Level &level, const QByteArray &oldBytes = {});
// The level in a file's bytes; nullopt for a file shorter than its size byte
// promises, or a size whose records cannot be numbered.
std::optional<Level> decode(const QByteArray &bytes);

inline qsizetype fileLength(int s) { return qsizetype(s) * s + s + 4; }

} // namespace LevelFile
