// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Numbers.h"

#include <vector>

// The square grid of cell codes, indexed (column, row) from 0 to the highest
// index in both directions. Before the first level is made there is no grid at
// all: every access is then a SubscriptError.
class MazeGrid {
public:
    bool exists() const { return m_side > 0; }
    // Cells per side: highest index + 1, or 0 when there is no grid.
    int side() const { return m_side; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_side && y < m_side; }

    // Checked access; SubscriptError outside the grid.
    Byte at(int x, int y) const
    {
        if (!contains(x, y))
            throw SubscriptError();
        return m_cells[index(x, y)];
    }
    void set(int x, int y, Byte code)
    {
        if (!contains(x, y))
            throw SubscriptError();
        m_cells[index(x, y)] = code;
    }
    // The code at (x, y), or `outside` when the cell is not in the grid.
    Byte valueOr(int x, int y, Byte outside) const { return contains(x, y) ? m_cells[index(x, y)] : outside; }

    // A new grid with indices 0 to highestIndex, every cell 0.
    void make(int highestIndex)
    {
        m_side = highestIndex + 1;
        m_cells.assign(static_cast<size_t>(m_side) * static_cast<size_t>(m_side), 0);
    }
    void destroy()
    {
        m_side = 0;
        m_cells.clear();
    }
    bool operator==(const MazeGrid &other) const { return m_side == other.m_side && m_cells == other.m_cells; }

private:
    size_t index(int x, int y) const
    {
        return static_cast<size_t>(x) * static_cast<size_t>(m_side) + static_cast<size_t>(y);
    }
    int m_side = 0;
    std::vector<Byte> m_cells;
};
