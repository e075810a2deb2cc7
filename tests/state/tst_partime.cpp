// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Par times: the shortest walk of small mazes counted by hand, both solvers
// against a search of every (cell, facing, bones collected) state, the
// placements drawn as a level start draws them, the median over them, and the
// levels that get no par.

#include "state/Kinds.h"
#include "state/MazeCarver.h"
#include "state/MurkMod.h"
#include "state/ParTime.h"

#include <QtTest>
#include <deque>
#include <random>

using ParTime::Placement;
using ParTime::Solver;
using ParTime::Spot;

namespace {
// A level from rows of the played area (size rows of size characters): '#'
// a wall, anything else floor, 'P' the player and 'B' a bone of *placement.
// Row and column `size` are walls, as in a generated level.
Level levelFrom(const QStringList &rows, Placement *placement = nullptr, int facing = Dir::Right)
{
    Level level;
    const int s = int(rows.size());
    level.size = Byte(s);
    level.maze.make(s);
    if (placement)
        *placement = Placement{{}, facing, {}};
    for (int x = 0; x <= s; ++x)
        for (int y = 0; y <= s; ++y) {
            const QChar ch = x < s && y < s ? rows[y][x] : QLatin1Char('#');
            level.maze.set(x, y, ch == QLatin1Char('#') ? Cell::Wall : Cell::Floor);
            if (placement && ch == QLatin1Char('P'))
                placement->player = {x, y};
            if (placement && ch == QLatin1Char('B'))
                placement->bones.push_back({x, y});
        }
    return level;
}

Level carved(int size, unsigned seed)
{
    const CarvedMaze maze = carveMaze(size, seed);
    QStringList rows;
    for (int y = 0; y < size; ++y) {
        QString row;
        for (int x = 0; x < size; ++x)
            row += QLatin1Char(maze.wallAt(x, y) ? '#' : '.');
        rows << row;
    }
    return levelFrom(rows);
}

bool walkable(const Level &level, int x, int y)
{
    return level.maze.valueOr(x, y, Cell::Wall) != Cell::Wall;
}

// The fewest presses by a search over every (cell, facing, next bone to
// reach) state, bones of `order` to be reached in that order (passing a later
// one does no harm); with no order, over (cell, facing, set of bones
// collected) and any order. Written apart from the solver, from the rules of
// a key press: a press towards another facing turns, one towards the facing
// walks onto floor or a bone.
int searchEveryState(const Level &level, const Placement &p, const std::vector<int> &order = {})
{
    const int side = level.maze.side(), n = int(p.bones.size());
    const bool ordered = !order.empty();
    const int goal = ordered ? n : (1 << n) - 1;
    const int layers = goal + 1;
    auto key = [&](int x, int y, int f, int k) {
        return ((size_t(x) * side + size_t(y)) * 4 + size_t(f)) * layers + k;
    };
    std::vector<int> dist(size_t(side) * side * 4 * size_t(layers), -1);
    auto collect = [&](int x, int y, int k) {
        if (ordered)
            return k < n && p.bones[size_t(order[size_t(k)])] == Spot{x, y} ? k + 1 : k;
        for (int b = 0; b < n; ++b)
            if (p.bones[size_t(b)] == Spot{x, y})
                k |= 1 << b;
        return k;
    };
    struct State {
        int x, y, f, k;
    };
    std::deque<State> queue{{p.player.x, p.player.y, p.facing, 0}};
    dist[key(p.player.x, p.player.y, p.facing, 0)] = 0;
    while (!queue.empty()) {
        const State s = queue.front();
        queue.pop_front();
        const int d = dist[key(s.x, s.y, s.f, s.k)];
        if (s.k == goal)
            return d;
        for (int press = 0; press < 4; ++press) {
            State next = s;
            if (press != s.f) {
                next.f = press;
            } else {
                next.x += Dir::dx(press);
                next.y += Dir::dy(press);
                if (!walkable(level, next.x, next.y))
                    continue;
                next.k = collect(next.x, next.y, s.k);
            }
            int &seen = dist[key(next.x, next.y, next.f, next.k)];
            if (seen < 0) {
                seen = d + 1;
                queue.push_back(next);
            }
        }
    }
    return -1;
}

// Bones and a player on distinct floor cells of the played area, from a
// seed of the test's own.
Placement scatter(const Level &level, int bones, unsigned seed)
{
    std::vector<Spot> free;
    for (int x = 0; x < level.size; ++x)
        for (int y = 0; y < level.size; ++y)
            if (walkable(level, x, y))
                free.push_back({x, y});
    std::mt19937 chance(seed);
    std::shuffle(free.begin(), free.end(), chance);
    Placement p;
    p.player = free[0];
    p.facing = int(chance() % 4);
    p.bones.assign(free.begin() + 1, free.begin() + 1 + bones);
    return p;
}
} // namespace

class TestParTime : public QObject {
    Q_OBJECT

private slots:
    void walksCountedByHand_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("facing");
        QTest::addColumn<int>("presses");
        const QStringList corridor{"#######", "#P...B#", "#######", "#######", "#######", "#######", "#######"};
        QTest::newRow("a straight corridor, facing along it") << corridor << int(Dir::Right) << 4;
        // Any turn, a half one too, is one press.
        QTest::newRow("facing the other way") << corridor << int(Dir::Left) << 5;
        QTest::newRow("facing across") << corridor << int(Dir::Up) << 5;
        QTest::newRow("a turn on the way")
            << QStringList{"#######", "#P...##", "####.##", "####.##", "####B##", "#######", "#######"}
            << int(Dir::Right) << 7;
        // Left first: turn, 2, turn, 7 = 11; right first: 5, turn, 7 = 13.
        QTest::newRow("two bones in opposite directions")
            << QStringList{"###########", "#B.P....B.#", "###########", "###########", "###########", "###########",
                           "###########", "###########", "###########", "###########", "###########"}
            << int(Dir::Right) << 11;
        QTest::newRow("a bone on the way is collected in passing")
            << QStringList{"#######", "#P.B.B#", "#######", "#######", "#######", "#######", "#######"}
            << int(Dir::Right) << 4;
        // Down first, the way it faces: the only turn is the one across.
        QTest::newRow("an open room") << QStringList{"#######", "#P....#", "#.....#", "#...B.#",
                                                     "#.....#", "#.....#", "#######"}
                                      << int(Dir::Down) << 6;
        // On to the end first (4), back (turn, 2), down into the pocket (turn,
        // 2) = 10; the pocket first costs 11.
        QTest::newRow("a side pocket") << QStringList{"#######", "#P...B#", "###.###", "###B###",
                                                      "#######", "#######", "#######"}
                                       << int(Dir::Right) << 10;
    }
    void walksCountedByHand()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, facing);
        QFETCH(int, presses);
        Placement p;
        const Level level = levelFrom(rows, &p, facing);
        QCOMPARE(searchEveryState(level, p), presses); // the count by hand, checked
        QCOMPARE(ParTime::shortestWalk(level, p, Solver::Exact).presses, presses);
        QCOMPARE(ParTime::shortestWalk(level, p, Solver::Heuristic).presses, presses);
    }

    // The exact solver against every state of the walk, on carved mazes with
    // loops, rooms and dead ends.
    void exactIsTheShortestWalk_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("bones");
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed = 1; seed <= 6; ++seed)
            QTest::addRow("size 15, 6 bones, seed %u", seed) << 15 << 6 << seed;
        QTest::newRow("size 20, 8 bones") << 20 << 8 << 7u;
        QTest::newRow("size 9, 1 bone") << 9 << 1 << 8u;
    }
    void exactIsTheShortestWalk()
    {
        QFETCH(int, size);
        QFETCH(int, bones);
        QFETCH(unsigned, seed);
        const Level level = carved(size, seed);
        for (unsigned k = 0; k < 4; ++k) {
            const Placement p = scatter(level, bones, seed * 97 + k);
            const ParTime::Walk walk = ParTime::shortestWalk(level, p, Solver::Exact);
            QCOMPARE(walk.presses, searchEveryState(level, p));
            QCOMPARE(int(walk.order.size()), bones);
            QCOMPARE(searchEveryState(level, p, walk.order), walk.presses);
        }
    }

    // The heuristic's walk is one the player can make (its presses are those
    // of walking its own order), never shorter than the shortest, and not far
    // off it.
    void heuristicIsASoundWalk()
    {
        long long exact = 0, heuristic = 0;
        int worse = 0;
        for (unsigned seed = 1; seed <= 24; ++seed) {
            const Level level = carved(25 + int(seed % 3) * 6, seed);
            const Placement p = scatter(level, 11, seed * 7919);
            const ParTime::Walk best = ParTime::shortestWalk(level, p, Solver::Exact);
            const ParTime::Walk quick = ParTime::shortestWalk(level, p, Solver::Heuristic);
            QVERIFY(best.presses > 0);
            QVERIFY2(quick.presses >= best.presses, qPrintable(QString::number(seed)));
            QCOMPARE(searchEveryState(level, p, quick.order), quick.presses);
            std::vector<int> sorted = quick.order;
            std::sort(sorted.begin(), sorted.end());
            for (int b = 0; b < 11; ++b)
                QCOMPARE(sorted[size_t(b)], b);
            exact += best.presses;
            heuristic += quick.presses;
            worse += quick.presses > best.presses;
        }
        QVERIFY2(
            heuristic * 100 <= exact * 103,
            qPrintable(QStringLiteral("%1 presses against %2, worse %3 times").arg(heuristic).arg(exact).arg(worse)));
    }

    void placementsAsALevelStartDraws()
    {
        // Codes a level start turns into floor count as floor; row and column
        // S hold floor here that no object may be placed on.
        Level level = carved(21, 4);
        level.maze.set(1, 1, Cell::Bone);
        level.maze.set(3, 1, Cell::Player);
        level.maze.set(1, 3, Byte(Cell::AlertGhost + 2));
        for (int k = 1; k < 20; ++k) {
            level.maze.set(21, k, Cell::Floor);
            level.maze.set(k, 21, Cell::Floor);
        }
        const std::vector<Placement> all = ParTime::placements(level);
        QCOMPARE(int(all.size()), ParTime::Placements);
        QSet<int> facings, starts;
        for (const Placement &p : all) {
            QCOMPARE(int(p.bones.size()), 21 / 3);
            QSet<int> cells;
            for (const Spot &s : p.bones) {
                QVERIFY(s.x >= 0 && s.y >= 0 && s.x < 21 && s.y < 21);
                QVERIFY(walkable(level, s.x, s.y));
                cells.insert(s.x * 100 + s.y);
            }
            QVERIFY(p.player.x < 21 && p.player.y < 21 && walkable(level, p.player.x, p.player.y));
            cells.insert(p.player.x * 100 + p.player.y);
            QCOMPARE(int(cells.size()), 21 / 3 + 1); // no two objects share a cell
            QVERIFY(p.facing >= 0 && p.facing < 4);
            facings.insert(p.facing);
            starts.insert(p.player.x * 100 + p.player.y);
        }
        QVERIFY(facings.size() > 1 && starts.size() > 1);
    }

    void parIsTheMedianOverPlacements()
    {
        const Level level = carved(20, 11);
        std::vector<int> presses;
        for (const Placement &p : ParTime::placements(level))
            presses.push_back(searchEveryState(level, p));
        QCOMPARE(int(presses.size()), ParTime::Placements);
        std::sort(presses.begin(), presses.end());
        QVERIFY(presses.front() < presses.back()); // a median that means something
        QCOMPARE(ParTime::parMs(level), std::optional<int>(presses[size_t(ParTime::Placements / 2)] * 125));
    }

    // A fixed seed: the same par for the same level, another for another.
    void sameLevelSamePar()
    {
        const Level level = carved(33, 5);
        const Level copy = carved(33, 5);
        const std::optional<int> par = ParTime::parMs(level);
        QVERIFY(par && *par > 0);
        QCOMPARE(ParTime::parMs(copy), par);
        QCOMPARE(ParTime::parMs(level), par);
        const std::vector<Placement> a = ParTime::placements(level), b = ParTime::placements(copy);
        QCOMPARE(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k) {
            QVERIFY(a[k].player == b[k].player && a[k].facing == b[k].facing);
            QVERIFY(a[k].bones == b[k].bones);
        }
        QVERIFY(ParTime::parMs(carved(33, 6)) != par);
    }

    void levelsWithoutPar_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("hasPar");
        QTest::newRow("too small for a bone") << QStringList{"..", ".."} << false;
        // Size 6: 2 bones, 2 ghosts and the player need 5 cells.
        QTest::newRow("no room for every object")
            << QStringList{"######", "#....#", "######", "######", "######", "######"} << false;
        QTest::newRow("room enough") << QStringList{"######", "#.....", "######", "######", "######", "######"} << true;
        QTest::newRow("the floor in two pieces")
            << QStringList{"#########", "#...#...#", "#...#...#", "#########", "#########",
                           "#########", "#########", "#########", "#########"}
            << false;
    }
    void levelsWithoutPar()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, hasPar);
        const Level level = levelFrom(rows);
        QCOMPARE(ParTime::parMs(level).has_value(), hasPar);
        QCOMPARE(ParTime::placements(level).empty(), !hasPar);
    }

    // Row and column S are never placed on, but the player may walk there:
    // two rooms joined only through row S have a par.
    void parWalksRowAndColumnS()
    {
        Level level = levelFrom({"#########", "#...#...#", "#...#...#", "#.#####.#", "#.#####.#", "#.#####.#",
                                 "#.#####.#", "#.#####.#", "#.#####.#"});
        QVERIFY(!ParTime::parMs(level));
        for (int x = 1; x <= 7; ++x)
            level.maze.set(x, 9, Cell::Floor);
        QVERIFY(ParTime::parMs(level));
        for (const Placement &p : ParTime::placements(level))
            QCOMPARE(ParTime::shortestWalk(level, p).presses, searchEveryState(level, p));
    }

    void noLevel()
    {
        QVERIFY(!ParTime::parMs(Level{}));
        QVERIFY(ParTime::placements(Level{}).empty());
        QCOMPARE(ParTime::shortestWalk(Level{}, Placement{}).presses, -1);
    }
};

QTEST_APPLESS_MAIN(TestParTime)
#include "tst_partime.moc"
