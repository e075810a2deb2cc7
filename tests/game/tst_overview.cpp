// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The overview map in the real game window: Tab shows the whole maze in the
// kinds' colours and stops the game (as a menu does: P goes on), nothing
// plays under it, and Tab or Escape goes back.

#include "PlayFixture.h"

#include "game/GForm.h"
#include "game/OverviewMap.h"
#include "game/StretchView.h"

#include <QApplication>
#include <QtTest>

using namespace playtest;

class TestOverview : public QObject {
    Q_OBJECT
    RecordingPictures pictures;
    QStringList log;
    LoggedSound *sound = nullptr;

    // A level of size 30 walled round, with one inner wall, in play.
    GForm *playWalled30(MurkMod &m)
    {
        m.CreateLevel(30, 0);
        for (int i = 0; i <= 30; ++i)
            for (int j : {0, 29}) {
                m.Maze.set(i, j, Cell::Wall);
                m.Maze.set(j, i, Cell::Wall);
            }
        for (int y = 5; y < 25; ++y)
            m.Maze.set(15, y, Cell::Wall);
        return GForm::playSharedLevel(m, [] {});
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        setPictureLoader(&pictures);
        sound = new LoggedSound(log);
    }
    void cleanupTestCase()
    {
        delete sound;
        setPictureLoader(nullptr);
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void tabShowsTheWholeMaze()
    {
        MurkMod m;
        GForm *game = playWalled30(m);
        QVERIFY(game);
        QVERIFY(game->MoveT().isActive());
        OverviewMap *map = game->overviewMap();
        QVERIFY(!map->isVisible());

        QTest::keyClick(game, Qt::Key_Tab);
        QVERIFY(map->isVisible());
        QVERIFY(!game->MoveT().isActive());
        QVERIFY(game->PausedL()->isVisible());
        QCOMPARE(map->geometry(), game->Display()->geometry());

        // One pixel a cell, each in its kind's colour: the walls, every bone
        // left, every ghost in its mood's colour, the player.
        const QImage cells = OverviewMap::cellsOf(m);
        QCOMPARE(cells.size(), QSize(31, 31));
        QCOMPARE(cells.pixel(15, 10), kindOf(Cell::Wall).mapColour);
        QCOMPARE(cells.pixel(m.Player.X, m.Player.Y), kindOf(Cell::Player).mapColour);
        int bones = 0;
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 31; ++x)
                bones += cells.pixel(x, y) == kindOf(Cell::Bone).mapColour;
        QCOMPARE(bones, int(m.BonesLeft));
        for (int k = 0; k <= m.GhostMax; ++k) {
            const GhostRec &g = m.Ghosts[size_t(k)];
            QCOMPARE(cells.pixel(g.X, g.Y), moodOfState(g.State)->mapColour);
        }
        // Fitted whole: 31 cells of whole pixels in the view.
        const QRect area = map->mapRect();
        QVERIFY(area.width() == area.height() && area.width() % 31 == 0);
        QVERIFY(map->rect().contains(area));
        QVERIFY(area.width() + 31 > qMin(map->width(), map->height()));
        const QImage shown = map->grab().toImage();
        const int per = area.width() / 31;
        // A corner wall far from the player, whose ring covers a cell or two
        // around him (he stands wherever chance put him).
        const int corner = m.Player.X + m.Player.Y < 29 ? 29 : 0;
        QCOMPARE(shown.pixel(area.x() + corner * per + per / 2, area.y() + corner * per + per / 2) & 0xffffff,
                 kindOf(Cell::Wall).mapColour & 0xffffff);

        // Nothing plays under the map: no footstep, no turn.
        const PlayerRec before = m.Player;
        log.clear();
        QTest::keyClick(game, Qt::Key_Left);
        QTest::keyClick(game, Qt::Key_Down);
        QVERIFY(log.isEmpty());
        QCOMPARE(int(m.Player.Facing), int(before.Facing));
        QVERIFY(!game->MoveT().isActive());
        // P goes back to the maze and plays on there.
        QTest::keyClick(game, Qt::Key_P);
        QVERIFY(!map->isVisible());
        QVERIFY(game->MoveT().isActive());
        QTest::keyClick(game, Qt::Key_P);
        QVERIFY(!game->MoveT().isActive());
        QTest::keyClick(game, Qt::Key_Tab);
        QVERIFY(map->isVisible());

        QTest::keyClick(game, Qt::Key_Escape);
        QVERIFY(!map->isVisible());
        QVERIFY(!game->MoveT().isActive()); // still paused, as after a menu
        QTest::keyClick(game, Qt::Key_Tab);
        QVERIFY(map->isVisible());
        QTest::keyClick(game, Qt::Key_Tab);
        QVERIFY(!map->isVisible());
        QTest::keyClick(game, Qt::Key_P);
        QVERIFY(game->MoveT().isActive());
    }

    // With no level in play there is nothing to show.
    void noMapWithoutALevel()
    {
        MurkMod m;
        GForm *game = GForm::open(m);
        QTest::keyClick(game, Qt::Key_Tab);
        QVERIFY(!game->overviewMap()->isVisible());
        QVERIFY(OverviewMap::cellsOf(m).isNull());
    }
};

QTEST_MAIN(TestOverview)
#include "tst_overview.moc"
