// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "designer/EditHistory.h"
#include "designer/EditTools.h"
#include "designer/SaveLevelForm.h"
#include "platform/Surface.h"
#include "state/Level.h"
#include "state/MazeGrid.h"
#include "state/Numbers.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class CursorBox;
class LevelFactsPanel;
class PictureBox;
class QAction;
class QGroupBox;
class QKeyEvent;
class QToolBar;
class QLabel;
class QMenu;
class QPushButton;
class RoughView;
struct DFormAccess;
namespace Recovery {
class Owner;
struct Orphan;
} // namespace Recovery

// The level designer window. It works directly on the level of the MurkMod it
// is handed: what it shows is what a save writes. It replaces the game window
// while open; the application brings a game window back when it closes
// (closing()) and runs the play-test it asks for (playTestRequested()).
//
// Besides toggling walls on a fixed-size grid it grows with its frame (the
// view takes the room right of the controls), zooms, keeps an undo history, guards unsaved
// work (and keeps a recovery copy of it), remembers the file the level came
// from, generates mazes and play-tests the maze being edited.
//
// Every path that changes the level ends in showLevel(), so the view, the
// pictures, the caption and the undo state never show another level than the
// one in memory. The dialogs only ask, through their signals; the designer
// does the work.
class DForm : public QMainWindow {
    Q_OBJECT
public:
    // Shows the one designer window, making it (and so a fresh 20-cell level
    // in murk) if none is open; an open one keeps its own state. The window
    // deletes itself when it closes; murk must outlive it.
    static DForm *open(MurkMod &murk);
    static DForm *current();

    ~DForm() override;

    // The state the designer edits (and a play-test plays).
    MurkMod &murk() { return m_murk; }

    // Loads a level file from any folder into the designer (after asking
    // about unsaved work); it becomes the current file, so a save writes it
    // back there. No note when it worked (the caption names it); false when
    // it was not loaded now (the user was told why, or a save comes first).
    bool openLevelFile(const QString &path);

    // Asks to play the maze being edited without saving it (F5): a maze
    // without room for its bones, ghosts and player gets a message instead.
    // The application answers playTestRequested() with beginPlayTest(), a
    // game window on the designer's level, and endPlayTest() once it has put the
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
    // Asks to play level files one after another from paths[first] (the
    // pack editor's F5): answered like playTest(), through
    // packPlayTestRequested().
    void playPack(const QStringList &paths, int first);

    static constexpr int ClientWidth = 397;
    static constexpr int ClientHeight = 281;
    // The level's facts, below the floor frame (which ends at 273) when the
    // window has room for them; as wide as the frames.
    static constexpr int FactsTop = 280;
    static constexpr int FactsWidth = 121;
    static const QString Caption;

signals:
    void playTestRequested();
    void packPlayTestRequested(const QStringList &paths, int first);
    // The window is about to go (its close was agreed): the game comes back
    // now, before it, so the program never runs out of windows in between.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend struct DFormAccess;

    explicit DForm(MurkMod &murk);
    void load();
    void buildMenus();
    void centreOnScreen();
    void layoutClient();
    // The facts below the picture frames, as tall as they need; hidden in
    // a client too short for them.
    void placeFacts();

    // Rebuilds PB from Maze and MazeSize and shows it in the view.
    void DrawRoughMaze();
    // Puts the cursor on cell (x, y), one cell in size.
    void MoveCursor(Byte x, Byte y);
    // A new level of Size with walls along columns and rows 0 and Size - 1,
    // then a redraw. Size should be at least 1; for 0 the level is one floor
    // cell. A new level starts a fresh undo history, counts as saved and has
    // no file.
    void CreateBorderedMaze(Byte Size, Byte WallType);

    // The one refresh after any change of the level: view, both pictures,
    // caption, undo state and the level's facts. (The co-ordinates follow the pointer and the
    // view's moves; a level replaced as a whole puts them back at 0,0.)
    void showLevel();
    // The level was replaced as a whole (new, load, restore): a fresh
    // history, the cursor and co-ordinates back at 0,0, and `path` as the
    // current file (empty: none).
    void levelReplaced(const QString &path);

    void cmdChangeWall_Click();
    void cmdChangeFloor_Click();
    // The level's wall / floor picture into WallPic / FloorPic; a missing
    // file shows a "type N has no picture" placeholder.
    void loadWallPic();
    void loadFloorPic();
    // Loads each picture only when its type is not the one shown already.
    void showPictures();
    // A position in view pixels as a whole cell, towards minus infinity.
    std::pair<long long, long long> cellAt(QPointF pos) const;

    // Mouse handlers of the view, positions in view pixels.
    void VPB_MouseDown(QPointF pos, Qt::MouseButton button = Qt::LeftButton);
    void VPB_MouseMove(QPointF pos);
    void VPB_MouseUp(QPointF pos, Qt::MouseButton button = Qt::LeftButton);
    // Drops a drag under way (and a keyboard stretch or a paste waiting
    // for its place): nothing is edited and no step is recorded (Escape, a
    // play-test, a resize, the window losing the focus).
    void cancelDrag();
    // The co-ordinates label for a view position.
    void showCoOrds(QPointF pos);
    // "Co-Ords : x,y", and with the pictured view the kind of a cell of the
    // maze there.
    QString coOrdsText(long long x, long long y) const;
    // The level's pictures into the view, or none for the flat grid.
    void showCellPictures();
    // The Toggle tool's edit: every cell on the outline of the rectangle
    // from the press cell to the release cell flips between wall and floor,
    // worked out on PB (a drag is one rectangle, a click one cell). One undo
    // step.
    void toggleByPB(Byte rx, Byte ry);

    // Tools and selection (DFormTools.cpp).
    void buildTools();
    void setTool(EditTools::Tool tool);
    static QString toolName(EditTools::Tool tool);
    void showDragPreview(QPoint from, QPoint to);
    // The current tool from `press` to `release`; `opposite`: the right
    // button (walls and floor swapped).
    void applyTool(QPoint press, QPoint release, bool opposite);
    // Applies a worked-out edit as one undo step; an empty one is no step.
    void applyStep(EditStep step);
    void setSelection(const QRect &cells);
    void copySelection();
    void cutSelection();
    void deleteSelection();
    void flipHorizontally();
    void flipVertically();
    void startPaste();
    void stopPaste();
    void pasteAt(QPoint cell);
    // Arrows, Shift + arrows and Space in the view; false for other keys.
    bool viewKey(QKeyEvent *event);

    // Undo and redo one step (a click or drag, a type button, a generated maze).
    void undo();
    void redo();
    void showStep(const EditStep *step);
    void historyChanged();
    bool hasUnsavedChanges() const { return !m_history.isClean(); }

    // Before an action that replaces the level (`question` asks whether to
    // save before it, one whole sentence for the translators): nothing
    // unsaved, or the user answers Discard, gives Proceed; Save saves (to the
    // current file, or through the save dialog) and gives Later (`afterSave`
    // runs once a save worked); Cancel gives Cancel.
    enum class Unsaved { Proceed, Later, Cancel };
    Unsaved askAboutUnsaved(const QString &question, std::function<void()> afterSave);
    // The same, running `proceed` at once on Proceed.
    void whenSaved(const QString &question, std::function<void()> proceed);

    // Fills the current size with a carved maze (walls in row and column
    // MazeSize, as a saved level has them): one undo step.
    void generateMaze(unsigned seed);
    void generateMaze();

    // The dialogs, opened over the designer and wired to it.
    SaveLevelForm *showLevelFileDialog(SaveLevelForm::Mode mode);
    void showNewLevelDialog();
    // File > Pack...: the pack of the current file, or a new one.
    void showPackEditor();
    void newLevelChosen(Byte size);
    void levelFileChosen(const QString &path, const QString &name);
    void levelSavedAs(const QString &path);
    // Opens a dialog centred on the designer, inside the screen the designer
    // is on, and makes it the designer's own (transient for it).
    void centreOnDesigner(QWidget *dialog);

    // Files (DFormFiles.cpp): the current file, Save, recent files, recovery.
    void saveLevel();
    bool saveToCurrentFile();
    // Loads a level file, shown at once; a failure says why (`name` is the
    // level's name in the message). The note of a load that worked is the
    // caller's.
    bool loadFile(const QString &path, const QString &name);
    void setCurrentFile(const QString &path);
    QString currentName() const;
    void rememberRecent(const QString &path);
    void fillRecentMenu();
    void scheduleRecovery();
    void writeRecovery();
    void dropRecovery();
    void offerRecovery();
    static QString recoveryOfferText(const Recovery::Orphan &copy, bool restoring);

    Surface m_pb;
    Integer m_pressX = 0;
    Integer m_pressY = 0;
    Byte m_cursorX = 0;
    Byte m_cursorY = 0;
    bool m_buttonHeld = false;
    Qt::MouseButton m_dragButton = Qt::NoButton;
    EditTools::Tool m_tool = EditTools::Tool::Toggle;
    QRect m_selection;
    EditTools::Clip m_clip;
    // The clip's cells as the paste preview draws them (set as a paste starts).
    QImage m_clipPicture;
    bool m_pasting = false;
    // Where a Shift + arrow stretch began.
    std::optional<QPoint> m_keyAnchor;
    QToolBar *m_toolBar = nullptr;
    // Floor cut off from the largest area is tinted in the view (View menu).
    bool m_showUnreachable = true;
    // The cells drawn with the level's pictures (View menu); off: white and black.
    bool m_showPictures = false;
    // The picture types WallPic and FloorPic show; -1: none yet.
    int m_shownWall = -1;
    int m_shownFloor = -1;
    // The last mouse position over the view (view pixels), so the label can
    // follow a scroll or zoom under a still pointer.
    std::optional<QPointF> m_lastMouse;
    MurkMod &m_murk;
    EditHistory m_history;
    // Set once the user agreed to lose the unsaved changes, so the close
    // that follows goes through.
    bool m_closeAgreed = false;
    // The file the level was last loaded from or saved to; empty for a new
    // level.
    QString m_currentPath;
    // Writes the recovery copy a little after the last edit.
    QTimer m_recoveryTimer;
    // This designer's token and lock, taken before its first copy is written.
    std::unique_ptr<Recovery::Owner> m_recoveryOwner;
    // The copy of unsaved work this designer wrote (or restored) and that is
    // now on disk; empty for none.
    QString m_recoveryPath;

    bool m_playTesting = false;
    bool m_packPlayTest = false; // started from the pack editor, which gets the keys back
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
    LevelFactsPanel *m_facts = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
};
