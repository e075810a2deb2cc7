// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// F5 in the pack editor: the game window opens on the selected level and N
// goes on through the pack in the editor's order (unsaved as it is); Escape,
// or N after the last level, brings back the designer with its own level and
// the editor. A play-test keeps no best run.

#include "designer/DesignerFixture.h"
#include "designer/PackForm.h"
#include "game/GForm.h"
#include "game/NearestBone.h"
#include "game/Replays.h"
#include "game/StretchView.h"

#include <QLabel>
#include <QPushButton>

namespace {
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
} // namespace

class TestPackPlayTest : public QObject {
    Q_OBJECT
    DesignerFixture f;
    DForm *d = nullptr;
    MurkMod &m = AppWindows::state();
    QTemporaryDir m_dataHome; // where kept runs would go

    QString level(const QString &name) const
    {
        return f.levelsDir() + QLatin1Char('/') + name + QStringLiteral(".mzl");
    }

    // The pack Charlie, Alpha, Bravo in the editor, as added and reordered
    // (not saved), with `selected` chosen.
    PackForm *packInEditor(int selected)
    {
        DesignerFixture::menuAction("EditPack")->trigger();
        PackForm *editor = PackForm::current();
        for (const char *name : {"Alpha", "Bravo", "Charlie"}) {
            if (!d->openLevelFile(level(QLatin1String(name))))
                return nullptr;
            QTest::mouseClick(editor->button("AddCurrent"), Qt::LeftButton);
        }
        QTest::mouseClick(editor->button("MoveUp"), Qt::LeftButton);
        QTest::mouseClick(editor->button("MoveUp"), Qt::LeftButton);
        editor->levelList()->setCurrentRow(selected);
        QApplication::setActiveWindow(editor);
        return editor;
    }
    // Walks to the nearest bone until the level is complete. The ghosts move
    // on the game timer's ticks, which need the event loop, so they stand
    // still; should one stand in the way, any step will do.
    static bool completeLevel(GForm *game, MurkMod &m)
    {
        for (int step = 0; step < 5000 && game->play().levelInPlay(); ++step) {
            const int dir = playtest::towardsNearestBone(m);
            const int key = playtest::keyOfDir(dir >= 0 ? dir : step % 4);
            QTest::keyClick(game, Qt::Key(Qt::Key_Left + (key - Key::Left)));
        }
        return !game->play().levelInPlay();
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dataHome.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    }
    void init()
    {
        f.setUp();
        // Told apart in the game by their sizes.
        QVERIFY(writeBorderedLevel(level(QStringLiteral("Alpha")), 12));
        QVERIFY(writeBorderedLevel(level(QStringLiteral("Bravo")), 14));
        QVERIFY(writeBorderedLevel(level(QStringLiteral("Charlie")), 16));
        d = AppWindows::openDesigner();
        QVERIFY(QTest::qWaitForWindowActive(d));
    }
    void cleanup()
    {
        if (GForm::current())
            delete GForm::current();
        f.tearDown();
    }

    // From the selected level on, in the editor's order: N after each
    // completed level starts the next, R the same one again; N after the
    // last one ends the play-test.
    void playsThePackFromTheSelectedLevel()
    {
        QPointer<PackForm> editor = packInEditor(1); // Alpha, the second of Charlie, Alpha, Bravo
        QVERIFY(editor);
        QVERIFY(editor->hasUnsavedChanges());
        QTest::mouseClick(DFormAccess::cmdChangeWall(d), Qt::LeftButton); // the designer's own unsaved work
        const MazeGrid designerMaze = m.Maze;
        const int designerWall = m.LevelWallType;

        QTest::keyClick(editor, Qt::Key_F5);
        QPointer<GForm> game = GForm::current();
        QVERIFY(game && game->isVisible());
        QVERIFY(d->playTesting());
        QVERIFY(!d->isVisible());
        QVERIFY(!editor->isVisible());
        QCOMPARE(int(m.MazeSize), 12);
        QCOMPARE(game->levelFile(), level(QStringLiteral("Alpha")));
        QVERIFY(game->shortNote()->text().contains(QStringLiteral("Esc: back to the designer")));

        QVERIFY(completeLevel(game, m));
        QVERIFY(game->Display()->emptyHint().startsWith(QStringLiteral("N or Enter: the pack's next level")));
        QTest::keyClick(game, Qt::Key_R);
        QCOMPARE(int(m.MazeSize), 12);
        QVERIFY(game->play().levelInPlay());
        QVERIFY(completeLevel(game, m));
        QTest::keyClick(game, Qt::Key_N);
        QCOMPARE(int(m.MazeSize), 14);
        QCOMPARE(game->levelFile(), level(QStringLiteral("Bravo")));
        QCOMPARE(game->shortNote()->text(), QStringLiteral("Bravo")); // its name over the view as it starts

        QVERIFY(completeLevel(game, m));
        QVERIFY(game->Display()->emptyHint().startsWith(QStringLiteral("The pack's last level")));
        QVERIFY(game && game->isVisible()); // a pack's play-test waits for the player at each result
        for (const char *name : {"Alpha.mzl", "Bravo.mzl"}) {
            QVERIFY(!Replays::exists(QLatin1String(name), Replays::Which::Best));
            QVERIFY(!Replays::exists(QLatin1String(name), Replays::Which::Last));
        }
        QTest::keyClick(game, Qt::Key_Return);
        QTRY_VERIFY(!game);
        QVERIFY(d->isVisible());
        QVERIFY(!d->playTesting());
        QVERIFY(editor && editor->isVisible());
        QTRY_VERIFY(editor->isActiveWindow()); // the keys go back where F5 was pressed
        QVERIFY(m.Maze == designerMaze);
        QCOMPARE(int(m.LevelWallType), designerWall);
        QVERIFY(DFormAccess::hasUnsavedChanges(d));
        QVERIFY(editor->hasUnsavedChanges()); // nothing was saved on the way
        QVERIFY(!QFileInfo::exists(f.levelsDir() + QStringLiteral("/Pack.mzp")));
    }

    // The play-test only reads the pack's levels: a level open in the
    // designer that another program wrote since is still found changed at the
    // designer's next save, after the play-test played that file.
    void anotherProgramsChangeIsStillSeenAfterward()
    {
        QPointer<PackForm> editor = packInEditor(1); // Alpha
        QVERIFY(editor);
        QVERIFY(d->openLevelFile(level(QStringLiteral("Alpha"))));
        QTest::mouseClick(DFormAccess::cmdChangeWall(d), Qt::LeftButton);
        QFile file(level(QStringLiteral("Alpha")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        bytes[2] = char(3); // another floor picture
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
        file.close();

        QApplication::setActiveWindow(editor);
        QTest::keyClick(editor, Qt::Key_F5);
        QPointer<GForm> game = GForm::current();
        QVERIFY(game && game->isVisible());
        QCOMPARE(int(m.LevelFloorType), 3); // the file as it is now
        QTest::keyClick(game, Qt::Key_Escape);
        QTRY_VERIFY(!game);

        f.messages->answers = {MsgResult::Cancel};
        DesignerFixture::menuAction("SaveMaze")->trigger();
        QCOMPARE(f.messages->shown.size(), size_t(1));
        QCOMPARE(f.messages->shown[0].title, QStringLiteral("Level changed on disk"));
        QCOMPARE(fileBytes(level(QStringLiteral("Alpha"))), bytes);
    }

    // Escape goes back to the designer from a level in play and from a
    // level's result alike; the Play button starts as F5 does.
    void escapeGoesBackToTheDesigner_data()
    {
        QTest::addColumn<bool>("afterCompletion");
        QTest::newRow("in play") << false;
        QTest::newRow("on the result") << true;
    }
    void escapeGoesBackToTheDesigner()
    {
        QFETCH(bool, afterCompletion);
        QPointer<PackForm> editor = packInEditor(2); // Bravo, the last
        QVERIFY(editor);
        const MazeGrid designerMaze = m.Maze;
        QTest::mouseClick(editor->button("PlayPack"), Qt::LeftButton);
        QPointer<GForm> game = GForm::current();
        QVERIFY(game && game->isVisible());
        QCOMPARE(int(m.MazeSize), 14);
        if (afterCompletion)
            QVERIFY(completeLevel(game, m));
        QTest::keyClick(game, Qt::Key_Escape);
        QTRY_VERIFY(!game);
        QVERIFY(d->isVisible() && !d->playTesting());
        QVERIFY(editor && editor->isVisible());
        QVERIFY(m.Maze == designerMaze);
    }
};

QTEST_MAIN(TestPackPlayTest)
#include "tst_packplaytest.moc"
