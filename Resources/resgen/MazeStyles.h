// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/MazeCarver.h"

#include <QString>
#include <optional>

// Kinds of maze beside the carver's (state/MazeCarver.h), for the shipped
// levels: each is drawn once from a seed and then kept as level text, so
// changing a style changes no shipped level.
enum class MazeStyle {
    Halls,     // corridors two cells wide, few loops: room to turn, ghosts seen early
    Warren,    // one-cell corridors without loops, grown at random: many short dead ends
    Galleries, // long straight rows joined by short shafts: ghosts see far along them
    Chambers,  // rooms, some with pillars, joined by long straight corridors
    Rings,     // square rings one inside the other, blocked here and there, joined by gaps
};

std::optional<MazeStyle> mazeStyleNamed(const QString &name);
QString mazeStyleName(MazeStyle style);

// A maze of side x side cells: wall all round the edge, every floor cell
// reachable from every other. side must be at least 9.
CarvedMaze drawMaze(MazeStyle style, int side, unsigned seed);
