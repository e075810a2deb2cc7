// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/MazeGrid.h"
#include "state/Numbers.h"

// One whole level as a value: what a level file holds. A MurkMod hands
// it out and takes it back whole (MurkMod::level / setLevel), so no window
// copies the maze, its size and its picture numbers field by field.
struct Level {
    Byte size = 0;
    Byte wallType = 0;
    Byte floorType = 0;
    MazeGrid maze;

    bool operator==(const Level &other) const
    {
        return size == other.size && wallType == other.wallType && floorType == other.floorType && maze == other.maze;
    }
    bool operator!=(const Level &other) const { return !(*this == other); }
};
