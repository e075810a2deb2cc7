// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Recorded runs: scripted games with catches, pauses and held keys are
// recorded, kept on disk, and played again on a state of their own, which must
// go through the same moves, sounds, catches, result and time. Then the same
// through the real game window (V after a completed level), and the runs it
// refuses to play.

#include "NearestBone.h"
#include "PlayFixture.h"

#include "game/BestTimes.h"
#include "game/GForm.h"
#include "game/KeyBindings.h"
#include "game/Records.h"
#include "game/RecordsForm.h"
#include "game/Replays.h"
#include "game/RunPlayback.h"
#include "game/SelectLevelForm.h"
#include "game/StretchView.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/ResourcePaths.h"
#include "platform/UserSettings.h"
#include "platform/testing/RecordingMessages.h"
#include "state/LevelFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <deque>
#include <random>

using namespace playtest;

namespace {
const QString ArenaName = QStringLiteral("arena.mzl");

// Size 24 (8 bones, 5 ghosts): walled round, with a few blocks inside, so
// the ghosts see far along open rows and columns and catch the player now
// and then.
Level arena()
{
    MurkMod m;
    m.CreateLevel(24, 1);
    m.LevelFloorType = 2;
    for (int i = 0; i <= 24; ++i)
        for (int j : {0, 23}) {
            m.Maze.set(i, j, Cell::Wall);
            m.Maze.set(j, i, Cell::Wall);
        }
    for (int x = 5; x < 20; x += 7)
        for (int y = 5; y < 20; y += 7) {
            m.Maze.set(x, y, Cell::Wall);
            m.Maze.set(x + 1, y, Cell::Wall);
        }
    return m.level();
}

// Everything a run changes in the state: the maze, the player, the ghosts and
// the counters.
QString snapshot(const MurkMod &m)
{
    QString s = QStringLiteral("player %1,%2 facing %3 step %4 bones %5 frame %6 ghosts")
                    .arg(m.Player.X)
                    .arg(m.Player.Y)
                    .arg(m.Player.Facing)
                    .arg(m.StepFrame)
                    .arg(m.BonesLeft)
                    .arg(m.BoneFrame);
    for (const GhostRec &g : m.Ghosts)
        s += QStringLiteral(" %1,%2,%3,%4").arg(g.X).arg(g.Y).arg(g.Facing).arg(g.State);
    QByteArray cells;
    for (int x = 0; x < m.Maze.side(); ++x)
        for (int y = 0; y < m.Maze.side(); ++y)
            cells += char(m.maze(x, y));
    return s + QLatin1Char(' ') + QString::fromLatin1(cells.toHex());
}

// The first step towards the nearest bone, or any step when none can be
// reached.
int botDir(const MurkMod &m, std::mt19937 &script)
{
    const int dir = towardsNearestBone(m);
    return dir >= 0 ? dir : int(script() % 4);
}

// A played game as the tests compare it.
struct Played {
    QStringList states; // after the level start and after each recorded moment
    QStringList sounds;
    int catches = 0;
    int pauses = 0;
    int repeats = 0;
    qint64 time = -1;
    QString note;
};

int countOf(const QStringList &sounds, const QString &name)
{
    return int(sounds.filter(name).size());
}

class ReplayTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    RecordingPictures pictures;
    QStringList soundLog;
    LoggedSound *sound = nullptr;
    ManualClock *clock = nullptr;

    QString levels() const { return dir.path() + QStringLiteral("/Resources/Levels"); }
    QString arenaPath() const { return levels() + QLatin1Char('/') + ArenaName; }
    static LevelKey arenaKey() { return levelKeyOf(ArenaName, *LevelFile::encode(arena())); }

    // A game as a player makes it, on a session of its own: the seed of the
    // run's chance, and a script of keys (mostly towards the nearest bone),
    // pauses by P and by a menu, held keys and other keys, at times the
    // script draws. Ticks come every 250 ms of running time, as the timer's.
    void playScripted(quint32 runSeed, quint32 scriptSeed, Played &out)
    {
        MurkMod murk;
        RecordingHost host;
        PlaySession session(murk, host);
        session.startUp();
        murk.setLevel(arena());
        murk.BoneFrame = 1; // left by a level before: the run keeps them
        murk.StepFrame = 2;
        Randomize(runSeed);
        soundLog.clear();
        QVERIFY(session.startLevel(arenaKey()));
        out.states << snapshot(murk);
        std::mt19937 script(scriptSeed);
        qint64 nextTick = clock->now + 250;
        const auto moment = [&](auto call) {
            const bool inPlay = session.play().levelInPlay();
            call();
            if (inPlay)
                out.states << snapshot(murk);
        };
        const auto key = [&](int code, bool repeat = false) { moment([&] { session.keyPressed(code, repeat); }); };
        for (int step = 0; step < 20000 && session.play().levelInPlay(); ++step) {
            forgetSounds();
            clock->now += script() % 140;
            if (clock->now >= nextTick) {
                clock->now = nextTick;
                moment([&] { session.tick(); });
                nextTick += 250;
                continue;
            }
            const unsigned r = script() % 100;
            if (r < 2) {
                // A pause, a key while paused (it only moves the walking
                // frame), and P to go on; the timer starts afresh.
                if (r == 0)
                    moment([&] { session.pause(); }); // a menu opened
                else
                    key(Key::P);
                ++out.pauses;
                clock->now += 5000;
                key(Key::Left);
                clock->now += 700;
                key(Key::P);
                nextTick = clock->now + 250;
            } else if (r < 5) {
                key(int(script() % 2 ? 'Q' : 0)); // another key: a footstep only
            } else if (r < 12) {
                ++out.repeats;
                key(keyOfDir(botDir(murk, script)), true);
            } else {
                key(keyOfDir(botDir(murk, script)));
            }
        }
        QVERIFY2(!session.play().levelInPlay(), "the script did not finish the level");
        out.sounds = soundLog;
        out.catches = countOf(soundLog, QStringLiteral("dead.wav"));
        out.time = session.playedMs();
        out.note = host.note;
    }

    // The run kept on disk, played again on a state that starts elsewhere.
    void watch(const Run &run, Played &out, RunPlayback::Outcome expected = RunPlayback::Outcome::AsRecorded)
    {
        MurkMod murk;
        RecordingHost host;
        PlaySession session(murk, host);
        session.startUp();
        murk.setLevel(arena());
        soundLog.clear();
        RunPlayback playback(session, run);
        QVERIFY(playback.start());
        QVERIFY(session.replaying());
        QVERIFY(!host.timer); // the window's timer stays off: the playback ticks
        out.states << snapshot(murk);
        while (!playback.atEnd()) {
            forgetSounds();
            playback.playNext();
            out.states << snapshot(murk);
        }
        QCOMPARE(playback.outcome(), expected);
        QVERIFY(!host.timer);
        out.sounds = soundLog;
        out.catches = countOf(soundLog, QStringLiteral("dead.wav"));
        out.time = session.playedMs();
        out.note = host.note;
        QVERIFY(!session.completedRun()); // watching keeps no run
    }

    void removeReplays()
    {
        QDir(Replays::folder()).removeRecursively();
        QFile::remove(Replays::folder());
    }
    // The recording sound player looks its whole list over at every sound:
    // a long game keeps it short.
    void forgetSounds() { sound->calls.clear(); }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
        setAppDir(dir.path());
        QVERIFY(QDir().mkpath(levels()));
        setPictureLoader(&pictures);
        sound = new LoggedSound(soundLog);
        clock = new ManualClock;
        // Runs and best times go to the test's own folders.
        // A data folder of the test's own (the runs kept go there): not the
        // user's, nor the one every test program in test mode shares, which
        // another checkout's tests may be using at the same time.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));
        QVERIFY(Replays::folder().startsWith(dir.path()));
        setUserSettingsFile(dir.path() + QStringLiteral("/settings.ini"));
    }
    void init()
    {
        removeReplays();
        QFile::remove(dir.path() + QStringLiteral("/settings.ini"));
        MurkMod m;
        m.setLevel(arena());
        QVERIFY(m.SaveLevelFile(arenaPath()));
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void cleanupTestCase()
    {
        removeReplays();
        setUserSettingsFile(QString());
        delete clock;
        delete sound;
        setPictureLoader(nullptr);
        setAppDir(QString());
    }

    void scriptedGamesPlayBackTheSame_data()
    {
        QTest::addColumn<quint32>("runSeed");
        QTest::addColumn<quint32>("scriptSeed");
        QTest::newRow("a") << 7u << 1u;
        QTest::newRow("b") << 2024u << 99u;
        QTest::newRow("c") << 31337u << 8u;
    }
    void scriptedGamesPlayBackTheSame()
    {
        QFETCH(quint32, runSeed);
        QFETCH(quint32, scriptSeed);
        Played played;
        playScripted(runSeed, scriptSeed, played);
        if (QTest::currentTestFailed())
            return;
        // The script reaches what a replay must get right.
        QVERIFY2(played.catches > 0, "no catch in the scripted game");
        QVERIFY(played.pauses > 0);
        QVERIFY(played.repeats > 0);
        QVERIFY(played.note.startsWith(QStringLiteral("Level complete\nYour time ")));

        QString why;
        const std::optional<Run> run = Replays::load(ArenaName, Replays::Which::Last, &why);
        QVERIFY2(run, qPrintable(why));
        QVERIFY(Replays::exists(ArenaName, Replays::Which::Best));
        QCOMPARE(qint64(run->playMs), played.time);
        QCOMPARE(int(run->moments.size()), int(played.states.size()) - 1);

        Played watched;
        watch(*run, watched);
        QCOMPARE(watched.states.size(), played.states.size());
        for (qsizetype i = 0; i < played.states.size(); ++i)
            QVERIFY2(watched.states[i] == played.states[i], qPrintable(QStringLiteral("moment %1").arg(i)));
        QCOMPARE(watched.sounds, played.sounds);
        QCOMPARE(watched.catches, played.catches);
        QCOMPARE(watched.time, played.time);
        QCOMPARE(watched.note, PlaySession::replayNote(played.time));
        QVERIFY(played.note.contains(formatPlayTime(played.time)));
    }

    // A run whose seed or moments are off plays out otherwise, and the
    // playback says so instead of ending as if it were the run.
    void aRunThatDoesNotFitIsTold()
    {
        Played played;
        playScripted(7u, 1u, played);
        if (QTest::currentTestFailed())
            return;
        std::optional<Run> run = Replays::load(ArenaName, Replays::Which::Last);
        QVERIFY(run);
        Run otherSeed = *run;
        otherSeed.seed ^= 1;
        Played watched;
        watch(otherSeed, watched, RunPlayback::Outcome::Diverged);
        QVERIFY(watched.states != played.states);
        Run cut = *run;
        cut.moments.pop_back(); // the last bone is never taken
        Played short_;
        watch(cut, short_, RunPlayback::Outcome::Diverged);
    }

    // The best run is the fastest on the level as it is; the last is the last.
    void keepsTheBestAndTheLast()
    {
        const auto runOf = [](quint32 ms, char hash) {
            Run run;
            run.levelName = ArenaName;
            run.levelHash = QByteArray(32, hash);
            run.completed = true;
            run.playMs = ms;
            run.moments = {{RunMoment::Key, Key::Right, ms}};
            return run;
        };
        const auto kept = [](Replays::Which which) {
            const auto run = Replays::load(ArenaName, which);
            return run ? qint64(run->playMs) : -1;
        };
        QVERIFY(!Replays::exists(ArenaName, Replays::Which::Best));
        QVERIFY(Replays::keep(runOf(1000, 'a')));
        QCOMPARE(kept(Replays::Which::Best), 1000);
        QVERIFY(Replays::keep(runOf(2000, 'a')));
        QCOMPARE(kept(Replays::Which::Best), 1000);
        QCOMPARE(kept(Replays::Which::Last), 2000);
        QVERIFY(Replays::keep(runOf(500, 'a')));
        QCOMPARE(kept(Replays::Which::Best), 500);
        // The level was edited: its old best says nothing about it now.
        QVERIFY(Replays::keep(runOf(3000, 'b')));
        QCOMPARE(kept(Replays::Which::Best), 3000);
        // A run left half-way is never kept.
        Run left = runOf(10, 'b');
        left.completed = false;
        QVERIFY(!Replays::keep(left));
        QCOMPARE(kept(Replays::Which::Last), 3000);
    }

    // A run that cannot be written (here a file stands where the Replays
    // folder goes, so the folder cannot be made) costs the player nothing:
    // the level completes with its result and best time, and V is not offered.
    void aRunThatCannotBeKeptChangesNothingElse()
    {
        QVERIFY(QDir().mkpath(QFileInfo(Replays::folder()).path()));
        QFile blocker(Replays::folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Played played;
        playScripted(2024u, 99u, played);
        QVERIFY(played.note.startsWith(QStringLiteral("Level complete\nYour time ")));
        QVERIFY(BestTimes::best(arenaKey()));
        QVERIFY(!Replays::exists(ArenaName, Replays::Which::Best));
        QVERIFY(!Replays::exists(ArenaName, Replays::Which::Last));
        QVERIFY(QFile::remove(Replays::folder()));
    }

    // A completed level plays, V watches its best run in the real window to
    // the same result and time, a tick at a time; then N, R and V work again.
    void watchedInTheGameWindow()
    {
        RecordingMessages messages;
        MurkMod murk;
        GForm *game = GForm::open(murk);
        Randomize(2024u);
        QVERIFY(SelectLevelForm::startLevelFile(game, arenaPath()));
        game->MoveT().setInterval(24 * 3600 * 1000); // the test ticks
        std::mt19937 script(99);
        for (int step = 0; step < 20000 && game->play().levelInPlay(); ++step) {
            forgetSounds();
            clock->now += 120;
            if (step % 2)
                game->session().tick();
            else
                QTest::keyClick(game, Qt::Key(Qt::Key_Up + (keyOfDir(botDir(murk, script)) - Key::Up)));
        }
        QVERIFY(!game->play().levelInPlay());
        const QString result = game->Display()->emptyNote();
        QVERIFY(result.startsWith(QStringLiteral("Level complete\nYour time ")));
        const qint64 time = game->session().playedMs();
        QVERIFY(result.contains(formatPlayTime(time)));
        QVERIFY(game->Display()->emptyHint().contains(QStringLiteral("V: watch your best run")));
        QVERIFY(messages.shown.empty());

        QTest::keyClick(game, Qt::Key_V);
        ReplayDriver *replay = game->replay();
        QVERIFY(replay);
        QVERIFY(game->play().levelInPlay());
        QVERIFY(!game->MoveT().isActive()); // the replay ticks, not the window's timer
        QVERIFY(game->shortNote()->isVisible());
        // The player's own keys do not reach the replayed game.
        const QString before = snapshot(murk);
        QTest::keyClick(game, Qt::Key_Left);
        QTest::keyClick(game, Qt::Key_Left);
        QCOMPARE(snapshot(murk), before);
        QTest::keyClick(game, Qt::Key_T); // one tick, and paused
        QVERIFY(replay->paused());
        QTest::keyClick(game, Qt::Key_4);
        QCOMPARE(replay->speed(), 4);
        int ticks = 1;
        while (game->replay() && ticks < 100000) {
            forgetSounds();
            game->replay()->stepTick();
            ++ticks;
        }
        QVERIFY(!game->replay());
        QVERIFY(messages.shown.empty());
        QCOMPARE(game->Display()->emptyNote(), PlaySession::replayNote(time));
        QVERIFY(game->Display()->emptyHint().contains(QStringLiteral("R: this level again")));
        // Watching kept no best time of its own and left the best run alone.
        QCOMPARE(BestTimes::best(levelKeyOfFile(arenaPath())).value_or(-1), time);

        // R plays the level again, for real.
        QTest::keyClick(game, Qt::Key_R);
        QVERIFY(game->play().levelInPlay());
        QVERIFY(!game->session().replaying());
        QVERIFY(game->MoveT().isActive());
    }

    // A run recorded while other keys walked plays back the same under the
    // keys out of the box: the run holds the walking, not the keys.
    void watchedUnderAnotherBinding()
    {
        RecordingMessages messages;
        MurkMod murk;
        GForm *game = GForm::open(murk);
        KeyBindings keys = KeyBindings::defaults();
        const Qt::Key walk[4] = {Qt::Key_I, Qt::Key_L, Qt::Key_K, Qt::Key_J}; // up, right, down, left
        for (int dir = 0; dir < 4; ++dir)
            QVERIFY(keys.bind(GameAction(dir), 0, walk[dir]));
        QVERIFY(keys.bind(GameAction::Pause, 0, Qt::Key_Home));
        game->setKeyBindings(keys);
        Randomize(7u);
        QVERIFY(SelectLevelForm::startLevelFile(game, arenaPath()));
        game->MoveT().setInterval(24 * 3600 * 1000);
        std::mt19937 script(5);
        for (int step = 0; step < 20000 && game->play().levelInPlay(); ++step) {
            forgetSounds();
            clock->now += 120;
            if (step % 2)
                game->session().tick();
            else if (step % 50 == 0)
                QTest::keyClick(game, Qt::Key_Home); // paused, and on again at the next turn
            else
                QTest::keyClick(game, walk[botDir(murk, script)]);
            if (step % 50 == 1)
                QTest::keyClick(game, Qt::Key_Home);
        }
        QVERIFY(!game->play().levelInPlay());
        const Run *run = game->session().completedRun();
        QVERIFY(run);
        QList<int> codes;
        for (const RunMoment &moment : run->moments)
            if (moment.kind == RunMoment::Key && !codes.contains(moment.key))
                codes << moment.key;
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes, QList<int>({Key::Left, Key::Up, Key::Right, Key::Down, Key::P}));
        const qint64 time = game->session().playedMs();

        game->setKeyBindings(KeyBindings::defaults());
        QVERIFY(game->watchRun(*run));
        int ticks = 0;
        while (game->replay() && ticks < 100000) {
            forgetSounds();
            game->replay()->stepTick();
            ++ticks;
        }
        QVERIFY(!game->replay());
        QVERIFY(messages.shown.empty()); // it did not stray from the run
        QCOMPARE(game->Display()->emptyNote(), PlaySession::replayNote(time));
    }

    // The chooser starts a level's best run; Escape stops it half-way: the
    // level is left, and the run kept is as it was.
    void escapeStopsAReplay()
    {
        Played played;
        playScripted(7u, 1u, played);
        if (QTest::currentTestFailed())
            return;
        RecordingMessages messages;
        MurkMod murk;
        GForm *game = GForm::open(murk);
        // The chooser offers the best run of a level that has one.
        SelectLevelForm *chooser = SelectLevelForm::showFor(game);
        const auto arenaItem = chooser->File1()->findItems(ArenaName, Qt::MatchExactly);
        QCOMPARE(arenaItem.size(), 1);
        QVERIFY(!chooser->cmdWatch()->isEnabled());
        chooser->File1()->setCurrentItem(arenaItem.first());
        QVERIFY(chooser->cmdWatch()->isEnabled());
        QPointer<SelectLevelForm> chooserAlive(chooser); // it goes when it closes
        chooser->cmdWatch()->click();
        QVERIFY(!chooserAlive || !chooserAlive->isVisible());
        QVERIFY(game->replay());
        game->replay()->stepTick();
        game->replay()->stepTick();
        QTest::keyClick(game, Qt::Key_Escape);
        QVERIFY(!game->replay());
        QVERIFY(!game->play().levelInPlay());
        QVERIFY(game->Display()->image().isNull());
        QVERIFY(messages.shown.empty());
        QCOMPARE(qint64(Replays::load(ArenaName, Replays::Which::Best)->playMs), played.time);
    }

    // The records count the player's own play: each completion with its time
    // and day, each catch, and the time of play, pauses not counted. A run
    // watched again counts nothing, catches and completion included.
    void recordsCountPlayNotReplays()
    {
        const QDateTime first(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::UTC);
        setCurrentDateTime(first);
        const auto restoreDate = qScopeGuard([] { setCurrentDateTime(QDateTime()); });
        Played played;
        playScripted(7u, 1u, played);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(played.catches > 0 && played.pauses > 0);
        Records::Totals totals = Records::totals();
        QCOMPARE(totals.levelsCompleted, 1);
        QCOMPARE(totals.catches, played.catches);
        QCOMPARE(totals.playedMs, played.time);
        Records::Times times = Records::of(arenaKey());
        QCOMPARE(times.size(), 1);
        QCOMPARE(times[0].ms, played.time);
        QCOMPARE(times[0].when, first);

        const std::optional<Run> run = Replays::load(ArenaName, Replays::Which::Last);
        QVERIFY(run);
        Played watched;
        watch(*run, watched);
        QCOMPARE(watched.catches, played.catches); // it did catch, and complete
        totals = Records::totals();
        QCOMPARE(totals.levelsCompleted, 1);
        QCOMPARE(totals.catches, played.catches);
        QCOMPARE(totals.playedMs, played.time);
        QCOMPARE(Records::of(arenaKey()).size(), 1);

        const QDateTime second = first.addDays(1);
        setCurrentDateTime(second);
        Played again;
        playScripted(2024u, 99u, again);
        totals = Records::totals();
        QCOMPARE(totals.levelsCompleted, 2);
        QCOMPARE(totals.catches, played.catches + again.catches);
        QCOMPARE(totals.playedMs, played.time + again.time);
        times = Records::of(arenaKey());
        QCOMPARE(times.size(), 2);
        const bool secondFaster = again.time < played.time;
        QCOMPARE(times[0].when, secondFaster ? second : first);
        QCOMPARE(times[1].ms, secondFaster ? played.time : again.time);
    }

    // File > Records while a level runs pauses it, as a menu does, and lists
    // each level's times; Watch on a level's row plays its best run, and a
    // level without a kept run offers none.
    void recordsWindowWatchesTheBestRun()
    {
        const QDateTime when(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::UTC);
        setCurrentDateTime(when);
        const auto restoreDate = qScopeGuard([] { setCurrentDateTime(QDateTime()); });
        Played played;
        playScripted(7u, 1u, played);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QFile::copy(arenaPath(), levels() + QStringLiteral("/plain.mzl")));
        const auto removePlain = qScopeGuard([this] { QFile::remove(levels() + QStringLiteral("/plain.mzl")); });
        RecordingMessages messages;
        MurkMod murk;
        GForm *game = GForm::open(murk);
        Randomize(5u);
        QVERIFY(SelectLevelForm::startLevelFile(game, arenaPath()));
        QVERIFY(game->MoveT().isActive());

        auto *records = game->findChild<QAction *>(QStringLiteral("Records"));
        QVERIFY(records);
        QCOMPARE(records->text(), QStringLiteral("&Records…"));
        QCOMPARE(game->fileMenu()->actions().indexOf(records), 1); // right below Start Game
        records->trigger();
        QVERIFY(!game->MoveT().isActive());
        QVERIFY(game->PausedL()->isVisible());
        QPointer<RecordsForm> form = RecordsForm::current();
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->parentWidget(), game);
        QCOMPARE(form->windowModality(), Qt::WindowModal);

        QTreeWidget *levels = form->levels();
        QCOMPARE(levels->topLevelItemCount(), 2);
        const QTreeWidgetItem *arenaRow = levels->topLevelItem(0);
        QCOMPARE(arenaRow->text(RecordsForm::LevelColumn), QStringLiteral("arena"));
        QCOMPARE(arenaRow->text(RecordsForm::TimeColumn), formatPlayTime(played.time));
        QCOMPARE(arenaRow->text(RecordsForm::DateColumn), RecordsForm::dateText(when));
        QCOMPARE(arenaRow->childCount(), 0);
        const QTreeWidgetItem *plainRow = levels->topLevelItem(1);
        QCOMPARE(plainRow->text(RecordsForm::LevelColumn), QStringLiteral("plain"));
        QCOMPARE(plainRow->text(RecordsForm::TimeColumn), QStringLiteral("not completed yet"));
        QVERIFY(!form->watchButton(QStringLiteral("plain.mzl")));
        QCOMPARE(form->levelsCompleted()->text(), QStringLiteral("1"));
        QCOMPARE(form->catches()->text(), QLocale().toString(played.catches));
        QCOMPARE(form->timePlayed()->text(), formatTotalTime(played.time));
        // Every text of the window has the room it needs.
        for (const QTreeWidgetItem *row : {arenaRow, plainRow})
            for (int c = RecordsForm::LevelColumn; c <= RecordsForm::DateColumn; ++c)
                QVERIFY2(levels->header()->sectionSize(c) >= levels->fontMetrics().horizontalAdvance(row->text(c)),
                         qPrintable(row->text(c)));

        QPushButton *watch = form->watchButton(ArenaName);
        QVERIFY(watch);
        watch->click();
        QVERIFY(!form || !form->isVisible());
        QVERIFY(game->replay());
        QVERIFY(messages.shown.empty());
    }

    // What the window refuses to play, each with its reason, and the game
    // goes on as it was.
    void refusals_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        QTest::newRow("level edited") << QStringLiteral("edit")
                                      << QStringLiteral("The level arena has changed since the run was recorded, "
                                                        "so the run would not play the same on it.");
        QTest::newRow("level deleted") << QStringLiteral("delete")
                                       << QStringLiteral("The level arena it was recorded on is no longer there.");
        QTest::newRow("damaged file") << QStringLiteral("garble") << QStringLiteral("The file is damaged.");
        QTest::newRow("not a run") << QStringLiteral("other") << QStringLiteral("It is not a recorded run.");
    }
    void refusals()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        Played played;
        playScripted(2024u, 99u, played);
        if (QTest::currentTestFailed())
            return;
        const QString best = Replays::pathOf(ArenaName, Replays::Which::Best);
        QFile file(best);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (damage == QStringLiteral("edit")) {
            MurkMod m;
            m.setLevel(arena());
            m.Maze.set(3, 3, Cell::Wall);
            QVERIFY(m.SaveLevelFile(arenaPath()));
        } else if (damage == QStringLiteral("delete")) {
            QVERIFY(QFile::remove(arenaPath()));
        } else if (damage == QStringLiteral("garble")) {
            file.resize(file.size() - 1);
        } else {
            file.resize(0);
            file.write("MZL level? no");
        }
        file.close();

        RecordingMessages messages;
        MurkMod murk;
        GForm *game = GForm::open(murk);
        QVERIFY(!game->watchBestRun(ArenaName));
        QVERIFY(!game->replay());
        QVERIFY(!game->play().levelInPlay());
        QCOMPARE(int(messages.shown.size()), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Run not watched"));
        QCOMPARE(messages.shown[0].text, QStringLiteral("This run cannot be watched.\n") + reason);
    }
};
} // namespace

QTEST_MAIN(ReplayTest)
#include "tst_replay.moc"
