// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LevelText.h"

#include "Art.h"
#include "platform/FileStore.h"
#include "state/MazeCarver.h"
#include "state/MurkMod.h"

#include <QRegularExpression>

// Turns level source text into a LevelSource, writes that as a game level file, and produces such
// text for seeded mazes. The parser reads line by line: fields in any order until "map:", then map
// rows to the end of the text. The first bad line ends the parse with its number, while checks
// that need the whole text run after the loop. Text made by carveLevelText and drawnLevelText has
// the same layout but an empty description, so it parses only once somebody has filled that in.
std::optional<LevelSource> parseLevelText(const QString &text, int order, QString *error)
{
    // Returns the empty optional itself, so a check can report and leave in one statement; error
    // may be null.
    auto fail = [error](int line, const QString &why) -> std::optional<LevelSource> {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(line).arg(why);
        return std::nullopt;
    };
    LevelSource level;
    level.order = order;
    bool haveName = false, haveDescription = false, haveWall = false, haveFloor = false, inMap = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    int lineNo = 0;
    for (QString line : lines) {
        ++lineNo;
        // Text with CRLF line ends keeps its CR after the split, and inside the map that CR would
        // be refused as a character.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Nothing ends the map: a later "key: value" or ";" line is read as a row and refused.
        // Rows are not trimmed either, so a stray space at either end is an error, but blank lines
        // are skipped and do not count as rows.
        if (inMap) {
            if (line.trimmed().isEmpty())
                continue;
            for (QChar ch : line)
                if (ch != QLatin1Char('#') && ch != QLatin1Char('.'))
                    return fail(lineNo, QStringLiteral("map character '%1' is neither '#' nor '.'").arg(ch));
            level.rows << line;
            continue;
        }
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
            continue;
        if (t == QLatin1String("map:")) {
            inMap = true;
            continue;
        }
        const int colon = t.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return fail(lineNo, QStringLiteral("expected 'key: value' or 'map:'"));
        // Only the first colon separates, so "name: Deep: Down" gives the value "Deep: Down". A
        // key given twice keeps its last value.
        const QString key = t.left(colon).trimmed(), value = t.mid(colon + 1).trimmed();
        bool ok = false;
        if (key == QLatin1String("name")) {
            if (value.isEmpty())
                return fail(lineNo, QStringLiteral("empty name"));
            level.name = value;
            haveName = true;
        } else if (key == QLatin1String("description")) {
            // Shown on one line beside the level; the pack file cuts longer.
            if (value.isEmpty() || value.size() > 120)
                return fail(lineNo, QStringLiteral("the description must be 1 to 120 characters"));
            level.description = value;
            haveDescription = true;
        } else if (key == QLatin1String("wall")) {
            level.wall = value.toInt(&ok);
            // toInt gives 0 for text that is no number, and 0 is a valid picture, so ok has to be
            // tested as well as the range.
            if (!ok || level.wall < 0 || level.wall >= pics::WallTypes)
                return fail(lineNo, QStringLiteral("wall must be 0 to %1").arg(pics::WallTypes - 1));
            haveWall = true;
        } else if (key == QLatin1String("floor")) {
            level.floor = value.toInt(&ok);
            if (!ok || level.floor < 0 || level.floor >= pics::FloorTypes)
                return fail(lineNo, QStringLiteral("floor must be 0 to %1").arg(pics::FloorTypes - 1));
            haveFloor = true;
        } else {
            return fail(lineNo, QStringLiteral("unknown key '%1'").arg(key));
        }
    }
    // From here on lineNo is the last line of the text, as these faults belong to no single line.
    if (!haveName || !haveDescription || !haveWall || !haveFloor)
        return fail(lineNo, QStringLiteral("name, description, wall and floor are all needed"));
    if (!inMap || level.rows.isEmpty())
        return fail(lineNo, QStringLiteral("no map"));
    level.size = int(level.rows.size());
    // 10 is the smallest maze worth playing; past 180 the file cannot be saved.
    if (level.size < 10 || level.size > 180)
        return fail(lineNo, QStringLiteral("map has %1 rows; 10 to 180 allowed").arg(level.size));
    // The row count sets the size, so equal row lengths make the map square and keep wallAt within
    // the rows for x and y from 0 to size - 1. The row number in the message counts from 0.
    for (int y = 0; y < level.size; ++y)
        if (level.rows[y].size() != level.size)
            return fail(lineNo, QStringLiteral("map row %1 has %2 characters, not %3")
                                    .arg(y)
                                    .arg(level.rows[y].size())
                                    .arg(level.size));
    return level;
}

int levelOrderFromFileName(const QString &fileName)
{
    // Static, so the pattern is built once and shared by later calls.
    static const QRegularExpression digits(QStringLiteral("^(\\d+)"));
    const auto m = digits.match(fileName);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString levelFileName(const LevelSource &level)
{
    // Pads to at least two digits: 3 gives "03", 112 stays "112". The name goes in last, so a
    // percent sign in it is not taken for a placeholder.
    return QStringLiteral("%1 %2.mzl").arg(level.order, 2, 10, QLatin1Char('0')).arg(level.name);
}

bool writeLevelFile(const LevelSource &level, const QString &path)
{
    if (fileStore().exists(path) && !fileStore().remove(path))
        return false;
    MurkMod m;
    // The casts lose nothing for a parsed level, whose size is at most 180 and whose picture
    // numbers are below WallTypes and FloorTypes.
    m.CreateLevel(Byte(level.size), Byte(level.wall));
    m.LevelFloorType = Byte(level.floor);
    const int s = level.size;
    // Both loops include s itself: a 10 x 10 level sets 11 x 11 cells. The tests for x == s and y
    // == s come before wallAt, which would otherwise read past the rows.
    for (int x = 0; x <= s; ++x)
        for (int y = 0; y <= s; ++y)
            // Row and column `size` lie outside the played area; walls there
            // match the border, and (x, size) shares its byte with (x + 1, 0),
            // which is border wall too.
            m.Maze.set(x, y, (x == s || y == s || level.wallAt(x, y)) ? Byte(Cell::Wall) : Byte(Cell::Floor));
    return m.SaveLevelFile(path);
}

namespace {
// Level text for a drawn maze: the command that drew it, the fields, an
// empty description for the author to write (the generator refuses a level
// without one), and the map.
QString levelTextOf(const CarvedMaze &maze, const QString &command, const QString &name, int wall, int floor)
{
    // The leading semicolon makes the parser skip the command line.
    QString out = QStringLiteral("; %1\n").arg(command);
    out += QStringLiteral("name: %1\ndescription:\nwall: %2\nfloor: %3\nmap:\n").arg(name).arg(wall).arg(floor);
    // One text line per y, matching the rows[y][x] order the parser stores.
    for (int y = 0; y < maze.side; ++y) {
        for (int x = 0; x < maze.side; ++x)
            out += QLatin1Char(maze.wallAt(x, y) ? '#' : '.');
        out += QLatin1Char('\n');
    }
    return out;
}
} // namespace

QString carveLevelText(int size, unsigned seed, const QString &name, int wall, int floor)
{
    return levelTextOf(carveMaze(size, seed),
                       QStringLiteral("Carved by: murk_resgen --carve %1 %2 \"%3\" %4 %5")
                           .arg(size)
                           .arg(seed)
                           .arg(name)
                           .arg(wall)
                           .arg(floor),
                       name, wall, floor);
}

QString drawnLevelText(MazeStyle style, int size, unsigned seed, const QString &name, int wall, int floor)
{
    // The style is written by the name mazeStyleNamed accepts, so the recorded command can be read
    // back to the same style.
    return levelTextOf(drawMaze(style, size, seed),
                       QStringLiteral("Drawn by: murk_resgen --draw %1 %2 %3 \"%4\" %5 %6")
                           .arg(mazeStyleName(style))
                           .arg(size)
                           .arg(seed)
                           .arg(name)
                           .arg(wall)
                           .arg(floor),
                       name, wall, floor);
}
