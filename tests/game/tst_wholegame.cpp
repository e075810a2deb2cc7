// A whole game through the real game window and level chooser: a small
// hand-made level in a temporary program folder, objects placed at known
// cells by scripted chance, every bone collected with key presses.

#include "PlayFixture.h"

#include "game/GForm.h"
#include "game/SelectLevelForm.h"
#include "game/StretchView.h"
#include "platform/AppPaths.h"
#include "platform/testing/RecordingMessages.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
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
} // namespace

class TestWholeGame : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QStringList log;
    LoggedSound *sound = nullptr;
    RecordingPictures pictures;

    QString levels() const { return dir.path() + QStringLiteral("/Resources/Levels"); }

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
    }
    void init()
    {
        murk().reset();
        log.clear();
        sound->calls.clear();
    }
    void cleanup() { closeAll(); }
    void cleanupTestCase()
    {
        delete sound;
        setPictureLoader(nullptr);
        setAppDir(QString());
    }

    void playsALevelToTheEnd()
    {
        RecordingMessages messages;
        GForm *game = GForm::open();
        SelectLevelForm *chooser = SelectLevelForm::showFor(game);
        QPointer<SelectLevelForm> chooserAlive(chooser);
        QCOMPARE(chooser->File1()->count(), 3);
        select(chooser, QStringLiteral("tiny.mzl"));

        // Size 10: three bones in a row at (2..4, 1), two ghosts on row 8
        // facing the wall below them, the player at (1, 1) facing up.
        ScriptedRandom chance;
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
        UseRandom useRandom(chance);

        chooser->cmdLoad_Click();
        QVERIFY(messages.shown.empty());
        QCOMPARE(log, QStringList({QStringLiteral("sound levelstart.wav 2")}));
        QVERIFY(chance.exhausted());
        QVERIFY(game->MoveT().isActive());
        QCOMPARE(game->MoveT().interval(), 250);
        QVERIFY(!game->PausedL()->isVisible());
        QVERIFY(!chooser->isVisible());
        QVERIFY(game->Display()->image().isNull()); // the first frame comes with the first tick
        MurkMod &m = murk();
        QCOMPARE(int(m.MazeSize), 10);
        QCOMPARE(int(m.BonesLeft), 3);
        QCOMPARE(m.maze(1, 1), Byte(Cell::Player));
        QCOMPARE(m.maze(8, 8), Byte(Cell::NormalGhost + Dir::Down));
        QCOMPARE(pictures.loaded.count(ResourcePaths::wall(2)), 1);
        QCOMPARE(pictures.loaded.count(ResourcePaths::floor(3)), 1);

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
        QCOMPARE(game->windowTitle(), QStringLiteral("Murkhollow 2 - 1 bones left to collect"));
        QVERIFY(messages.shown.empty());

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
        QTest::newRow("nothing selected") << QString() << QStringLiteral("Please select a level first!")
                                          << QStringLiteral("No level selected!!!");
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
        GForm *game = GForm::open();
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

    // The chooser stays open when its game window goes (the designer replaces
    // it); Load is then disabled and does nothing.
    void chooserOutlivesTheGame()
    {
        RecordingMessages messages;
        QPointer<GForm> game = GForm::open();
        QPointer<SelectLevelForm> chooser = SelectLevelForm::showFor(game);
        QVERIFY(chooser->cmdLoad()->isEnabled());
        game->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(game.isNull());
        QVERIFY(!chooser.isNull());
        QVERIFY(!chooser->cmdLoad()->isEnabled());

        log.clear();
        select(chooser, QStringLiteral("tiny.mzl"));
        chooser->cmdLoad_Click();
        QVERIFY(messages.shown.empty());
        QVERIFY(log.isEmpty());
        QVERIFY(!murk().Maze.exists());

        // A new game window takes the chooser over again.
        GForm *next = GForm::open();
        QCOMPARE(SelectLevelForm::showFor(next), chooser.data());
        QVERIFY(chooser->cmdLoad()->isEnabled());
    }
};

QTEST_MAIN(TestWholeGame)
#include "tst_wholegame.moc"
