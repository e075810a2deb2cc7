// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignerFixture.h"
#include "app/AppWindows.h"
#include "platform/ResourcePaths.h"

#include <QLabel>
#include <QToolBar>

// The drawing tools as the author uses them: chosen by key or tool bar,
// drawn with either button, each use one undo step; the selection with its
// clipboard; and the keyboard's cell cursor.
class TestDesignerTools : public QObject {
    Q_OBJECT
    DesignerFixture f;
    DForm *d = nullptr;
    MurkMod &m = AppWindows::state();

    QPoint middle(int x, int y) const { return DesignerFixture::cellMiddle(d, x, y); }
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(DFormAccess::VPB(d), button, {}, middle(from.x(), from.y()));
        QTest::mouseMove(DFormAccess::VPB(d), middle(to.x(), to.y()));
        QTest::mouseRelease(DFormAccess::VPB(d), button, {}, middle(to.x(), to.y()));
    }
    QAction *action(const char *name) const { return DesignerFixture::menuAction(name); }
    // The maze's shown cells as text, row by row: '#' wall, '.' anything else.
    QStringList rows(const QRect &area) const
    {
        QStringList out;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            QString row;
            for (int x = area.left(); x <= area.right(); ++x)
                row += m.Maze.at(x, y) == Cell::Wall ? QLatin1Char('#') : QLatin1Char('.');
            out << row;
        }
        return out;
    }

private slots:
    void init()
    {
        f.setUp();
        d = DForm::open(AppWindows::state());
        QVERIFY(QTest::qWaitForWindowActive(d));
        // A wall line to draw across: row 3, columns 2 to 6.
        drag({2, 3}, {6, 3});
        action("Undo")->trigger();
        action("Redo")->trigger();
        QCOMPARE(int(DFormAccess::history(d).steps()), 1);
    }
    void cleanup() { f.tearDown(); }

    // Each tool over the 8 x 5 cells from (1, 1): the drag, the button, and
    // what the area looks like afterwards. Row 3 (here row 2) holds walls at
    // columns 2 to 6 before.
    void drawingTools_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("toggle line across walls")
            << int(Qt::Key_T) << QPoint(1, 3) << QPoint(8, 3) << false
            << QStringList{"........", "........", "#.....##", "........", "........"};
        QTest::newRow("wall line keeps walls")
            << int(Qt::Key_W) << QPoint(1, 3) << QPoint(8, 3) << false
            << QStringList{"........", "........", "########", "........", "........"};
        QTest::newRow("wall tool, right button: floor")
            << int(Qt::Key_W) << QPoint(4, 3) << QPoint(8, 3) << true
            << QStringList{"........", "........", ".##.....", "........", "........"};
        QTest::newRow("floor room outline") << int(Qt::Key_F) << QPoint(2, 2) << QPoint(6, 4) << false
                                            << QStringList{"........", "........", "..###...", "........", "........"};
        QTest::newRow("floor tool, right button: walls")
            << int(Qt::Key_F) << QPoint(2, 2) << QPoint(4, 4) << true
            << QStringList{"........", ".###....", ".#####..", ".###....", "........"};
        QTest::newRow("filled rectangle") << int(Qt::Key_R) << QPoint(5, 1) << QPoint(7, 2) << false
                                          << QStringList{"....###.", "....###.", ".#####..", "........", "........"};
        QTest::newRow("flood fill the floor")
            << int(Qt::Key_B) << QPoint(8, 5) << QPoint(8, 5) << false
            << QStringList{"########", "########", "########", "########", "########"};
        QTest::newRow("flood fill the wall line with floor")
            << int(Qt::Key_B) << QPoint(4, 3) << QPoint(4, 3) << true
            << QStringList{"........", "........", "........", "........", "........"};
    }
    void drawingTools()
    {
        QFETCH(int, key);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, right);
        QFETCH(QStringList, after);
        const QRect area(1, 1, 8, 5);
        const QStringList before = rows(area);
        const MazeGrid whole = m.Maze;
        QTest::keyClick(d, Qt::Key(key));
        drag(from, to, right ? Qt::RightButton : Qt::LeftButton);
        QCOMPARE(rows(area), after);
        // The ring is not reached by any of them.
        QCOMPARE(m.Maze.at(0, 0), Cell::Wall);
        QCOMPARE(int(DFormAccess::history(d).steps()), 2);
        action("Undo")->trigger();
        QCOMPARE(rows(area), before);
        QVERIFY(m.Maze == whole);
    }

    void toolBarShowsTheTool()
    {
        auto *bar = d->findChild<QToolBar *>(QStringLiteral("Tools"));
        QVERIFY(bar && bar->isVisible());
        QAction *toggle = d->findChild<QAction *>(QStringLiteral("ToolToggle"));
        QAction *fill = d->findChild<QAction *>(QStringLiteral("ToolFill"));
        QVERIFY(toggle->isChecked());
        QTest::keyClick(d, Qt::Key_B);
        QVERIFY(fill->isChecked());
        QVERIFY(!toggle->isChecked());
        toggle->trigger();
        QVERIFY(toggle->isChecked());
        // The client area keeps its laid-out size under the bars.
        QCOMPARE(d->centralWidget()->size(), QSize(DForm::ClientWidth, DForm::ClientHeight));
    }

    // Select, copy, paste (outlined under the mouse until the click), cut,
    // delete and flips: each a single undo step.
    void selectionAndClipboard()
    {
        QTest::keyClick(d, Qt::Key_S);
        drag({2, 2}, {4, 3}); // a 3 x 2 selection over the wall line's start
        QCOMPARE(DFormAccess::selection(d), QRect(QPoint(2, 2), QPoint(4, 3)));
        QCOMPARE(int(DFormAccess::history(d).steps()), 1); // selecting changes nothing
        QTest::keyClick(d, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(d, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseMove(DFormAccess::VPB(d), middle(10, 10));
        QCOMPARE(DFormAccess::VPB(d)->preview(), QRect(10, 10, 3, 2));
        QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(10, 10));
        QCOMPARE(rows(QRect(10, 10, 3, 2)), (QStringList{"...", "###"}));
        QCOMPARE(int(DFormAccess::history(d).steps()), 2);
        QVERIFY(DFormAccess::VPB(d)->preview().isNull());
        // A paste the right button puts away changes nothing.
        QTest::keyClick(d, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(DFormAccess::VPB(d), Qt::RightButton, {}, middle(14, 14));
        QCOMPARE(DFormAccess::selection(d), QRect(10, 10, 3, 2)); // the pasted block
        QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(14, 14));
        QCOMPARE(int(DFormAccess::history(d).steps()), 2);
        QCOMPARE(DFormAccess::selection(d), QRect(14, 14, 1, 1));

        // Flip the block, then delete it.
        drag({10, 10}, {12, 11});
        QTest::keyClick(d, Qt::Key_V);
        QCOMPARE(rows(QRect(10, 10, 3, 2)), (QStringList{"###", "..."}));
        m.Maze.set(10, 10, Cell::Floor);
        DFormAccess::showLevel(d);
        QTest::keyClick(d, Qt::Key_H);
        QCOMPARE(rows(QRect(10, 10, 3, 2)), (QStringList{"##.", "..."}));
        QTest::keyClick(d, Qt::Key_Delete);
        QCOMPARE(rows(QRect(10, 10, 3, 2)), (QStringList{"...", "..."}));
        QCOMPARE(int(DFormAccess::history(d).steps()), 5);
        // Cut: copied, then floor.
        drag({2, 3}, {6, 3});
        QTest::keyClick(d, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(rows(QRect(2, 3, 5, 1)), QStringList{"....."});
        QTest::keyClick(d, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(2, 15));
        QCOMPARE(rows(QRect(2, 15, 5, 1)), QStringList{"#####"});
    }

    // A paste under the mouse shows the cells it will place, as the view will
    // show them once it is laid down; the maze around it stays as it is.
    void pastePreviewShowsTheCells_data()
    {
        QTest::addColumn<bool>("pictured");
        QTest::newRow("white and black") << false;
        QTest::newRow("the level's pictures") << true;
    }
    void pastePreviewShowsTheCells()
    {
        QFETCH(bool, pictured);
        if (pictured)
            action("ShowPictures")->trigger();
        const char *pattern[2] = {"#.#", ".#."};
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y)
                m.Maze.set(2 + x, 2 + y, pattern[y][x] == '#' ? Cell::Wall : Cell::Floor);
        DFormAccess::showLevel(d);
        QTest::keyClick(d, Qt::Key_S);
        drag({2, 2}, {4, 3});
        QTest::keyClick(d, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(d, Qt::Key_V, Qt::ControlModifier);
        RoughView *view = DFormAccess::VPB(d);
        QTest::mouseMove(view, middle(14, 6));
        QCOMPARE(view->preview(), QRect(14, 6, 3, 2));
        QTest::mouseMove(view, middle(10, 10));
        QCOMPARE(view->preview(), QRect(10, 10, 3, 2));
        const QImage before = view->rendered();
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTest::mouseClick(view, Qt::LeftButton, {}, middle(10, 10));
        const QImage after = view->rendered();
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) {
                const QPoint p = middle(x, y);
                const bool pasted = QRect(10, 10, 3, 2).contains(x, y);
                QVERIFY2(shown.pixel(p) == (pasted ? after : before).pixel(p),
                         qPrintable(QStringLiteral("cell %1,%2").arg(x).arg(y)));
            }
        const QImage wall = pictured ? f.pictureFor(ResourcePaths::wall(0)) : QImage();
        const QImage floor = pictured ? f.pictureFor(ResourcePaths::floor(0)) : QImage();
        QCOMPARE(after.pixel(middle(10, 10)), pictured ? wall.pixel(0, 0) : qRgb(255, 255, 255));
        QCOMPARE(after.pixel(middle(11, 10)), pictured ? floor.pixel(0, 0) : qRgb(0, 0, 0));
    }

    // Tab reaches the view; the arrows move the cell cursor (drawn, and named
    // in the label), Space uses the tool there, Shift + arrows stretch a line.
    void keyboardCursor()
    {
        RoughView *view = DFormAccess::VPB(d);
        for (int i = 0; i < 12 && !view->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_Tab);
        QVERIFY(view->hasFocus());
        QTest::mouseClick(view, Qt::LeftButton, {}, middle(8, 8)); // the cursor to (8, 8)
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(DFormAccess::CoOrdL(d)->text(), QStringLiteral("Co-Ords : 9,9"));
        const CellEdges ex = view->edgesX(), ey = view->edgesY();
        QCOMPARE(DFormAccess::Box(d)->geometry().topLeft(), QPoint(ex.edge(9), ey.edge(9)));
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(m.Maze.at(9, 9), Cell::Wall);
        // A stretch of three to the right, outlined before Space draws it.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(view->preview(), QRect(QPoint(9, 9), QPoint(12, 9)));
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(rows(QRect(9, 9, 4, 1)), QStringList{".###"});
        // Escape drops a stretch; the cursor stops at the maze's edge.
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(view->preview().isNull());
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(DFormAccess::CoOrdL(d)->text(), QStringLiteral("Co-Ords : 0,10"));
        QCOMPARE(int(DFormAccess::history(d).steps()), 4);
    }
};

QTEST_MAIN(TestDesignerTools)
#include "tst_designertools.moc"
