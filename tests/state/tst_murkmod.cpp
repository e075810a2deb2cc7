// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/MurkMod.h"

#include <QtTest>

// Checks the in-memory game state of MurkMod without touching the disk: making, clearing and
// resetting a level, the tile position table, ghost codes, checked narrowing and the level
// snapshot. The test functions share one MurkMod, which init() resets before every function and
// data row, so no case depends on what an earlier one left. The table-driven cases take inputs and
// expected numbers from their _data() partner.
class TestMurkMod : public QObject {
    Q_OBJECT
    MurkMod m;

private slots:
    void init() { m.reset(); }

    void startsWithNoGrid()
    {
        QVERIFY(!m.Maze.exists());
        QVERIFY_THROWS_EXCEPTION(SubscriptError, m.maze(0, 0));
        QCOMPARE(m.MazeSize, Byte(0));
        QCOMPARE(m.GhostMax, Byte(0));
        QVERIFY(m.Ghosts.empty());
    }

    // Size is the highest valid subscript, not a cell count: size 0 gives one cell, and 255 gives
    // a side of 256, which no longer fits a Byte.
    void createLevel_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("wallType");
        QTest::newRow("one cell") << 0 << 5;
        QTest::newRow("twenty") << 20 << 3;
        QTest::newRow("largest byte") << 255 << 0;
    }
    void createLevel()
    {
        QFETCH(int, size);
        QFETCH(int, wallType);
        // Set before CreateLevel, which takes no floor type, to show that the call leaves this
        // field alone.
        m.LevelFloorType = 7;
        m.CreateLevel(Byte(size), Byte(wallType));
        QCOMPARE(int(m.MazeSize), size);
        QCOMPARE(int(m.LevelWallType), wallType);
        QCOMPARE(int(m.LevelFloorType), 7);
        QCOMPARE(m.Maze.side(), size + 1);
        // The int counters matter at size 255: a Byte counter could never exceed the bound, so the
        // loop would not end.
        for (int x = 0; x <= size; ++x)
            for (int y = 0; y <= size; ++y)
                QCOMPARE(m.maze(x, y), Byte(0));
        QVERIFY_THROWS_EXCEPTION(SubscriptError, m.maze(size + 1, 0));
        QVERIFY_THROWS_EXCEPTION(SubscriptError, m.maze(0, -1));
    }

    void clearLevelKeepsFloorTypeAndObjects()
    {
        m.CreateLevel(30, 4);
        m.Maze.set(3, 3, Cell::Wall);
        m.LevelFloorType = 7;
        m.GhostMax = 2;
        m.BonesLeft = 9;
        m.Player = {5, 6, 2};
        m.ClearLevel();
        QCOMPARE(m.MazeSize, Byte(0));
        QCOMPARE(m.LevelWallType, Byte(0));
        // A cleared level still has a grid of one floor cell, so maze(0, 0) can be read; after
        // reset() there is no grid and the same read throws.
        QCOMPARE(m.Maze.side(), 1);
        QCOMPARE(m.maze(0, 0), Byte(Cell::Floor));
        QCOMPARE(m.LevelFloorType, Byte(7));
        QCOMPARE(m.GhostMax, Byte(2));
        QCOMPARE(m.BonesLeft, Byte(9));
        QCOMPARE(m.Player.X, Byte(5));
    }

    // The rows fit X = 24 * i - 8 * j - 10 and Y = 8 * j - 16. For 8,7 that is 192 - 56 - 10 = 126
    // and 56 - 16 = 40. X may be negative, as at 1,15.
    void tilePositions_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("1,1") << 1 << 1 << 6 << -8;
        QTest::newRow("8,7 (the player)") << 8 << 7 << 126 << 40;
        QTest::newRow("14,15") << 14 << 15 << 206 << 104;
        QTest::newRow("1,15 (leftmost)") << 1 << 15 << -106 << 104;
        QTest::newRow("14,1 (rightmost)") << 14 << 1 << 318 << -8;
    }
    void tilePositions()
    {
        QFETCH(int, i);
        QFETCH(int, j);
        m.InitTilePositions();
        QTEST(int(m.TilePos[i][j].X), "x");
        QTEST(int(m.TilePos[i][j].Y), "y");
        // The loop counters are fields of the module and keep their final values, one past the
        // highest i (14) and j (15) in the rows above.
        QCOMPARE(m.LoopI, Integer(15));
        QCOMPARE(m.LoopJ, Integer(16));
    }

    // Each state owns four consecutive codes, one per facing 0 to 3. Alert facing left is 15 + 3 =
    // 18, and angry facing up is 7 + 0, directly after normal's 3 to 6.
    void ghostCodes_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("facing");
        QTest::addColumn<int>("code");
        QTest::newRow("alert facing left") << int(GhostState::Alert) << 3 << 18;
        QTest::newRow("angry facing up") << int(GhostState::Angry) << 0 << 7;
        QTest::newRow("normal facing down") << int(GhostState::Normal) << 2 << 5;
        QTest::newRow("confused facing right") << int(GhostState::Confused) << 1 << 12;
    }
    void ghostCodes()
    {
        QFETCH(int, state);
        QFETCH(int, facing);
        QTEST(ghostBaseCode(Byte(state)) + facing, "code");
    }

    // Values one step outside the range must throw instead of wrapping, while the limits 255 and
    // -32768 themselves are stored unchanged.
    void storesOutsideTheRangeOverflow()
    {
        QVERIFY_THROWS_EXCEPTION(OverflowError, checkedStore<Byte>(256));
        QVERIFY_THROWS_EXCEPTION(OverflowError, checkedStore<Byte>(-1)); // Player.Y - 1 at row 0
        QVERIFY_THROWS_EXCEPTION(OverflowError, checkedStore<Integer>(32768));
        QCOMPARE(checkedStore<Byte>(255), Byte(255));
        QCOMPARE(checkedStore<Integer>(-32768), Integer(-32768));
    }

    // A snapshot puts back the whole level (grid, size, both picture numbers)
    // when it goes, unless the new level was kept; objects are not its business.
    void levelSnapshotRestoresUnlessKept()
    {
        m.CreateLevel(4, 2);
        m.LevelFloorType = 7;
        m.Maze.set(1, 1, Cell::Wall);
        const Level before = m.level();
        {
            // The restore happens when this scope closes, so the checks have to come after the
            // brace.
            LevelSnapshot snapshot(m);
            m.CreateLevel(9, 5);
            m.LevelFloorType = 1;
            m.BonesLeft = 3;
        }
        QVERIFY(m.level() == before);
        QCOMPARE(m.MazeSize, Byte(4));
        QCOMPARE(m.LevelFloorType, Byte(7));
        QCOMPARE(m.maze(1, 1), Byte(Cell::Wall));
        QCOMPARE(m.BonesLeft, Byte(3));

        {
            LevelSnapshot snapshot(m);
            m.CreateLevel(9, 5);
            // After keep() the destructor leaves the new level in place, hence size 9 and side 10
            // below.
            snapshot.keep();
        }
        QCOMPARE(m.MazeSize, Byte(9));
        QCOMPARE(m.LevelWallType, Byte(5));
        QCOMPARE(m.Maze.side(), 10);
    }

    void resetRestoresStartValues()
    {
        // Fields get values other than their start values first, so one that reset() missed would
        // show.
        m.CreateLevel(12, 2);
        m.GhostMax = 3;
        m.RemakeGhosts();
        m.StepFrame = 2;
        m.LoopI = 99;
        m.reset();
        QVERIFY(!m.Maze.exists());
        QVERIFY(m.Ghosts.empty());
        QCOMPARE(m.StepFrame, Byte(0));
        QCOMPARE(m.LoopI, Integer(0));
    }
};

// No application object is created, as nothing here needs an event loop. The moc include must
// follow the class because Q_OBJECT is used in a .cpp file.
QTEST_APPLESS_MAIN(TestMurkMod)
#include "tst_murkmod.moc"
