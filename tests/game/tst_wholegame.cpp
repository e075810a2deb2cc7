// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game through the real game window and level chooser: a small
// hand-made level in a temporary program folder, objects placed at known
// cells by scripted chance, every bone collected with key presses.

#include "PlayFixture.h"

#include "game/BestTimes.h"
#include "game/GForm.h"
#include "game/SelectLevelForm.h"
#include "game/StretchView.h"
#include "platform/AppPaths.h"
#include "platform/UserSettings.h"
#include "platform/testing/RecordingMessages.h"
#include "state/LevelFile.h"
#include "state/ParTime.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using namespace playtest;

namespace {
// A size-10 maze walled on its border, with wall picture 2 and floor 3.
void saveBorderedLevel(const QString &path, int size)
{
    MurkMod &m = murk();
    m.CreateLevel(Byte(size), 2);
    m.LevelFloorType = 3;
    for (int i = 0; i <= size; ++i) {
        m.Maze.set(i, 0, Cell::Wall);
        m.Maze.set(0, i, Cell::Wall);
        m.Maze.set(i, size, Cell::Wall);
        m.Maze.set(size, i, Cell::Wall);
    }
    QVERIFY(m.SaveLevelFile(path));
}

void closeAll()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void select(SelectLevelForm *chooser, const QString &name)
{
    const auto found = chooser->File1()->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    chooser->File1()->setCurrentItem(found.first());
}

// The draws that lay "tiny.mzl" (size 10) out at known cells: three bones in
// a row at (2..4, 1), two ghosts on row 8 facing the wall below them, the
// player at (1, 1) facing up.
void scriptTinyPlacement(ScriptedRandom &chance)
{
    const auto cell = [&](int x, int y) {
        chance.push(pick(x, 10));
        chance.push(pick(y, 10));
    };
    cell(2, 1);
    cell(3, 1);
    cell(4, 1);
    cell(8, 8);
    chance.push(pick(Dir::Down, 4));
    cell(6, 8);
    chance.push(pick(Dir::Down, 4));
    cell(1, 1);
    chance.push(pick(Dir::Up, 4));
}

// One tick in which neither ghost of the tiny level sees the player and both
// roll "no move".
void quietTick(GForm *game, ScriptedRandom &chance)
{
    chance.push(pick(4, 5));
    chance.push(pick(4, 5));
    game->play().tick();
    QVERIFY(chance.exhausted());
}

// Loads tiny.mzl through the chooser and collects its three bones, `ms` of
// play apart from the level start to the last bone.
void playTiny(GForm *game, ManualClock &clock, qint64 ms)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // a chooser closed before
    SelectLevelForm *chooser = SelectLevelForm::showFor(game);
    select(chooser, QStringLiteral("tiny.mzl"));
    ScriptedRandom chance;
    scriptTinyPlacement(chance);
    UseRandom useRandom(chance);
    chooser->cmdLoad_Click();
    QVERIFY(game->play().levelInPlay());
    game->MoveT().setInterval(24 * 3600 * 1000);
    for (int key = 0; key < 4; ++key) {
        quietTick(game, chance);
        if (key == 3)
            clock.now += ms;
        QTest::keyClick(game, Qt::Key_Right);
    }
    QVERIFY(!game->play().levelInPlay());
}

// The result's par line for the level file as it is now, worked out here on
// its own from the file.
QString parLine(const QString &path, const char *format = "\nPar %1")
{
    const auto level = LevelFile::read(path);
    const auto par = level ? ParTime::parMs(*level) : std::nullopt;
    return par ? QString::fromUtf8(format).arg(formatPlayTime(*par)) : QStringLiteral("no par");
}

// The pixel of the frame's player slot (8, 7) whose top rows no other slot covers.
QColor playerSlotPixel(const QImage &frame)
{
    return frame.pixelColor(130, 42);
}
} // namespace

class TestWholeGame : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QStringList log;
    LoggedSound *sound = nullptr;
    RecordingPictures pictures;

    QString levels() const { return dir.path() + QStringLiteral("/Resources/Levels"); }
    QString tinyPath() const { return levels() + QStringLiteral("/tiny.mzl"); }
    // One settings file per test function, so each starts without best times.
    QString settingsFile() const
    {
        return dir.path() + QStringLiteral("/settings-%1.ini").arg(QLatin1String(QTest::currentTestFunction()));
    }
    QStringList bestTimeKeys() const
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("BestTimes"));
        return settings.childKeys();
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
        setAppDir(dir.path());
        QVERIFY(QDir().mkpath(levels()));
        saveBorderedLevel(levels() + QStringLiteral("/tiny.mzl"), 10);
        saveBorderedLevel(levels() + QStringLiteral("/cramped.mzl"), 1);
        QFile broken(levels() + QStringLiteral("/broken.mzl"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray("\xC8\x01\x01", 3)); // size 200: too large to be a level
        broken.close();
        sound = new LoggedSound(log);
        setPictureLoader(&pictures);
        // Best times go to a file of the test's own, never the user's settings.
        QStandardPaths::setTestModeEnabled(true);
    }
    void init()
    {
        murk().reset();
        log.clear();
        sound->calls.clear();
        setUserSettingsFile(settingsFile());
    }
    void cleanup()
    {
        closeAll();
        QFile::remove(levels() + QStringLiteral("/walled.mzl"));
        QDir folder(levels());
        for (const QString &extra : folder.entryList({QStringLiteral("*.mzp"), QStringLiteral("p-*.mzl")}))
            QVERIFY(folder.remove(extra));
    }
    void cleanupTestCase()
    {
        setUserSettingsFile(QString());
        delete sound;
        setPictureLoader(nullptr);
        setAppDir(QString());
    }

    void playsALevelToTheEnd()
    {
        RecordingMessages messages;
        GForm *game = GForm::open(murk());
        SelectLevelForm *chooser = SelectLevelForm::showFor(game);
        QPointer<SelectLevelForm> chooserAlive(chooser);
        QCOMPARE(chooser->levelNames().size(), 3);
        select(chooser, QStringLiteral("tiny.mzl"));

        ScriptedRandom chance;
        scriptTinyPlacement(chance);
        UseRandom useRandom(chance);
        game->setWindowTitle(QStringLiteral("Murkhollow 2 - 9 bones left to collect")); // from a level before
        // While the start sound holds the game, the level's first frame is on
        // screen and the chooser is gone from it.
        QImage frameWhenHeard;
        bool chooserShownWhenHeard = true;
        sound->onPlay = [&](const QString &name) {
            if (name == QStringLiteral("levelstart.wav")) {
                frameWhenHeard = game->Display()->image();
                chooserShownWhenHeard = chooser->isVisible();
            }
        };

        chooser->cmdLoad_Click();
        sound->onPlay = nullptr;
        QVERIFY(messages.shown.empty());
        QCOMPARE(log, QStringList({QStringLiteral("sound levelstart.wav 2")}));
        QVERIFY(chance.exhausted());
        QVERIFY(game->MoveT().isActive());
        QCOMPARE(game->MoveT().interval(), 250);
        QVERIFY(!game->PausedL()->isVisible());
        QVERIFY(!chooser->isVisible());
        QVERIFY(!chooserShownWhenHeard);
        QCOMPARE(frameWhenHeard.size(), QSize(300, 130));
        MurkMod &m = murk();
        QCOMPARE(int(m.MazeSize), 10);
        QCOMPARE(int(m.BonesLeft), 3);
        QCOMPARE(m.maze(1, 1), Byte(Cell::Player));
        QCOMPARE(m.maze(8, 8), Byte(Cell::NormalGhost + Dir::Down));
        QCOMPARE(pictures.loaded.count(ResourcePaths::wall(2)), 1);
        QCOMPARE(pictures.loaded.count(ResourcePaths::floor(3)), 1);
        QCOMPARE(game->windowTitle(), QStringLiteral("Murkhollow 2 - 3 bones left to collect"));

        // Ticks are driven by hand from here on, so the test decides when
        // they come; the timer stays switched on, as the keys require.
        game->MoveT().setInterval(24 * 3600 * 1000);
        const auto tick = [&] {
            chance.push(pick(4, 5)); // neither ghost sees the player; both roll "no move"
            chance.push(pick(4, 5));
            game->play().tick();
            QVERIFY(chance.exhausted());
            QCOMPARE(chance.overdrawn(), 0);
        };
        tick();
        QVERIFY(!game->Display()->image().isNull());
        QCOMPARE(game->Display()->image().size(), QSize(300, 130));
        // The first frame shows the player, facing up, in walking frame 0.
        const QImage &facingUp = pictures.pictures.value(ResourcePaths::player(Dir::Up, 0));
        QVERIFY(!facingUp.isNull());
        QCOMPARE(playerSlotPixel(game->Display()->image()), facingUp.pixelColor(0, 0));

        QTest::keyClick(game, Qt::Key_Right); // turns right
        QCOMPARE(int(m.Player.Facing), int(Dir::Right));
        QCOMPARE(m.maze(1, 1), Byte(Cell::Player));
        tick();
        QTest::keyClick(game, Qt::Key_Right); // first bone
        QCOMPARE(m.maze(2, 1), Byte(Cell::Player));
        QCOMPARE(game->windowTitle(), QStringLiteral("Murkhollow 2 - 2 bones left to collect"));
        tick();
        QTest::keyClick(game, Qt::Key_Right); // second bone
        QCOMPARE(game->windowTitle(), QStringLiteral("Murkhollow 2 - 1 bones left to collect"));
        tick();
        QCOMPARE(m.maze(8, 8), Byte(Cell::NormalGhost + Dir::Down));
        QTest::keyClick(game, Qt::Key_Right); // the last one

        QCOMPARE(log, QStringList({QStringLiteral("sound levelstart.wav 2"), QStringLiteral("sound step0.wav 1"),
                                   QStringLiteral("sound pop.wav 1"), QStringLiteral("sound step1.wav 1"),
                                   QStringLiteral("sound pop.wav 1"), QStringLiteral("sound step2.wav 1"),
                                   QStringLiteral("sound pop.wav 1"), QStringLiteral("sound complete.wav 2")}));
        QVERIFY(!game->MoveT().isActive());
        QVERIFY(game->Display()->image().isNull());
        QCOMPARE(int(m.MazeSize), 0);
        QCOMPARE(m.Maze.side(), 1);
        QCOMPARE(int(m.BonesLeft), 0);
        QCOMPARE(game->windowTitle(), QStringLiteral("Murkhollow 2 - 0 bones left to collect"));
        QVERIFY(messages.shown.empty());
        QVERIFY(game->Display()->emptyNote().startsWith(QStringLiteral("Level complete\nYour time ")));

        // Keys after the completion do nothing at all.
        QTest::keyClick(game, Qt::Key_P);
        QTest::keyClick(game, Qt::Key_Right);
        QCOMPARE(log.size(), 8);
        QVERIFY(!game->MoveT().isActive());
        QVERIFY(!game->PausedL()->isVisible());
    }

    // Load refused: a message, the chooser stays open and the level in play
    // stays as it was.
    void chooserRefusals_data()
    {
        QTest::addColumn<QString>("file"); // empty: nothing selected
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("nothing selected")
            << QString() << QStringLiteral("Please select a level first!") << QStringLiteral("No level selected!!!");
        QTest::newRow("unreadable file") << QStringLiteral("broken.mzl")
                                         << QStringLiteral("Error occured when attempting to load the level!\n"
                                                           "The level is larger than 180 cells, which the file "
                                                           "format cannot hold.")
                                         << QStringLiteral("Muff Up!!! Level not loaded!");
        QTest::newRow("too little room") << QStringLiteral("cramped.mzl") << QString()
                                         << QStringLiteral("Level too small to play");
    }
    void chooserRefusals()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, title);
        RecordingMessages messages;
        ClockSeededRandom chance(11);
        UseRandom useRandom(chance);
        GForm *game = GForm::open(murk());
        SelectLevelForm *chooser = SelectLevelForm::showFor(game);
        select(chooser, QStringLiteral("tiny.mzl"));
        chooser->cmdLoad_Click();
        QVERIFY(game->MoveT().isActive());
        MurkMod &m = murk();
        const MazeGrid maze = m.Maze;
        const PlayerRec player = m.Player;

        chooser = SelectLevelForm::showFor(game);
        chooser->File1()->setCurrentItem(nullptr);
        if (!file.isEmpty())
            select(chooser, file);
        log.clear();
        chooser->cmdLoad_Click();

        QCOMPARE(int(messages.shown.size()), 1);
        QCOMPARE(messages.shown[0].title, title);
        if (!text.isEmpty())
            QCOMPARE(messages.shown[0].text, text);
        QCOMPARE(messages.shown[0].icon, MsgIcon::Exclamation);
        QVERIFY(chooser->isVisible());
        QVERIFY(log.isEmpty());
        QVERIFY(m.Maze == maze);
        QCOMPARE(int(m.MazeSize), 10);
        QCOMPARE(int(m.LevelWallType), 2);
        QCOMPARE(int(m.LevelFloorType), 3);
        QCOMPARE(int(m.GhostMax), 1);
        QCOMPARE(int(m.BonesLeft), 3);
        QCOMPARE(QPoint(m.Player.X, m.Player.Y), QPoint(player.X, player.Y));
        QVERIFY(game->MoveT().isActive());
        QVERIFY(game->play().levelInPlay());
    }

    // The chooser is a child window of its game window: modal to it, centred
    // on it, and gone with it (also when the designer replaces the game).
    void chooserBelongsToItsGame()
    {
        QPointer<GForm> game = GForm::open(murk());
        QPointer<SelectLevelForm> chooser = SelectLevelForm::showFor(game);
        QCOMPARE(chooser->parentWidget(), game.data());
        QVERIFY(chooser->isWindow());
        QCOMPARE(chooser->windowModality(), Qt::WindowModal);
        // Centred to within the window frames' few pixels.
        QVERIFY2((chooser->geometry().center() - game->geometry().center()).manhattanLength() <= 6,
                 qPrintable(QStringLiteral("chooser %1,%2 %3x%4 on game %5,%6 %7x%8")
                                .arg(chooser->x())
                                .arg(chooser->y())
                                .arg(chooser->width())
                                .arg(chooser->height())
                                .arg(game->x())
                                .arg(game->y())
                                .arg(game->width())
                                .arg(game->height())));
        QVERIFY(chooser->cmdLoad()->isEnabled());
        game->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(game.isNull());
        QVERIFY(chooser.isNull());

        GForm *next = GForm::open(murk());
        SelectLevelForm *again = SelectLevelForm::showFor(next);
        QCOMPARE(again->parentWidget(), next);
        QVERIFY(again->cmdLoad()->isEnabled());
    }

    // After a completed level N, Enter (or a gamepad's A) starts the next
    // level of the list and R the same one again.
    void nextOrSameLevelAfterCompletion_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        QTest::newRow("N: the next") << int(Qt::Key_N) << QStringLiteral("walled.mzl") << 12;
        QTest::newRow("Enter: the next") << int(Qt::Key_Return) << QStringLiteral("walled.mzl") << 12;
        QTest::newRow("R: the same again") << int(Qt::Key_R) << QStringLiteral("tiny.mzl") << 10;
    }
    void nextOrSameLevelAfterCompletion()
    {
        QFETCH(int, key);
        QFETCH(QString, file);
        QFETCH(int, size);
        saveBorderedLevel(levels() + QStringLiteral("/walled.mzl"), 12); // after tiny.mzl in the list
        murk().reset();
        RecordingMessages messages;
        ManualClock clock;
        GForm *game = GForm::open(murk());
        playTiny(game, clock, 1000);
        QCOMPARE(QFileInfo(game->levelFile()).fileName(), QStringLiteral("tiny.mzl"));
        QCOMPARE(game->windowTitle(), QStringLiteral("Murkhollow 2 - 0 bones left to collect"));

        ClockSeededRandom chance(5);
        UseRandom useRandom(chance);
        log.clear();
        QTest::keyClick(game, Qt::Key(key));
        QVERIFY(game->play().levelInPlay());
        QCOMPARE(QFileInfo(game->levelFile()).fileName(), file);
        QCOMPARE(int(murk().MazeSize), size);
        QCOMPARE(log, QStringList({QStringLiteral("sound levelstart.wav 2")}));
        QVERIFY(messages.shown.empty());
        // The chooser lists the completed level's best time beside its name.
        SelectLevelForm *chooser = SelectLevelForm::showFor(game);
        const auto tiny = chooser->File1()->findItems(QStringLiteral("tiny.mzl"), Qt::MatchExactly);
        QCOMPARE(tiny.size(), 1);
        QCOMPARE(tiny.first()->data(SelectLevelForm::BestTimeRole).toString(), QStringLiteral("0:01.0"));
        const auto walled = chooser->File1()->findItems(QStringLiteral("walled.mzl"), Qt::MatchExactly);
        QCOMPARE(walled.size(), 1);
        QVERIFY(walled.first()->data(SelectLevelForm::BestTimeRole).isNull());
    }

    // N after a completed level follows the packs: on in the level's pack in
    // the pack's order (not the list's), across to the next pack's first at
    // its end, round to the first pack after the last level of all; a level
    // no pack names goes on among the player's own, in the list's order.
    void nextLevelFollowsThePacks_data()
    {
        QTest::addColumn<QStringList>("packs"); // one pack file per entry: its levels, blank-separated
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        QTest::newRow("on in the pack's order")
            << QStringList{QStringLiteral("p-zz.mzl tiny.mzl p-aa.mzl")} << QStringLiteral("p-aa.mzl") << 11;
        QTest::newRow("a pack's last: the next pack's first")
            << QStringList{QStringLiteral("p-zz.mzl tiny.mzl"), QStringLiteral("p-bb.mzl p-aa.mzl")}
            << QStringLiteral("p-bb.mzl") << 12;
        QTest::newRow("the last level of all: the first pack's first")
            << QStringList{QStringLiteral("p-zz.mzl broken.mzl cramped.mzl"),
                           QStringLiteral("p-aa.mzl p-bb.mzl walled.mzl tiny.mzl")}
            << QStringLiteral("p-zz.mzl") << 13;
        QTest::newRow("in no pack: my levels in the list's order")
            << QStringList{QStringLiteral("p-aa.mzl p-zz.mzl")} << QStringLiteral("walled.mzl") << 14;
    }
    void nextLevelFollowsThePacks()
    {
        QFETCH(QStringList, packs);
        QFETCH(QString, file);
        QFETCH(int, size);
        saveBorderedLevel(levels() + QStringLiteral("/p-aa.mzl"), 11);
        saveBorderedLevel(levels() + QStringLiteral("/p-bb.mzl"), 12);
        saveBorderedLevel(levels() + QStringLiteral("/p-zz.mzl"), 13);
        saveBorderedLevel(levels() + QStringLiteral("/walled.mzl"), 14);
        for (int i = 0; i < packs.size(); ++i) {
            QFile pack(levels() + QStringLiteral("/%1.mzp").arg(i + 1));
            QVERIFY(pack.open(QIODevice::WriteOnly));
            QByteArray text = "title: Pack " + QByteArray::number(i + 1) + '\n';
            for (const QString &level : packs[i].split(QLatin1Char(' ')))
                text += "level: " + level.toUtf8() + '\n';
            QCOMPARE(pack.write(text), text.size());
        }
        murk().reset();
        RecordingMessages messages;
        ManualClock clock;
        GForm *game = GForm::open(murk());
        playTiny(game, clock, 1000);
        ClockSeededRandom chance(5);
        UseRandom useRandom(chance);
        QTest::keyClick(game, Qt::Key_N);
        QVERIFY(game->play().levelInPlay());
        QCOMPARE(QFileInfo(game->levelFile()).fileName(), file);
        QCOMPARE(int(murk().MazeSize), size);
        QVERIFY(messages.shown.empty());
    }

    // Completing the last level of a pack without a best time sums the pack
    // up once: each level's best against its par. A pack with a level not
    // yet done, or done again, says nothing.
    void packSummaryWhenItsLastLevelIsDone()
    {
        saveBorderedLevel(levels() + QStringLiteral("/p-aa.mzl"), 11);
        saveBorderedLevel(levels() + QStringLiteral("/p-bb.mzl"), 12);
        QFile pack(levels() + QStringLiteral("/1.mzp"));
        QVERIFY(pack.open(QIODevice::WriteOnly));
        pack.write("title: Two Rooms\nlevel: p-aa.mzl\nlevel: tiny.mzl\n");
        pack.close();
        QFile other(levels() + QStringLiteral("/2.mzp"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("title: Later\nlevel: p-bb.mzl\n");
        other.close();
        murk().reset();
        RecordingMessages messages;
        ManualClock clock;
        GForm *game = GForm::open(murk());

        playTiny(game, clock, 1000); // p-aa.mzl not done yet
        QVERIFY(messages.shown.empty());
        QVERIFY(BestTimes::record(levelKeyOfFile(levels() + QStringLiteral("/p-aa.mzl")), 5000).saved);
        playTiny(game, clock, 900); // tiny had a best already: not the pack's last
        QVERIFY(messages.shown.empty());

        // Afresh: tiny's best forgotten, so this completion finishes the pack.
        setUserSettingsFile(settingsFile() + QStringLiteral(".second"));
        QVERIFY(BestTimes::record(levelKeyOfFile(levels() + QStringLiteral("/p-aa.mzl")), 5000).saved);
        playTiny(game, clock, 1200);
        QCOMPARE(int(messages.shown.size()), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Pack complete"));
        QCOMPARE(messages.shown[0].text, QStringLiteral("Every level of Two Rooms is done.\np-aa: best 0:05.0")
                                             + parLine(levels() + QStringLiteral("/p-aa.mzl"), ", par %1")
                                             + QStringLiteral("\ntiny: best 0:01.2") + parLine(tinyPath(), ", par %1"));
    }

    // Focus gone to another program pauses a running level as a menu does;
    // focus that comes straight back (a window of ours taking over) does not.
    void losingTheKeyboardPauses_data()
    {
        QTest::addColumn<bool>("comesBack");
        QTest::newRow("another program has the keyboard") << false;
        QTest::newRow("back at once") << true;
    }
    void losingTheKeyboardPauses()
    {
        QFETCH(bool, comesBack);
        RecordingMessages messages;
        GForm *game = GForm::open(murk());
        SelectLevelForm *chooser = SelectLevelForm::showFor(game);
        select(chooser, QStringLiteral("tiny.mzl"));
        ClockSeededRandom chance(5);
        UseRandom useRandom(chance);
        chooser->cmdLoad_Click();
        game->MoveT().setInterval(24 * 3600 * 1000);
        QVERIFY(game->MoveT().isActive());

        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        if (comesBack) {
            emit qApp->applicationStateChanged(Qt::ApplicationActive);
            QTest::qWait(100); // past the moment a pause would come
            QVERIFY(game->MoveT().isActive());
            QVERIFY(!game->PausedL()->isVisible());
        } else {
            QTRY_VERIFY(game->PausedL()->isVisible());
            QVERIFY(!game->MoveT().isActive());
            QTest::keyClick(game, Qt::Key_P);
            QVERIFY(game->MoveT().isActive());
        }
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
    }

    // In full screen the caption cannot be seen: the bones left and the
    // level's time stand in the margin below the view; in a window they do not.
    void fullScreenShowsTheCaptionBelowTheView()
    {
        RecordingMessages messages;
        GForm *game = GForm::open(murk());
        QVERIFY(game->isFullScreen());
        QVERIFY(game->statusLine()->isHidden()); // no level yet
        SelectLevelForm *chooser = SelectLevelForm::showFor(game);
        select(chooser, QStringLiteral("tiny.mzl"));
        ScriptedRandom chance;
        scriptTinyPlacement(chance);
        UseRandom useRandom(chance);
        chooser->cmdLoad_Click();
        QVERIFY(game->statusLine()->isVisible());
        QVERIFY(game->statusLine()->text().startsWith(QStringLiteral("Murkhollow 2 - 3 bones left to collect")));
        QVERIFY(game->statusLine()->geometry().top() > game->Display()->geometry().bottom());
        game->setFullScreen(false);
        QVERIFY(game->statusLine()->isHidden());
    }

    // The chooser opens with nothing current and nothing selected, also once
    // its list has the keyboard focus, so Load asks the player to pick. A
    // long name widens the list only so far: whole on hover, elided at its
    // end in the list.
    void chooserWaitsForThePlayersPick()
    {
        RecordingMessages messages;
        const QString longName = QStringLiteral("06 Brickmaker's Warren of Endless Crooked Corridors.mzl");
        QVERIFY(QFile::copy(levels() + QStringLiteral("/tiny.mzl"), levels() + QLatin1Char('/') + longName));
        const auto removeLong = qScopeGuard([&] { QFile::remove(levels() + QLatin1Char('/') + longName); });
        GForm *game = GForm::open(murk());
        SelectLevelForm *chooser = SelectLevelForm::showFor(game);
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        QListWidget *list = chooser->File1();
        list->setFocus(Qt::TabFocusReason);
        QVERIFY(list->hasFocus());
        QVERIFY(list->currentItem() == nullptr);
        QVERIFY(list->selectedItems().isEmpty());

        chooser->cmdLoad()->click();
        QCOMPARE(int(messages.shown.size()), 1);
        QCOMPARE(messages.shown[0].text, QStringLiteral("Please select a level first!"));
        QCOMPARE(messages.shown[0].title, QStringLiteral("No level selected!!!"));
        QVERIFY(chooser->isVisible());
        QVERIFY(!game->play().levelInPlay());

        QCOMPARE(list->pos(), QPoint(8, 8));
        QCOMPARE(list->height(), 214);
        QVERIFY(list->width() > 137);
        const auto found = list->findItems(longName, Qt::MatchExactly);
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found[0]->toolTip(), longName);
        QCOMPARE(list->textElideMode(), Qt::ElideRight);
        QVERIFY(list->fontMetrics().horizontalAdvance(longName) > list->viewport()->width());
        // The item is laid out no wider than the list, so the name is elided
        // rather than cut off at its end.
        QVERIFY(list->visualItemRect(found[0]).right() < list->viewport()->width());
        const QString shown = chooser->rowLayout(found[0]).nameShown;
        QVERIFY2(shown.startsWith(QStringLiteral("06 Brickmaker's Warren")) && shown.endsWith(QChar(0x2026)),
                 qPrintable(shown));

        // An arrow key picks, from the top: the first level, below its
        // pack's heading, which cannot be picked.
        QVERIFY(SelectLevelForm::isHeading(list->item(0)));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(int(list->selectedItems().size()), 1);
        QCOMPARE(list->selectedItems().first(), list->item(1));
    }

    // After Load the keys go to the game window at once: W, A, S and D walk
    // like the arrows, a held P pauses once, and Alt with a menu's letter
    // still opens that menu without counting as a key press.
    void keysGoToTheGameAfterLoad()
    {
        GForm *game = GForm::open(murk());
        SelectLevelForm *chooser = SelectLevelForm::showFor(game);
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        select(chooser, QStringLiteral("tiny.mzl"));
        ScriptedRandom chance;
        scriptTinyPlacement(chance);
        UseRandom useRandom(chance);
        chooser->cmdLoad()->click();
        game->MoveT().setInterval(24 * 3600 * 1000);
        QVERIFY(QTest::qWaitForWindowActive(game));
        QCOMPARE(QApplication::focusWidget(), game);

        MurkMod &m = murk();
        const auto press = [](Qt::Key key, const QString &text, bool autoRepeat = false) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        };
        press(Qt::Key_D, QStringLiteral("d")); // turns right
        press(Qt::Key_D, QStringLiteral("d")); // onto the first bone
        QCOMPARE(QPoint(m.Player.X, m.Player.Y), QPoint(2, 1));
        QCOMPARE(game->windowTitle(), QStringLiteral("Murkhollow 2 - 2 bones left to collect"));
        press(Qt::Key_S, QStringLiteral("s"));
        press(Qt::Key_S, QStringLiteral("s"), true); // a held key walks on
        QCOMPARE(QPoint(m.Player.X, m.Player.Y), QPoint(2, 2));
        press(Qt::Key_A, QStringLiteral("a"));
        press(Qt::Key_A, QStringLiteral("a"));
        press(Qt::Key_W, QStringLiteral("w"));
        press(Qt::Key_W, QStringLiteral("w"));
        QCOMPARE(QPoint(m.Player.X, m.Player.Y), QPoint(1, 1));
        QCOMPARE(int(m.Player.Facing), int(Dir::Up));

        press(Qt::Key_P, QStringLiteral("p"));
        for (int n = 0; n < 6; ++n)
            press(Qt::Key_P, QStringLiteral("p"), true);
        // A repeat that X11 delivers unflagged: its press carries the
        // timestamp of the release before it.
        for (int n = 0; n < 3; ++n) {
            const quint64 at = 5000 + 40 * quint64(n);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
            release.setTimestamp(at);
            QApplication::sendEvent(QApplication::focusWidget(), &release);
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
            repeat.setTimestamp(at);
            QApplication::sendEvent(QApplication::focusWidget(), &repeat);
        }
        QVERIFY(!game->MoveT().isActive());
        QVERIFY(game->PausedL()->isVisible());
        press(Qt::Key_P, QStringLiteral("p"));
        QVERIFY(game->MoveT().isActive());

        const Byte frame = m.StepFrame;
        sound->calls.clear();
        QTest::keyClick(game, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(game->fileMenu()->isVisible());
        // Alt itself is "another key" (one footstep, as Shift is); the F went
        // to the menu bar only.
        QCOMPARE(sound->names(), QStringList{QStringLiteral("step%1.wav").arg(frame)});
        QCOMPARE(int(m.StepFrame), (frame + 1) % 4);
        QVERIFY(!game->MoveT().isActive()); // opening the menu paused
        game->fileMenu()->close();
    }

    // A catch is seen before it is heard: the frame with the ghost on the
    // player's cell is painted before the catch sound holds the window; after
    // it the caption counts the new layout's bones.
    void catchIsSeenBeforeItIsHeard()
    {
        GForm *game = GForm::open(murk());
        SelectLevelForm *chooser = SelectLevelForm::showFor(game);
        select(chooser, QStringLiteral("tiny.mzl"));
        ScriptedRandom chance;
        scriptTinyPlacement(chance);
        UseRandom useRandom(chance);
        chooser->cmdLoad_Click();
        game->MoveT().setInterval(24 * 3600 * 1000);
        QVERIFY(QTest::qWaitForWindowExposed(game));
        QTest::keyClick(game, Qt::Key_Right);
        QTest::keyClick(game, Qt::Key_Right); // a bone: 2 left
        QCOMPARE(game->windowTitle(), QStringLiteral("Murkhollow 2 - 2 bones left to collect"));

        // Ghost 0 right below the player, looking up at him.
        MurkMod &m = murk();
        m.Maze.set(m.Ghosts[0].X, m.Ghosts[0].Y, Cell::Floor);
        m.Ghosts[0] = GhostRec{2, 2, Dir::Up, GhostState::Normal};
        m.Maze.set(2, 2, Cell::NormalGhost + Dir::Up);
        scriptTinyPlacement(chance);

        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        QCoreApplication::processEvents();
        game->Display()->installEventFilter(&counter);
        int paintsWhenHeard = -1;
        QColor slotWhenHeard;
        sound->onPlay = [&](const QString &name) {
            if (name != QStringLiteral("dead.wav"))
                return;
            paintsWhenHeard = counter.paints;
            slotWhenHeard = playerSlotPixel(game->Display()->image());
        };
        const auto clearHook = qScopeGuard([&] { sound->onPlay = nullptr; });
        game->play().tick();

        QVERIFY(paintsWhenHeard > 0);
        const QImage &alertUp = pictures.pictures.value(ResourcePaths::ghost("Alert", Dir::Up));
        QCOMPARE(slotWhenHeard, alertUp.pixelColor(0, 0));
        QCOMPARE(game->windowTitle(), QStringLiteral("Murkhollow 2 - 3 bones left to collect"));
        QCOMPARE(QPoint(m.Player.X, m.Player.Y), QPoint(1, 1));
    }

    // A level's name (without ".mzl") stands over the view from its first
    // frame, while its start sound plays, and names its result; a maze that
    // is no file (the designer's play-test) has no name to show.
    void theLevelsNameOnTheView()
    {
        RecordingMessages messages;
        ManualClock clock;
        GForm *game = GForm::open(murk());
        QString noteWhenHeard;
        // The window that plays the sound: the first one, then the play-test's
        // (made after the first has gone).
        sound->onPlay = [&](const QString &name) {
            GForm *playing = GForm::current();
            if (name == QStringLiteral("levelstart.wav"))
                noteWhenHeard = playing && playing->shortNote()->isVisible() ? playing->shortNote()->text() : QString();
        };
        const auto clearHook = qScopeGuard([&] { sound->onPlay = nullptr; });
        playTiny(game, clock, 4000);
        QCOMPARE(noteWhenHeard, QStringLiteral("tiny"));
        QCOMPARE(game->Display()->emptyTitle(), QStringLiteral("tiny"));
        QCOMPARE(game->Display()->emptyNote(),
                 QStringLiteral("Level complete\nYour time 0:04.0 · best 0:04.0") + parLine(tinyPath()));
        // Set as a headline, well above the window's own text.
        QVERIFY(game->shortNote()->fontMetrics().height() > 3 * game->fontMetrics().height() / 2);

        // The next start takes the result and its name away.
        noteWhenHeard.clear();
        ClockSeededRandom chance(3);
        UseRandom useRandom(chance);
        QTest::keyClick(game, Qt::Key_R);
        QVERIFY(game->play().levelInPlay());
        QCOMPARE(noteWhenHeard, QStringLiteral("tiny"));
        QVERIFY(game->Display()->emptyTitle().isEmpty());
        QVERIFY(game->Display()->emptyNote().isEmpty());
        game->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        MurkMod &m = murk();
        QVERIFY(m.LoadLevelFile(levels() + QStringLiteral("/tiny.mzl")));
        ScriptedRandom placement;
        scriptTinyPlacement(placement);
        UseRandom usePlacement(placement);
        noteWhenHeard = QStringLiteral("none yet");
        GForm *test = GForm::playSharedLevel(m, [] {});
        QVERIFY(test);
        QVERIFY(noteWhenHeard.isEmpty());
        test->MoveT().setInterval(24 * 3600 * 1000);
        for (int key = 0; key < 4; ++key) {
            quietTick(test, placement);
            QTest::keyClick(test, Qt::Key_Right);
        }
        QVERIFY(!test->play().levelInPlay());
        QVERIFY(test->Display()->emptyNote().startsWith(QStringLiteral("Level complete\nYour time ")));
        QVERIFY(test->Display()->emptyTitle().isEmpty());
    }

    // The result gives the level's par below the time, marked when the run
    // took less; the par is the level file's as it is now.
    void resultShowsThePar_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("beaten");
        QTest::newRow("under par") << 1000 << true;
        QTest::newRow("over par") << 60000 << false;
    }
    void resultShowsThePar()
    {
        QFETCH(int, ms);
        QFETCH(bool, beaten);
        const auto par = ParTime::parMs(*LevelFile::read(tinyPath()));
        QVERIFY(par);
        QCOMPARE(ms < *par, beaten); // the rows stand either side of the par
        ManualClock clock;
        GForm *game = GForm::open(murk());
        playTiny(game, clock, ms);
        const QStringList lines = game->Display()->emptyNote().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Level complete"));
        // The rows share a settings file: the best may be the other row's.
        QVERIFY(lines[1].startsWith(QStringLiteral("Your time %1 · best ").arg(formatPlayTime(ms))));
        QCOMPARE(lines[2],
                 (beaten ? QStringLiteral("Par %1 · beaten!") : QStringLiteral("Par %1")).arg(formatPlayTime(*par)));
    }

    // Each completion of a level file is timed; the best time per file is kept
    // (only when beaten), shown on completion and in the chooser, and an
    // edited file starts afresh.
    void bestTimePerLevelFile()
    {
        ManualClock clock;
        GForm *game = GForm::open(murk());
        QVERIFY(bestTimeKeys().isEmpty());
        const auto tooltip = [&] {
            SelectLevelForm *chooser = SelectLevelForm::showFor(game);
            const QString text =
                chooser->File1()->findItems(QStringLiteral("tiny.mzl"), Qt::MatchExactly)[0]->toolTip();
            chooser->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return text;
        };
        const auto stored = [&] {
            QSettings settings(settingsFile(), QSettings::IniFormat);
            return settings.value(QStringLiteral("BestTimes/") + bestTimeKeys().value(0)).toLongLong();
        };
        QCOMPARE(tooltip(), QStringLiteral("tiny.mzl"));

        playTiny(game, clock, 65300);
        QCOMPARE(game->Display()->emptyNote(),
                 QStringLiteral("Level complete\nYour time 1:05.3 · best 1:05.3") + parLine(tinyPath()));
        QCOMPARE(int(bestTimeKeys().size()), 1);
        QVERIFY(bestTimeKeys()[0].startsWith(QStringLiteral("tiny.mzl ")));
        QCOMPARE(stored(), 65300);
        QCOMPARE(tooltip(), QStringLiteral("tiny.mzl\nBest time 1:05.3"));

        playTiny(game, clock, 70000);
        QCOMPARE(game->Display()->emptyNote(),
                 QStringLiteral("Level complete\nYour time 1:10.0 · best 1:05.3") + parLine(tinyPath()));
        QCOMPARE(stored(), 65300);

        playTiny(game, clock, 50040);
        QCOMPARE(game->Display()->emptyNote(),
                 QStringLiteral("Level complete\nYour time 0:50.0 · best 0:50.0 · a new best!") + parLine(tinyPath()));
        QCOMPARE(stored(), 50040);
        QCOMPARE(int(bestTimeKeys().size()), 1);

        // The same file name with an extra wall is another level.
        MurkMod &m = murk();
        QVERIFY(m.LoadLevelFile(levels() + QStringLiteral("/tiny.mzl")));
        m.Maze.set(5, 5, Cell::Wall);
        QVERIFY(m.SaveLevelFile(levels() + QStringLiteral("/tiny.mzl")));
        const auto restore = qScopeGuard([&] { saveBorderedLevel(levels() + QStringLiteral("/tiny.mzl"), 10); });
        QCOMPARE(tooltip(), QStringLiteral("tiny.mzl"));
        playTiny(game, clock, 90000);
        QCOMPARE(game->Display()->emptyNote(),
                 QStringLiteral("Level complete\nYour time 1:30.0 · best 1:30.0") + parLine(tinyPath()));
        QCOMPARE(int(bestTimeKeys().size()), 2);
        QCOMPARE(tooltip(), QStringLiteral("tiny.mzl\nBest time 1:30.0"));
    }
};

QTEST_MAIN(TestWholeGame)
#include "tst_wholegame.moc"
