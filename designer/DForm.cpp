// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/DForm.h"

#include "designer/LevelChecks.h"
#include "designer/LevelFactsPanel.h"
#include "designer/NewLevelForm.h"
#include "designer/PackForm.h"
#include "designer/Recovery.h"
#include "designer/RoughView.h"
#include "designer/SaveLevelForm.h"
#include "platform/Pictures.h"
#include "platform/ResourcePaths.h"
#include "platform/Signals.h"
#include "state/MurkMod.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <algorithm>
#include <cmath>

namespace {
QPointer<DForm> g_designer;

const QColor EditColour(0xFF, 0, 0);

// The wall and floor pictures the designer offers run 0 to Wrap - 1.
constexpr int WallWrap = 29;
constexpr int FloorWrap = 31;

// The next picture number: one up, back to 0 on reaching the wrap value. A
// type at or past it (a level file can hold any byte) also starts again at 0,
// rather than counting on towards 255 and past what a byte holds.
Byte nextType(Byte type, int wrap)
{
    const int next = int(type) + 1;
    return next >= wrap ? Byte(0) : Byte(next);
}

// The cells from one corner to the other, both included, in whichever order
// they lie. (QRect::normalized() would drop the corners of a backwards pair.)
QRect cellSpan(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Floor the player's largest area does not reach, tinted on a copy of the
// maze image (PB itself stays white and black).
const QColor UnreachableColour(0x70, 0x30, 0x00);
QImage withUnreachableTinted(const QImage &pb, const MazeGrid &maze, int size)
{
    const std::vector<bool> cut = unreachableFloor(maze, size);
    if (std::find(cut.begin(), cut.end(), true) == cut.end())
        return pb;
    QImage tinted = pb.convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < size && x < tinted.width(); ++x)
        for (int y = 0; y < size && y < tinted.height(); ++y)
            if (cut[size_t(x) * size_t(size) + size_t(y)])
                tinted.setPixel(x, y, UnreachableColour.rgb());
    return tinted;
}

QImage pictureOrEmpty(const QString &path)
{
    return LoadPicture(path).value_or(emptyPicture());
}

// Said in a picture box whose type has no picture file (a level file can hold
// any number).
QString noPictureText(Byte type)
{
    //: Drawn in the picture box: %1 is the number of a wall or floor type that has no picture file.
    return QCoreApplication::translate("DForm", "type %1 has no picture").arg(type);
}
} // namespace

// Unsaved work is copied this long after the last edit (and at once when
// the program is told to end).
constexpr int RecoveryDelayMs = 3000;

const QString DForm::Caption = QStringLiteral("Twigfolk 2 Maze Designer");

DForm *DForm::open(MurkMod &murk)
{
    if (!g_designer) {
        g_designer = new DForm(murk);
        g_designer->load();
    }
    g_designer->show();
    g_designer->raise();
    g_designer->activateWindow();
    return g_designer;
}

DForm *DForm::current()
{
    return g_designer.data();
}

DForm::DForm(MurkMod &murk)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                               | Qt::WindowCloseButtonHint),
      m_murk(murk)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("DForm"));
    setWindowTitle(tr("Twigfolk 2 Maze Designer"));
    if (auto icon = LoadPicture(ResourcePaths::icon("Designer")))
        setWindowIcon(QPixmap::fromImage(*icon));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    // The controls sit at fixed places, as laid out; a larger window gives
    // the room to the view (layoutClient). Never smaller than laid out.
    // Small captions so the texts fit the 17-pixel buttons.
    client->setMinimumSize(ClientWidth, ClientHeight);
    client->installEventFilter(this);
    QFont small = font();
    small.setPixelSize(11);
    client->setFont(small);

    m_wallF = new QGroupBox(tr("Wall Type", "the group of the wall picture"), client);
    m_wallF->setObjectName(QStringLiteral("WallF"));
    m_wallF->setGeometry(8, 0, 121, 137);
    m_wallPic = new PictureBox(m_wallF);
    m_wallPic->setObjectName(QStringLiteral("WallPic"));
    m_wallPic->setGeometry(16, 16, 89, 89);
    m_cmdChangeWall = new QPushButton(tr("Change Wall Type"), m_wallF);
    m_cmdChangeWall->setObjectName(QStringLiteral("cmdChangeWall"));
    m_cmdChangeWall->setGeometry(8, 112, 105, 17);

    m_floorF = new QGroupBox(tr("Floor Type", "the group of the floor picture"), client);
    m_floorF->setObjectName(QStringLiteral("FloorF"));
    m_floorF->setGeometry(8, 136, 121, 137);
    m_floorPic = new PictureBox(m_floorF);
    m_floorPic->setObjectName(QStringLiteral("FloorPic"));
    m_floorPic->setGeometry(16, 16, 89, 89);
    m_cmdChangeFloor = new QPushButton(tr("Change Floor Type"), m_floorF);
    m_cmdChangeFloor->setObjectName(QStringLiteral("cmdChangeFloor"));
    m_cmdChangeFloor->setGeometry(8, 112, 105, 17);

    m_vpb = new RoughView(client);
    m_vpb->setObjectName(QStringLiteral("VPB"));
    m_vpb->setGeometry(136, 0, 257, 257);
    m_box = new CursorBox(m_vpb);
    m_box->setObjectName(QStringLiteral("Box"));

    m_facts = new LevelFactsPanel(client);
    m_facts->hide();

    m_coOrdL = new QLabel(tr("Co-Ords : 0,0"), client);
    m_coOrdL->setObjectName(QStringLiteral("CoOrdL"));
    m_coOrdL->setGeometry(136, 256, 257, 21);
    m_coOrdL->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The label's top row lies under the view's bottom row; the view stays on
    // top so its outer grid line and its last pixel row take the mouse.
    m_vpb->raise();

    m_vpb->onPress = [this](QPointF p, Qt::MouseButton b) { VPB_MouseDown(p, b); };
    m_vpb->onMove = [this](QPointF p) { VPB_MouseMove(p); };
    m_vpb->onRelease = [this](QPointF p, Qt::MouseButton b) { VPB_MouseUp(p, b); };
    m_vpb->onLeave = [this] { m_lastMouse.reset(); };
    m_vpb->onViewChanged = [this] {
        MoveCursor(m_cursorX, m_cursorY);
        // The cells moved under a still pointer (wheel, scroll bar, zoom):
        // the label and the outline follow what is under it now.
        if (m_lastMouse)
            VPB_MouseMove(*m_lastMouse);
    };
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(RecoveryDelayMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &DForm::writeRecovery);
    // A desktop logout asks first; the work is kept before the answer.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        if (hasUnsavedChanges())
            writeRecovery();
    });
    connect(m_cmdChangeWall, &QPushButton::clicked, this, &DForm::cmdChangeWall_Click);
    connect(m_cmdChangeFloor, &QPushButton::clicked, this, &DForm::cmdChangeFloor_Click);

    m_vpb->onKey = [this](QKeyEvent *e) { return viewKey(e); };

    buildMenus();
    buildTools();
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height() + m_toolBar->sizeHint().height());
}

DForm::~DForm() = default;

void DForm::buildMenus()
{
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileMenu->setObjectName(QStringLiteral("File"));
    QAction *newLevel = m_fileMenu->addAction(tr("&New Level", "a menu item"), this, &DForm::showNewLevelDialog);
    newLevel->setObjectName(QStringLiteral("NewMaze"));
    newLevel->setShortcut(QKeySequence::New);
    // With a current file Save writes it back at once; without one it opens
    // the dialog, as Save As always does.
    QAction *save = m_fileMenu->addAction(tr("&Save Level", "a menu item"), this, &DForm::saveLevel);
    save->setObjectName(QStringLiteral("SaveMaze"));
    save->setShortcut(QKeySequence::Save);
    QAction *saveAs =
        m_fileMenu->addAction(tr("Save Level &As..."), this, [this] { showLevelFileDialog(SaveLevelForm::Save); });
    saveAs->setObjectName(QStringLiteral("SaveMazeAs"));
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QAction *loadLevel = m_fileMenu->addAction(tr("&Load Level", "a menu item"), this,
                                               [this] { showLevelFileDialog(SaveLevelForm::Load); });
    loadLevel->setObjectName(QStringLiteral("LoadMaze"));
    loadLevel->setShortcut(QKeySequence::Open);
    m_fileMenu
        ->addAction(tr("&Delete Level", "a menu item"), this, [this] { showLevelFileDialog(SaveLevelForm::Delete); })
        ->setObjectName(QStringLiteral("DeleteLevel"));
    m_fileMenu->addAction(tr("&Pack...", "a menu item"), this, &DForm::showPackEditor)
        ->setObjectName(QStringLiteral("EditPack"));
    m_recentMenu = m_fileMenu->addMenu(tr("&Recent Levels"));
    m_recentMenu->setObjectName(QStringLiteral("RecentLevels"));
    fillRecentMenu();
    m_fileMenu->addAction(tr("E&xit"), this, &QWidget::close)->setObjectName(QStringLiteral("Xit"));

    m_editMenu = menuBar()->addMenu(tr("&Edit", "the menu"));
    m_editMenu->setObjectName(QStringLiteral("Edit"));
    m_undo = m_editMenu->addAction(tr("&Undo"), this, &DForm::undo);
    m_undo->setObjectName(QStringLiteral("Undo"));
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = m_editMenu->addAction(tr("&Redo"), this, &DForm::redo);
    m_redo->setObjectName(QStringLiteral("Redo"));
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m_editMenu->addSeparator();
    m_editMenu->addAction(tr("&Generate Maze"), this, qOverload<>(&DForm::generateMaze))
        ->setObjectName(QStringLiteral("GenerateMaze"));
    m_editMenu->addSeparator();
    QAction *play = m_editMenu->addAction(tr("&Play this maze"), this, &DForm::playTest);
    play->setObjectName(QStringLiteral("PlayTest"));
    play->setShortcut(Qt::Key_F5);
    // Escape drops a drag under way; it is no menu entry.
    QAction *cancel = new QAction(tr("Cancel the drag"), this);
    cancel->setObjectName(QStringLiteral("CancelDrag"));
    cancel->setShortcut(Qt::Key_Escape);
    connect(cancel, &QAction::triggered, this, &DForm::cancelDrag);
    addAction(cancel);

    m_viewMenu = menuBar()->addMenu(tr("&View", "the menu"));
    m_viewMenu->setObjectName(QStringLiteral("View"));
    const auto centre = [this] {
        return QPointF(m_vpb->viewportSize().width() / 2.0, m_vpb->viewportSize().height() / 2.0);
    };
    QAction *zoomIn = m_viewMenu->addAction(tr("Zoom &In"), this, [this, centre] { m_vpb->zoomIn(centre()); });
    zoomIn->setObjectName(QStringLiteral("ZoomIn"));
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction *zoomOut = m_viewMenu->addAction(tr("Zoom &Out"), this, [this, centre] { m_vpb->zoomOut(centre()); });
    zoomOut->setObjectName(QStringLiteral("ZoomOut"));
    zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QAction *fit = m_viewMenu->addAction(tr("&Whole Maze"), this, [this] { m_vpb->setZoom(0); });
    fit->setObjectName(QStringLiteral("ZoomFit"));
    fit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    m_viewMenu->addSeparator();
    QAction *unreachable = m_viewMenu->addAction(tr("Show &Unreachable Floor"));
    unreachable->setObjectName(QStringLiteral("ShowUnreachable"));
    unreachable->setCheckable(true);
    unreachable->setChecked(m_showUnreachable);
    connect(unreachable, &QAction::toggled, this, [this](bool on) {
        m_showUnreachable = on;
        DrawRoughMaze();
    });
    // The cells as the game's pictures, flat; the label then names the kind
    // of the cell under the pointer too. The black and white grid stays the
    // default.
    QAction *pictures = m_viewMenu->addAction(tr("Show Level &Pictures"));
    pictures->setObjectName(QStringLiteral("ShowPictures"));
    pictures->setCheckable(true);
    pictures->setChecked(m_showPictures);
    pictures->setStatusTip(tr("Draw each cell with the level's wall or floor picture, and name the kind of the cell "
                              "under the pointer"));
    connect(pictures, &QAction::toggled, this, [this](bool on) {
        m_showPictures = on;
        showCellPictures();
        if (m_lastMouse)
            showCoOrds(*m_lastMouse);
        else
            m_coOrdL->setText(coOrdsText(m_cursorX, m_cursorY));
    });
    historyChanged();
}

// The controls keep their places; the view takes all the room right of them
// and above the co-ordinates label, which runs along its bottom. At the laid
// out size this is the view at 136, 0, 257 x 257 and the label at 136, 256.
// The level's facts go below the two picture frames, in a client tall
// enough for all of them.
void DForm::layoutClient()
{
    const QSize client = centralWidget()->size();
    const int viewWidth = std::max(257, client.width() - 140);
    const int viewHeight = std::max(257, client.height() - 24);
    m_vpb->setGeometry(136, 0, viewWidth, viewHeight);
    m_coOrdL->setGeometry(136, viewHeight - 1, viewWidth, 21);
    placeFacts();
}

void DForm::placeFacts()
{
    const int height = m_facts->heightAt(FactsWidth);
    const bool room = FactsTop + height <= centralWidget()->height();
    if (room)
        m_facts->setGeometry(8, FactsTop, FactsWidth, height);
    m_facts->setVisible(room);
}

bool DForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        // The cells move under the pointer: the outline would no longer be
        // what a release toggles.
        cancelDrag();
        layoutClient();
    }
    return QMainWindow::eventFilter(watched, event);
}

void DForm::hideEvent(QHideEvent *event)
{
    cancelDrag();
    QMainWindow::hideEvent(event);
}

void DForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        cancelDrag();
    QMainWindow::changeEvent(event);
}

void DForm::centreOnScreen()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// Whatever level the game had is dropped: the designer always starts on a
// fresh 20-cell maze with wall and floor type 0, unless the user takes back
// work a killed designer left.
void DForm::load()
{
    CreateBorderedMaze(20, 0);
    show();
    // The menu and tool bars take what they need; the client keeps its size.
    resize(size() + QSize(ClientWidth, ClientHeight) - centralWidget()->size());
    centreOnScreen();
    MurkMod &m = m_murk;
    m.LevelWallType = 0;
    m.LevelFloorType = 0;
    showLevel();
    offerRecovery();
}

// Open dialogs go with the designer; the game window comes back (closing())
// before this one goes, so the program never runs out of windows in between.
void DForm::closeEvent(QCloseEvent *event)
{
    cancelDrag();
    // The pack editor asks about its own unsaved changes first; kept open, it
    // keeps the designer open too.
    if (!QuitSignals::quitting() && !PackForm::closeIfOpen()) {
        event->ignore();
        return;
    }
    const QString question = tr("This maze has changes that are not saved. Save them before closing the designer?");
    if (QuitSignals::quitting()) {
        // Told to end (SIGTERM, a logout): no question can be answered now,
        // so the work is kept for the next start.
        if (hasUnsavedChanges())
            writeRecovery();
    } else if (!m_closeAgreed && askAboutUnsaved(question, [self = QPointer<DForm>(this)] {
                                     if (self) {
                                         self->m_closeAgreed = true;
                                         self->close();
                                     }
                                 }) != Unsaved::Proceed) {
        event->ignore();
        return;
    } else {
        // Saved, or let go on purpose.
        m_recoveryTimer.stop();
        dropRecovery();
    }
    emit closing();
    NewLevelForm::closeIfOpen();
    SaveLevelForm::closeIfOpen();
    PackForm::closeIfOpen();
    event->accept();
}

void DForm::DrawRoughMaze()
{
    MurkMod &m = m_murk;
    const int s = m.MazeSize;
    m_pb.resize(s, s);
    // Column and row MazeSize fall outside PB and are dropped by it.
    for (m.LoopI = 0; m.LoopI <= s; ++m.LoopI)
        for (m.LoopJ = 0; m.LoopJ <= s; ++m.LoopJ)
            m_pb.setPixel(m.LoopI, m.LoopJ, QColor(kindOf(m.Maze.valueOr(m.LoopI, m.LoopJ, Cell::Floor)).designColour));
    m_pb.keepAsBackground();
    m_vpb->showMaze(m_showUnreachable ? withUnreachableTinted(m_pb.image(), m.Maze, s) : m_pb.image(), s);
    // The cursor is held in cells: a new scale moves it along.
    MoveCursor(m_cursorX, m_cursorY);
}

void DForm::MoveCursor(Byte x, Byte y)
{
    m_cursorX = x;
    m_cursorY = y;
    const CellEdges ex = m_vpb->edgesX(), ey = m_vpb->edgesY();
    if (ex.units <= 0) {
        m_box->hide();
        return;
    }
    // One pixel wider and taller than the cell, so the outline covers the
    // grid lines on both sides of it. A cell beyond the view lies outside it
    // and is not seen.
    const int left = ex.edge(x), top = ey.edge(y);
    m_box->setGeometry(left, top, ex.edge(x + 1) - left + 1, ey.edge(y + 1) - top + 1);
    m_box->show();
    m_box->raise();
    m_vpb->keepBarsOnTop();
}

void DForm::CreateBorderedMaze(Byte Size, Byte WallType)
{
    MurkMod &m = m_murk;
    MoveCursor(0, 0);
    m.ClearLevel();
    m.CreateLevel(Size, WallType);
    for (m.LoopI = 0; m.LoopI <= Size; ++m.LoopI) {
        m.Maze.set(0, m.LoopI, Cell::Wall);
        m.Maze.set(m.LoopI, 0, Cell::Wall);
        if (Size >= 1) {
            m.Maze.set(Size - 1, m.LoopI, Cell::Wall);
            m.Maze.set(m.LoopI, Size - 1, Cell::Wall);
        }
    }
    if (Size == 0)
        m.Maze.set(0, 0, Cell::Floor); // no ring fits: one floor cell
    DrawRoughMaze();
    levelReplaced(QString());
}

void DForm::showLevel()
{
    DrawRoughMaze();
    showPictures();
    historyChanged();
    // The facts follow every change; a size 200 maze takes well under a
    // millisecond (bench_designer), its par a worker's half second.
    m_facts->showLevel(m_murk.level());
    placeFacts();
}

void DForm::levelReplaced(const QString &path)
{
    cancelDrag();
    m_history.clear();
    m_currentPath = path;
    MoveCursor(0, 0);
    // A new file may carry the same type numbers: its pictures load afresh.
    m_shownWall = m_shownFloor = -1;
    showLevel();
    m_coOrdL->setText(tr("Co-Ords : 0,0"));
}

void DForm::cmdChangeWall_Click()
{
    MurkMod &m = m_murk;
    EditStep step;
    step.wallChanged = true;
    step.wallBefore = m.LevelWallType;
    m.LevelWallType = nextType(m.LevelWallType, WallWrap);
    step.wallAfter = m.LevelWallType;
    m_history.push(std::move(step));
    // The view shows cells, not pictures: only the picture and the caption.
    loadWallPic();
    historyChanged();
}

void DForm::cmdChangeFloor_Click()
{
    MurkMod &m = m_murk;
    EditStep step;
    step.floorChanged = true;
    step.floorBefore = m.LevelFloorType;
    m.LevelFloorType = nextType(m.LevelFloorType, FloorWrap);
    step.floorAfter = m.LevelFloorType;
    m_history.push(std::move(step));
    loadFloorPic();
    historyChanged();
}

void DForm::loadWallPic()
{
    const Byte type = m_murk.LevelWallType;
    m_wallPic->setPicture(pictureOrEmpty(ResourcePaths::wall(type)), noPictureText(type));
    m_shownWall = type;
    showCellPictures();
}

void DForm::loadFloorPic()
{
    const Byte type = m_murk.LevelFloorType;
    m_floorPic->setPicture(pictureOrEmpty(ResourcePaths::floor(type)), noPictureText(type));
    m_shownFloor = type;
    showCellPictures();
}

// The view draws with the pictures the two boxes show, so a type button
// changes the pictured view at once (the flat view shows cells only).
void DForm::showCellPictures()
{
    if (m_showPictures)
        m_vpb->setCellPictures(m_wallPic->picture(), m_floorPic->picture());
    else
        m_vpb->setCellPictures(QImage(), QImage());
}

void DForm::showPictures()
{
    const MurkMod &m = m_murk;
    if (m_shownWall != m.LevelWallType)
        loadWallPic();
    if (m_shownFloor != m.LevelFloorType)
        loadFloorPic();
}

// The edit is worked out on PB, where pixel (x, y) stands for cell (x, y):
// the red outline of the rectangle from the press cell to the release cell
// marks the cells to toggle. A straight drag is a one-cell-thin rectangle, so
// it toggles the whole segment; a larger rectangle toggles its outline only,
// which draws a room. Whatever falls outside PB (beyond the shown maze) is lost.
void DForm::toggleByPB(Byte rx, Byte ry)
{
    MurkMod &m = m_murk;
    m_pb.clear();
    m_pb.drawRect(m_pressX, m_pressY, rx, ry, EditColour);
    m_pb.setPixel(rx, ry, EditColour);
    const int s = m.MazeSize;
    // Only the rectangle's own cells can be red: PB came back as the maze
    // image, white and black. Reading just those keeps a drag on the largest
    // maze quick.
    const QRect marked = cellSpan(QPoint(m_pressX, m_pressY), QPoint(rx, ry));
    EditStep step;
    for (m.LoopI = 0; m.LoopI <= s; ++m.LoopI)
        for (m.LoopJ = 0; m.LoopJ <= s; ++m.LoopJ)
            if (marked.contains(m.LoopI, m.LoopJ) && m_pb.pixel(m.LoopI, m.LoopJ) == EditColour) {
                const Byte before = m.Maze.at(m.LoopI, m.LoopJ);
                const Byte after = before == Cell::Wall ? Cell::Floor : Cell::Wall;
                m.Maze.set(m.LoopI, m.LoopJ, after);
                step.cells.push_back({Byte(m.LoopI), Byte(m.LoopJ), before, after});
            }
    m_history.push(std::move(step));
    showLevel();
}
