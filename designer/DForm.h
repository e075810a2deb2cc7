#pragma once

#include "platform/Surface.h"
#include "state/Numbers.h"

#include <QMainWindow>
#include <QPointer>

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
// while open and brings a freshly started one back when it closes.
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
    // then a redraw. Size should be at least 1; for 0 the level is one floor cell.
    void CreateBorderedMaze(Byte Size, Byte WallType);

    void cmdChangeWall_Click();
    void cmdChangeFloor_Click();
    // The level's wall / floor picture into WallPic / FloorPic; a missing
    // file shows the empty picture.
    void loadWallPic();
    void loadFloorPic();

    // Mouse handlers of the view, positions in view pixels.
    void VPB_MouseDown(QPointF pos);
    void VPB_MouseMove(QPointF pos);
    void VPB_MouseUp(QPointF pos);

    RoughView *VPB() const { return m_vpb; }
    CursorBox *Box() const { return m_box; }
    QLabel *CoOrdL() const { return m_coOrdL; }
    PictureBox *WallPic() const { return m_wallPic; }
    PictureBox *FloorPic() const { return m_floorPic; }
    QPushButton *cmdChangeWall() const { return m_cmdChangeWall; }
    QPushButton *cmdChangeFloor() const { return m_cmdChangeFloor; }
    QMenu *fileMenu() const { return m_fileMenu; }
    const Surface &PB() const { return m_pb; }
    Integer PressX() const { return m_pressX; }
    Integer PressY() const { return m_pressY; }

    static constexpr int ClientWidth = 397;
    static constexpr int ClientHeight = 281;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    DForm();
    void load();
    void buildMenus();
    void centreOnScreen();
    // A position in view pixels as a whole cell, towards minus infinity.
    std::pair<long long, long long> cellAt(QPointF pos) const;

    Surface m_pb;
    Integer m_pressX = 0;
    Integer m_pressY = 0;
    Byte m_cursorX = 0;
    Byte m_cursorY = 0;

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
};
