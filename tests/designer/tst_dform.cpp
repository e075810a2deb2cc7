// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignerFixture.h"

#include "app/AppWindows.h"
#include "designer/NewLevelForm.h"
#include "designer/SaveLevelForm.h"
#include "game/GForm.h"
#include "platform/ResourcePaths.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

using CellList = QList<QPoint>;
using Drag = QLine; // press cell to release cell

// The designer window: the level it makes, mouse editing, the co-ordinates,
// the picture buttons and its coming and going.
class TestDForm : public QObject {
    Q_OBJECT
    DesignerFixture f;
    // Set by init() before a test runs. A test that restarts the fixture must open a new window
    // before using it, or do without it as swapsWithTheGameWindow() does.
    DForm *d = nullptr;
    // The level the window edits, shared with it. Tests write to it directly, so a change made
    // here shows only after a call such as DrawRoughMaze().
    MurkMod &m = AppWindows::state();

    // Sends press, move and release to the view. A drag whose two cells are the same is a plain
    // click. The release cell may lie outside the maze, such as (25,5) or (-3,5), which gives a
    // point beyond the widget's edge.
    void drag(const Drag &cells)
    {
        QTest::mousePress(DFormAccess::VPB(d), Qt::LeftButton, {},
                          DesignerFixture::cellCentre(*d, cells.x1(), cells.y1()));
        const QPoint to = DesignerFixture::cellCentre(*d, cells.x2(), cells.y2());
        QTest::mouseMove(DFormAccess::VPB(d), to);
        QTest::mouseRelease(DFormAccess::VPB(d), Qt::LeftButton, {}, to);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the edits of the one before it.
    void init()
    {
        f.setUp();
        d = DForm::open(AppWindows::state());
        QVERIFY(QTest::qWaitForWindowExposed(d));
    }
    // Runs after each row, even a failed one. A test that calls tearDown() itself must therefore
    // call setUp() again before it ends.
    void cleanup() { f.tearDown(); }

    void borderedMazeOfSize10()
    {
        // A value other than 0, so that the check further down can tell an untouched floor type
        // from a reset one.
        m.LevelFloorType = 7;
        DFormAccess::CreateBorderedMaze(d, 10, 0);
        QCOMPARE(int(m.MazeSize), 10);
        // The grid has one row and column more than the maze size: indices run from 0 to 10, of
        // which 0 to 9 are shown.
        QCOMPARE(m.Maze.side(), 11);
        for (int x = 0; x <= 10; ++x)
            for (int y = 0; y <= 10; ++y) {
                // The ring runs over columns and rows 0 and 9 in their whole
                // length, into row and column 10.
                const bool wall = x == 0 || y == 0 || x == 9 || y == 9;
                // For example (10,0) and (10,9) are wall because the ring's rows run on into
                // column 10, while (10,4) and (10,10) are floor.
                QVERIFY2(m.Maze.at(x, y) == (wall ? Cell::Wall : Cell::Floor),
                         qPrintable(QStringLiteral("cell %1,%2").arg(x).arg(y)));
            }
        QCOMPARE(int(m.LevelWallType), 0);
        QCOMPARE(int(m.LevelFloorType), 7);
        // The counters belong to the shared state and keep the value that ended their loops, one
        // past the last index 10.
        QCOMPARE(int(m.LoopI), 11);
        QCOMPARE(int(m.LoopJ), 11);
        // PB holds the shown part only, pixel for cell.
        QCOMPARE(DFormAccess::PB(d).width(), 10);
        QCOMPARE(DFormAccess::PB(d).height(), 10);
        // Column 9 is the last one shown and part of the ring, so it is white; (4,4) lies inside
        // and is black.
        QCOMPARE(DFormAccess::PB(d).pixel(9, 4), QColor(Qt::white));
        QCOMPARE(DFormAccess::PB(d).pixel(4, 4), QColor(Qt::black));
    }

    // Opening drops the game's level and starts on 20 cells with types 0.
    void opensOnAFresh20CellMaze()
    {
        // init() has already opened a window. Starting over lets the state be filled with another
        // level before the window opens.
        f.tearDown();
        f.setUp();
        // Size 50 and wall type 9 differ from the expected 20 and 0, so leftovers of this level
        // would fail the checks.
        m.CreateLevel(50, 9);
        m.LevelFloorType = 5;
        d = DForm::open(AppWindows::state());
        QCOMPARE(int(m.MazeSize), 20);
        QCOMPARE(m.Maze.at(19, 5), Cell::Wall);
        QCOMPARE(m.Maze.at(10, 10), Cell::Floor);
        QCOMPARE(int(m.LevelWallType), 0);
        QCOMPARE(int(m.LevelFloorType), 0);
        QCOMPARE(DFormAccess::WallPic(d)->picture(), f.pictureFor(ResourcePaths::wall(0)));
        QCOMPARE(DFormAccess::FloorPic(d)->picture(), f.pictureFor(ResourcePaths::floor(0)));
        // Without this, the comparisons above would also pass if both pictures were null.
        QVERIFY(!DFormAccess::WallPic(d)->picture().isNull());
        QCOMPARE(d->windowTitle(), QStringLiteral("Twigfolk 2 Maze Designer"));
        QCOMPARE(d->centralWidget()->size(), QSize(397, 281));
        QCOMPARE(DFormAccess::CoOrdL(d)->text(), QStringLiteral("Co-Ords : 0,0"));
        QCOMPARE(DFormAccess::Box(d)->geometry().topLeft(), QPoint(0, 0));
        QStringList entries;
        for (QAction *a : DFormAccess::fileMenu(d)->actions())
            entries << a->text();
        QCOMPARE(entries, QStringList({"&New Level", "&Save Level", "Save Level &As...", "&Load Level", "&Delete Level",
                                       "&Pack...", "&Recent Levels", "E&xit"}));
    }

    // Each row starts from the fresh 20-cell maze. It lists the drags, the cells that differ from
    // the start afterwards, and the cell where the cursor box ends up.
    void edits_data()
    {
        QTest::addColumn<QList<Drag>>("drags");
        QTest::addColumn<CellList>("toggled");
        QTest::addColumn<QPoint>("cursor");

        // Gives the cells between two corners, both included and in either order. With a shared
        // row or column that is a line, otherwise a filled rectangle.
        const auto segment = [](QPoint a, QPoint b) {
            CellList cells;
            for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x)
                for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y)
                    cells << QPoint(x, y);
            return cells;
        };

        QTest::newRow("click on floor") << QList<Drag>{{5, 5, 5, 5}} << CellList{{5, 5}} << QPoint(5, 5);
        QTest::newRow("second click undoes") << QList<Drag>{{5, 5, 5, 5}, {5, 5, 5, 5}} << CellList{} << QPoint(5, 5);
        QTest::newRow("click on the border") << QList<Drag>{{0, 7, 0, 7}} << CellList{{0, 7}} << QPoint(0, 7);
        QTest::newRow("column drag") << QList<Drag>{{3, 3, 3, 10}} << segment({3, 3}, {3, 10}) << QPoint(3, 10);
        QTest::newRow("row drag") << QList<Drag>{{3, 3, 10, 3}} << segment({3, 3}, {10, 3}) << QPoint(10, 3);
        QTest::newRow("row drag backwards") << QList<Drag>{{10, 3, 3, 3}} << segment({3, 3}, {10, 3}) << QPoint(3, 3);
        // A rectangle two cells wide and high has no inside, so its outline is the whole of it.
        QTest::newRow("2 x 2 square, all four")
            << QList<Drag>{{4, 4, 5, 5}} << CellList{{4, 4}, {4, 5}, {5, 4}, {5, 5}} << QPoint(5, 5);
        // Columns 2 to 6 and rows 2 to 5 make 20 cells. The inner six, columns 3 to 5 in rows 3
        // and 4, must stay as they were, which leaves 14.
        CellList room;
        for (const QPoint &c : segment({2, 2}, {6, 5}))
            if (c.x() == 2 || c.x() == 6 || c.y() == 2 || c.y() == 5)
                room << c;
        QTest::newRow("rectangle: outline only") << QList<Drag>{{6, 5, 2, 2}} << room << QPoint(2, 2);
        // The edit stops at column 19, the last one shown, and the spare column 20 stays
        // untouched. The cursor still goes to cell 25.
        QTest::newRow("release right of the view")
            << QList<Drag>{{15, 5, 25, 5}} << segment({15, 5}, {19, 5}) << QPoint(25, 5);
        // The cursor's cell stops at 255, the largest value a byte holds, while the edit is cut at
        // column 19 as before.
        QTest::newRow("release beyond 255 cells")
            << QList<Drag>{{15, 5, 400, 5}} << segment({15, 5}, {19, 5}) << QPoint(255, 5);
        // A negative cell counts as 0 for both the edit and the cursor, so border cell 0 is
        // toggled too.
        QTest::newRow("release left of the view")
            << QList<Drag>{{5, 5, -3, 5}} << segment({0, 5}, {5, 5}) << QPoint(0, 5);
        // Both co-ordinates become 0, giving the outline of a 3 x 3 square: eight cells, without
        // (1,1).
        QTest::newRow("release above and left")
            << QList<Drag>{{2, 2, -4, -40}} << CellList{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}
            << QPoint(0, 0);
    }
    void edits()
    {
        QFETCH(QList<Drag>, drags);
        QFETCH(CellList, toggled);
        QFETCH(QPoint, cursor);

        // The expected values are worked out from this state and not from step to step, so a cell
        // toggled twice must not be listed as toggled.
        const MazeGrid before = m.Maze;
        for (const Drag &one : drags)
            drag(one);
        // Runs up to and including MazeSize, to catch an edit that spills into the spare row or
        // column.
        for (int x = 0; x <= m.MazeSize; ++x)
            for (int y = 0; y <= m.MazeSize; ++y) {
                const Byte was = before.at(x, y);
                // A listed wall becomes 0 and any other code becomes 1. The border has no
                // protection: a click on (0,7) opens it.
                const Byte expected = toggled.contains(QPoint(x, y)) ? (was == Cell::Wall ? 0 : 1) : was;
                QVERIFY2(m.Maze.at(x, y) == expected, qPrintable(QStringLiteral("cell %1,%2").arg(x).arg(y)));
            }
        // What the view shows follows at once.
        for (int x = 0; x < m.MazeSize; ++x)
            for (int y = 0; y < m.MazeSize; ++y)
                QVERIFY(DFormAccess::PB(d).pixel(x, y)
                        == (m.Maze.at(x, y) == Cell::Wall ? QColor(Qt::white) : QColor(Qt::black)));
        // The cursor sits on the release cell, seen or not.
        const CellEdges ex = DFormAccess::VPB(d)->edgesX(), ey = DFormAccess::VPB(d)->edgesY();
        // Cell 25 starts near pixel 321 (25 x 12.85), so the box may lie wholly outside the
        // 257-pixel view.
        QCOMPARE(DFormAccess::Box(d)->geometry().topLeft(), QPoint(ex.edge(cursor.x()), ey.edge(cursor.y())));
        QCOMPARE(int(m.LoopI), m.MazeSize + 1);
    }

    // A cell holding some other code (from a file) counts as floor.
    void otherCodesToggleToWall()
    {
        // Written straight into the grid, which the window does not notice; hence the redraw
        // before looking at PB.
        m.Maze.set(7, 7, Cell::Bone);
        DFormAccess::DrawRoughMaze(d);
        QCOMPARE(DFormAccess::PB(d).pixel(7, 7), QColor(Qt::black));
        drag({7, 7, 7, 7});
        QCOMPARE(m.Maze.at(7, 7), Cell::Wall);
    }

    void coordinates_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<QPoint>("pos"); // view pixels
        QTest::addColumn<QString>("caption");
        // 20 cells over 257 pixels: 12.85 pixels a cell.
        QTest::newRow("over a cell") << false << QPoint(3 * 257 / 20 + 5, 17 * 257 / 20 + 5) << "Co-Ords : 3,17";
        // QPoint(0, 0) would mean the widget's centre to QTest.
        QTest::newRow("top-left pixel") << false << QPoint(0, 1) << "Co-Ords : 0,0";
        // 256 / 12.85 is about 19.9, so the last pixel still belongs to cell 19.
        QTest::newRow("last pixel") << false << QPoint(256, 256) << "Co-Ords : 19,19";
        // Division rounds down, not towards zero: -1 / 12.85 is about -0.08 and gives cell -1.
        // Unlike the cursor box, the caption keeps negative cells.
        QTest::newRow("held, left of the view") << true << QPoint(-1, 40) << "Co-Ords : -1,3";
        // -30 / 12.85 is about -2.3, rounded down to -3.
        QTest::newRow("held, far above") << true << QPoint(40, -30) << "Co-Ords : 3,-3";
        QTest::newRow("held, right of the view") << true << QPoint(300, 300) << "Co-Ords : 23,23";
    }
    void coordinates()
    {
        QFETCH(bool, held);
        QFETCH(QPoint, pos);
        QFETCH(QString, caption);
        // Positions outside the view are tried with the button down, since that is when a widget
        // goes on receiving moves beyond its edges.
        if (held)
            QTest::mousePress(DFormAccess::VPB(d), Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(DFormAccess::VPB(d), pos);
        // Compared before the release, so the caption is the one made by the move.
        QCOMPARE(DFormAccess::CoOrdL(d)->text(), caption);
        if (held)
            QTest::mouseRelease(DFormAccess::VPB(d), Qt::LeftButton, {}, QPoint(100, 100));
    }

    // With 200 cells the view keeps its 257 pixels and column 199 is the
    // last one shown. Cells are 1 or 2 pixels there, too small for grid
    // lines: every pixel shows its cell, so the border ring stays white.
    void view200Cells()
    {
        DFormAccess::CreateBorderedMaze(d, 200, 0);
        QCOMPARE(DFormAccess::VPB(d)->size(), QSize(257, 257));
        QCOMPARE(DFormAccess::VPB(d)->rendered().size(), QSize(257, 257));
        // A cell is 257 / 200 = 1.285 pixels here: 256 / 1.285 is about 199.2 and 255 / 1.285
        // about 198.4.
        QTest::mouseMove(DFormAccess::VPB(d), QPoint(256, 255));
        QCOMPARE(DFormAccess::CoOrdL(d)->text(), QStringLiteral("Co-Ords : 199,198"));
        QVERIFY(!DFormAccess::VPB(d)->gridShown());
        const CellEdges e = DFormAccess::VPB(d)->edgesX();
        for (int p = 0; p < 257; ++p) {
            const int c = int(std::floor(e.toUnits(p)));
            const bool wall = c == 0 || c == 199;
            const QRgb expected = wall ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            // Pixel 100 lies in cell 77, well inside the maze, so along this row and the matching
            // column the only walls are cells 0 and 199.
            QVERIFY2(DFormAccess::VPB(d)->rendered().pixel(p, 100) == expected, qPrintable(QString::number(p)));
            QVERIFY2(DFormAccess::VPB(d)->rendered().pixel(100, p) == expected, qPrintable(QString::number(p)));
        }
        // A 2-pixel cell shows its colour on both.
        int c = 1;
        // Ends for certain: 257 pixels shared among 200 cells of 1 or 2 pixels leave 57 cells with
        // 2. The search starts at 1 to pass over the ring, which is white already.
        while (e.edge(c + 1) - e.edge(c) != 2)
            ++c;
        m.Maze.set(c, c, Cell::Wall);
        DFormAccess::DrawRoughMaze(d);
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy)
                QCOMPARE(DFormAccess::VPB(d)->rendered().pixel(e.edge(c) + dx, e.edge(c) + dy), qRgb(255, 255, 255));
    }

    // Every cell shows its colour over its whole square but for its top and
    // left border lines; the cell's square is where the mouse finds it.
    void viewShowsCellsWhereTheMouseFindsThem()
    {
        const RoughView *v = DFormAccess::VPB(d);
        const QImage &img = v->rendered();
        const CellEdges ex = v->edgesX(), ey = v->edgesY();
        for (int px = 0; px < 257; ++px) {
            const int cx = int(std::floor(ex.toUnits(px)));
            // Both directions must agree: the cell found for a pixel owns the pixels from its own
            // edge up to, but not including, the next cell's edge.
            QVERIFY(ex.edge(cx) <= px && px < ex.edge(cx + 1));
            const int py = 6; // inside row 0, a wall row
            // Pixel 256 begins no cell but carries the line that closes the grid on the right.
            const QRgb expected = px == ex.edge(cx) || px == 256 ? qRgb(0, 255, 0) : qRgb(255, 255, 255);
            QVERIFY2(img.pixel(px, py) == expected, qPrintable(QString::number(px)));
        }
        // Three pixels in from the edge is clear of the border line, so the floor colour of cell
        // (5,5) shows.
        const int inner = ex.edge(5) + 3;
        QCOMPARE(img.pixel(inner, ey.edge(5) + 3), qRgb(0, 0, 0));
        QCOMPARE(img.pixel(inner, ey.edge(5)), qRgb(0, 255, 0));
    }

    // On a denser screen the picture is made at device pixels: cells and lines
    // land on whole device pixels, nothing is blended.
    void viewAtTwiceThePixels()
    {
        const QImage v = renderRoughView(DFormAccess::PB(d).image(), 20, QSize(257, 257), 2.0);
        QCOMPARE(v.size(), QSize(514, 514));
        const CellEdges e = DFormAccess::VPB(d)->edgesX();
        QSet<QRgb> colours;
        // Skipping rows saves time. Columns are read in full, because blending at a vertical line
        // would show in a single column.
        for (int y = 0; y < v.height(); y += 3)
            for (int x = 0; x < v.width(); ++x)
                colours.insert(v.pixel(x, y));
        QCOMPARE(colours, QSet<QRgb>({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 255, 0)}));
        // Lines two device pixels thick at each cell's first logical pixel.
        QCOMPARE(v.pixel(2 * e.edge(5), 2 * e.edge(5) + 6), qRgb(0, 255, 0));
        // A logical pixel p covers device pixels 2p and 2p + 1. Both belong to the line, and the
        // cell's floor begins at 2p + 2.
        QCOMPARE(v.pixel(2 * e.edge(5) + 1, 2 * e.edge(5) + 6), qRgb(0, 255, 0));
        QCOMPARE(v.pixel(2 * e.edge(5) + 2, 2 * e.edge(5) + 6), qRgb(0, 0, 0));
        QCOMPARE(v.pixel(513, 100), qRgb(0, 255, 0));
    }

    void oddSizesShowWithoutFailing_data()
    {
        QTest::addColumn<int>("size");
        for (int s : {0, 1, 2, 9})
            QTest::newRow(qPrintable(QString::number(s))) << s;
    }
    // Size 0 leaves no cells to divide the view into, and sizes 1 and 2 have no room inside a
    // border. Drawing and clicking must cope with them all.
    void oddSizesShowWithoutFailing()
    {
        QFETCH(int, size);
        m.CreateLevel(Byte(size), 77); // a wall type without a picture
        m.LevelFloorType = 250;
        if (size > 0)
            m.Maze.set(0, 0, Cell::Wall);
        // CreateLevel() on the state does not go through the window, so the maze and both pictures
        // are refreshed by hand.
        DFormAccess::DrawRoughMaze(d);
        DFormAccess::loadWallPic(d);
        DFormAccess::loadFloorPic(d);
        QCOMPARE(DFormAccess::PB(d).width(), size);
        QCOMPARE(DFormAccess::VPB(d)->rendered().size(), QSize(257, 257));
        if (size == 0)
            QCOMPARE(DFormAccess::VPB(d)->rendered().pixel(128, 128), qRgb(0, 0, 0));
        QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, QPoint(3, 3));
        // Must be checked before the second click: at size 1 the point (250,250) is in cell 0 as
        // well and toggles it back.
        if (size > 0)
            QCOMPARE(m.Maze.at(0, 0), Cell::Floor);
        QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, QPoint(250, 250));
        // At size 0 this shows that clicks neither grow the grid nor drop its one spare cell.
        QCOMPARE(m.Maze.side(), size + 1);
        // At size 9 a cell is about 28.6 pixels, so 250 falls in cell 8, the last one. Size 1 is
        // left out because its only cell has been toggled twice.
        if (size > 1)
            QCOMPARE(m.Maze.at(size - 1, size - 1), Cell::Wall);
    }

    void typeButtons_data()
    {
        QTest::addColumn<bool>("wall");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("result");
        // Wall types run from 0 to 28 and floor types from 0 to 30, so 29 and 31 presses come back
        // to the start.
        QTest::newRow("wall 29 presses round") << true << 0 << 29 << 0;
        QTest::newRow("wall 28 presses") << true << 0 << 28 << 28;
        QTest::newRow("wall past 28 wraps") << true << 28 << 1 << 0;
        QTest::newRow("wall 29 from a file") << true << 29 << 1 << 0;
        // A type beyond the last one goes to 0, not to 201.
        QTest::newRow("wall 200 from a file") << true << 200 << 1 << 0;
        QTest::newRow("wall 255 from a file") << true << 255 << 1 << 0;
        QTest::newRow("floor 31 presses round") << false << 0 << 31 << 0;
        QTest::newRow("floor 30 presses") << false << 0 << 30 << 30;
        QTest::newRow("floor 31 from a file") << false << 31 << 1 << 0;
        QTest::newRow("floor 255 from a file") << false << 255 << 1 << 0;
    }
    void typeButtons()
    {
        QFETCH(bool, wall);
        QFETCH(int, start);
        QFETCH(int, presses);
        QFETCH(int, result);
        // A reference into the level, so the clicks below change it. The other type gets a fixed 3
        // to show that a button leaves it alone.
        Byte &type = wall ? m.LevelWallType : m.LevelFloorType;
        const Byte other = 3;
        (wall ? m.LevelFloorType : m.LevelWallType) = other;
        type = Byte(start);
        const MazeGrid maze = m.Maze;
        for (int i = 0; i < presses; ++i)
            QTest::mouseClick(wall ? DFormAccess::cmdChangeWall(d) : DFormAccess::cmdChangeFloor(d), Qt::LeftButton);
        QCOMPARE(int(type), result);
        QCOMPARE(int(wall ? m.LevelFloorType : m.LevelWallType), int(other));
        const QString path = wall ? ResourcePaths::wall(result) : ResourcePaths::floor(result);
        QCOMPARE(f.pictures->loaded.last(), path);
        QCOMPARE((wall ? DFormAccess::WallPic(d) : DFormAccess::FloorPic(d))->picture(), f.pictureFor(path));
        QVERIFY(m.Maze == maze);
    }

    void missingPictureShowsEmpty()
    {
        // Has to be in place before the click, as the press is what loads the picture.
        f.pictures->missing.insert(ResourcePaths::wall(1));
        QVERIFY(!DFormAccess::WallPic(d)->picture().isNull());
        QTest::mouseClick(DFormAccess::cmdChangeWall(d), Qt::LeftButton);
        QCOMPARE(int(m.LevelWallType), 1);
        QVERIFY(DFormAccess::WallPic(d)->picture().isNull());
        DFormAccess::WallPic(d)->grab(); // paints without failing
        // A missing picture does not stop the stepping: the type moves on to 2 and its picture
        // shows again.
        QTest::mouseClick(DFormAccess::cmdChangeWall(d), Qt::LeftButton);
        QCOMPARE(DFormAccess::WallPic(d)->picture(), f.pictureFor(ResourcePaths::wall(2)));
    }

    // The game window's Level Designer swaps the windows; closing the designer
    // swaps back to a freshly started game window. The program never has no
    // window in between, and open designer dialogs go with the designer.
    void swapsWithTheGameWindow()
    {
        // init() opened a designer, but this test has to begin from the game window. From here on
        // d is stale, and DForm::current() is used instead.
        f.tearDown();
        f.setUp();
        // Created after the restart, so windows closed by tearDown() are not counted.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // A QPointer turns null when its object is deleted, so the checks below accept a window
        // that is gone as well as one that is hidden.
        QPointer<GForm> game = AppWindows::openGame();
        m.LevelFloorType = 5;
        game->findChild<QAction *>(QStringLiteral("LevelDesigner"))->trigger();
        QVERIFY(DForm::current());
        QVERIFY(DForm::current()->isVisible());
        QVERIFY(!game || !game->isVisible());
        QVERIFY(f.sound->names().contains(QStringLiteral("exit.wav")));
        QCOMPARE(int(m.MazeSize), 20);

        QPointer<DForm> designer = DForm::current();
        QPointer<NewLevelForm> newLevel = DesignerFixture::showNewLevel();
        QPointer<SaveLevelForm> files = DesignerFixture::showFiles(SaveLevelForm::Save);
        designer->findChild<QAction *>(QStringLiteral("Xit"))->trigger();
        QVERIFY(!designer || !designer->isVisible());
        QVERIFY(!newLevel || !newLevel->isVisible());
        QVERIFY(!files || !files->isVisible());
        QVERIFY(GForm::current());
        // If the old game window has been deleted, data() is null and the check above already
        // covers this one.
        QVERIFY(GForm::current() != game.data());
        QVERIFY(GForm::current()->isVisible());
        QVERIFY(!GForm::current()->MoveT().isActive());
        // The designer's level stays for the game.
        QCOMPARE(int(m.MazeSize), 20);
        // Qt sends this signal when the last visible window closes, so a swap that closed the old
        // window before showing the new one would be counted.
        QCOMPARE(lastClosed.count(), 0);
    }
};

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file, not in a header.
QTEST_MAIN(TestDForm)
#include "tst_dform.moc"
