// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppWindows.h"
#include "designer/EditHistory.h"
#include "designer/EditTools.h"
#include "designer/LevelChecks.h"
#include "state/MazeCarver.h"
#include "state/MurkMod.h"

#include <QtTest>

// The designer's widget-free parts: the floor checks behind the warnings at
// Save, the maze carver behind Generate Maze, and the undo history.
class TestDesignerCore : public QObject {
    Q_OBJECT
    MurkMod &m = AppWindows::state();

    // A level from rows of '#' and '.', rows[y][x]; row and column S as a
    // saved level has them (walls).
    static MazeGrid gridFrom(const QStringList &rows)
    {
        const int s = int(rows.size());
        MazeGrid g;
        g.make(s);
        for (int x = 0; x <= s; ++x)
            for (int y = 0; y <= s; ++y)
                g.set(x, y, (x == s || y == s || rows[y][x] == QLatin1Char('#')) ? Cell::Wall : Cell::Floor);
        return g;
    }
    // Floor regions of a carved map, found here by a plain flood of its own.
    static int carvedRegions(const CarvedMaze &c)
    {
        std::vector<char> seen(c.walls.size(), 0);
        int regions = 0;
        for (int start = 0; start < int(c.walls.size()); ++start) {
            if (c.walls[size_t(start)] || seen[size_t(start)])
                continue;
            ++regions;
            std::vector<int> todo{start};
            seen[size_t(start)] = 1;
            while (!todo.empty()) {
                const int at = todo.back();
                todo.pop_back();
                const int x = at % c.side, y = at / c.side;
                const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
                for (const auto &n : next) {
                    if (n[0] < 0 || n[1] < 0 || n[0] >= c.side || n[1] >= c.side)
                        continue;
                    const int i = n[1] * c.side + n[0];
                    if (!c.walls[size_t(i)] && !seen[size_t(i)]) {
                        seen[size_t(i)] = 1;
                        todo.push_back(i);
                    }
                }
            }
        }
        return regions;
    }

private slots:
    void init() { m.reset(); }

    void floorChecks_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("regions");
        QTest::addColumn<bool>("crowded");
        const QString wall(10, QLatin1Char('#'));
        QStringList open{wall};
        for (int i = 0; i < 8; ++i)
            open << QStringLiteral("#........#");
        open << wall;
        QTest::newRow("one open room") << open << 1 << false;
        QStringList split = open;
        for (int y = 1; y < 9; ++y)
            split[y][4] = QLatin1Char('#');
        QTest::newRow("a wall across splits it") << split << 2 << false;
        QStringList door = split;
        door[7][4] = QLatin1Char('.');
        QTest::newRow("a door joins it again") << door << 1 << false;
        QStringList island = open;
        island[3] = QStringLiteral("#..###...#");
        island[4] = QStringLiteral("#..#.#...#");
        island[5] = QStringLiteral("#..###...#");
        QTest::newRow("a walled-in cell") << island << 2 << false;
        // 10 cells need 3 bones, 2 ghosts and the player: 6 floor cells.
        QStringList tiny(10, wall);
        tiny[4] = QStringLiteral("#.....####");
        QTest::newRow("five cells: too few") << tiny << 1 << true;
        tiny[5] = QStringLiteral("#.########");
        QTest::newRow("six cells: enough") << tiny << 1 << false;
        QTest::newRow("all wall") << QStringList(10, wall) << 0 << true;
    }
    void floorChecks()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, regions);
        QFETCH(bool, crowded);
        const FloorReport r = checkFloor(gridFrom(rows), int(rows.size()));
        QCOMPARE(r.regions, regions);
        QCOMPARE(r.crowded(), crowded);
        QCOMPARE(r.needed, 6);
        const QString warning = floorWarning(r);
        QCOMPARE(warning.contains(QStringLiteral("do not connect")), regions > 1);
        QCOMPARE(warning.contains(QStringLiteral("cannot be played")), crowded);
    }

    // Two rooms joined only through row S: the game sees row S as the next
    // column's row 0 once the level is saved and loaded, not as edited.
    void floorIsCheckedAsSaved()
    {
        QStringList rows(10, QString(10, QLatin1Char('#')));
        for (int y = 1; y <= 8; ++y)
            rows[y] = QStringLiteral("#...##...#");
        rows[8] = QStringLiteral("#...##....");
        rows[9] = QStringLiteral("###.####..");
        MazeGrid g = gridFrom(rows);
        for (int x = 0; x <= 10; ++x)
            g.set(x, 10, Cell::Floor); // an open row S joins the two rooms, as edited
        QCOMPARE(checkFloor(g, 10).regions, 2);
        // Row 0 open over columns 4 to 9: row S comes back open from column
        // 3 to 8, and that row joins them.
        for (int x = 4; x <= 9; ++x)
            g.set(x, 0, Cell::Floor);
        for (int x = 0; x <= 10; ++x)
            g.set(x, 10, Cell::Wall); // whatever row S held as edited
        QCOMPARE(checkFloor(g, 10).regions, 1);
    }

    // Where the shown maze opens onto column or row S, which the game lets
    // the player walk into: the first such unseen cell, as saved.
    void unseenEdge_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QPoint>("openAt"); // (-1, -1): closed
        const QString wall(10, QLatin1Char('#'));
        QStringList room{wall};
        for (int i = 0; i < 8; ++i)
            room << QStringLiteral("#........#");
        room << wall;
        QTest::newRow("closed ring") << room << QPoint(-1, -1);
        QStringList right = room;
        right[5][9] = QLatin1Char('.');
        QTest::newRow("gap in the right wall") << right << QPoint(10, 5);
        // Row S comes back from a file as the next column's row 0.
        QStringList bottom = room;
        bottom[9][3] = QLatin1Char('.');
        QTest::newRow("gap in the bottom wall, row 0 closed") << bottom << QPoint(-1, -1);
        bottom[0][4] = QLatin1Char('.');
        QTest::newRow("gap in the bottom wall, row 0 open beside") << bottom << QPoint(3, 10);
        QStringList corner = room;
        corner[9][9] = QLatin1Char('.');
        corner[8][9] = QLatin1Char('.');
        QTest::newRow("open corner: right edge first") << corner << QPoint(10, 8);
        QStringList inner = room;
        inner[5][0] = QLatin1Char('.');
        QTest::newRow("gap on the left: seen, harmless") << inner << QPoint(-1, -1);
    }
    void unseenEdge()
    {
        QFETCH(QStringList, rows);
        QFETCH(QPoint, openAt);
        MazeGrid g = gridFrom(rows);
        // gridFrom walls up column and row S; open them, so only the shown
        // ring decides. Row S comes back as the next column's row 0 (walls).
        for (int i = 0; i < 10; ++i)
            g.set(10, i, Cell::Floor);
        const auto found = unseenEdgeOpening(g, 10);
        if (openAt.x() < 0) {
            QVERIFY(!found);
            QVERIFY(levelWarnings(Level{10, 0, 0, g}).isEmpty());
        } else {
            QVERIFY(found);
            QCOMPARE(*found, openAt);
            QVERIFY(levelWarnings(Level{10, 0, 0, g})
                        .contains(QStringLiteral("cell %1,%2").arg(openAt.x()).arg(openAt.y())));
        }
    }
    // The same gap is harmless when column S holds a wall beside it. In
    // memory (what a play-test plays) row S is what it holds, not row 0.
    void unseenEdgeClosedByColumnS()
    {
        QStringList rows(10, QString(10, QLatin1Char('#')));
        for (int y = 1; y <= 8; ++y)
            rows[y] = QStringLiteral("#........#");
        rows[5][9] = QLatin1Char('.');
        QVERIFY(!unseenEdgeOpening(gridFrom(rows), 10));
        rows[5][9] = QLatin1Char('#');
        rows[9][3] = QLatin1Char('.');
        MazeGrid g = gridFrom(rows);
        g.set(3, 10, Cell::Floor);
        QVERIFY(!unseenEdgeOpening(g, 10, true));
        QCOMPARE(unseenEdgeOpening(g, 10, false), std::optional<QPoint>(QPoint(3, 10)));
    }

    // Floor the largest area does not reach is marked; walls and the largest
    // area are not.
    void unreachableFloor_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<QPoint>>("marked");
        const QString wall(10, QLatin1Char('#'));
        QStringList room{wall};
        for (int i = 0; i < 8; ++i)
            room << QStringLiteral("#........#");
        room << wall;
        QTest::newRow("one room") << room << QList<QPoint>{};
        QStringList island = room;
        island[3] = QStringLiteral("#..###...#");
        island[4] = QStringLiteral("#..#.#...#");
        island[5] = QStringLiteral("#..###...#");
        QTest::newRow("walled-in cell") << island << QList<QPoint>{{4, 4}};
        QStringList halves = room;
        for (int y = 1; y < 9; ++y)
            halves[y][3] = QLatin1Char('#');
        QList<QPoint> left;
        for (int x = 1; x <= 2; ++x)
            for (int y = 1; y <= 8; ++y)
                left << QPoint(x, y);
        QTest::newRow("smaller half") << halves << left;
        QTest::newRow("all wall") << QStringList(10, wall) << QList<QPoint>{};
    }
    void unreachableFloor()
    {
        QFETCH(QStringList, rows);
        QFETCH(QList<QPoint>, marked);
        const std::vector<bool> cut = ::unreachableFloor(gridFrom(rows), 10);
        QCOMPARE(int(cut.size()), 100);
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                QVERIFY2(cut[size_t(x * 10 + y)] == marked.contains(QPoint(x, y)),
                         qPrintable(QStringLiteral("cell %1,%2").arg(x).arg(y)));
    }

    // Each tool's edit, from a 6-cell maze drawn as text ('#' wall, '.'
    // floor, 'b' a bone from a file), to the maze it leaves.
    void tools_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QRect>("cells"); // corners, or the start cell
        QTest::addColumn<QStringList>("after");
        const QStringList room{"######", "#....#", "#.b..#", "#....#", "#....#", "######"};
        QTest::newRow("toggle a room outline")
            << room << "toggle" << QRect(QPoint(1, 1), QPoint(3, 3))
            << QStringList{"######", "####.#", "##b#.#", "####.#", "#....#", "######"};
        QTest::newRow("toggle a line over walls and floor")
            << room << "toggle" << QRect(QPoint(0, 4), QPoint(5, 4))
            << QStringList{"######", "#....#", "#.b..#", "#....#", ".####.", "######"};
        QTest::newRow("wall outline keeps walls")
            << room << "wall" << QRect(QPoint(0, 0), QPoint(2, 2))
            << QStringList{"######", "#.#..#", "###..#", "#....#", "#....#", "######"};
        QTest::newRow("floor line, dragged backwards, past the edge")
            << room << "floor" << QRect(QPoint(8, 5), QPoint(2, 5))
            << QStringList{"######", "#....#", "#.b..#", "#....#", "#....#", "##...."};
        QTest::newRow("filled rectangle") << room << "filled" << QRect(QPoint(1, 1), QPoint(3, 2))
                                          << QStringList{"######", "####.#", "####.#", "#....#", "#....#", "######"};
        QTest::newRow("flood floor with wall, bone included")
            << QStringList{"######", "#..#.#", "#.b#.#", "####.#", "#....#", "######"} << "fill" << QRect(1, 1, 1, 1)
            << QStringList{"######", "####.#", "####.#", "####.#", "#....#", "######"};
        QTest::newRow("flood the wall ring with floor")
            << room << "fillFloor" << QRect(0, 0, 1, 1)
            << QStringList{"......", "......", "..b...", "......", "......", "......"};
        QTest::newRow("flip horizontally") << QStringList{"######", "#.#..#", "#.b..#", "#....#", "#....#", "######"}
                                           << "flipH" << QRect(QPoint(1, 1), QPoint(4, 2))
                                           << QStringList{"######", "#..#.#", "#..b.#", "#....#", "#....#", "######"};
        QTest::newRow("flip vertically") << QStringList{"######", "#.#..#", "#....#", "#....#", "#....#", "######"}
                                         << "flipV" << QRect(QPoint(2, 1), QPoint(2, 4))
                                         << QStringList{"######", "#....#", "#....#", "#....#", "#.#..#", "######"};
        QTest::newRow("copy and paste over the edge")
            << QStringList{"######", "#.#..#", "#.##.#", "#....#", "#....#", "######"} << "paste"
            << QRect(QPoint(1, 1), QPoint(3, 2))
            << QStringList{"######", "#.#..#", "#.##.#", "#....#", "#...#.", "###.##"};
    }
    void tools()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, tool);
        QFETCH(QRect, cells);
        QFETCH(QStringList, after);
        const auto grid = [](const QStringList &rows) {
            MazeGrid g;
            g.make(6);
            for (int x = 0; x < 6; ++x)
                for (int y = 0; y < 6; ++y) {
                    const QChar c = rows[y][x];
                    g.set(x, y, c == QLatin1Char('#') ? Cell::Wall : c == QLatin1Char('b') ? Cell::Bone : Cell::Floor);
                }
            for (int i = 0; i <= 6; ++i) { // row and column S: never touched
                g.set(6, i, 7);
                g.set(i, 6, 7);
            }
            return g;
        };
        const MazeGrid start = grid(before);
        EditStep step;
        using namespace EditTools;
        if (tool == "toggle")
            step = outline(start, 6, cells.topLeft(), cells.bottomRight(), std::nullopt);
        else if (tool == "wall")
            step = outline(start, 6, cells.topLeft(), cells.bottomRight(), Byte(Cell::Wall));
        else if (tool == "floor")
            step = outline(start, 6, cells.topLeft(), cells.bottomRight(), Byte(Cell::Floor));
        else if (tool == "filled")
            step = filledRect(start, 6, cells, Cell::Wall);
        else if (tool == "fill")
            step = floodFill(start, 6, cells.topLeft(), Cell::Wall);
        else if (tool == "fillFloor")
            step = floodFill(start, 6, cells.topLeft(), Cell::Floor);
        else if (tool == "flipH")
            step = flip(start, 6, cells, true);
        else if (tool == "flipV")
            step = flip(start, 6, cells, false);
        else if (tool == "paste")
            step = paste(start, 6, copy(start, 6, cells), QPoint(3, 4));
        MazeGrid edited = start;
        apply(edited, step);
        const MazeGrid expected = grid(after);
        for (int y = 0; y <= 6; ++y)
            for (int x = 0; x <= 6; ++x)
                QVERIFY2(edited.at(x, y) == expected.at(x, y), qPrintable(QStringLiteral("cell %1,%2").arg(x).arg(y)));
        // Only changed cells are recorded, and undoing them gives the start back.
        for (const CellChange &c : step.cells)
            QVERIFY(c.before != c.after);
        MazeGrid undone = edited;
        for (const CellChange &c : step.cells)
            undone.set(c.x, c.y, c.before);
        QVERIFY(undone == start);
    }

    void carvedMazesAreConnected_data()
    {
        QTest::addColumn<int>("size");
        for (int s = 10; s <= 200; ++s)
            QTest::newRow(qPrintable(QString::number(s))) << s;
    }
    void carvedMazesAreConnected()
    {
        QFETCH(int, size);
        for (unsigned seed : {0u, 1u, 77u, 123456u}) {
            const CarvedMaze c = carveMaze(size, seed);
            QCOMPARE(c.side, size);
            QCOMPARE(carvedRegions(c), 1);
            for (int i = 0; i < size; ++i)
                QVERIFY(c.wallAt(i, 0) && c.wallAt(0, i) && c.wallAt(i, size - 1) && c.wallAt(size - 1, i));
            // As the designer puts it into a level, with room for every object.
            MazeGrid g;
            g.make(size);
            for (int x = 0; x <= size; ++x)
                for (int y = 0; y <= size; ++y)
                    g.set(x, y, (x == size || y == size || c.wallAt(x, y)) ? Cell::Wall : Cell::Floor);
            const FloorReport r = checkFloor(g, size);
            QCOMPARE(r.regions, 1);
            QVERIFY(!r.crowded());
        }
        QVERIFY(carveMaze(size, 5).walls == carveMaze(size, 5).walls);
        QVERIFY(carveMaze(size, 5).walls != carveMaze(size, 6).walls);
    }

    void historyUndoesAndRedoes()
    {
        m.CreateLevel(20, 0);
        EditHistory h;
        QVERIFY(h.isClean() && !h.canUndo() && !h.canRedo());
        m.Maze.set(3, 4, Cell::Wall);
        h.push({{{3, 4, Cell::Floor, Cell::Wall}}});
        m.LevelWallType = 5;
        EditStep type;
        type.wallChanged = true;
        type.wallAfter = 5;
        h.push(type);
        h.push(EditStep()); // nothing changed: no step
        QCOMPARE(int(h.steps()), 2);
        QVERIFY(!h.isClean());

        QVERIFY(h.undo(m));
        QCOMPARE(int(m.LevelWallType), 0);
        QCOMPARE(m.Maze.at(3, 4), Cell::Wall);
        QVERIFY(h.undo(m));
        QCOMPARE(m.Maze.at(3, 4), Cell::Floor);
        QVERIFY(h.isClean());
        QVERIFY(!h.undo(m));
        QVERIFY(h.redo(m) && h.redo(m));
        QCOMPARE(m.Maze.at(3, 4), Cell::Wall);
        QCOMPARE(int(m.LevelWallType), 5);
        QVERIFY(!h.redo(m));
    }

    // The clean mark follows saves; a new step after undoing past it leaves
    // no way back to the saved level.
    void cleanMark()
    {
        m.CreateLevel(20, 0);
        EditHistory h;
        const EditStep a{{{1, 1, 0, 1}}}, b{{{2, 2, 0, 1}}}, c{{{3, 3, 0, 1}}};
        h.push(a);
        h.push(b);
        h.markClean();
        QVERIFY(h.isClean());
        h.undo(m);
        QVERIFY(!h.isClean());
        h.redo(m);
        QVERIFY(h.isClean());
        h.undo(m);
        h.push(c); // replaces b, which led to the saved level
        QVERIFY(!h.isClean());
        h.undo(m);
        QVERIFY(!h.isClean());
        QCOMPARE(int(h.steps()), 2);
        h.clear();
        QVERIFY(h.isClean() && !h.canUndo());
    }

    // Past its budget the history forgets its oldest steps, never the newest.
    void budgetDropsOldestSteps()
    {
        m.CreateLevel(200, 0);
        EditStep big;
        for (int i = 0; i < 1000; ++i)
            big.cells.push_back({Byte(i % 200), Byte(i / 200), 0, 1});
        const size_t one = big.bytes();
        EditHistory h(one * 3 + one / 2);
        h.push(big);
        h.markClean();
        for (int i = 0; i < 5; ++i)
            h.push(big);
        QCOMPARE(int(h.steps()), 3);
        QVERIFY(h.bytesUsed() <= one * 3 + one / 2);
        QVERIFY(!h.isClean());
        while (h.undo(m)) {
        }
        QVERIFY(!h.isClean()); // the saved level lay before the forgotten steps
        QCOMPARE(int(h.position()), 0);
    }
};

QTEST_MAIN(TestDesignerCore)
#include "tst_designercore.moc"
