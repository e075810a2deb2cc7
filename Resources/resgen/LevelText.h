// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeStyles.h"

#include <QString>
#include <QStringList>
#include <optional>

// The readable source form of a level (see Resources/leveltext/README.md).
struct LevelSource {
    QString name;        // shown in the level list after the order number
    QString description; // one line that says what the level is like (in its pack file)
    int order = 0;       // from the digits that start the source file's name
    int size = 0;        // MazeSize: the map is size x size characters
    int wall = 0;        // wall picture number
    int floor = 0;       // floor picture number
    QStringList rows;    // size rows of '#' (wall) and '.' (floor); rows[y][x]
    bool wallAt(int x, int y) const { return rows[y][x] == QLatin1Char('#'); }
};

// Parses the text of a level source; on failure gives nullopt and, when
// error is given, a one-line reason with the line number.
std::optional<LevelSource> parseLevelText(const QString &text, int order, QString *error = nullptr);
// The order number that starts a source file's name ("03-fern-gully.txt" -> 3),
// or -1 when it starts with no digit.
int levelOrderFromFileName(const QString &fileName);
// "03 Fern Gully.mzl"
QString levelFileName(const LevelSource &level);
// Writes the level through the game's own level file code. Any file already
// at path is removed first: a save keeps the tail of a longer old file.
bool writeLevelFile(const LevelSource &level, const QString &path);
// A maze of the given size drawn by a seeded carver (corridors, then loops
// and rooms that grow with the size), as level source text with its
// description left to write.
QString carveLevelText(int size, unsigned seed, const QString &name, int wall, int floor);
// The same for a maze of another style (MazeStyles.h).
QString drawnLevelText(MazeStyle style, int size, unsigned seed, const QString &name, int wall, int floor);
