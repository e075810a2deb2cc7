// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "designer/DForm.h"

// The designer's controls and handlers by their own names (WallPic,
// cmdChangeWall ...), for tests and benchmarks only: the program itself talks
// to the designer through DForm's public functions and the dialogs' signals.
struct DFormAccess {
    // The const on d covers the designer's pointer member, not the control it points to, so a test
    // can still drive the control it gets here. These pointers start as null, and the designer
    // deletes itself on closing, so don't keep one past that.
    static RoughView *VPB(const DForm *d) { return d->m_vpb; }
    static CursorBox *Box(const DForm *d) { return d->m_box; }
    static QLabel *CoOrdL(const DForm *d) { return d->m_coOrdL; }
    static LevelFactsPanel *facts(const DForm *d) { return d->m_facts; }
    static PictureBox *WallPic(const DForm *d) { return d->m_wallPic; }
    static PictureBox *FloorPic(const DForm *d) { return d->m_floorPic; }
    static QPushButton *cmdChangeWall(const DForm *d) { return d->m_cmdChangeWall; }
    static QPushButton *cmdChangeFloor(const DForm *d) { return d->m_cmdChangeFloor; }
    static QMenu *fileMenu(const DForm *d) { return d->m_fileMenu; }
    static QMenu *editMenu(const DForm *d) { return d->m_editMenu; }
    static QMenu *viewMenu(const DForm *d) { return d->m_viewMenu; }
    // A reference to the designer's own surface, not a copy: later redraws show through it.
    static const Surface &PB(const DForm *d) { return d->m_pb; }
    static Integer PressX(const DForm *d) { return d->m_pressX; }
    static Integer PressY(const DForm *d) { return d->m_pressY; }
    static const EditHistory &history(const DForm *d) { return d->m_history; }
    // Follows the history's clean mark: a save sets it, while restored recovery work counts as
    // unsaved before any edit.
    static bool hasUnsavedChanges(const DForm *d) { return d->hasUnsavedChanges(); }
    static QString currentPath(const DForm *d) { return d->m_currentPath; }
    static QRect selection(const DForm *d) { return d->m_selection; }
    // True means a write is still due. writeRecovery() stops the timer before it tries to write,
    // so false does not prove that a copy is on disk.
    static bool recoveryPending(const DForm *d) { return d->m_recoveryTimer.isActive(); }
    static QString recoveryPath(const DForm *d) { return d->m_recoveryPath; }

    static void DrawRoughMaze(DForm *d) { d->DrawRoughMaze(); }
    static void MoveCursor(DForm *d, Byte x, Byte y) { d->MoveCursor(x, y); }
    // Skips the question about unsaved work that newLevelChosen() asks first, so the level is
    // replaced at once.
    static void CreateBorderedMaze(DForm *d, Byte size, Byte wallType) { d->CreateBorderedMaze(size, wallType); }
    static void showLevel(DForm *d) { d->showLevel(); }
    static void loadWallPic(DForm *d) { d->loadWallPic(); }
    static void loadFloorPic(DForm *d) { d->loadFloorPic(); }
    static void generateMaze(DForm *d, unsigned seed) { d->generateMaze(seed); }
    static void undo(DForm *d) { d->undo(); }
    static void redo(DForm *d) { d->redo(); }
    // Writes without waiting for the timer, but does nothing during a play-test or with no unsaved
    // changes. A failed write is silent and leaves recoveryPath() as it was.
    static void writeRecovery(DForm *d) { d->writeRecovery(); }
    static void setTool(DForm *d, EditTools::Tool tool) { d->setTool(tool); }
    static void copySelection(DForm *d) { d->copySelection(); }
    static void cutSelection(DForm *d) { d->cutSelection(); }
    static void flipHorizontally(DForm *d) { d->flipHorizontally(); }
    static void pasteAt(DForm *d, QPoint cell) { d->pasteAt(cell); }
    // Positions are view pixels, unlike the cell pasteAt() takes. The left-button default is
    // repeated here because a forwarding call doesn't inherit it.
    static void VPB_MouseDown(DForm *d, QPointF pos, Qt::MouseButton b = Qt::LeftButton) { d->VPB_MouseDown(pos, b); }
    static void VPB_MouseMove(DForm *d, QPointF pos) { d->VPB_MouseMove(pos); }
    static void VPB_MouseUp(DForm *d, QPointF pos, Qt::MouseButton b = Qt::LeftButton) { d->VPB_MouseUp(pos, b); }
};
