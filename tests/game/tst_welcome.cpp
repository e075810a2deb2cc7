// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome screen through the real game window (offscreen): the levels of
// a temporary program folder as cards, picked with the keys or the mouse and
// started as the chooser's Load starts them; files that cannot be read; many
// levels; the cards after a level's result; and How to play.

#include "PlayFixture.h"

#include "game/BestTimes.h"
#include "game/GForm.h"
#include "game/HowToPlay.h"
#include "game/KeyBindings.h"
#include "game/StretchView.h"
#include "game/WelcomeView.h"
#include "platform/AppPaths.h"
#include "platform/FileStore.h"
#include "platform/LevelFolders.h"
#include "platform/UserSettings.h"
#include "platform/testing/RecordingMessages.h"
#include "state/LevelFile.h"
#include "state/ParTime.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QtTest>

using namespace playtest;

namespace {
// A level walled on its outer ring (rows and columns 0 and size), with wall
// picture 2 and floor picture 3, written through a state of its own.
void writeLevel(const QString &path, int size)
{
    MurkMod m;
    m.CreateLevel(Byte(size), 2);
    m.LevelFloorType = 3;
    for (int i = 0; i <= size; ++i) {
        m.Maze.set(i, 0, Cell::Wall);
        m.Maze.set(0, i, Cell::Wall);
        m.Maze.set(i, size, Cell::Wall);
        m.Maze.set(size, i, Cell::Wall);
    }
    if (size > 3)
        m.Maze.set(3, 2, Cell::Wall); // something inside, for the map to show
    QVERIFY(m.SaveLevelFile(path));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The draws that lay "a small.mzl" (size 5: one bone, one ghost) out: the
// bone at (2, 1), the ghost at (3, 3) facing down, the player at (1, 1)
// facing right, so one step right takes the bone.
void scriptSmallPlacement(ScriptedRandom &chance)
{
    const auto cell = [&](int x, int y) {
        chance.push(pick(x, 5));
        chance.push(pick(y, 5));
    };
    cell(2, 1);
    cell(3, 3);
    chance.push(pick(Dir::Down, 4));
    cell(1, 1);
    chance.push(pick(Dir::Right, 4));
}

// The disk, counting the level files it is asked to read.
class CountingStore : public DiskFileStore {
public:
    std::optional<QByteArray> readHead(const QString &path, qint64 maxBytes, FileError *error = nullptr) override
    {
        if (path.endsWith(QLatin1String(".mzl")))
            ++levelReads;
        return DiskFileStore::readHead(path, maxBytes, error);
    }
    int levelReads = 0;
};

void closeAll()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every timer that would wake the program: QTimers running, and timers
// registered by any object of the window (QObject::startTimer, QBasicTimer).
QStringList runningTimers(QObject *root)
{
    QStringList out;
    QList<QObject *> objects = root->findChildren<QObject *>();
    objects << root;
    for (QObject *object : objects) {
        const auto *timer = qobject_cast<QTimer *>(object);
        if ((timer && timer->isActive()) || !QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty())
            out << QStringLiteral("%1 (%2)").arg(object->objectName(),
                                                 QLatin1String(object->metaObject()->className()));
    }
    return out;
}
} // namespace

class TestWelcome : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QStringList log;
    LoggedSound *sound = nullptr;
    RecordingPictures pictures;

    QString levels() const { return dir.path() + QStringLiteral("/Resources/Levels"); }
    QString level(const QString &name) const { return levels() + QLatin1Char('/') + name; }

    // A game window whose start-up has run to its end: the cards are up.
    GForm *openGame()
    {
        GForm *game = GForm::open(murk());
        [&] { QTRY_VERIFY(game->welcome() && game->welcome()->isVisible()); }();
        return game;
    }
    static int indexOf(const WelcomeView *welcome, const QString &fileName)
    {
        for (int i = 0; i < welcome->cards().size(); ++i)
            if (welcome->cards()[i].fileName == fileName)
                return i;
        return -1;
    }
    // Starts "a small.mzl" from its card (the first) with known placements
    // and takes its one bone `ms` of play later.
    void playSmall(GForm *game, ManualClock &clock, qint64 ms)
    {
        QCOMPARE(game->welcome()->currentIndex(), indexOf(game->welcome(), QStringLiteral("a small.mzl")));
        ScriptedRandom chance;
        scriptSmallPlacement(chance);
        UseRandom useRandom(chance);
        QTest::keyClick(game, Qt::Key_Return);
        QVERIFY(game->play().levelInPlay());
        QVERIFY(chance.exhausted());
        game->MoveT().setInterval(24 * 3600 * 1000); // ticks by hand
        chance.push(pick(4, 5));                     // the ghost rolls "no move"
        game->play().tick();
        clock.now += ms;
        QTest::keyClick(game, Qt::Key_Right);
        QVERIFY(!game->play().levelInPlay());
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
        setAppDir(dir.path());
        sound = new LoggedSound(log);
        setPictureLoader(&pictures);
        // Best times and recorded runs stay in the test's own folders.
        QStandardPaths::setTestModeEnabled(true);
    }
    void init()
    {
        murk().reset();
        QDir(levels()).removeRecursively();
        QVERIFY(QDir().mkpath(levels()));
        writeLevel(level(QStringLiteral("a small.mzl")), 5);
        writeLevel(level(QStringLiteral("b wide.mzl")), 12);
        writeBytes(level(QStringLiteral("c broken.mzl")), QByteArray("\xC8\x01\x01", 3)); // size 200
        writeLevel(level(QStringLiteral("d cramped.mzl")), 1); // all wall: no room for anything
        writeBytes(level(QStringLiteral("e empty.mzl")), QByteArray());
        setUserSettingsFile(
            dir.path()
            + QStringLiteral("/settings-%1-%2.ini")
                  .arg(QLatin1String(QTest::currentTestFunction()), QLatin1String(QTest::currentDataTag())));
        // How to play has its own tests; here it was seen before.
        QVERIFY(Settings::setValue(Settings::HowToPlayShown, true));
        BestTimes::allowPruningAgain();
        log.clear();
        pictures.loaded.clear();
    }
    void cleanup()
    {
        closeAll();
        setFileStore(nullptr);
    }
    void cleanupTestCase()
    {
        setUserSettingsFile(QString());
        delete sound;
        setPictureLoader(nullptr);
        setAppDir(QString());
    }

    // Nothing of the cards is read before the window's first paint; then every
    // level of the list has its card: name, size, best time, or why it cannot
    // be played, and its maze from above.
    void cardsListEveryLevelAfterTheFirstPaint()
    {
        QVERIFY(BestTimes::record(levelKeyOfFile(level(QStringLiteral("b wide.mzl"))), 65'300).saved);
        // Faster than any walk: its par reads as beaten.
        QVERIFY(BestTimes::record(levelKeyOfFile(level(QStringLiteral("a small.mzl"))), 100).saved);
        // No par known yet: each comes to its card when the worker has it.
        ParTimes::instance().clear();
        CountingStore store;
        setFileStore(&store);
        GForm *game = GForm::open(murk());
        QVERIFY(!game->welcome());
        QCOMPARE(store.levelReads, 0);
        QTRY_VERIFY(game->welcome() && game->welcome()->isVisible());
        QVERIFY(game->picturesAfter() == GForm::PicturesAfter::FirstPaint);
        QVERIFY(store.levelReads >= 5);

        const WelcomeView *welcome = game->welcome();
        // The pars come from the worker as it finds them: each card shows
        // its level's, as the game works it out, once known.
        for (const LevelCard &card : welcome->cards())
            ParTimes::instance().waitFor(card.key);
        QCoreApplication::sendPostedEvents(&ParTimes::instance());
        const auto par = [&](const char *name) {
            const std::optional<Level> read = LevelFile::read(level(QString::fromUtf8(name)));
            const std::optional<int> ms = read ? ParTime::parMs(*read) : std::nullopt;
            return ms ? QStringLiteral("par ") + formatPlayTime(*ms) : QStringLiteral("no par");
        };
        const QList<QStringList> expected = {
            {"a small", "5 by 5 cells", "Best 0:00.1", par("a small.mzl") + QStringLiteral(" · beaten")},
            {"b wide", "12 by 12 cells", "Best 1:05.3", par("b wide.mzl")},
            {"c broken", "Cannot be read", LevelFile::reasonText(LevelFileError::TooLarge), ""},
            {"d cramped", "1 by 1 cells", "Too small to play", ""},
            {"e empty", "Cannot be read", LevelFile::reasonText(LevelFileError::NotALevelFile), ""},
        };
        QCOMPARE(welcome->cards().size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(welcome->cardText(i), expected[i]);
            QCOMPARE(welcome->cards()[i].path, LevelFolders::pathOf(welcome->cards()[i].fileName));
        }
        QCOMPARE(welcome->currentIndex(), 0);
        QVERIFY(!welcome->cardRect(0).isEmpty());
        QVERIFY(welcome->cards()[2].map.isNull());

        // The map is the file's grid, cell for cell, walls and floor apart.
        const LevelCard &wide = welcome->cards()[1];
        const auto grid = LevelFile::read(wide.path);
        QVERIFY(grid);
        QCOMPARE(wide.map.size(), QSize(13, 13));
        const QRgb wall = wide.map.pixel(0, 0);
        const QRgb floor = wide.map.pixel(1, 1);
        QVERIFY(wall != floor);
        for (int x = 0; x <= 12; ++x)
            for (int y = 0; y <= 12; ++y)
                QCOMPARE(wide.map.pixel(x, y), grid->maze.at(x, y) == Cell::Wall ? wall : floor);
        // Its colours come from the level's own wall and floor pictures.
        QVERIFY(pictures.loaded.contains(ResourcePaths::wall(2)));
        QVERIFY(pictures.loaded.contains(ResourcePaths::floor(3)));
    }

    // With pack files beside the levels the cards stand pack by pack, in the
    // packs' order and each pack's own, "My levels" last with the levels no
    // pack names; each pack under a heading with how many of its levels are
    // done, and a done level's card ticked. The keys run across the headings
    // and a pack's cards start a row of their own.
    void cardsStandPackByPack()
    {
        writeBytes(level(QStringLiteral("1-first.mzp")), QByteArray("title: First Steps\n"
                                                                    "level: b wide.mzl\n"
                                                                    "level: gone.mzl\n"
                                                                    "level: a small.mzl\n"));
        writeBytes(level(QStringLiteral("2-more.mzp")), QByteArray("level: d cramped.mzl\n"));
        QVERIFY(BestTimes::record(levelKeyOfFile(level(QStringLiteral("b wide.mzl"))), 65'300).saved);
        GForm *game = openGame();
        game->showNormal();
        game->resize(800, 600);
        QCoreApplication::processEvents();
        WelcomeView *welcome = game->welcome();

        QStringList order;
        QList<int> packs;
        QStringList marks;
        for (int i = 0; i < welcome->cards().size(); ++i) {
            order << welcome->cards()[i].fileName;
            packs << welcome->cards()[i].pack;
            marks << welcome->cardMark(i);
        }
        QCOMPARE(order, (QStringList{"b wide.mzl", "a small.mzl", "d cramped.mzl", "c broken.mzl", "e empty.mzl"}));
        QCOMPARE(packs, (QList<int>{0, 0, 1, 2, 2}));
        QCOMPARE(welcome->headings(),
                 (QStringList{QStringLiteral("First Steps · 1 of 2 done"), QStringLiteral("2-more · 0 of 1 done"),
                              QStringLiteral("My levels · 0 of 2 done")}));
        QCOMPARE(marks, (QStringList{QStringLiteral("✓"), {}, {}, {}, {}}));
        QCOMPARE(welcome->cardText(0).at(2), QStringLiteral("Best 1:05.3"));

        // A pack's first card starts a new row, under its pack's heading.
        QVERIFY(welcome->columns() >= 2);
        QCOMPARE(welcome->cardRect(1).top(), welcome->cardRect(0).top());
        QVERIFY(welcome->cardRect(2).top() > welcome->cardRect(1).bottom());
        QCOMPARE(welcome->cardRect(2).left(), welcome->cardRect(0).left());

        QCOMPARE(welcome->currentIndex(), 0);
        QTest::keyClick(game, Qt::Key_Right);
        QTest::keyClick(game, Qt::Key_Right); // past the heading, into the next pack
        QCOMPARE(welcome->currentIndex(), 2);
        QTest::keyClick(game, Qt::Key_Up);
        QCOMPARE(welcome->currentIndex(), 0);
        QTest::keyClick(game, Qt::Key_Right);
        QTest::keyClick(game, Qt::Key_Down); // into a shorter row: its last card
        QCOMPARE(welcome->currentIndex(), 2);
        QTest::keyClick(game, Qt::Key_Down);
        QCOMPARE(welcome->currentIndex(), 3);
        QVERIFY(!welcome->cardRect(3).isEmpty()); // scrolled into view
        QTest::keyClick(game, Qt::Key_Left);
        QCOMPARE(welcome->currentIndex(), 2);
        QVERIFY(!game->play().levelInPlay());

        QTest::keyClick(game, Qt::Key_Home);
        ClockSeededRandom chance(8);
        UseRandom useRandom(chance);
        QTest::mouseClick(welcome, Qt::LeftButton, {}, welcome->cardRect(1).center());
        QVERIFY(game->play().levelInPlay());
        QCOMPARE(game->levelFile(), LevelFolders::pathOf(QStringLiteral("a small.mzl")));
    }

    // The arrow keys (or W, A, S, D) move the current card; Enter starts its
    // level as the chooser's Load does: the listed file, its start sound, and
    // the level file N and R go on from.
    void keysPickAndEnterStarts_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("file");
        QTest::newRow("Enter: the first") << QList<int>{} << QStringLiteral("a small.mzl");
        QTest::newRow("Right") << QList<int>{Qt::Key_Right} << QStringLiteral("b wide.mzl");
        QTest::newRow("D, D, A") << QList<int>{Qt::Key_D, Qt::Key_D, Qt::Key_A} << QStringLiteral("b wide.mzl");
        QTest::newRow("Left stops at the first") << QList<int>{Qt::Key_Left} << QStringLiteral("a small.mzl");
        QTest::newRow("End, Home, Right")
            << QList<int>{Qt::Key_End, Qt::Key_Home, Qt::Key_Right} << QStringLiteral("b wide.mzl");
    }
    void keysPickAndEnterStarts()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, file);
        RecordingMessages messages;
        GForm *game = openGame();
        for (int key : keys)
            QTest::keyClick(game, Qt::Key(key));
        QCOMPARE(game->welcome()->cards().at(game->welcome()->currentIndex()).fileName, file);
        QVERIFY(log.isEmpty()); // moving along the cards is no footstep
        ClockSeededRandom chance(3);
        UseRandom useRandom(chance);
        QTest::keyClick(game, Qt::Key_Return);
        QVERIFY(game->play().levelInPlay());
        QCOMPARE(game->levelFile(), LevelFolders::pathOf(file));
        QCOMPARE(int(murk().MazeSize), file.startsWith(QLatin1Char('a')) ? 5 : 12);
        QCOMPARE(log, QStringList{QStringLiteral("sound levelstart.wav 2")});
        QVERIFY(!game->welcome()->isVisible());
        QVERIFY(messages.shown.empty());
    }

    // A level started from its card goes on as one from the chooser: after
    // its completion N starts the next level of the list, R the same again.
    void nAndRAfterALevelFromACard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("file");
        QTest::newRow("N: the next") << int(Qt::Key_N) << QStringLiteral("b wide.mzl");
        QTest::newRow("R: the same") << int(Qt::Key_R) << QStringLiteral("a small.mzl");
    }
    void nAndRAfterALevelFromACard()
    {
        QFETCH(int, key);
        QFETCH(QString, file);
        RecordingMessages messages;
        ManualClock clock;
        GForm *game = openGame();
        playSmall(game, clock, 2000);
        QVERIFY(game->Display()->emptyNote().startsWith(QStringLiteral("Level complete")));
        QVERIFY(!game->welcome()->isVisible()); // the result, not the cards
        ClockSeededRandom chance(4);
        UseRandom useRandom(chance);
        QTest::keyClick(game, Qt::Key(key));
        QVERIFY(game->play().levelInPlay());
        QCOMPARE(game->levelFile(), LevelFolders::pathOf(file));
        QVERIFY(messages.shown.empty());
    }

    // A click on a card starts its level; a press on one card released on
    // another only makes the first the current one.
    void aClickStartsACard()
    {
        GForm *game = openGame();
        WelcomeView *welcome = game->welcome();
        QTest::mousePress(welcome, Qt::LeftButton, {}, welcome->cardRect(0).center());
        QTest::mouseRelease(welcome, Qt::LeftButton, {}, welcome->cardRect(1).center());
        QVERIFY(!game->play().levelInPlay());
        QCOMPARE(welcome->currentIndex(), 0);

        ClockSeededRandom chance(5);
        UseRandom useRandom(chance);
        QTest::mouseClick(welcome, Qt::LeftButton, {}, welcome->cardRect(1).center());
        QVERIFY(game->play().levelInPlay());
        QCOMPARE(game->levelFile(), LevelFolders::pathOf(QStringLiteral("b wide.mzl")));
        QVERIFY(!welcome->isVisible());
    }

    // A file that cannot be read shows as such and starts nothing, by key or
    // click; a level too small to play says so as the chooser does, and the
    // cards stay.
    void cardsThatCannotStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("title"); // of the message; empty: none
        QTest::newRow("too large, Enter") << QStringLiteral("c broken.mzl") << false << QString();
        QTest::newRow("too large, a click") << QStringLiteral("c broken.mzl") << true << QString();
        QTest::newRow("empty, Enter") << QStringLiteral("e empty.mzl") << false << QString();
        QTest::newRow("no room, Enter") << QStringLiteral("d cramped.mzl") << false
                                        << QStringLiteral("Level too small to play");
    }
    void cardsThatCannotStart()
    {
        QFETCH(QString, file);
        QFETCH(bool, click);
        QFETCH(QString, title);
        RecordingMessages messages;
        GForm *game = openGame();
        WelcomeView *welcome = game->welcome();
        const int index = indexOf(welcome, file);
        QVERIFY(index >= 0);
        if (click) {
            QTest::mouseClick(welcome, Qt::LeftButton, {}, welcome->cardRect(index).center());
        } else {
            welcome->setCurrentIndex(index);
            QTest::keyClick(game, Qt::Key_Return);
        }
        QVERIFY(!game->play().levelInPlay());
        QVERIFY(log.isEmpty());
        QCOMPARE(int(messages.shown.size()), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty())
            QCOMPARE(messages.shown.front().title, title);
        QVERIFY(welcome->isVisible());
        QCOMPARE(welcome->currentIndex(), index);
        QVERIFY(game->levelFile().isEmpty());
    }

    // Dozens of levels in a small window: the rows scroll, by the keys, the
    // wheel and the scroll bar, and every card can be reached.
    void manyLevelsScroll()
    {
        for (int i = 0; i < 40; ++i)
            writeLevel(level(QStringLiteral("m%1.mzl").arg(i, 2, 10, QLatin1Char('0'))), 10);
        GForm *game = openGame();
        game->showNormal();
        game->resize(800, 600);
        QCoreApplication::processEvents();
        WelcomeView *welcome = game->welcome();
        const int count = int(welcome->cards().size());
        QCOMPARE(count, 45);
        QVERIFY(welcome->columns() * welcome->rowsInView() < count);
        QVERIFY(welcome->scrollBar()->isVisible());
        QCOMPARE(welcome->firstRow(), 0);

        QTest::keyClick(game, Qt::Key_End);
        QCOMPARE(welcome->currentIndex(), count - 1);
        QVERIFY(!welcome->cardRect(count - 1).isEmpty());
        QVERIFY(welcome->cardRect(0).isEmpty());
        QCOMPARE(welcome->scrollBar()->value(), welcome->firstRow());
        QTest::keyClick(game, Qt::Key_Home);
        QCOMPARE(welcome->firstRow(), 0);
        QTest::keyClick(game, Qt::Key_PageDown);
        QCOMPARE(welcome->currentIndex(), welcome->columns() * welcome->rowsInView());
        QVERIFY(!welcome->cardRect(welcome->currentIndex()).isEmpty());
        // Down from the row above a short last row lands on its last card.
        const int lastRowStart = (count - 1) / welcome->columns() * welcome->columns();
        welcome->setCurrentIndex(lastRowStart - 1);
        QTest::keyClick(game, Qt::Key_Down);
        QCOMPARE(welcome->currentIndex(),
                 lastRowStart - 1 + welcome->columns() < count ? lastRowStart - 1 + welcome->columns() : count - 1);

        // The wheel moves the rows, not the current card.
        QTest::keyClick(game, Qt::Key_Home);
        const int current = welcome->currentIndex();
        QWheelEvent wheel(QPointF(welcome->rect().center()), QPointF(welcome->mapToGlobal(welcome->rect().center())),
                          QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(welcome, &wheel);
        QCOMPARE(welcome->firstRow(), 1);
        QCOMPARE(welcome->currentIndex(), current);
        welcome->scrollBar()->setValue(welcome->scrollBar()->maximum());
        const int last = count - 1;
        QVERIFY(!welcome->cardRect(last).isEmpty());
        ClockSeededRandom chance(6);
        UseRandom useRandom(chance);
        QTest::mouseClick(welcome, Qt::LeftButton, {}, welcome->cardRect(last).center());
        QCOMPARE(game->levelFile(), LevelFolders::pathOf(welcome->cards()[last].fileName));
    }

    // After a completion the result and its keys stay; Escape or a click on
    // the view goes to the cards, the completed level current, with its new
    // best time. N and R are then no longer the result's keys.
    void fromTheResultToTheCards_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("Escape") << false;
        QTest::newRow("a click") << true;
    }
    void fromTheResultToTheCards()
    {
        QFETCH(bool, click);
        ManualClock clock;
        GForm *game = openGame();
        QTest::keyClick(game, Qt::Key_Right); // away from it, to see it come back
        QTest::keyClick(game, Qt::Key_Left);
        playSmall(game, clock, 4200);
        QVERIFY(game->Display()->emptyHint().contains(QStringLiteral("Esc or a click: all the mazes")));
        QTest::keyClick(game, Qt::Key_Right); // no cards under the result
        QVERIFY(!game->welcome()->isVisible());

        if (click)
            QTest::mouseClick(game->Display(), Qt::LeftButton, {}, game->Display()->rect().center());
        else
            QTest::keyClick(game, Qt::Key_Escape);
        WelcomeView *welcome = game->welcome();
        QVERIFY(welcome->isVisible());
        QCOMPARE(welcome->cards().at(welcome->currentIndex()).fileName, QStringLiteral("a small.mzl"));
        QCOMPARE(welcome->cardText(welcome->currentIndex()).at(2), QStringLiteral("Best 0:04.2"));
        log.clear();
        QTest::keyClick(game, Qt::Key_N);
        QTest::keyClick(game, Qt::Key_R);
        QVERIFY(!game->play().levelInPlay());
        QVERIFY(log.isEmpty());
    }

    // The welcome screen at rest wakes nothing: no timer of the window runs
    // once it is up, after moving along the cards and hovering over one.
    void noTimerRunsAtRest()
    {
        GForm *game = openGame();
        // The start-up's stand-in for a first paint that never came has
        // nothing left to do by now (a single shot, no object of the window).
        QTest::keyClick(game, Qt::Key_Right);
        WelcomeView *welcome = game->welcome();
        QTest::mouseMove(welcome, welcome->cardRect(0).center());
        QCoreApplication::processEvents();
        QCOMPARE(runningTimers(game), QStringList());
    }

    // How to play opens by itself on the first start, never again by itself,
    // and from Help > How to Play (F1) whenever asked.
    void howToPlayOnTheFirstStartOnly()
    {
        QVERIFY(Settings::setValue(Settings::HowToPlayShown, false));
        GForm *game = GForm::open(murk());
        QTRY_VERIFY(game->howToPlay() && game->howToPlay()->isVisible());
        QVERIFY(game->welcome()->isVisible()); // beneath it
        QVERIFY(Settings::value(Settings::HowToPlayShown));
        closeAll();

        game = openGame();
        QVERIFY(!game->howToPlay());
        QAction *entry = game->helpMenu()->findChild<QAction *>(QStringLiteral("HowToPlay"));
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(QKeySequence::HelpContents));
        entry->trigger();
        QVERIFY(game->howToPlay()->isVisible());
        QVERIFY(game->howToPlay()->panel()->geometry().intersects(game->Display()->geometry()));
    }

    // What it tells: the goal, turning then walking, the ghosts' sight, their
    // four moods beside the game's own pictures of them, a catch, the keys.
    void howToPlayExplainsTheGame()
    {
        GForm *game = openGame();
        game->showHowToPlay();
        const HowToPlay *page = game->howToPlay();
        const QString all = page->texts().join(QLatin1Char('\n'));
        for (const char *phrase : {"Collect every bone",
                                   "first turns you",
                                   "press it again to walk",
                                   "six cells at most",
                                   "Only walls block its sight",
                                   "Normal:",
                                   "Alert:",
                                   "Angry:",
                                   "Confused:",
                                   "laid out afresh",
                                   "play goes on",
                                   "Arrow keys or W, A, S, D",
                                   "pause",
                                   "Tab",
                                   "the whole maze",
                                   "N or Enter",
                                   "the same level again",
                                   "watch your best run",
                                   "sound off and on",
                                   "F11",
                                   "full screen or a window"})
            QVERIFY2(all.contains(QLatin1String(phrase)), phrase);
        // The quit key as the platform has it (Ctrl+Q on Linux; none offscreen).
        QVERIFY(all.contains(QKeySequence(QKeySequence::Quit).toString(QKeySequence::NativeText)));
        const char *moods[] = {"Normal", "Alert", "Angry", "Confused"};
        QCOMPARE(page->moodPictures().size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(pictures.pathOf(page->moodPictures()[i]), ResourcePaths::ghost(moods[i], Dir::Down));
        // Every line of it lies inside the window, in the default font.
        for (const QLabel *label : page->panel()->findChildren<QLabel *>())
            QVERIFY2(game->rect().contains(label->mapTo(game, label->rect().bottomRight())), qPrintable(label->text()));
    }

    // Keys the player chose in the settings: a walking key moves along the
    // cards as the arrows do (a key given away does not), and How to play
    // names the player's keys instead of the usual ones.
    void thePlayersOwnKeys()
    {
        GForm *game = openGame();
        KeyBindings keys = KeyBindings::defaults();
        QVERIFY(keys.bind(GameAction::WalkRight, 1, Qt::Key_L));
        QVERIFY(keys.bind(GameAction::Pause, 1, Qt::Key_O));
        game->setKeyBindings(keys);
        WelcomeView *welcome = game->welcome();
        QTest::keyClick(game, Qt::Key_D);
        QCOMPARE(welcome->currentIndex(), 0);
        QTest::keyClick(game, Qt::Key_L);
        QCOMPARE(welcome->currentIndex(), 1);
        QTest::keyClick(game, Qt::Key_Left);
        QCOMPARE(welcome->currentIndex(), 0);

        game->showHowToPlay();
        const QStringList texts = game->howToPlay()->texts();
        QVERIFY(!texts.contains(QStringLiteral("Arrow keys or W, A, S, D")));
        QVERIFY(texts.contains(QStringLiteral("Right or L")));
        QVERIFY(texts.contains(KeyBindings::actionName(GameAction::WalkRight)));
        QVERIFY(texts.contains(QStringLiteral("Up or W")));
        QVERIFY(texts.contains(QStringLiteral("P or O")));
        QVERIFY(texts.join(QLatin1Char(' ')).contains(QStringLiteral("A walking key first turns you")));

        // Shown again with the usual keys, it says so again, once.
        game->howToPlay()->dismiss();
        game->setKeyBindings(KeyBindings::defaults());
        game->showHowToPlay();
        QCOMPARE(game->howToPlay()->texts().count(QStringLiteral("Arrow keys or W, A, S, D")), 1);
        QVERIFY(!game->howToPlay()->texts().contains(QStringLiteral("Right or L")));
    }

    // Over a level in play it pauses the level, as a menu does; the level
    // stays paused when the page closes, and P goes on.
    void howToPlayOverALevelPausesIt()
    {
        GForm *game = openGame();
        ClockSeededRandom chance(7);
        UseRandom useRandom(chance);
        QTest::keyClick(game, Qt::Key_Return);
        QVERIFY(game->MoveT().isActive());
        game->helpMenu()->findChild<QAction *>(QStringLiteral("HowToPlay"))->trigger();
        QVERIFY(game->howToPlay()->isVisible());
        QVERIFY(!game->MoveT().isActive());
        QVERIFY(game->PausedL()->isVisible());
        QTest::keyClick(game, Qt::Key_P); // the page is in the way
        QVERIFY(!game->MoveT().isActive());
        QTest::keyClick(game, Qt::Key_Escape);
        QVERIFY(!game->howToPlay()->isVisible());
        QVERIFY(!game->MoveT().isActive());
        QTest::keyClick(game, Qt::Key_P);
        QVERIFY(game->MoveT().isActive());
        QVERIFY(!game->PausedL()->isVisible());
    }

    // Enter, Escape or a click closes it; no other key reaches what lies
    // beneath, and the key that closes it does nothing else.
    void howToPlayIsDismissed_data()
    {
        QTest::addColumn<int>("key"); // 0: a click
        QTest::addColumn<bool>("onPanel");
        QTest::newRow("Return") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("a click on the page") << 0 << true;
        QTest::newRow("a click beside it") << 0 << false;
    }
    void howToPlayIsDismissed()
    {
        QFETCH(int, key);
        QFETCH(bool, onPanel);
        GForm *game = openGame();
        game->showHowToPlay();
        HowToPlay *page = game->howToPlay();
        QTest::keyClick(game, Qt::Key_Right);
        QTest::keyClick(game, Qt::Key_P);
        QCOMPARE(game->welcome()->currentIndex(), 0);
        QVERIFY(page->isVisible());
        QSignalSpy dismissed(page, &HowToPlay::dismissed);
        if (key) {
            QTest::keyClick(game, Qt::Key(key));
        } else {
            const QPoint at = onPanel ? page->panel()->geometry().center() : QPoint(2, page->height() - 2);
            QTest::mouseClick(page, Qt::LeftButton, {}, at);
        }
        QVERIFY(!page->isVisible());
        QCOMPARE(dismissed.size(), 1);
        QVERIFY(!game->play().levelInPlay());
        QVERIFY(game->welcome()->isVisible());
        QVERIFY(log.isEmpty());
    }
};

QTEST_MAIN(TestWelcome)
#include "tst_welcome.moc"
