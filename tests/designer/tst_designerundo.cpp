// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignerFixture.h"

#include "app/AppWindows.h"
#include "designer/LevelChecks.h"
#include "designer/NewLevelForm.h"
#include "designer/SaveLevelForm.h"
#include "game/GForm.h"
#include "game/OverviewMap.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// Undo and redo, the question before unsaved work is lost, the caption's
// mark, generated mazes and play-testing, through the designer window.
class TestDesignerUndo : public QObject {
    Q_OBJECT
    DesignerFixture f;
    // init() sets this afresh for each test function and data row. Closing the designer may
    // destroy the window, so code that runs after a close checks a QPointer or DForm::current()
    // before touching it.
    DForm *d = nullptr;
    // The one state that the designer edits and the play-test plays in. The tests read results
    // from it and also write to it directly, which goes past the designer's history.
    MurkMod &m = AppWindows::state();

    // In view pixels. Cells past the edge are allowed: with 20 columns, middle(25, 5) gives a
    // point to the right of the maze.
    QPoint middle(int x, int y) const { return DesignerFixture::cellMiddle(d, x, y); }
    void drag(int x1, int y1, int x2, int y2)
    {
        QTest::mousePress(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(x1, y1));
        QTest::mouseMove(DFormAccess::VPB(d), middle(x2, y2));
        QTest::mouseRelease(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(x2, y2));
    }
    // The level as a file holds it.
    QByteArray levelBytes()
    {
        const QString path = f.dir->filePath(QStringLiteral("probe.mzl"));
        // A probe from an earlier call goes first, so the bytes read below can come from this save
        // and no other.
        QFile::remove(path);
        // A failed save gives empty bytes, as does a failed open. In the round-trip test two
        // failures would be equal and so fail the check that the edited bytes differ.
        if (!m.SaveLevelFile(path))
            return {};
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Found by object name anywhere below the designer window; the name must match exactly.
    QAction *action(const char *name) const { return d->findChild<QAction *>(QLatin1String(name)); }
    // Counts the questions by their set of buttons, so notes and errors in the same list do not
    // add to it. The comparison adds 1 or 0.
    int questions() const
    {
        int n = 0;
        for (const MessageRequest &r : f.messages->shown)
            n += r.buttons == MsgButtons::SaveDiscardCancel;
        return n;
    }
    // Does one of the four things that replace the level; true if it was replaced.
    bool replaceLevel(const QString &how)
    {
        // Leaving may delete the window, and then the QPointer turns null where d would dangle. A
        // window that is gone and one that is hidden both count as left.
        const QPointer<DForm> designer = d;
        if (how == QLatin1String("exit")) {
            action("Xit")->trigger();
            return !designer || !designer->isVisible();
        }
        if (how == QLatin1String("close box")) {
            d->close();
            return !designer || !designer->isVisible();
        }
        if (how == QLatin1String("new level")) {
            NewLevelForm *dialog = DesignerFixture::showNewLevel();
            // 33 is neither the 20 that init() sets nor the 44 of other.mzl, so the size alone
            // tells whether the new level was made.
            dialog->Text1()->setText(QStringLiteral("33"));
            QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
            return m.MazeSize == 33;
        }
        SaveLevelForm *dialog = DesignerFixture::showFiles(SaveLevelForm::Load);
        dialog->refreshList();
        // Looked up by name, not by row: when the test has saved kept.mzl before, the list holds
        // more than one level.
        const auto items = dialog->File1()->findItems(QStringLiteral("other.mzl"), Qt::MatchExactly);
        if (items.size() != 1)
            return false;
        // visualItemRect() is in the viewport's co-ordinates, and the list takes its mouse events
        // there, so the click goes to the viewport and not to the list itself.
        QTest::mouseClick(dialog->File1()->viewport(), Qt::LeftButton, {},
                          dialog->File1()->visualItemRect(items.first()).center());
        // The same button carries out the dialog's task in either mode; here it loads.
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
        return m.MazeSize == 44;
    }

private slots:
    void init()
    {
        f.setUp();
        d = AppWindows::openDesigner();
        // Shortcuts such as Ctrl+Z and F5 reach their actions only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(d));
        // A level of another size to load.
        const MazeGrid keep = m.Maze;
        // CreateLevel works on the state the open designer uses. So the grid is copied before and
        // put back after the save, and the size and wall type are set by hand. The tests count on
        // 20 cells a side and wall type 0.
        m.CreateLevel(44, 2);
        QVERIFY(m.SaveLevelFile(f.levelsDir() + QStringLiteral("/other.mzl")));
        m.Maze = keep;
        m.MazeSize = 20;
        m.LevelWallType = 0;
    }
    void cleanup()
    {
        // A check that fails returns from its test at once, which can leave a play-test running.
        // Its window has to go before the fixture is taken down.
        if (GForm::current())
            delete GForm::current();
        f.tearDown();
    }

    // Undoing every step gives back the level's bytes as they were; redoing
    // them gives the edited bytes again. The keys do it.
    void roundTripsRestoreTheFileBytes_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("steps");
        QTest::newRow("one click") << QStringList{"click 5 5"} << 1;
        // The click toggles 3,7 a second time, so the two steps overlap in one cell and come back
        // right only if undone in reverse order.
        QTest::newRow("a drag and a click in it") << QStringList{"drag 3 3 3 12", "click 3 7"} << 2;
        // Six actions, six steps: the two floor clicks in a row are not merged into one. The click
        // at column 0 and the drag down column 19 change the border itself.
        QTest::newRow("room, types, border")
            << QStringList{"drag 2 2 9 8", "wall", "floor", "floor", "click 0 5", "drag 19 0 19 19"} << 6;
        QTest::newRow("generated, then edited") << QStringList{"generate 11", "drag 1 1 18 1", "wall"} << 3;
        // Column 25 lies past the last one, 19, and the drag still counts as a step. So does a
        // drag that ends in the cell where it began.
        QTest::newRow("release outside the maze") << QStringList{"drag 15 5 25 5", "drag 5 5 5 5"} << 2;
    }
    void roundTripsRestoreTheFileBytes()
    {
        QFETCH(QStringList, actions);
        QFETCH(int, steps);
        m.Maze.set(6, 6, Cell::Bone); // an odd code from a file comes back too
        // Taken after the bone is put in. That write went straight to the grid, so it is no step
        // in the history and undoing must leave it in place.
        const QByteArray original = levelBytes();
        for (const QString &a : actions) {
            // The first word picks the action and the rest are its numbers: "drag 3 3 3 12" goes
            // from 3,3 to 3,12, and "generate 11" passes 11 as the seed.
            const QStringList w = a.split(QLatin1Char(' '));
            if (w[0] == QLatin1String("click"))
                QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(w[1].toInt(), w[2].toInt()));
            else if (w[0] == QLatin1String("drag"))
                drag(w[1].toInt(), w[2].toInt(), w[3].toInt(), w[4].toInt());
            else if (w[0] == QLatin1String("wall"))
                QTest::mouseClick(DFormAccess::cmdChangeWall(d), Qt::LeftButton);
            else if (w[0] == QLatin1String("floor"))
                QTest::mouseClick(DFormAccess::cmdChangeFloor(d), Qt::LeftButton);
            else if (w[0] == QLatin1String("generate"))
                DFormAccess::generateMaze(d, w[1].toUInt());
        }
        // The undo and redo loops below run this many times, so the count has to be right before
        // they start.
        QCOMPARE(int(DFormAccess::history(d).steps()), steps);
        const QByteArray edited = levelBytes();
        // Without this, edits that did nothing would pass the comparisons that follow.
        QVERIFY(edited != original);

        for (int i = 0; i < steps; ++i)
            QTest::keyClick(d, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(levelBytes(), original);
        QCOMPARE(m.Maze.at(6, 6), Cell::Bone);
        QCOMPARE(DFormAccess::WallPic(d)->picture(), f.pictureFor(ResourcePaths::wall(0)));
        // Undoing back to the start clears the unsaved mark without a save.
        QVERIFY(!DFormAccess::hasUnsavedChanges(d));
        QTest::keyClick(d, Qt::Key_Z, Qt::ControlModifier); // nothing left: no change
        QCOMPARE(levelBytes(), original);

        // Both redo shortcuts take turns: Ctrl+Shift+Z for even i, Ctrl+Y for odd. A row with one
        // step therefore tries just the first.
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(d, i % 2 ? Qt::Key_Y : Qt::Key_Z,
                            i % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(levelBytes(), edited);
        // What the view and the pictures show follows.
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                QVERIFY(DFormAccess::PB(d).pixel(x, y)
                        == (m.Maze.at(x, y) == Cell::Wall ? QColor(Qt::white) : QColor(Qt::black)));
        QCOMPARE(DFormAccess::WallPic(d)->picture(), f.pictureFor(ResourcePaths::wall(m.LevelWallType)));
        QCOMPARE(DFormAccess::FloorPic(d)->picture(), f.pictureFor(ResourcePaths::floor(m.LevelFloorType)));
    }

    // A drag toggles many cells in one step; a new level and a load start a
    // fresh history.
    void oneDragIsOneStep()
    {
        const MazeGrid before = m.Maze;
        // Eight cells, 3,3 to 3,10, in one step.
        drag(3, 3, 3, 10);
        QCOMPARE(int(DFormAccess::history(d).steps()), 1);
        QCOMPARE(DFormAccess::history(d).steps(), size_t(1));
        action("Undo")->trigger();
        QVERIFY(m.Maze == before);
        QVERIFY(!action("Undo")->isEnabled());
        QVERIFY(action("Redo")->isEnabled());
        // Makes unsaved work again after the undo, so that the new level has something to ask
        // about.
        drag(3, 3, 3, 10);
        NewLevelForm *dialog = DesignerFixture::showNewLevel();
        // Queued before the click, because the question is asked and answered while the click is
        // being handled.
        f.messages->answers.push_back(MsgResult::Discard);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(int(DFormAccess::history(d).steps()), 0);
        QVERIFY(!action("Undo")->isEnabled());
    }

    // A load that fails and leaves the level as it was keeps its history and
    // its unsaved mark: the work is still there to lose.
    void failedLoadKeepsTheHistory()
    {
        QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(4, 4));
        SaveLevelForm *dialog = DesignerFixture::showFiles(SaveLevelForm::Load);
        dialog->refreshList();
        dialog->File1()->setCurrentRow(0);
        // Deleted after the list was read and the row picked: the dialog still offers the file,
        // and the load then fails. Removed any earlier, it would not be in the list.
        QVERIFY(QFile::remove(f.levelsDir() + QStringLiteral("/other.mzl")));
        // The click at 4,4 is unsaved, so the question comes before the load; Discard lets the
        // load go on to its error.
        f.messages->answers.push_back(MsgResult::Discard);
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
        QVERIFY(f.messages->shown.back().text.startsWith(QStringLiteral("There was an error when attempting to load")));
        QCOMPARE(int(m.MazeSize), 20);
        QVERIFY(DFormAccess::hasUnsavedChanges(d));
        QCOMPARE(int(DFormAccess::history(d).steps()), 1);
    }

    // The question comes exactly when something would be lost; Discard goes
    // on, Cancel keeps everything, Save saves first and then goes on.
    void unsavedWorkQuestion_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer"); // MsgResult
        for (const char *how : {"exit", "close box", "new level", "load"}) {
            // In the rows with nothing to lose no question should come. Cancel is queued all the
            // same, so that a question asked by mistake would keep the level and fail the test.
            QTest::addRow("nothing changed, %s", how) << "none" << how << int(MsgResult::Cancel);
            QTest::addRow("edited and undone, %s", how) << "undone" << how << int(MsgResult::Cancel);
            QTest::addRow("saved after the edit, %s", how) << "saved" << how << int(MsgResult::Cancel);
            QTest::addRow("cell, discard, %s", how) << "cell" << how << int(MsgResult::Discard);
            QTest::addRow("cell, cancel, %s", how) << "cell" << how << int(MsgResult::Cancel);
            // Changes the floor type and no cell, which must count as unsaved work too.
            QTest::addRow("type, save, %s", how) << "type" << how << int(MsgResult::Save);
            QTest::addRow("generated, cancel, %s", how) << "generated" << how << int(MsgResult::Cancel);
        }
    }
    void unsavedWorkQuestion()
    {
        QFETCH(QString, change);
        QFETCH(QString, how);
        QFETCH(int, answer);
        QCOMPARE(d->windowTitle(), DForm::Caption);
        if (change == QLatin1String("cell") || change == QLatin1String("undone") || change == QLatin1String("saved"))
            QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(4, 4));
        else if (change == QLatin1String("type"))
            QTest::mouseClick(DFormAccess::cmdChangeFloor(d), Qt::LeftButton);
        else if (change == QLatin1String("generated"))
            DFormAccess::generateMaze(d, 3);
        if (change == QLatin1String("undone"))
            action("Undo")->trigger();
        if (change == QLatin1String("saved")) {
            SaveLevelForm *files = DesignerFixture::showFiles(SaveLevelForm::Save);
            files->FileNameT()->setText(QStringLiteral("kept"));
            QTest::mouseClick(files->cmdSave(), Qt::LeftButton);
            f.messages->shown.clear();
        }
        // An edit that was undone or saved is no longer unsaved, though the maze was clicked in
        // both cases.
        const bool unsaved =
            change == QLatin1String("cell") || change == QLatin1String("type") || change == QLatin1String("generated");
        QCOMPARE(DFormAccess::hasUnsavedChanges(d), unsaved);
        // A saved level's caption names its file.
        const QString caption =
            change == QLatin1String("saved") ? QStringLiteral("kept - ") + DForm::Caption : DForm::Caption;
        QCOMPARE(d->windowTitle(), unsaved ? caption + QStringLiteral(" *") : caption);
        const MazeGrid edited = m.Maze;

        f.messages->answers.push_back(MsgResult(answer));
        const bool replaced = replaceLevel(how);
        QCOMPARE(questions(), unsaved ? 1 : 0);
        if (!unsaved) {
            QVERIFY(replaced);
            return;
        }
        const MessageRequest &q = f.messages->shown.front();
        QCOMPARE(q.title, QStringLiteral("Unsaved changes"));
        QVERIFY(q.text.startsWith(QStringLiteral("This maze has changes that are not saved.")));
        if (MsgResult(answer) == MsgResult::Discard) {
            QVERIFY(replaced);
            return;
        }
        // Holds for Save as well as Cancel: the replacement waits until the save has been made.
        QVERIFY(!replaced);
        QVERIFY(m.Maze == edited);
        QVERIFY(d->isVisible());
        if (MsgResult(answer) == MsgResult::Cancel)
            return;

        // Save: the save dialog is open; the action follows a save that worked.
        QPointer<SaveLevelForm> files = SaveLevelForm::current();
        QVERIFY(files && files->isVisible());
        // When the way was "load", a dialog of the same class was open in Load mode just before,
        // so its being there proves nothing without the mode.
        QCOMPARE(files->mode(), SaveLevelForm::Save);
        QVERIFY(files->FileNameT()->text().isEmpty());
        files->FileNameT()->setText(QStringLiteral("before"));
        QTest::mouseClick(files->cmdSave(), Qt::LeftButton);
        QVERIFY(QFile::exists(f.levelsDir() + QStringLiteral("/before.mzl")));
        // The held-back action may run only once events are processed, hence the wait.
        // DForm::current() is tested before d, which may point to a deleted window by then.
        QTRY_VERIFY(how == QLatin1String("new level") ? m.MazeSize == 33
                    : how == QLatin1String("load")    ? m.MazeSize == 44
                                                      : !DForm::current() || !d->isVisible());
        // Going on after the save must not ask a second time.
        QCOMPARE(questions(), 1);
    }

    // Play-test: the game plays the maze as edited, and the designer comes
    // back with the same level, pictures and history, however the game ends.
    void playTestReturnsTheSameLevel_data()
    {
        QTest::addColumn<bool>("complete");
        QTest::newRow("game window closed") << false;
        QTest::newRow("level completed") << true;
    }
    void playTestReturnsTheSameLevel()
    {
        QFETCH(bool, complete);
        // Designer and game take turns on screen. If no window were left in between, Qt would send
        // this signal and by default quit the application.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        drag(2, 2, 10, 9);
        QTest::mouseClick(DFormAccess::cmdChangeWall(d), Qt::LeftButton);
        QTest::mouseClick(DFormAccess::cmdChangeFloor(d), Qt::LeftButton);
        // The drag and the two type changes make three steps; undoing one leaves position 2 of 3,
        // which is checked after the game.
        action("Undo")->trigger(); // a redo step waits too
        const MazeGrid maze = m.Maze;
        const QByteArray bytes = levelBytes();
        const QImage wallPic = DFormAccess::WallPic(d)->picture();

        QTest::keyClick(d, Qt::Key_F5);
        QPointer<GForm> game = GForm::current();
        QVERIFY(game && game->isVisible());
        QVERIFY(!d->isVisible());
        QVERIFY(d->playTesting());
        QVERIFY(game->MoveT().isActive());
        QCOMPARE(int(m.LevelWallType), 1); // the level's own pictures in play
        QCOMPARE(game->view().sprites().WallPic, f.pictureFor(ResourcePaths::wall(1)));
        // The game plays in the same m.Maze that the designer edits and puts its bones there, so
        // the edited maze has to be restored afterwards.
        int bones = 0;
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                bones += m.Maze.at(x, y) == Cell::Bone;
        QCOMPARE(bones, 6);
        QVERIFY(!(m.Maze == maze));

        if (complete) {
            // The last bone straight ahead of the player.
            game->MoveT().stop();
            for (int x = 0; x < 20; ++x)
                for (int y = 0; y < 20; ++y)
                    if (m.Maze.at(x, y) == Cell::Bone)
                        m.Maze.set(x, y, Cell::Floor);
            // Has to agree with the grid, where the loop has just removed the bones: one is put
            // back below, and eating it completes the level.
            m.BonesLeft = 1;
            // The old cell is cleared while Player.X and Player.Y still point to it. The grid and
            // these two fields both hold the position and must change together.
            m.Maze.set(m.Player.X, m.Player.Y, Cell::Floor);
            // Row 12 lies below the room dragged from 2,2 to 10,9, so its walls are not in the
            // way. Facing right from 5,12, the next cell is 6,12, where the bone goes.
            m.Player.X = 5;
            m.Player.Y = 12;
            m.Player.Facing = Dir::Right;
            m.Maze.set(5, 12, Cell::Player);
            m.Maze.set(6, 12, Cell::Bone);
            game->MoveT().start();
            QTest::keyClick(game, Qt::Key_Right);
        } else {
            game->close();
        }
        // The game window is deleted some time after it ends, so the test waits for the pointer to
        // turn null before looking at the designer.
        QTRY_VERIFY(!game);
        QVERIFY(d->isVisible());
        QVERIFY(!d->playTesting());
        QVERIFY(m.Maze == maze);
        QCOMPARE(levelBytes(), bytes);
        QCOMPARE(DFormAccess::WallPic(d)->picture(), wallPic);
        QCOMPARE(int(DFormAccess::history(d).steps()), 3);
        QCOMPARE(int(DFormAccess::history(d).position()), 2);
        // levelBytes() has written the level twice since the edits and the mark is still there: a
        // file written straight from the state is not a save to the designer.
        QCOMPARE(d->windowTitle(), DForm::Caption + QStringLiteral(" *"));
        QCOMPARE(lastClosed.count(), 0);
        // The step undone before the game can still be redone, which brings back floor type 1.
        action("Redo")->trigger();
        QCOMPARE(int(m.LevelFloorType), 1);
    }

    // Escape leaves a play-test, and a note over the game's view says so from
    // its start; the map shown with Tab takes the first Escape for itself.
    void escapeLeavesThePlayTest_data()
    {
        QTest::addColumn<bool>("mapFirst");
        QTest::newRow("at once") << false;
        QTest::newRow("with the map shown") << true;
    }
    void escapeLeavesThePlayTest()
    {
        QFETCH(bool, mapFirst);
        drag(2, 2, 10, 9);
        const MazeGrid maze = m.Maze;
        QTest::keyClick(d, Qt::Key_F5);
        QPointer<GForm> game = GForm::current();
        QVERIFY(game && game->isVisible());
        QVERIFY(game->shortNote()->isVisible());
        QCOMPARE(game->shortNote()->text(), QStringLiteral("Play-test   ·   Esc: back to the designer"));
        if (mapFirst) {
            QTest::keyClick(game, Qt::Key_Tab);
            QVERIFY(game->overviewMap()->isVisible());
            QTest::keyClick(game, Qt::Key_Escape);
            QVERIFY(!game->overviewMap()->isVisible());
            // The first Escape closed just the map; the play-test goes on until the second.
            QVERIFY(game && game->isVisible());
            QVERIFY(d->playTesting());
        }
        QTest::keyClick(game, Qt::Key_Escape);
        QTRY_VERIFY(!game);
        QVERIFY(d->isVisible());
        QVERIFY(!d->playTesting());
        QVERIFY(m.Maze == maze);
    }

    // Generate Maze fills the size with one connected maze, as one step.
    void generatedMazeIsOneStep()
    {
        const MazeGrid before = m.Maze;
        DFormAccess::generateMaze(d, 42);
        QCOMPARE(int(DFormAccess::history(d).steps()), 1);
        const FloorReport r = checkFloor(m.Maze, m.MazeSize);
        QCOMPARE(r.regions, 1);
        QVERIFY(!r.crowded());
        const MazeGrid generated = m.Maze;
        DFormAccess::generateMaze(d, 42); // the same seed: the same maze, nothing to record
        QCOMPARE(int(DFormAccess::history(d).steps()), 1);
        action("Undo")->trigger();
        QVERIFY(m.Maze == before);
        // Shows that the maze did change, so that the undo above had something to restore.
        QVERIFY(!(generated == before));
    }
};

// Creates the application object before the test object, whose fixture and state reference are set
// up on construction. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(TestDesignerUndo)
#include "tst_designerundo.moc"
