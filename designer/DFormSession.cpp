// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designer window's work beyond editing cells: undo and redo, the guard
// on unsaved changes, generated mazes, play-testing and where its dialogs go.
#include "designer/DForm.h"

#include "designer/LevelChecks.h"
#include "designer/NewLevelForm.h"
#include "designer/PackForm.h"
#include "designer/RoughView.h"
#include "designer/SaveLevelForm.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/WindowPlacement.h"
#include "state/MazeCarver.h"
#include "state/MurkMod.h"

#include <QAction>
#include <QTimer>
#include <QWindow>
#include <utility>

void DForm::undo()
{
    showStep(m_history.undo(m_murk));
}

void DForm::redo()
{
    showStep(m_history.redo(m_murk));
}

void DForm::showStep(const EditStep *step)
{
    if (step)
        showLevel();
}

// The caption names the current file and carries a mark while there is
// something to lose; unsaved work is copied for recovery a little later.
void DForm::historyChanged()
{
    const QString name = currentName();
    const QString title = tr("Twigfolk 2 Maze Designer");
    //: The designer's caption: %1 is the level's name, %2 the designer's name.
    const QString caption = name.isEmpty() ? title : tr("%1 - %2").arg(name, title);
    setWindowTitle(m_history.isClean() ? caption : caption + QStringLiteral(" *"));
    if (m_undo) {
        m_undo->setEnabled(m_history.canUndo());
        m_redo->setEnabled(m_history.canRedo());
    }
    if (m_history.isClean()) {
        m_recoveryTimer.stop();
        dropRecovery();
    } else {
        scheduleRecovery();
    }
}

DForm::Unsaved DForm::askAboutUnsaved(const QString &question, std::function<void()> afterSave)
{
    if (!hasUnsavedChanges())
        return Unsaved::Proceed;
    const MsgResult answer = MsgBox(question, tr("Unsaved changes"), MsgIcon::Question, MsgButtons::SaveDiscardCancel);
    if (answer == MsgResult::Discard)
        return Unsaved::Proceed;
    if (answer != MsgResult::Save)
        return Unsaved::Cancel;
    // A level with a file goes back into it; the action follows at once.
    if (!m_currentPath.isEmpty())
        return saveToCurrentFile() ? Unsaved::Proceed : Unsaved::Cancel;
    // A name picked to load or delete is not the name to save under.
    SaveLevelForm *open = SaveLevelForm::current();
    const bool otherMode = open && open->mode() != SaveLevelForm::Save;
    SaveLevelForm *dialog = showLevelFileDialog(SaveLevelForm::Save);
    if (otherMode)
        dialog->clearName();
    dialog->setAfterSave(std::move(afterSave));
    return Unsaved::Later;
}

void DForm::whenSaved(const QString &question, std::function<void()> proceed)
{
    if (askAboutUnsaved(question, proceed) == Unsaved::Proceed)
        proceed();
}

void DForm::generateMaze()
{
    generateMaze(unsigned(RndBelow(1 << 24)));
}

void DForm::generateMaze(unsigned seed)
{
    MurkMod &m = m_murk;
    const int s = m.MazeSize;
    if (s < 5 || !m.Maze.exists())
        return;
    const CarvedMaze carved = carveMaze(s, seed);
    EditStep step;
    for (int x = 0; x <= s; ++x)
        for (int y = 0; y <= s; ++y) {
            // Row and column MazeSize are not shown; walls there, as in a
            // saved level, where (x, MazeSize) shares its byte with (x + 1, 0).
            const Byte after = (x == s || y == s || carved.wallAt(x, y)) ? Cell::Wall : Cell::Floor;
            const Byte before = m.Maze.at(x, y);
            if (before == after)
                continue;
            m.Maze.set(x, y, after);
            step.cells.push_back({Byte(x), Byte(y), before, after});
        }
    m_history.push(std::move(step));
    showLevel();
}

void DForm::playTest()
{
    if (m_playTesting)
        return;
    cancelDrag();
    MurkMod &m = m_murk;
    if (!m.Maze.exists() || !m.hasRoomForObjects()) {
        MsgBox(tr("This maze has too little floor for its bones, ghosts and player, so it cannot be played. Clear "
                  "some walls first."),
               tr("Maze too small to play"), MsgIcon::Exclamation);
        return;
    }
    // The player could walk off the shown maze: say where first.
    if (const auto edge = unseenEdgeOpening(m.Maze, m.MazeSize, false))
        if (MsgBox(edgeWarning(*edge) + QStringLiteral("\n\n") + tr("Play it anyway?"), tr("Check the maze"),
                   MsgIcon::Exclamation, MsgButtons::OkCancel)
            != MsgResult::Ok)
            return;
    // The copy of unsaved work is made now: the game fills the designer's maze.
    writeRecovery();
    emit playTestRequested();
}

// The levels are played as their files are; the designer's own level, saved
// or not, is put back when the game ends, as after playTest().
void DForm::playPack(const QStringList &paths, int first)
{
    if (m_playTesting || first < 0 || first >= paths.size())
        return;
    cancelDrag();
    writeRecovery();
    m_packPlayTest = true;
    emit packPlayTestRequested(paths, first);
    // Refused (the first level could not start): nothing to come back to.
    if (!m_playTesting)
        m_packPlayTest = false;
}

void DForm::beginPlayTest()
{
    m_playTesting = true;
    m_hiddenDialogs.clear();
    for (QWidget *dialog :
         {static_cast<QWidget *>(NewLevelForm::current()), static_cast<QWidget *>(SaveLevelForm::current()),
          static_cast<QWidget *>(PackForm::current())})
        if (dialog && dialog->isVisible()) {
            m_hiddenDialogs << dialog;
            dialog->hide();
        }
}

void DForm::hideForPlayTest()
{
    if (m_playTesting)
        hide();
}

// The game scattered bones, ghosts and the player into the designer's maze (and
// a completed level clears it); the application has put the edited level
// back by now, and the view shows it again.
void DForm::endPlayTest()
{
    if (!m_playTesting)
        return;
    m_playTesting = false;
    show();
    raise();
    activateWindow();
    for (const QPointer<QWidget> &dialog : std::as_const(m_hiddenDialogs))
        if (dialog)
            dialog->show();
    m_hiddenDialogs.clear();
    if (PackForm *pack = PackForm::current(); pack && std::exchange(m_packPlayTest, false) && pack->isVisible())
        pack->activateWindow();
    showLevel();
}

void DForm::centreOnDesigner(QWidget *dialog)
{
    centreWindowOn(dialog, this);
    // The dialog belongs to the designer: the window system keeps it above
    // the designer (a click on the maze does not bury it), and its message
    // boxes come over the designer (platform/QtMessageBox).
    dialog->winId();
    if (QWindow *own = windowHandle(); own && dialog->windowHandle())
        dialog->windowHandle()->setTransientParent(own);
}
