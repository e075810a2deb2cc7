// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "designer/EditHistory.h"
#include "platform/Surface.h"
#include "state/MazeGrid.h"
#include "state/Numbers.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class CursorBox;
class PictureBox;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class RoughView;

// The level designer window. It works directly on the shared level of
// MurkMod: what it shows is what a save writes. It replaces the game window
// while open; the application brings a game window back when it closes
// (closing()) and runs the play-test it asks for (playTestRequested()).
//
// Beyond the documented window it grows with its frame (the view takes the
// room right of the controls), zooms, keeps an undo history, guards unsaved
// work, generates mazes and play-tests the maze being edited.
class DForm : public QMainWindow {
    Q_OBJECT
public:
    // Shows the one designer window, making it (and so a fresh 20-cell level)
    // if none is open. The window deletes itself when it closes.
    static DForm *open();
    static DForm *current();

    ~DForm() override;

    // Rebuilds PB from Maze and MazeSize and shows it in the view.
    void DrawRoughMaze();
    // Puts the cursor on cell (x, y), one cell in size.
    void MoveCursor(Byte x, Byte y);
    // A new level of Size with walls along columns and rows 0 and Size - 1,
    // then a redraw. Size should be at least 1; for 0 the level is one floor
    // cell. A new level starts a fresh undo history and counts as saved.
    void CreateBorderedMaze(Byte Size, Byte WallType);

    void cmdChangeWall_Click();
    void cmdChangeFloor_Click();
    // The level's wall / floor picture into WallPic / FloorPic; a missing
    // file shows a "type N has no picture" placeholder.
    void loadWallPic();
    void loadFloorPic();

    // Mouse handlers of the view, positions in view pixels.
    void VPB_MouseDown(QPointF pos);
    void VPB_MouseMove(QPointF pos);
    void VPB_MouseUp(QPointF pos);

    // Undo and redo one step (a click or drag, a type button, a generated maze).
    void undo();
    void redo();
    const EditHistory &history() const { return m_history; }
    bool hasUnsavedChanges() const { return !m_history.isClean(); }
    // The level in the shared state was just saved / loaded (whether the load
    // worked or not, the level it replaced is gone): the caption loses its
    // mark; a load also starts a fresh history.
    void levelSaved();
    void levelLoaded();

    // Before an action that replaces the level (`what` names it): nothing
    // unsaved, or the user answers Discard, gives Proceed; Save opens the
    // save dialog and gives Later (`afterSave` runs once a save there worked);
    // Cancel gives Cancel.
    enum class Unsaved { Proceed, Later, Cancel };
    Unsaved askAboutUnsaved(const QString &what, std::function<void()> afterSave);
    // The same, running `proceed` at once on Proceed.
    void whenSaved(const QString &what, std::function<void()> proceed);

    // Fills the current size with a carved maze (walls in row and column
    // MazeSize, as a saved level has them): one undo step.
    void generateMaze(unsigned seed);
    void generateMaze();

    // Asks to play the maze being edited without saving it (F5): a maze
    // without room for its bones, ghosts and player gets a message instead.
    // The application answers playTestRequested() with beginPlayTest(), a
    // game window on the shared level, and endPlayTest() once it has put the
    // level back.
    void playTest();
    // Hides the designer's dialogs; the designer itself hides once the game
    // window is up (hideForPlayTest), so the program always has a window.
    void beginPlayTest();
    void hideForPlayTest();
    // Back with the same level (already restored), pictures and history,
    // the dialogs that were open with it.
    void endPlayTest();
    bool playTesting() const { return m_playTesting; }

    // Places a dialog beside the designer (right of it where the screen has
    // room, else below, left, above; else in the screen's bottom-left corner),
    // so it does not cover the maze.
    void placeBeside(QWidget *dialog) const;

    RoughView *VPB() const { return m_vpb; }
    CursorBox *Box() const { return m_box; }
    QLabel *CoOrdL() const { return m_coOrdL; }
    PictureBox *WallPic() const { return m_wallPic; }
    PictureBox *FloorPic() const { return m_floorPic; }
    QPushButton *cmdChangeWall() const { return m_cmdChangeWall; }
    QPushButton *cmdChangeFloor() const { return m_cmdChangeFloor; }
    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *editMenu() const { return m_editMenu; }
    QMenu *viewMenu() const { return m_viewMenu; }
    const Surface &PB() const { return m_pb; }
    Integer PressX() const { return m_pressX; }
    Integer PressY() const { return m_pressY; }

    static constexpr int ClientWidth = 397;
    static constexpr int ClientHeight = 281;
    static const QString Caption;

signals:
    void playTestRequested();
    // The window is about to go (its close was agreed): the game comes back
    // now, before it, so the program never runs out of windows in between.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DForm();
    void load();
    void buildMenus();
    void centreOnScreen();
    void layoutClient();
    // A position in view pixels as a whole cell, towards minus infinity.
    std::pair<long long, long long> cellAt(QPointF pos) const;
    void resetCoOrds();
    void showStep(const EditStep *step);
    void historyChanged();

    Surface m_pb;
    Integer m_pressX = 0;
    Integer m_pressY = 0;
    Byte m_cursorX = 0;
    Byte m_cursorY = 0;
    bool m_buttonHeld = false;
    EditHistory m_history;
    // Set once the user agreed to lose the unsaved changes, so the close
    // that follows goes through.
    bool m_closeAgreed = false;

    bool m_playTesting = false;
    QList<QPointer<QWidget>> m_hiddenDialogs;

    QGroupBox *m_wallF = nullptr;
    QGroupBox *m_floorF = nullptr;
    PictureBox *m_wallPic = nullptr;
    PictureBox *m_floorPic = nullptr;
    QPushButton *m_cmdChangeWall = nullptr;
    QPushButton *m_cmdChangeFloor = nullptr;
    RoughView *m_vpb = nullptr;
    CursorBox *m_box = nullptr;
    QLabel *m_coOrdL = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
};
