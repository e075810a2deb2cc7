// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ghost sight and ghost movement, with a scripted source of chance so every
// retry direction is known.

#include "PlayFixture.h"

#include <QtTest>

using namespace playtest;

namespace {
// A 13 x 13 walled maze (MazeSize 12: 3 ghosts, 4 bones after placement).
QStringList walled12()
{
    QStringList rows;
    rows << QStringLiteral("#############");
    for (int y = 1; y < 12; ++y)
        rows << QStringLiteral("#...........#");
    rows << QStringLiteral("#############");
    return rows;
}
// The draws that lay out a fresh MazeSize-12 level at known cells: bones on
// row 1, ghosts on row 10 facing up, the player at (1, 5) facing up.
void pushPlacement(ScriptedRandom &chance)
{
    const auto cell = [&](int x, int y) {
        chance.push(pick(x, 12));
        chance.push(pick(y, 12));
    };
    for (int x = 1; x <= 4; ++x)
        cell(x, 1);
    for (int x : {10, 8, 6}) {
        cell(x, 10);
        chance.push(pick(Dir::Up, 4));
    }
    cell(1, 5);
    chance.push(pick(Dir::Up, 4));
}
constexpr int PlacementDraws = 4 * 2 + 3 * 3 + 3;
} // namespace

class TestGhosts : public QObject {
    Q_OBJECT
    MurkMod &m = murk();
    RecordingPictures pictures;

    // Puts the ghost marked 'G' in `rows` on the grid as ghost 0 and makes it
    // the current one.
    static QPoint layWithGhost(QStringList rows, int facing, int state)
    {
        QPoint at(-1, -1);
        for (int y = 0; y < rows.size(); ++y) {
            const int x = int(rows[y].indexOf(QLatin1Char('G')));
            if (x >= 0) {
                at = QPoint(x, y);
                rows[y][x] = QLatin1Char('.');
            }
        }
        layMaze(rows);
        murk().Ghosts.clear();
        putGhost(0, at.x(), at.y(), facing, state);
        murk().LoopI = 0;
        return at;
    }

private slots:
    void init()
    {
        m.reset();
        pictures = RecordingPictures();
    }

    // --- Sight ---------------------------------------------------------------

    void sight_data()
    {
        QTest::addColumn<int>("facing");
        // Cells ahead of the ghost: index n is the cell at distance n ('.' floor,
        // '#' wall, 'B' bone, 'g' another ghost); index 0 is the ghost itself.
        QTest::addColumn<QString>("ahead");
        // Where the player stands, in cells ahead of the ghost and to its side.
        QTest::addColumn<int>("forward");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("sees");

        const char *names[] = {"up", "right", "down", "left"};
        for (int f = 0; f < 4; ++f) {
            const auto row = [&](const char *what) -> QTestData & {
                return QTest::addRow("%s, facing %s", what, names[f]);
            };
            row("adjacent") << f << QString() << 1 << 0 << true;
            row("six cells over floor") << f << QString() << 6 << 0 << true;
            row("seven cells") << f << QString() << 7 << 0 << false;
            row("wall at 3, player at 5") << f << QStringLiteral("...#") << 5 << 0 << false;
            row("wall directly in front") << f << QStringLiteral(".#") << 2 << 0 << false;
            row("bones between") << f << QStringLiteral(".B.B") << 5 << 0 << true;
            row("ghost between") << f << QStringLiteral(".g") << 3 << 0 << true;
            row("ghosts and bones up to six") << f << QStringLiteral(".gBgBg") << 6 << 0 << true;
            row("beside, adjacent") << f << QString() << 0 << 1 << false;
            row("beside, other side") << f << QString() << 0 << -1 << false;
            row("behind, adjacent") << f << QString() << -1 << 0 << false;
            row("one cell off the line") << f << QString() << 3 << 1 << false;
        }
    }
    void sight()
    {
        QFETCH(int, facing);
        QFETCH(QString, ahead);
        QFETCH(int, forward);
        QFETCH(int, side);
        QFETCH(bool, sees);

        openMaze(20);
        const int gx = 10, gy = 10;
        const int dx = Dir::dx(facing), dy = Dir::dy(facing);
        const int sx = -dy, sy = dx; // one step to the ghost's side
        for (int n = 1; n < ahead.size(); ++n) {
            const char c = ahead[n].toLatin1();
            const Byte code = c == '#'   ? Byte(Cell::Wall)
                              : c == 'B' ? Byte(Cell::Bone)
                              : c == 'g' ? Byte(Cell::AlertGhost + 2)
                                         : Byte(Cell::Floor);
            m.Maze.set(gx + dx * n, gy + dy * n, code);
        }
        putPlayer(gx + dx * forward + sx * side, gy + dy * forward + sy * side, 0);

        // The one that looks is Ghosts(LoopI); ghost 0 stands on the same cell
        // facing the other way, so looking through the wrong record shows.
        m.Ghosts = {GhostRec{Byte(gx), Byte(gy), Byte((facing + 2) % 4), 0},
                    GhostRec{Byte(gx), Byte(gy), Byte(facing), 0}};
        m.GhostMax = 1;
        m.Maze.set(gx, gy, Byte(Cell::NormalGhost + facing));
        m.LoopI = 1;

        RecordingHost host;
        PlaySession session(murk(), host);
        Play &play = session.play();
        QCOMPARE(play.CanSee(), sees);
        QCOMPARE(m.LoopI, Integer(1));
    }

    // A ghost on a floor border cell looking out of the grid sees nothing and
    // does not fail. The player stands where a read past the edge would land
    // if it wrapped into the next column of the grid's storage.
    void sightOffTheGrid_data()
    {
        QTest::addColumn<int>("facing");
        QTest::addColumn<QPoint>("ghost");
        QTest::newRow("up from row 0") << int(Dir::Up) << QPoint(5, 0);
        QTest::newRow("down from the last row") << int(Dir::Down) << QPoint(5, 20);
        QTest::newRow("left from column 0") << int(Dir::Left) << QPoint(0, 5);
        QTest::newRow("right from the last column") << int(Dir::Right) << QPoint(20, 5);
    }
    void sightOffTheGrid()
    {
        QFETCH(int, facing);
        QFETCH(QPoint, ghost);
        openMaze(20);
        const int side = 21;
        const int wrapped = (ghost.x() + Dir::dx(facing)) * side + ghost.y() + Dir::dy(facing);
        if (wrapped >= 0 && wrapped < side * side)
            putPlayer(wrapped / side, wrapped % side, 0);
        else
            putPlayer(10, 10, 0);
        m.Ghosts.clear();
        putGhost(0, ghost.x(), ghost.y(), facing);
        m.LoopI = 0;
        RecordingHost host;
        PlaySession session(murk(), host);
        Play &play = session.play();
        QCOMPARE(play.CanSee(), false);
    }

    // --- Movement ------------------------------------------------------------

    void step_data()
    {
        QTest::addColumn<QStringList>("rows"); // 'G' the ghost that moves
        QTest::addColumn<int>("facing");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("dir");
        QTest::addColumn<bool>("retry");
        QTest::addColumn<QList<int>>("retryDirs"); // the directions the random retries draw
        QTest::addColumn<QPoint>("endsAt");
        QTest::addColumn<int>("endFacing");
        QTest::addColumn<int>("endState");
        QTest::addColumn<int>("tries");

        const QStringList open = {"#######", "#.....#", "#.....#", "#..G..#", "#.....#", "#.....#", "#######"};
        const QStringList wallRight = {"#######", "#.....#", "#.....#", "#..G#.#", "#.....#", "#.....#", "#######"};
        const QStringList wallRightUp = {"#######", "#.....#", "#..#..#", "#..G#.#", "#.....#", "#.....#", "#######"};
        const QStringList boxed = {"#######", "#.....#", "#..#..#", "#.#G#.#", "#..#..#", "#.....#", "#######"};
        const QStringList boneRight = {"#######", "#.....#", "#.....#", "#..GB.#", "#.....#", "#.....#", "#######"};
        const QStringList ghostRight = {"#######", "#.....#", "#.....#", "#..Gg.#", "#.....#", "#.....#", "#######"};
        const QStringList onBorder = {"...G...", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"};
        using L = QList<int>;
        const int N = GhostState::Normal, Al = GhostState::Alert, C = GhostState::Confused, An = GhostState::Angry;

        QTest::newRow("directed onto floor") << open << 0 << N << 1 << true << L{} << QPoint(4, 3) << 1 << An << 1;
        QTest::newRow("directed down from angry")
            << open << 3 << An << 2 << true << L{} << QPoint(3, 4) << 2 << An << 1;
        QTest::newRow("walled, first retry succeeds")
            << wallRight << 0 << N << 1 << true << L{3} << QPoint(2, 3) << 3 << C << 2;
        QTest::newRow("walled, same way again, then down")
            << wallRight << 0 << N << 1 << true << L{1, 2} << QPoint(3, 4) << 2 << C << 3;
        QTest::newRow("walled, all four tries fail")
            << wallRightUp << 2 << N << 1 << true << L{0, 1, 0} << QPoint(3, 3) << 0 << C << 4;
        QTest::newRow("walled without retry")
            << wallRight << 0 << Al << 1 << false << L{} << QPoint(3, 3) << 1 << An << 1;
        QTest::newRow("boxed in on four sides")
            << boxed << 0 << N << 2 << true << L{3, 0, 1} << QPoint(3, 3) << 1 << C << 4;
        QTest::newRow("a bone blocks a directed step")
            << boneRight << 0 << N << 1 << true << L{2} << QPoint(3, 4) << 2 << C << 2;
        QTest::newRow("a ghost blocks a directed step")
            << ghostRight << 0 << N << 1 << false << L{} << QPoint(3, 3) << 1 << An << 1;
        QTest::newRow("off the grid blocks")
            << onBorder << 2 << N << 0 << true << L{0, 3} << QPoint(2, 0) << 3 << C << 3;
        QTest::newRow("chase onto floor") << open << 1 << N << 4 << false << L{} << QPoint(4, 3) << 1 << Al << 0;
        QTest::newRow("chase keeps the facing") << open << 2 << An << 4 << false << L{} << QPoint(3, 4) << 2 << Al << 0;
        QTest::newRow("chase into a bone") << boneRight << 1 << N << 4 << false << L{} << QPoint(3, 3) << 1 << Al << 0;
        QTest::newRow("chase into a ghost")
            << ghostRight << 1 << C << 4 << false << L{} << QPoint(3, 3) << 1 << Al << 0;
        QTest::newRow("chase into a wall is not retried")
            << wallRight << 1 << N << 4 << false << L{} << QPoint(3, 3) << 1 << Al << 0;
    }
    void step()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, facing);
        QFETCH(int, state);
        QFETCH(int, dir);
        QFETCH(bool, retry);
        QFETCH(QList<int>, retryDirs);
        QFETCH(QPoint, endsAt);
        QFETCH(int, endFacing);
        QFETCH(int, endState);
        QFETCH(int, tries);

        const QPoint start = layWithGhost(rows, facing, state);
        // What every cell should hold afterwards: the layout as it was, the
        // ghost's old cell floor and its new cell its code.
        MazeGrid expected = m.Maze;
        expected.set(start.x(), start.y(), Cell::Floor);
        expected.set(endsAt.x(), endsAt.y(), Byte(ghostBaseCode(Byte(endState)) + endFacing));

        ScriptedRandom chance;
        for (int d : retryDirs)
            chance.push(pick(d, 4));
        UseRandom useRandom(chance);
        RecordingHost host;
        LoggedSound sound(host.log);
        PlaySession session(murk(), host);
        Play &play = session.play();
        play.MoveGhost(Byte(dir), retry);

        const GhostRec &g = m.Ghosts[0];
        QCOMPARE(QPoint(g.X, g.Y), endsAt);
        QCOMPARE(int(g.Facing), endFacing);
        QCOMPARE(int(g.State), endState);
        QCOMPARE(int(m.MoveTries), tries);
        QCOMPARE(chance.drawn(), int(retryDirs.size()));
        QVERIFY(m.Maze == expected);
        QVERIFY(host.log.isEmpty()); // no sound, nothing shown
    }

    void twoGhostsHeadOn()
    {
        layMaze({"#####", "#...#", "#...#", "#...#", "#####"});
        m.Ghosts.clear();
        putGhost(0, 1, 2, Dir::Right);
        putGhost(1, 2, 2, Dir::Left);
        ScriptedRandom chance;
        UseRandom useRandom(chance);
        RecordingHost host;
        PlaySession session(murk(), host);
        Play &play = session.play();

        m.LoopI = 0;
        play.MoveGhost(Dir::Right, false);
        m.LoopI = 1;
        play.MoveGhost(Dir::Left, false);
        QCOMPARE(m.maze(1, 2), Byte(Cell::AngryGhost + Dir::Right));
        QCOMPARE(m.maze(2, 2), Byte(Cell::AngryGhost + Dir::Left));

        // Chasing each other: still neither moves nor overwrites the other.
        m.LoopI = 0;
        play.MoveGhost(Dir::Chase, false);
        m.LoopI = 1;
        play.MoveGhost(Dir::Chase, false);
        QCOMPARE(m.maze(1, 2), Byte(Cell::AlertGhost + Dir::Right));
        QCOMPARE(m.maze(2, 2), Byte(Cell::AlertGhost + Dir::Left));
        QCOMPARE(QPoint(m.Ghosts[0].X, m.Ghosts[0].Y), QPoint(1, 2));
        QCOMPARE(QPoint(m.Ghosts[1].X, m.Ghosts[1].Y), QPoint(2, 2));
        QCOMPARE(chance.drawn(), 0);
    }

    // --- Catching the player ---------------------------------------------------

    // Ghost 1 of three sees the player and steps onto him: the catch sound
    // plays to its end first, then every object is placed anew; ghost 2 does
    // not act in that tick, and the tick's frame shows the fresh layout.
    void catchInTheTickEndsTheGhostPass()
    {
        UsePictures usePictures(pictures);
        RecordingHost host;
        LoggedSound sound(host.log);
        PlaySession session(murk(), host);
        Play &play = session.play();
        session.startUp(); // before the layout: start-up makes the ghosts anew
        session.view().sprites().ManPic = session.view().sprites().ManPics[0][0];

        layMaze(walled12());
        m.Ghosts.clear();
        putGhost(0, 2, 2, Dir::Up, GhostState::Angry);     // looks at the wall; rolls "nothing"
        putGhost(1, 5, 5, Dir::Right, GhostState::Normal); // sees the player next to it
        putGhost(2, 9, 9, Dir::Up, GhostState::Alert);     // would roll (and step) if it acted
        putPlayer(6, 5, Dir::Left);
        m.BonesLeft = 1;

        ScriptedRandom chance;
        chance.push(pick(2, 3)); // ghost 0: roll 2 of 3, no move
        pushPlacement(chance);
        UseRandom useRandom(chance);
        session.view().DrawView();
        const QImage before = host.lastFrame;
        host.log.clear();

        QPoint playerWhenHeard(-1, -1);
        Byte cellWhenHeard = 255;
        QImage frameWhenHeard;
        sound.onPlay = [&](const QString &) {
            playerWhenHeard = QPoint(m.Player.X, m.Player.Y);
            cellWhenHeard = m.maze(6, 5);
            frameWhenHeard = host.lastFrame;
        };
        play.tick();

        // The catch is seen before it is heard: a frame with the catcher on the
        // player's cell goes to the screen at once, then the catch sound plays
        // to its end while the old layout still stands; the caption then counts
        // the new layout's bones, and the tick's frame shows that layout.
        QCOMPARE(host.log, QStringList({QStringLiteral("frame now"), QStringLiteral("sound dead.wav 2"),
                                        QStringLiteral("caption Murkhollow 2 - 4 bones left to collect"),
                                        QStringLiteral("frame")}));
        QCOMPARE(playerWhenHeard, QPoint(6, 5));
        QCOMPARE(cellWhenHeard, Byte(Cell::AlertGhost + Dir::Right));
        // Slot (8, 7) at (126, 40) is the player's cell; its top rows are
        // covered by no other slot.
        const QImage &alert = session.view().sprites().NMEalertpic[Dir::Right];
        QCOMPARE(frameWhenHeard.pixelColor(130, 42), alert.pixelColor(4, 2));
        QVERIFY(before.pixelColor(130, 42) != alert.pixelColor(4, 2));

        // Ghost 0's roll and the placement, and not one draw more: ghost 2 did
        // not roll after the catch.
        QCOMPARE(chance.drawn(), 1 + PlacementDraws);
        QCOMPARE(chance.overdrawn(), 0);

        QCOMPARE(int(m.GhostMax), 2);
        QCOMPARE(int(m.BonesLeft), 4);
        const QPoint ghostCells[] = {{10, 10}, {8, 10}, {6, 10}};
        for (int k = 0; k <= 2; ++k) {
            QCOMPARE(QPoint(m.Ghosts[k].X, m.Ghosts[k].Y), ghostCells[k]);
            QCOMPARE(int(m.Ghosts[k].State), int(GhostState::Normal));
            QCOMPARE(m.maze(ghostCells[k].x(), ghostCells[k].y()), Byte(Cell::NormalGhost + Dir::Up));
        }
        QCOMPARE(QPoint(m.Player.X, m.Player.Y), QPoint(1, 5));
        QCOMPARE(countCells(Cell::Bone, Cell::Bone), 4);
        QCOMPARE(countCells(Cell::Player, Cell::Player), 1);
        QCOMPARE(countCells(Cell::NormalGhost, Cell::AlertGhost + 3), 3);

        // The frame handed over is the fresh layout, not the one before.
        const QImage shown = host.lastFrame;
        QVERIFY(shown != before);
        session.view().DrawView();
        QCOMPARE(shown, host.lastFrame);
    }

    // A directed step onto the player catches him even though the ghost looks
    // the other way, and leaves LoopI one past the last ghost.
    void directedStepOntoThePlayerCatches()
    {
        layMaze(walled12());
        m.Ghosts.clear();
        putGhost(0, 2, 2, Dir::Up);
        putGhost(1, 5, 5, Dir::Left, GhostState::Angry);
        putPlayer(5, 6, Dir::Up);
        ScriptedRandom chance;
        pushPlacement(chance);
        UseRandom useRandom(chance);
        RecordingHost host;
        LoggedSound sound(host.log);
        PlaySession session(murk(), host);
        Play &play = session.play();

        m.LoopI = 1;
        play.MoveGhost(Dir::Down, true);
        QCOMPARE(host.log, QStringList({QStringLiteral("frame now"), QStringLiteral("sound dead.wav 2"),
                                        QStringLiteral("caption Murkhollow 2 - 4 bones left to collect")}));
        QCOMPARE(int(m.LoopI), int(m.GhostMax) + 1);
        QCOMPARE(int(m.LoopJ), 13);
        QCOMPARE(chance.drawn(), PlacementDraws);
        QCOMPARE(chance.overdrawn(), 0);
        // Nothing of the catcher was written back over the new layout.
        QCOMPARE(m.maze(5, 6), Byte(Cell::Floor));
        QCOMPARE(m.maze(5, 5), Byte(Cell::Floor));
        QCOMPARE(countCells(Cell::NormalGhost, Cell::AlertGhost + 3), 3);
    }
};

QTEST_MAIN(TestGhosts)
#include "tst_ghosts.moc"
