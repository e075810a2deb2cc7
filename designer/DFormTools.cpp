// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designer window's editing: the mouse and the keyboard cursor over the
// view, the drawing tools and the selection with its clipboard. The tools'
// own logic lies in EditTools (free of widgets); here each use of one becomes
// a single undo step.
#include "designer/DForm.h"

#include "designer/RoughView.h"
#include "state/MurkMod.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <algorithm>
#include <cmath>

using EditTools::Tool;

namespace {
// A release cell is a byte: co-ordinates beyond it are clipped to 0 to 255,
// which the edit then clips to the maze like any release outside the view.
Byte clipToByte(long long v)
{
    return Byte(std::clamp<long long>(v, 0, 255));
}

// The clip's cells in the designer's colours, one pixel a cell, as PB holds
// the maze's.
QImage clipPicture(const EditTools::Clip &clip)
{
    QImage picture(clip.width, clip.height, QImage::Format_RGB32);
    for (int x = 0; x < clip.width; ++x)
        for (int y = 0; y < clip.height; ++y)
            picture.setPixel(x, y, kindOf(clip.at(x, y)).designColour);
    return picture;
}

bool onMaze(const MurkMod &m, long long x, long long y)
{
    const int s = m.MazeSize;
    return x >= 0 && y >= 0 && x < s && y < s;
}
} // namespace

void DForm::buildTools()
{
    m_toolBar = addToolBar(tr("Tools", "the tool bar's name"));
    m_toolBar->setObjectName(QStringLiteral("Tools"));
    m_toolBar->setMovable(false);
    auto *group = new QActionGroup(this);
    struct Entry {
        Tool tool;
        QString text;
        const char *name;
        Qt::Key key;
        QString tip;
    };
    const Entry entries[] = {
        {Tool::Toggle, tr("Toggle", "a drawing tool"), "ToolToggle", Qt::Key_T,
         tr("Turn walls into floor and floor into walls (T)")},
        {Tool::Wall, tr("Wall", "a drawing tool"), "ToolWall", Qt::Key_W,
         tr("Draw walls; the right button draws floor (W)")},
        {Tool::Floor, tr("Floor", "a drawing tool"), "ToolFloor", Qt::Key_F,
         tr("Draw floor; the right button draws walls (F)")},
        {Tool::FilledRect, tr("Block", "a drawing tool"), "ToolFilledRect", Qt::Key_R,
         tr("Fill a rectangle with walls; the right button with floor (R)")},
        {Tool::Fill, tr("Fill", "a drawing tool"), "ToolFill", Qt::Key_B,
         tr("Fill the connected area under the cell with walls; the right button with floor (B)")},
        {Tool::Select, tr("Select", "a drawing tool"), "ToolSelect", Qt::Key_S,
         tr("Select a rectangle to cut, copy, delete or flip (S)")},
    };
    for (const Entry &e : entries) {
        QAction *a = m_toolBar->addAction(e.text);
        a->setObjectName(QLatin1String(e.name));
        a->setCheckable(true);
        a->setChecked(e.tool == m_tool);
        a->setShortcut(e.key);
        a->setToolTip(e.tip);
        group->addAction(a);
        const Tool tool = e.tool;
        connect(a, &QAction::triggered, this, [this, tool] { setTool(tool); });
    }

    m_editMenu->addSeparator();
    const auto add = [this](const QString &text, const char *name, QKeySequence key, void (DForm::*slot)()) {
        QAction *a = m_editMenu->addAction(text, this, slot);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        return a;
    };
    add(tr("Cu&t"), "Cut", QKeySequence::Cut, &DForm::cutSelection);
    add(tr("&Copy"), "Copy", QKeySequence::Copy, &DForm::copySelection);
    add(tr("P&aste"), "Paste", QKeySequence::Paste, &DForm::startPaste);
    add(tr("&Delete", "a menu item: clears the selected cells"), "Delete", QKeySequence::Delete,
        &DForm::deleteSelection);
    add(tr("Flip &Horizontally"), "FlipHorizontally", QKeySequence(Qt::Key_H), &DForm::flipHorizontally);
    add(tr("Flip &Vertically"), "FlipVertically", QKeySequence(Qt::Key_V), &DForm::flipVertically);
}

void DForm::setTool(Tool tool)
{
    cancelDrag();
    m_pasting = false;
    m_keyAnchor.reset();
    m_tool = tool;
    if (tool != Tool::Select)
        setSelection(QRect());
    m_vpb->setPreview(QRect());
    for (QAction *a : m_toolBar->actions())
        if (a->isCheckable())
            a->setChecked(a->objectName() == toolName(tool));
}

QString DForm::toolName(Tool tool)
{
    switch (tool) {
    case Tool::Toggle: return QStringLiteral("ToolToggle");
    case Tool::Wall: return QStringLiteral("ToolWall");
    case Tool::Floor: return QStringLiteral("ToolFloor");
    case Tool::FilledRect: return QStringLiteral("ToolFilledRect");
    case Tool::Fill: return QStringLiteral("ToolFill");
    case Tool::Select: return QStringLiteral("ToolSelect");
    }
    return {};
}

std::pair<long long, long long> DForm::cellAt(QPointF pos) const
{
    // Clamped well inside long long; the screen is far smaller anyway.
    const auto whole = [](double units) { return (long long)std::clamp(std::floor(units), -1e15, 1e15); };
    return {whole(m_vpb->edgesX().toUnits(pos.x())), whole(m_vpb->edgesY().toUnits(pos.y()))};
}

// A press on no cell of the maze (the black margin of a maze smaller than
// the view, a scroll bar's corner) does nothing. Toggle and Select take the
// left button only; the drawing tools draw the opposite with the right one.
void DForm::VPB_MouseDown(QPointF pos, Qt::MouseButton button)
{
    if (m_buttonHeld)
        return;
    const auto [x, y] = cellAt(pos);
    if (m_pasting) {
        if (button == Qt::LeftButton && onMaze(m_murk, x, y))
            pasteAt(QPoint(int(x), int(y)));
        else if (button == Qt::RightButton)
            stopPaste();
        return;
    }
    const bool rightDraws = m_tool != Tool::Toggle && m_tool != Tool::Select;
    if (!onMaze(m_murk, x, y) || (button != Qt::LeftButton && !(button == Qt::RightButton && rightDraws)))
        return;
    m_keyAnchor.reset();
    m_pressX = Integer(x);
    m_pressY = Integer(y);
    MoveCursor(Byte(m_pressX), Byte(m_pressY));
    m_buttonHeld = true;
    m_dragButton = button;
    showDragPreview(QPoint(m_pressX, m_pressY), QPoint(m_pressX, m_pressY));
}

void DForm::VPB_MouseMove(QPointF pos)
{
    m_lastMouse = pos;
    showCoOrds(pos);
    const auto [x, y] = cellAt(pos);
    if (m_buttonHeld) {
        // The cells a release here would change, its cell clipped as the
        // release clips it.
        showDragPreview(QPoint(m_pressX, m_pressY), QPoint(clipToByte(x), clipToByte(y)));
    } else if (m_pasting) {
        if (onMaze(m_murk, x, y))
            m_vpb->setPastePreview(QPoint(int(x), int(y)), m_clipPicture);
        else
            m_vpb->setPreview(QRect());
    }
}

void DForm::showDragPreview(QPoint from, QPoint to)
{
    const QRect cells = EditTools::span(from, to);
    switch (m_tool) {
    case Tool::Select: setSelection(EditTools::clipped(cells, m_murk.MazeSize)); break;
    case Tool::Fill: m_vpb->setPreview(QRect(from, from)); break;
    default: m_vpb->setPreview(cells, m_tool == Tool::FilledRect);
    }
}

// While a button is held the label follows the pointer anywhere, negative
// co-ordinates included; otherwise it names only cells of the maze.
void DForm::showCoOrds(QPointF pos)
{
    const auto [x, y] = cellAt(pos);
    if (!m_buttonHeld && !onMaze(m_murk, x, y))
        m_coOrdL->setText(tr("Co-Ords : -"));
    else
        m_coOrdL->setText(coOrdsText(x, y));
}

QString DForm::coOrdsText(long long x, long long y) const
{
    if (!m_showPictures || !onMaze(m_murk, x, y))
        //: %1,%2 are the column and row of the cell under the pointer.
        return tr("Co-Ords : %1,%2").arg(x).arg(y);
    const CellKind &kind = kindOf(m_murk.Maze.valueOr(int(x), int(y), Cell::Floor));
    //: %1,%2 are a cell's column and row, %3 the kind of cell it holds (wall, floor, bone ...).
    return tr("Co-Ords : %1,%2 (%3)").arg(x).arg(y).arg(QCoreApplication::translate("CellKind", kind.name));
}

void DForm::cancelDrag()
{
    if (m_keyAnchor) {
        m_keyAnchor.reset();
        m_vpb->setPreview(QRect());
    }
    if (m_pasting)
        stopPaste();
    if (!m_buttonHeld)
        return;
    m_buttonHeld = false;
    m_vpb->setPreview(QRect());
}

// A release with no drag under way (it was cancelled, or the press was not
// on the maze) or of another button edits nothing.
void DForm::VPB_MouseUp(QPointF pos, Qt::MouseButton button)
{
    if (!m_buttonHeld || button != m_dragButton)
        return;
    const auto [cx, cy] = cellAt(pos);
    m_buttonHeld = false;
    m_vpb->setPreview(QRect());
    applyTool(QPoint(m_pressX, m_pressY), QPoint(clipToByte(cx), clipToByte(cy)), button == Qt::RightButton);
}

// The current tool from the press cell to the release cell, as one step.
void DForm::applyTool(QPoint press, QPoint release, bool opposite)
{
    MoveCursor(Byte(release.x()), Byte(release.y()));
    const MurkMod &m = m_murk;
    const int s = m.MazeSize;
    const Byte paint = (m_tool == Tool::Floor) != opposite ? Cell::Floor : Cell::Wall;
    switch (m_tool) {
    case Tool::Toggle:
        m_pressX = Integer(press.x());
        m_pressY = Integer(press.y());
        toggleByPB(Byte(release.x()), Byte(release.y()));
        return;
    case Tool::Wall:
    case Tool::Floor: applyStep(EditTools::outline(m.Maze, s, press, release, paint)); return;
    case Tool::FilledRect: applyStep(EditTools::filledRect(m.Maze, s, EditTools::span(press, release), paint)); return;
    case Tool::Fill: applyStep(EditTools::floodFill(m.Maze, s, press, paint)); return;
    case Tool::Select: setSelection(EditTools::clipped(EditTools::span(press, release), s)); return;
    }
}

void DForm::applyStep(EditStep step)
{
    if (step.empty())
        return; // nothing changed: no undo step either
    EditTools::apply(m_murk.Maze, step);
    m_history.push(std::move(step));
    showLevel();
}

void DForm::setSelection(const QRect &cells)
{
    m_selection = cells;
    m_vpb->setSelection(cells);
}

void DForm::copySelection()
{
    if (m_selection.isEmpty())
        return;
    const MurkMod &m = m_murk;
    m_clip = EditTools::copy(m.Maze, m.MazeSize, m_selection);
}

void DForm::cutSelection()
{
    copySelection();
    deleteSelection();
}

void DForm::deleteSelection()
{
    const MurkMod &m = m_murk;
    if (!m_selection.isEmpty())
        applyStep(EditTools::filledRect(m.Maze, m.MazeSize, m_selection, Cell::Floor));
}

void DForm::flipHorizontally()
{
    const MurkMod &m = m_murk;
    if (!m_selection.isEmpty())
        applyStep(EditTools::flip(m.Maze, m.MazeSize, m_selection, true));
}

void DForm::flipVertically()
{
    const MurkMod &m = m_murk;
    if (!m_selection.isEmpty())
        applyStep(EditTools::flip(m.Maze, m.MazeSize, m_selection, false));
}

// The clip follows the mouse (or the keyboard cursor) until a click or Space
// lays it down; the right button or Escape puts it away.
void DForm::startPaste()
{
    if (m_clip.empty())
        return;
    cancelDrag();
    m_pasting = true;
    m_clipPicture = clipPicture(m_clip);
    const QPoint at = m_lastMouse ? QPoint(int(cellAt(*m_lastMouse).first), int(cellAt(*m_lastMouse).second))
                                  : QPoint(m_cursorX, m_cursorY);
    m_vpb->setPastePreview(at, m_clipPicture);
}

void DForm::stopPaste()
{
    m_pasting = false;
    m_vpb->setPreview(QRect());
}

void DForm::pasteAt(QPoint cell)
{
    const MurkMod &m = m_murk;
    stopPaste();
    MoveCursor(Byte(cell.x()), Byte(cell.y()));
    applyStep(EditTools::paste(m.Maze, m.MazeSize, m_clip, cell));
    setSelection(EditTools::clipped(QRect(cell, QSize(m_clip.width, m_clip.height)), m.MazeSize));
}

// The keyboard cursor: the arrows move it, Shift + arrows stretch a line or
// rectangle from where the stretch began, Space uses the tool there.
bool DForm::viewKey(QKeyEvent *event)
{
    const int s = m_murk.MazeSize;
    if (s <= 0)
        return false;
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Space: {
        if (m_buttonHeld)
            return true;
        const QPoint at(std::min<int>(m_cursorX, s - 1), std::min<int>(m_cursorY, s - 1));
        if (m_pasting) {
            pasteAt(at);
            return true;
        }
        const QPoint from = m_keyAnchor.value_or(at);
        m_keyAnchor.reset();
        m_vpb->setPreview(QRect());
        applyTool(from, at, false);
        return true;
    }
    default: return false;
    }
    if (m_buttonHeld)
        return true;
    const QPoint old(std::min<int>(m_cursorX, s - 1), std::min<int>(m_cursorY, s - 1));
    const QPoint at(std::clamp(old.x() + dx, 0, s - 1), std::clamp(old.y() + dy, 0, s - 1));
    if (event->modifiers() & Qt::ShiftModifier) {
        if (!m_keyAnchor)
            m_keyAnchor = old;
    } else if (m_keyAnchor) {
        m_keyAnchor.reset();
        m_vpb->setPreview(QRect());
    }
    MoveCursor(Byte(at.x()), Byte(at.y()));
    m_coOrdL->setText(coOrdsText(at.x(), at.y()));
    if (m_pasting)
        m_vpb->setPastePreview(at, m_clipPicture);
    else if (m_keyAnchor)
        showDragPreview(*m_keyAnchor, at);
    return true;
}
