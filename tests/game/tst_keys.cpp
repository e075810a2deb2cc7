// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key handler: turning, walking, collecting bones, completing the level,
// pausing, and the keys that only make a step sound.

#include "PlayFixture.h"

#include <QtTest>

using namespace playtest;

namespace {
const QString step(int n)
{
    return QStringLiteral("sound step%1.wav 1").arg(n);
}
} // namespace

class TestKeys : public QObject {
    Q_OBJECT
    MurkMod &m = murk();
    RecordingPictures pictures;

    // Starts a level the ordinary way, then replaces its layout by an empty
    // floor of size 6 so each case puts exactly what it needs on it.
    void startOpenLevel(PlaySession &session, RecordingHost &host)
    {
        session.startUp();
        openMaze(6);
        ClockSeededRandom chance(3);
        UseRandom useRandom(chance);
        QVERIFY(session.startLevel());
        openMaze(6);
        m.Ghosts.clear();
        m.GhostMax = 0;
        host.log.clear();
    }

private slots:
    void init()
    {
        m.reset();
        pictures = RecordingPictures();
        setPictureLoader(&pictures);
    }
    void cleanup() { setPictureLoader(nullptr); }

    void keys_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<int>("facing");
        QTest::addColumn<int>("aheadCode"); // put on the cell to the player's right; -1: none
        QTest::addColumn<int>("bones");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("endFacing");
        QTest::addColumn<int>("endBones");
        QTest::addColumn<QStringList>("log");

        const QPoint mid(3, 3);
        const int U = Dir::Up, R = Dir::Right, D = Dir::Down, L = Dir::Left;
        using K = QList<int>;
        const QString four = QStringLiteral("caption Murkhollow 2 - 4 bones left to collect");
        const QString one = QStringLiteral("caption Murkhollow 2 - 1 bones left to collect");

        QTest::newRow("turn without moving")
            << mid << U << -1 << 5 << true << K{Key::Right} << mid << R << 5 << QStringList{step(0)};
        QTest::newRow("turn, then move") << mid << U << -1 << 5 << true << K{Key::Right, Key::Right} << QPoint(4, 3)
                                         << R << 5 << QStringList{step(0), step(1)};
        QTest::newRow("right onto floor")
            << mid << R << -1 << 5 << true << K{Key::Right} << QPoint(4, 3) << R << 5 << QStringList{step(0)};
        QTest::newRow("left onto floor") << mid << L << -1 << 5 << true << K{Key::Left} << QPoint(2, 3) << L << 5
                                         << QStringList{step(0)};
        QTest::newRow("up onto floor") << mid << U << -1 << 5 << true << K{Key::Up} << QPoint(3, 2) << U << 5
                                       << QStringList{step(0)};
        QTest::newRow("down onto floor") << mid << D << -1 << 5 << true << K{Key::Down} << QPoint(3, 4) << D << 5
                                         << QStringList{step(0)};
        QTest::newRow("into a wall") << mid << R << int(Cell::Wall) << 5 << true << K{Key::Right} << mid << R << 5
                                     << QStringList{step(0)};
        QTest::newRow("into a ghost") << mid << R << int(Cell::AngryGhost + 2) << 5 << true << K{Key::Right} << mid << R
                                      << 5 << QStringList{step(0)};
        QTest::newRow("onto a bone, 5 left")
            << mid << R << int(Cell::Bone) << 5 << true << K{Key::Right} << QPoint(4, 3) << R << 4
            << QStringList{QStringLiteral("sound pop.wav 1"), four, step(0)};
        QTest::newRow("onto a bone, 2 left")
            << mid << R << int(Cell::Bone) << 2 << true << K{Key::Right} << QPoint(4, 3) << R << 1
            << QStringList{QStringLiteral("sound pop.wav 1"), one, step(0)};
        QTest::newRow("P pauses") << mid << U << -1 << 5 << true << K{Key::P} << mid << U << 5
                                  << QStringList{QStringLiteral("timer off"), QStringLiteral("banner shown"), step(0)};
        QTest::newRow("P twice") << mid << U << -1 << 5 << true << K{Key::P, Key::P} << mid << U << 5
                                 << QStringList{
                                        QStringLiteral("timer off"),     QStringLiteral("banner shown"), step(0),
                                        QStringLiteral("banner hidden"), QStringLiteral("timer on"),     step(1)};
        QTest::newRow("P resumes") << mid << U << -1 << 5 << false << K{Key::P} << mid << U << 5
                                   << QStringList{QStringLiteral("banner hidden"), QStringLiteral("timer on"), step(0)};
        QTest::newRow("paused: no turn") << mid << U << -1 << 5 << false << K{Key::Right} << mid << U << 5
                                         << QStringList{step(0)};
        QTest::newRow("paused: no move") << mid << R << -1 << 5 << false << K{Key::Right} << mid << R << 5
                                         << QStringList{step(0)};
        QTest::newRow("paused: no bone") << mid << R << int(Cell::Bone) << 1 << false << K{Key::Right} << mid << R << 1
                                         << QStringList{step(0)};
        QTest::newRow("letter A") << mid << L << -1 << 5 << true << K{65} << mid << L << 5 << QStringList{step(0)};
        QTest::newRow("left edge") << QPoint(0, 3) << L << -1 << 5 << true << K{Key::Left} << QPoint(0, 3) << L << 5
                                   << QStringList{step(0)};
        QTest::newRow("top edge") << QPoint(3, 0) << U << -1 << 5 << true << K{Key::Up} << QPoint(3, 0) << U << 5
                                  << QStringList{step(0)};
        QTest::newRow("right edge") << QPoint(6, 3) << R << -1 << 5 << true << K{Key::Right} << QPoint(6, 3) << R << 5
                                    << QStringList{step(0)};
        QTest::newRow("bottom edge") << QPoint(3, 6) << D << -1 << 5 << true << K{Key::Down} << QPoint(3, 6) << D << 5
                                     << QStringList{step(0)};
    }
    void keys()
    {
        QFETCH(QPoint, from);
        QFETCH(int, facing);
        QFETCH(int, aheadCode);
        QFETCH(int, bones);
        QFETCH(bool, running);
        QFETCH(QList<int>, keys);
        QFETCH(QPoint, to);
        QFETCH(int, endFacing);
        QFETCH(int, endBones);
        QFETCH(QStringList, log);

        RecordingHost host;
        LoggedSound sound(host.log);
        PlaySession session(murk(), host);
        Play &play = session.play();
        startOpenLevel(session, host);
        putPlayer(from.x(), from.y(), facing);
        const QPoint ahead = from + QPoint(1, 0);
        if (aheadCode >= 0)
            m.Maze.set(ahead.x(), ahead.y(), Byte(aheadCode));
        m.BonesLeft = Byte(bones);
        host.timer = running;

        for (int key : keys)
            play.keyDown(key);

        QCOMPARE(host.log, log);
        QCOMPARE(QPoint(m.Player.X, m.Player.Y), to);
        QCOMPARE(int(m.Player.Facing), endFacing);
        QCOMPARE(int(m.BonesLeft), endBones);
        QCOMPARE(m.maze(to.x(), to.y()), Byte(Cell::Player));
        QCOMPARE(countCells(Cell::Player, Cell::Player), 1);
        if (aheadCode >= 0 && ahead != to)
            QCOMPARE(int(m.maze(ahead.x(), ahead.y())), aheadCode);
        // The sprite is the frame one ahead of the last step sound.
        QCOMPARE(int(m.StepFrame), int(keys.size()) % 4);
        QCOMPARE(pictures.pathOf(session.view().sprites().ManPic), ResourcePaths::player(endFacing, m.StepFrame));
        QVERIFY(play.levelInPlay());
    }

    // The last bone ends the level at once: timer off, the caption at 0, the
    // bone seen taken, the completion sound to its end, the view blank, the
    // level cleared; no step sound, no move, no new walking frame.
    void lastBoneCompletesTheLevel()
    {
        RecordingHost host;
        LoggedSound sound(host.log);
        PlaySession session(murk(), host);
        Play &play = session.play();
        startOpenLevel(session, host);
        putPlayer(2, 2, Dir::Right);
        m.Maze.set(3, 2, Cell::Bone);
        m.BonesLeft = 1;
        m.StepFrame = 2;
        host.timer = true;
        host.caption = QStringLiteral("before");
        const QColor man = session.view().sprites().ManPic.pixelColor(0, 0);
        const QColor floor = session.view().sprites().FloorPic.pixelColor(0, 0);
        QImage frameWhenHeard;
        sound.onPlay = [&](const QString &name) {
            if (name == QStringLiteral("complete.wav"))
                frameWhenHeard = host.lastFrame;
        };

        play.keyDown(Key::Right);
        // The blank view then tells the time of the level (this one has no
        // file, so no best time).
        QCOMPARE(host.log,
                 QStringList({QStringLiteral("sound pop.wav 1"), QStringLiteral("timer off"),
                              QStringLiteral("caption Murkhollow 2 - 0 bones left to collect"),
                              QStringLiteral("frame now"), QStringLiteral("sound complete.wav 2"),
                              QStringLiteral("note Level complete\nYour time 0:00.0"), QStringLiteral("frame blank")}));
        QCOMPARE(int(m.BonesLeft), 0);
        QCOMPARE(int(m.StepFrame), 2);
        QCOMPARE(QPoint(m.Player.X, m.Player.Y), QPoint(2, 2));
        QCOMPARE(int(m.MazeSize), 0);
        QCOMPARE(m.Maze.side(), 1);
        QCOMPARE(m.maze(0, 0), Byte(Cell::Floor));
        QCOMPARE(host.caption, QStringLiteral("Murkhollow 2 - 0 bones left to collect"));
        QVERIFY(!play.levelInPlay());
        // While the sound plays the bone's slot (9, 7) shows the floor (at a
        // pixel right of the player's sprite) and the player stands in his own
        // slot (8, 7), though the rules cleared it.
        QVERIFY(!frameWhenHeard.isNull());
        QCOMPARE(frameWhenHeard.pixelColor(162, 42), floor);
        QCOMPARE(frameWhenHeard.pixelColor(130, 42), man);
    }

    // A key's effect is drawn at once while the game runs (a frame besides the
    // tick's own), never while paused or with no level; drawing leaves the
    // shared loop counters as the rules had them.
    void keysAreDrawnAtOnce_data()
    {
        QTest::addColumn<bool>("level");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("frames");
        QTest::newRow("turn") << true << true << int(Key::Right) << 1;
        QTest::newRow("step") << true << true << int(Key::Up) << 1;
        QTest::newRow("another key") << true << true << 65 << 1;
        QTest::newRow("P pauses") << true << true << int(Key::P) << 0;
        QTest::newRow("P resumes") << true << false << int(Key::P) << 1;
        QTest::newRow("arrow while paused") << true << false << int(Key::Right) << 0;
        QTest::newRow("no level") << false << false << int(Key::Right) << 0;
    }
    void keysAreDrawnAtOnce()
    {
        QFETCH(bool, level);
        QFETCH(bool, running);
        QFETCH(int, key);
        QFETCH(int, frames);
        RecordingHost host;
        LoggedSound sound(host.log);
        PlaySession session(murk(), host);
        if (level) {
            startOpenLevel(session, host);
            putPlayer(3, 3, Dir::Up);
        } else {
            session.startUp();
        }
        host.timer = running;
        m.LoopI = 77;
        m.LoopJ = -5;

        session.keyPressed(key);
        QCOMPARE(int(host.log.count(QStringLiteral("frame"))), frames);
        QCOMPARE(int(m.LoopI), 77);
        QCOMPARE(int(m.LoopJ), -5);
        if (frames) {
            // The frame shows the player's new picture in his slot.
            QCOMPARE(host.lastFrame, session.view().surface().image());
            QCOMPARE(host.lastFrame.pixelColor(130, 42), session.view().sprites().ManPic.pixelColor(0, 0));
        }
    }

    // Opening a menu pauses a level in play, and does nothing before the first
    // level or after a completed one: no banner over the hint or the result.
    void menusPauseOnlyALevelInPlay()
    {
        RecordingHost host;
        LoggedSound sound(host.log);
        PlaySession session(murk(), host);
        Play &play = session.play();
        session.startUp();
        play.pause();
        QVERIFY(host.log.isEmpty());

        startOpenLevel(session, host);
        host.timer = true;
        play.pause();
        QCOMPARE(host.log, QStringList({QStringLiteral("timer off"), QStringLiteral("banner shown")}));

        play.keyDown(Key::P);
        play.LevelComplete();
        host.log.clear();
        play.pause();
        QVERIFY(host.log.isEmpty());
        QVERIFY(!host.banner);
    }

    // A held key repeats: a repeated arrow walks on at the keyboard's rate, a
    // repeated P is ignored (no flicker of pauses, no step sound).
    void heldKeys()
    {
        RecordingHost host;
        LoggedSound sound(host.log);
        PlaySession session(murk(), host);
        Play &play = session.play();
        startOpenLevel(session, host);
        putPlayer(1, 3, Dir::Right);
        host.timer = true;

        play.keyDown(Key::P);
        for (int n = 0; n < 7; ++n)
            play.keyDown(Key::P, true);
        QCOMPARE(host.log, QStringList({QStringLiteral("timer off"), QStringLiteral("banner shown"), step(0)}));
        QVERIFY(!host.timer);
        QVERIFY(host.banner);

        play.keyDown(Key::P);
        QVERIFY(host.timer);
        host.log.clear();
        play.keyDown(Key::Right, true);
        play.keyDown(Key::Right, true);
        QCOMPARE(QPoint(m.Player.X, m.Player.Y), QPoint(3, 3));
        QCOMPARE(host.log, QStringList({step(2), step(3)}));
    }

    // The level's time counts only while the game runs: not the start sound,
    // not a pause by P or by a menu, not the completion sound.
    void playTimeLeavesPausesOut()
    {
        ManualClock clock;
        RecordingHost host;
        LoggedSound sound(host.log);
        sound.onPlay = [&](const QString &name) {
            if (name != QStringLiteral("pop.wav") && !name.startsWith(QStringLiteral("step")))
                clock.now += 3000; // the synchronous sounds take their time
        };
        PlaySession session(murk(), host);
        Play &play = session.play();
        startOpenLevel(session, host);
        putPlayer(2, 2, Dir::Right);
        m.Maze.set(3, 2, Cell::Bone);
        m.BonesLeft = 1;
        QCOMPARE(session.playedMs(), 0);

        clock.now += 10000;
        play.keyDown(Key::P);
        clock.now += 60000;
        play.keyDown(Key::P);
        clock.now += 5250;
        play.pause(); // a menu opened
        clock.now += 7000;
        play.keyDown(Key::P);
        clock.now += 1090;
        QCOMPARE(session.playedMs(), 16340);

        play.keyDown(Key::Right);
        QCOMPARE(session.playedMs(), 16340);
        QCOMPARE(host.note, QStringLiteral("Level complete\nYour time 0:16.3"));
        const qsizetype noteAt = host.log.indexOf(QStringLiteral("note ") + host.note);
        QCOMPARE(host.log.mid(noteAt - 1),
                 QStringList({QStringLiteral("sound complete.wav 2"), QStringLiteral("note ") + host.note,
                              QStringLiteral("frame blank")}));
    }

    void stepSoundsAndSpritesCycle()
    {
        RecordingHost host;
        LoggedSound sound(host.log);
        PlaySession session(murk(), host);
        Play &play = session.play();
        startOpenLevel(session, host);
        putPlayer(3, 3, Dir::Down);
        host.timer = true;
        m.StepFrame = 1;
        const int frames[] = {1, 2, 3, 0, 1};
        for (int n = 0; n < 5; ++n) {
            play.keyDown(65);
            QCOMPARE(sound.names().constLast(), QStringLiteral("step%1.wav").arg(frames[n]));
            QCOMPARE(pictures.pathOf(session.view().sprites().ManPic),
                     ResourcePaths::player(Dir::Down, (frames[n] + 1) % 4));
        }
    }

    // With no level in play every key is ignored: no grid write, no pause,
    // no step sound, no new frame.
    void keysWithoutALevel_data()
    {
        QTest::addColumn<bool>("afterCompletion");
        QTest::newRow("before the first level") << false;
        QTest::newRow("after a completion") << true;
    }
    void keysWithoutALevel()
    {
        QFETCH(bool, afterCompletion);
        RecordingHost host;
        LoggedSound sound(host.log);
        PlaySession session(murk(), host);
        Play &play = session.play();
        if (afterCompletion) {
            startOpenLevel(session, host);
            // The player stays at (0, 0), the one cell the cleared level keeps.
            putPlayer(0, 0, Dir::Right);
            m.Maze.set(1, 0, Cell::Bone);
            m.BonesLeft = 1;
            host.timer = true;
            play.keyDown(Key::Right);
            QCOMPARE(m.Maze.side(), 1);
        } else {
            session.startUp();
            openMaze(6); // a level the designer left behind
            m.Player = PlayerRec{2, 2, Dir::Up};
        }
        host.log.clear();
        const MazeGrid maze = m.Maze;
        const Byte frame = m.StepFrame;
        const QImage sprite = session.view().sprites().ManPic;

        for (int key : {int(Key::Right), int(Key::Right), int(Key::P), 65, int(Key::Up)})
            play.keyDown(key);
        QVERIFY(host.log.isEmpty());
        QVERIFY(m.Maze == maze);
        QCOMPARE(m.StepFrame, frame);
        QCOMPARE(session.view().sprites().ManPic, sprite);
        QCOMPARE(int(m.Player.Facing), afterCompletion ? int(Dir::Right) : int(Dir::Up));
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
