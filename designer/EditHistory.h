// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Numbers.h"

#include <cstddef>
#include <deque>
#include <vector>

class MurkMod;

// One cell an edit changed. A maze has at most 256 cells a side, so a
// co-ordinate is a byte and the whole change is four bytes.
struct CellChange {
    Byte x = 0;
    Byte y = 0;
    Byte before = 0;
    Byte after = 0;
};

// One user action: the cells it changed (a click, a drag, a generated maze)
// and the picture types it changed (a type button). Only what changed is
// kept, never a whole grid.
struct EditStep {
    std::vector<CellChange> cells;
    bool wallChanged = false;
    bool floorChanged = false;
    Byte wallBefore = 0, wallAfter = 0;
    Byte floorBefore = 0, floorAfter = 0;

    bool empty() const { return cells.empty() && !wallChanged && !floorChanged; }
    std::size_t bytes() const { return sizeof(EditStep) + cells.capacity() * sizeof(CellChange); }
};

// Undo and redo over the designer's level, with the mark of the last save or
// load ("clean"). Steps past the memory budget are forgotten, oldest first.
class EditHistory {
public:
    // Enough for thousands of drags on the largest maze.
    static constexpr std::size_t DefaultBudget = 32u * 1024u * 1024u;
    explicit EditHistory(std::size_t budgetBytes = DefaultBudget) : m_budget(budgetBytes) {}

    // A fresh history whose start is the clean state (new level, load).
    void clear();
    // Records a step that has already been applied; drops any redo steps.
    void push(EditStep step);

    bool canUndo() const { return m_position > 0; }
    bool canRedo() const { return m_position < m_steps.size(); }
    // Puts the level back one step / forward one step and returns that step,
    // or nullptr when there is none.
    const EditStep *undo(MurkMod &level);
    const EditStep *redo(MurkMod &level);

    // The level now is the one last saved or loaded.
    void markClean();
    // No step leads back to the saved level (restored work of a lost session).
    void markUnsaved() { m_clean = -1; }
    bool isClean() const { return m_clean == long(m_position); }

    std::size_t steps() const { return m_steps.size(); }
    std::size_t position() const { return m_position; }
    std::size_t bytesUsed() const { return m_bytes; }

private:
    static void apply(MurkMod &level, const EditStep &step, bool forward);

    std::deque<EditStep> m_steps;
    std::size_t m_position = 0; // steps before it are done, from it on undone
    long m_clean = 0;           // position of the clean state; -1 once no step leads back to it
    std::size_t m_bytes = 0;
    std::size_t m_budget;
};
