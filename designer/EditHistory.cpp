// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/EditHistory.h"

#include "state/MurkMod.h"

void EditHistory::clear()
{
    m_steps.clear();
    m_position = 0;
    m_clean = 0;
    m_bytes = 0;
}

void EditHistory::push(EditStep step)
{
    if (step.empty())
        return;
    // A new step after some undos replaces the undone ones; if the clean
    // state was among them, no step leads back to it any more.
    while (m_steps.size() > m_position) {
        m_bytes -= m_steps.back().bytes();
        m_steps.pop_back();
    }
    if (m_clean > long(m_position))
        m_clean = -1;
    step.cells.shrink_to_fit();
    m_bytes += step.bytes();
    m_steps.push_back(std::move(step));
    ++m_position;
    // Forget the oldest steps past the budget, but always keep the newest.
    while (m_bytes > m_budget && m_steps.size() > 1) {
        m_bytes -= m_steps.front().bytes();
        m_steps.pop_front();
        --m_position;
        m_clean = m_clean > 0 ? m_clean - 1 : -1;
    }
}

const EditStep *EditHistory::undo(MurkMod &level)
{
    if (!canUndo())
        return nullptr;
    const EditStep &step = m_steps[--m_position];
    apply(level, step, false);
    return &step;
}

const EditStep *EditHistory::redo(MurkMod &level)
{
    if (!canRedo())
        return nullptr;
    const EditStep &step = m_steps[m_position++];
    apply(level, step, true);
    return &step;
}

void EditHistory::markClean()
{
    m_clean = long(m_position);
}

void EditHistory::apply(MurkMod &level, const EditStep &step, bool forward)
{
    // A step belongs to the grid it was made on; a new level or a load clears
    // the history, so every cell lies inside. The check only keeps a stray
    // step from writing outside.
    for (const CellChange &c : step.cells)
        if (level.Maze.contains(c.x, c.y))
            level.Maze.set(c.x, c.y, forward ? c.after : c.before);
    if (step.wallChanged)
        level.LevelWallType = forward ? step.wallAfter : step.wallBefore;
    if (step.floorChanged)
        level.LevelFloorType = forward ? step.floorAfter : step.floorBefore;
}
