// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers shared by the tests that drive real windows.

#include "app/AppWindows.h"
#include "state/MurkMod.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

// Writes a level of `size` cells walled along its outer ring (columns and
// rows 0 and size - 1) through the shared state, which is put back to its
// start values afterwards.
inline bool writeBorderedLevel(const QString &path, Byte size, Byte wall = 1, Byte floor = 0)
{
    MurkMod &m = AppWindows::state();
    m.CreateLevel(size, wall);
    m.LevelFloorType = floor;
    for (int i = 0; i < size; ++i) {
        m.Maze.set(i, 0, Cell::Wall);
        m.Maze.set(0, i, Cell::Wall);
        m.Maze.set(i, size - 1, Cell::Wall);
        m.Maze.set(size - 1, i, Cell::Wall);
    }
    const bool saved = m.SaveLevelFile(path);
    m.reset();
    return saved;
}

// Deletes every window, skipping their close handlers (so a closing designer
// does not open a game window again).
inline void deleteAllWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
}
