// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The author's facts of a level, from mazes laid out as text: '#' a wall,
// '.' floor, 'b' a bone, 'g' a ghost and '?' a code no kind has (as a level
// file may hold them), rows[y][x]. Column and row S are floor, so a fact
// that looked past the shown maze would come out wrong.

#include "state/Kinds.h"
#include "state/LevelFacts.h"

#include <QtTest>

namespace {
Level levelFrom(const QStringList &rows)
{
    const int s = int(rows.size());
    Level level;
    level.size = Byte(s);
    level.maze.make(s);
    for (int x = 0; x < s; ++x)
        for (int y = 0; y < s; ++y) {
            const QChar c = rows[y][x];
            Byte code = Cell::Floor;
            if (c == QLatin1Char('#'))
                code = Cell::Wall;
            else if (c == QLatin1Char('b'))
                code = Cell::Bone;
            else if (c == QLatin1Char('g'))
                code = Cell::AlertGhost + 2;
            else if (c == QLatin1Char('?'))
                code = 200;
            level.maze.set(x, y, code);
        }
    return level;
}
} // namespace

class TestLevelFacts : public QObject {
    Q_OBJECT
private slots:
    void mazes_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("floor");
        QTest::addColumn<int>("seen");
        QTest::addColumn<int>("deadEnd");
        QTest::addColumn<QPoint>("deadEndAt");

        QTest::newRow("a room: every cell seen, no dead end")
            << QStringList{"#####", "#...#", "#...#", "#...#", "#####"} << 9 << 9 << 0 << QPoint(-1, -1);
        // The single cell at 1,1 has walls on all four sides; the bent
        // corridor is closed at both ends and counts whole.
        QTest::newRow("a walled-in cell and a closed corridor")
            << QStringList{"#####", "#.#.#", "###.#", "#...#", "#####"} << 6 << 5 << 5 << QPoint(1, 3);
        // From 5,1 down and round the corner to 4,3; 3,3 has three ways.
        QTest::newRow("a dead end off a room stops before the junction")
            << QStringList{"#######", "#...#.#", "#...#.#", "#.....#", "#######", "#######", "#######"} << 13 << 13 << 4
            << QPoint(5, 1);
        // Four dead ends of two cells round the junction at 3,3: a tie goes to
        // the first found, column by column.
        QTest::newRow("four equal dead ends")
            << QStringList{"#######", "###.###", "###.###", "#.....#", "###.###", "###.###", "#######"} << 9 << 9 << 2
            << QPoint(1, 3);
        QTest::newRow("the longest of four dead ends") << QStringList{"########", "###.####", "###.####", "#.....##",
                                                                      "###.####", "###.####", "###.####", "########"}
                                                       << 10 << 10 << 3 << QPoint(3, 6);
        QTest::newRow("bones, ghosts and unknown codes are floor")
            << QStringList{"#####", "#b#g#", "###.#", "#?..#", "#####"} << 6 << 5 << 5 << QPoint(1, 3);
        // 4,2 opens only onto column S, which is not shown: walled in, as far
        // as the shown maze goes; the corridor above ends at the last column.
        QTest::newRow("column S is no way out")
            << QStringList{"#####", "#...#", "####.", "#####", "#####"} << 4 << 3 << 3 << QPoint(1, 1);
        QTest::newRow("no floor at all") << QStringList{"###", "###", "###"} << 0 << 0 << 0 << QPoint(-1, -1);
    }
    void mazes()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, floor);
        QFETCH(int, seen);
        QFETCH(int, deadEnd);
        QFETCH(QPoint, deadEndAt);
        Level level = levelFrom(rows);
        for (int i = 0; i <= level.size; ++i) {
            level.maze.set(level.size, i, Cell::Floor);
            level.maze.set(i, level.size, Cell::Floor);
        }
        const LevelFacts facts = levelFacts(level);
        QCOMPARE(facts.floorCells, floor);
        QCOMPARE(facts.seenFloorCells, seen);
        QCOMPARE(facts.longestDeadEnd, deadEnd);
        QCOMPARE(QPoint(facts.deadEndX, facts.deadEndY), deadEndAt);
    }

    // The share is rounded down: one hidden cell among many is not 100.
    void seenShareRoundsDown_data()
    {
        QTest::addColumn<int>("floor");
        QTest::addColumn<int>("seen");
        QTest::addColumn<int>("percent");
        QTest::newRow("all") << 9 << 9 << 100;
        QTest::newRow("one of 201 hidden") << 201 << 200 << 99;
        QTest::newRow("two of three") << 3 << 2 << 66;
        QTest::newRow("none") << 0 << 0 << 0;
    }
    void seenShareRoundsDown()
    {
        QFETCH(int, floor);
        QFETCH(int, seen);
        QFETCH(int, percent);
        LevelFacts facts;
        facts.floorCells = floor;
        facts.seenFloorCells = seen;
        QCOMPARE(facts.seenPercent(), percent);
    }

    // How far a ghost sees, per floor cell and facing: along a row or
    // column to the first wall, and never past six cells.
    void sightAhead_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<long long>("cells");
        QTest::addColumn<int>("tenths");
        // Each line of three floor cells sees 2 + 1 + 0 each way: 6, over
        // six lines, among 9 cells x 4 facings.
        QTest::newRow("a room") << QStringList{"#####", "#...#", "#...#", "#...#", "#####"} << 36LL << 10;
        // The lone cell sees nothing; the corridor is one line of three
        // down and one across.
        QTest::newRow("a walled-in cell and a bent corridor")
            << QStringList{"#####", "#.#.#", "###.#", "#...#", "#####"} << 12LL << 5;
        // Nine in a row: 6 6 6 5 4 3 2 1 0 each way, the first three cut
        // off at six.
        QStringList hall(11, QStringLiteral("###########"));
        hall[5] = QStringLiteral("#.........#");
        QTest::newRow("a long corridor, seen six cells far at most") << hall << 66LL << 18;
        QTest::newRow("no floor") << QStringList{"###", "###", "###"} << 0LL << 0;
    }
    void sightAhead()
    {
        QFETCH(QStringList, rows);
        QFETCH(long long, cells);
        QFETCH(int, tenths);
        const LevelFacts facts = levelFacts(levelFrom(rows));
        QCOMPARE(facts.sightCells, cells);
        QCOMPARE(facts.meanSightTenths(), tenths);
    }

    // As a level start places them: S / 3 bones and S / 6 + 1 ghosts, so 20
    // cells get 6 bones and 4 ghosts, 10 get 3 and 2, 2 get none and 1.
    void countsFollowTheSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("bones");
        QTest::addColumn<int>("ghosts");
        QTest::newRow("2") << 2 << 0 << 1;
        QTest::newRow("10") << 10 << 3 << 2;
        QTest::newRow("20") << 20 << 6 << 4;
        QTest::newRow("200") << 200 << 66 << 34;
    }
    void countsFollowTheSize()
    {
        QFETCH(int, size);
        QFETCH(int, bones);
        QFETCH(int, ghosts);
        Level level;
        level.size = Byte(size);
        level.maze.make(size);
        const LevelFacts facts = levelFacts(level);
        QCOMPARE(facts.bones, bones);
        QCOMPARE(facts.ghosts, ghosts);
        QCOMPARE(facts.floorCells, size * size);
    }

    // A level without a grid (nothing made yet) has no floor to speak of.
    void noGrid()
    {
        Level level;
        level.size = 20;
        const LevelFacts facts = levelFacts(level);
        QCOMPARE(facts.floorCells, 0);
        QCOMPARE(facts.longestDeadEnd, 0);
        QCOMPARE(facts.bones, 6);
    }
};

QTEST_GUILESS_MAIN(TestLevelFacts)
#include "tst_levelfacts.moc"
