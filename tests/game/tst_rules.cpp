// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Level start (placing the objects) and the game tick.

#include "PlayFixture.h"

#include <QtTest>

using namespace playtest;

namespace {
// A maze of the given size, walled on its top and left border (from size 5
// on; smaller ones would have no room left), with stray codes a level
// file may hold (a bone, a player, a ghost, a meaningless 200) scattered over
// the floor, the last row and the last column included.
void strayCodesMaze(int size)
{
    openMaze(size);
    MurkMod &m = murk();
    for (int i = 0; i <= size && size >= 5; ++i) {
        m.Maze.set(i, 0, Cell::Wall);
        m.Maze.set(0, i, Cell::Wall);
    }
    const Byte strays[] = {Cell::Bone, Cell::Player, Byte(Cell::AngryGhost + 2), 200};
    int k = 0;
    for (int x = 1; x <= size; x += 3)
        for (int y = 1; y <= size; y += 4)
            m.Maze.set(x, y, strays[k++ % 4]);
    m.Maze.set(size, size, 200);
    m.Maze.set(size, 1, Cell::Bone);
    m.Maze.set(1, size, Cell::Player);
}
} // namespace

class TestRules : public QObject {
    Q_OBJECT
    MurkMod &m = murk();

private slots:
    void init() { m.reset(); }

    // --- Placing the objects -------------------------------------------------

    void placement_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("ghosts");
        QTest::addColumn<int>("bones");
        QTest::newRow("2") << 2 << 1 << 0;
        QTest::newRow("5") << 5 << 1 << 1;
        QTest::newRow("10") << 10 << 2 << 3;
        QTest::newRow("20") << 20 << 4 << 6;
        QTest::newRow("50") << 50 << 9 << 16;
        QTest::newRow("180") << 180 << 31 << 60;
    }
    void placement()
    {
        QFETCH(int, size);
        QFETCH(int, ghosts);
        QFETCH(int, bones);
        ClockSeededRandom chance(20240611u + unsigned(size));
        UseRandom useRandom(chance);
        RecordingHost host;
        PlaySession session(murk(), host);
        Play &play = session.play();
        for (int round = 0; round < 3; ++round) { // the same maze again, as after a catch
            if (round == 0)
                strayCodesMaze(size);
            else
                for (GhostRec &g : m.Ghosts)
                    g.State = GhostState::Angry;
            const MazeGrid walls = m.Maze;
            play.PlaceAllObjects();

            QCOMPARE(int(m.GhostMax) + 1, ghosts);
            QCOMPARE(int(m.BonesLeft), bones);
            QCOMPARE(int(m.Ghosts.size()), ghosts);
            QCOMPARE(int(m.LoopI), ghosts);
            QCOMPARE(int(m.LoopJ), size + 1);
            QCOMPARE(countCells(Cell::Bone, Cell::Bone), bones);
            QCOMPARE(countCells(Cell::Player, Cell::Player), 1);
            QCOMPARE(countCells(Cell::NormalGhost, Cell::NormalGhost + 3), ghosts);
            QCOMPARE(countCells(Cell::AngryGhost, 18), 0);
            QCOMPARE(countCells(20, 255), 0);
            // Walls stay where they were; nothing lands in the last row or column.
            for (int x = 0; x <= size; ++x)
                for (int y = 0; y <= size; ++y) {
                    QCOMPARE(m.maze(x, y) == Cell::Wall, walls.at(x, y) == Cell::Wall);
                    if (x == size || y == size)
                        QVERIFY2(m.maze(x, y) <= Cell::Wall,
                                 qPrintable(QStringLiteral("object at %1,%2").arg(x).arg(y)));
                }
            for (const GhostRec &g : m.Ghosts) {
                QCOMPARE(int(g.State), int(GhostState::Normal));
                QCOMPARE(m.maze(g.X, g.Y), Byte(Cell::NormalGhost + g.Facing));
            }
            QCOMPARE(m.maze(m.Player.X, m.Player.Y), Byte(Cell::Player));
            QVERIFY(m.Player.Facing <= 3);
        }
    }

    // The draws: bones, then ghosts (cell and facing), then the player; a drawn
    // cell that is not floor is drawn again, column first.
    void placementFollowsTheDraws()
    {
        layMaze({"#####", "#...#", "#.#.#", "#...#", "#####"}); // size 4: 1 bone, 1 ghost
        ScriptedRandom chance;
        for (float v : {pick(2, 4), pick(2, 4),                     // bone: (2, 2) is a wall, again
                        pick(3, 4), pick(1, 4),                     // bone at (3, 1)
                        pick(3, 4), pick(1, 4),                     // ghost: on the bone, again
                        pick(1, 4), pick(3, 4), pick(Dir::Left, 4), // ghost at (1, 3) facing left
                        pick(3, 4), pick(3, 4),                     // player at (3, 3)
                        pick(Dir::Down, 4)})
            chance.push(v);
        UseRandom useRandom(chance);
        RecordingHost host;
        PlaySession session(murk(), host);
        Play &play = session.play();
        play.PlaceAllObjects();
        QVERIFY(chance.exhausted());
        QCOMPARE(chance.overdrawn(), 0);
        QCOMPARE(m.maze(3, 1), Byte(Cell::Bone));
        QCOMPARE(m.maze(1, 3), Byte(Cell::NormalGhost + Dir::Left));
        QCOMPARE(int(m.Ghosts[0].Facing), int(Dir::Left));
        QCOMPARE(QPoint(m.Player.X, m.Player.Y), QPoint(3, 3));
        QCOMPARE(int(m.Player.Facing), int(Dir::Down));
        QCOMPARE(m.maze(3, 3), Byte(Cell::Player));
        QCOMPARE(m.maze(2, 2), Byte(Cell::Wall));
    }

    // Placing the objects gives the player a picture (facing and walking
    // frame), so he shows from the first frame, and sets the caption to this
    // layout's bone count: at a level start as after a catch.
    void placementShowsThePlayerAndCountsTheBones_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("stepFrame");
        QTest::newRow("size 10, frame 0") << 10 << 0;
        QTest::newRow("size 27, frame 3") << 27 << 3;
    }
    void placementShowsThePlayerAndCountsTheBones()
    {
        QFETCH(int, size);
        QFETCH(int, stepFrame);
        RecordingPictures pictures;
        UsePictures usePictures(pictures);
        RecordingHost host;
        PlaySession session(murk(), host);
        Play &play = session.play();
        session.startUp();
        QVERIFY(session.view().sprites().ManPic.isNull());
        openMaze(size);
        m.StepFrame = Byte(stepFrame);
        ClockSeededRandom chance(5);
        UseRandom useRandom(chance);
        for (int round = 0; round < 2; ++round) {
            host.caption = QStringLiteral("stale");
            play.PlaceAllObjects();
            QCOMPARE(pictures.pathOf(session.view().sprites().ManPic),
                     ResourcePaths::player(m.Player.Facing, stepFrame));
            QCOMPARE(host.caption, PlaySession::bonesLeftCaption(size / 3));
        }
        QCOMPARE(PlaySession::bonesLeftCaption(9), QStringLiteral("Murkhollow 2 - 9 bones left to collect"));
    }

    // Too little room: no start, nothing changed, and no endless drawing.
    void tooLittleRoom_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("starts");
        // Size 1: needs 2 cells below row and column 1, has only (0, 0).
        QTest::newRow("MazeSize 1") << QStringList{"..", ".."} << false;
        QTest::newRow("MazeSize 0") << QStringList{"."} << false;
        QTest::newRow("all walls") << QStringList{"######", "######", "######", "######", "######", "######"} << false;
        // Size 5 needs 1 bone + 1 ghost + the player = 3 cells; row and column
        // 5 do not count even when they are floor.
        QTest::newRow("one cell short") << QStringList{"#####.", "#.####", "####.#", "######", "######", "......"}
                                        << false;
        QTest::newRow("just enough") << QStringList{"#####.", "#.####", "####.#", "###.##", "######", "......"} << true;
        QTest::newRow("stray codes count as room")
            << QStringList{"#####.", "#B####", "####P#", "###g##", "######", "......"} << true;
    }
    void tooLittleRoom()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, starts);
        layMaze(rows);
        m.GhostMax = 3;
        m.RemakeGhosts();
        m.Ghosts[1] = GhostRec{1, 2, 3, GhostState::Angry};
        m.BonesLeft = 7;
        m.Player = PlayerRec{9, 9, 2};
        const MazeGrid maze = m.Maze;

        ClockSeededRandom chance(7);
        UseRandom useRandom(chance);
        RecordingHost host;
        LoggedSound sound(host.log);
        PlaySession session(murk(), host);
        Play &play = session.play();
        QCOMPARE(session.startLevel(), starts);
        QCOMPARE(play.levelInPlay(), starts);
        if (starts) {
            QCOMPARE(host.log, QStringList({QStringLiteral("note cleared"),
                                            QStringLiteral("caption Murkhollow 2 - 1 bones left to collect"),
                                            QStringLiteral("banner hidden"), QStringLiteral("timer on"),
                                            QStringLiteral("frame now"), QStringLiteral("sound levelstart.wav 2")}));
            // Every free cell below the last row and column is taken.
            QCOMPARE(countCells(Cell::Player, Cell::Bone), 3);
            return;
        }
        QVERIFY(host.log.isEmpty());
        QVERIFY(m.Maze == maze);
        QCOMPARE(int(m.GhostMax), 3);
        QCOMPARE(int(m.Ghosts[1].State), int(GhostState::Angry));
        QCOMPARE(int(m.BonesLeft), 7);
        QCOMPARE(int(m.Player.X), 9);
    }

    // --- The tick ------------------------------------------------------------

    // The bone frame runs 1, 2, 3, 0 and every bone shows the current one; each
    // ghost that does not see the player rolls once per tick.
    void boneFrames()
    {
        RecordingPictures pictures;
        UsePictures usePictures(pictures);
        RecordingHost host;
        PlaySession session(murk(), host);
        Play &play = session.play();
        session.startUp();
        layMaze({"######", "#P...#", "#....#", "#....#", "#....#", "######"});
        m.Ghosts.clear();
        putGhost(0, 4, 4, Dir::Down);
        putGhost(1, 3, 4, Dir::Down);
        ScriptedRandom chance;
        for (int i = 0; i < 8; ++i)
            chance.push(pick(4, 5)); // normal ghosts: roll 4 of 5, no move
        UseRandom useRandom(chance);

        const int expected[] = {1, 2, 3, 0};
        for (int t = 0; t < 4; ++t) {
            play.tick();
            QCOMPARE(int(m.BoneFrame), expected[t]);
            QCOMPARE(pictures.pathOf(session.view().sprites().BonePic), ResourcePaths::bone(expected[t] + 1));
            QCOMPARE(chance.drawn(), 2 * (t + 1));
            QCOMPARE(host.frames, t + 1);
        }
        QCOMPARE(m.maze(4, 4), Byte(Cell::NormalGhost + Dir::Down));
        QCOMPARE(m.maze(3, 4), Byte(Cell::NormalGhost + Dir::Down));
    }

    // One ghost, one tick: the roll's range comes from the state, and the roll
    // picks the axis of the step towards the player.
    void roll_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("roll");
        QTest::addColumn<QPoint>("player");
        QTest::addColumn<QPoint>("endsAt"); // the ghost starts at (5, 5), facing down
        const QPoint upRight(8, 2), downLeft(2, 8);
        const QPoint start(5, 5);
        const int N = GhostState::Normal, Al = GhostState::Alert, C = GhostState::Confused, An = GhostState::Angry;

        QTest::newRow("normal, roll 0: right") << N << 5 << 0 << upRight << QPoint(6, 5);
        QTest::newRow("normal, roll 1: up") << N << 5 << 1 << upRight << QPoint(5, 4);
        QTest::newRow("normal, roll 2: nothing") << N << 5 << 2 << upRight << start;
        QTest::newRow("normal, roll 4: nothing") << N << 5 << 4 << upRight << start;
        QTest::newRow("angry, roll 0: left") << An << 3 << 0 << downLeft << QPoint(4, 5);
        QTest::newRow("angry, roll 2: nothing") << An << 3 << 2 << downLeft << start;
        QTest::newRow("confused, roll 1: down") << C << 7 << 1 << downLeft << QPoint(5, 6);
        QTest::newRow("confused, roll 6: nothing") << C << 7 << 6 << downLeft << start;
        QTest::newRow("alert, roll 0: left") << Al << 2 << 0 << downLeft << QPoint(4, 5);
        QTest::newRow("alert, roll 1: down") << Al << 2 << 1 << downLeft << QPoint(5, 6);
        QTest::newRow("same column, roll 0: nothing") << N << 5 << 0 << QPoint(5, 1) << start;
        QTest::newRow("same column, roll 1: up") << N << 5 << 1 << QPoint(5, 1) << QPoint(5, 4);
        QTest::newRow("same row, roll 1: nothing") << Al << 2 << 1 << QPoint(9, 5) << start;
        QTest::newRow("same row, roll 0: right") << Al << 2 << 0 << QPoint(9, 5) << QPoint(6, 5);
    }
    void roll()
    {
        QFETCH(int, state);
        QFETCH(int, range);
        QFETCH(int, roll);
        QFETCH(QPoint, player);
        QFETCH(QPoint, endsAt);
        RecordingHost host;
        PlaySession session(murk(), host);
        Play &play = session.play();
        m.InitTilePositions();
        openMaze(10);
        m.Ghosts.clear();
        putGhost(0, 5, 5, Dir::Down, state);
        putPlayer(player.x(), player.y(), Dir::Up);
        ScriptedRandom chance{pick(roll, range)};
        UseRandom useRandom(chance);

        play.tick();
        QCOMPARE(int(m.RollRange), range);
        QCOMPARE(chance.drawn(), 1);
        const GhostRec &g = m.Ghosts[0];
        QCOMPARE(QPoint(g.X, g.Y), endsAt);
        if (endsAt == QPoint(5, 5)) { // no move: state and facing as they were
            QCOMPARE(int(g.State), state);
            QCOMPARE(int(g.Facing), int(Dir::Down));
        } else {
            QCOMPARE(int(g.State), int(GhostState::Angry));
        }
        QCOMPARE(m.maze(g.X, g.Y), Byte(ghostBaseCode(g.State) + g.Facing));
    }

    // A ghost that sees the player chases without a roll; the next ghost
    // sees the maze as the chaser left it.
    void chaseNeedsNoRollAndGhostsActInOrder()
    {
        RecordingHost host;
        PlaySession session(murk(), host);
        Play &play = session.play();
        m.InitTilePositions();
        layMaze({"#######", "#.....#", "#.....#", "#.....#", "#.....#", "#....P#", "#######"});
        m.Ghosts.clear();
        putGhost(0, 5, 2, Dir::Down); // sees the player three cells down
        putGhost(1, 5, 1, Dir::Down); // sees through ghost 0 too; its step follows ghost 0's
        ScriptedRandom chance;
        UseRandom useRandom(chance);
        play.tick();
        QCOMPARE(chance.drawn(), 0);
        QCOMPARE(QPoint(m.Ghosts[0].X, m.Ghosts[0].Y), QPoint(5, 3));
        QCOMPARE(QPoint(m.Ghosts[1].X, m.Ghosts[1].Y), QPoint(5, 2));
        QCOMPARE(m.maze(5, 3), Byte(Cell::AlertGhost + Dir::Down));
        QCOMPARE(m.maze(5, 2), Byte(Cell::AlertGhost + Dir::Down));
        QCOMPARE(m.maze(5, 1), Byte(Cell::Floor));
        QCOMPARE(int(m.RollRange), 5); // set from the state before the chase
    }
};

QTEST_MAIN(TestRules)
#include "tst_rules.moc"
