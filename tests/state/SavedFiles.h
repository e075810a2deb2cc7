// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests of saves on real files share: reading and writing a file's
// bytes past the store, a folder's every entry (hidden ones too), and levels
// that say by one cell which one they are.

#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QDir>
#include <QFile>

namespace savedfiles {

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every entry by name, hidden files (a save's leftovers) included.
inline QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A bordered level of size s in m whose cell (2, 3) says which one it is.
inline void makeMarkedLevel(MurkMod &m, int s, Byte mark)
{
    m.CreateLevel(Byte(s), Byte(s % 7));
    for (int i = 0; i <= s; ++i) {
        m.Maze.set(0, i, Cell::Wall);
        m.Maze.set(i, 0, Cell::Wall);
    }
    m.Maze.set(2, 3, mark);
}

// That level's file bytes, the level left in m.
inline QByteArray markedLevelBytes(MurkMod &m, int s, Byte mark)
{
    makeMarkedLevel(m, s, mark);
    return *LevelFile::encode(m.level());
}

} // namespace savedfiles
