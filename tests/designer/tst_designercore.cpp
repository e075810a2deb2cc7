// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/EditHistory.h"
#include "designer/LevelChecks.h"
#include "state/MazeCarver.h"
#include "state/MurkMod.h"

#include <QtTest>

// The designer's widget-free parts: the floor checks behind the warnings at
// Save, the maze carver behind Generate Maze, and the undo history.
class TestDesignerCore : public QObject {
    Q_OBJECT
    MurkMod &m = MurkMod::instance();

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
