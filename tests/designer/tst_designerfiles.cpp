// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designer and its files: what it shows after a load is what a save
// writes, the current file (caption, Save, Save As, recent files), and the
// recovery copy that brings unsaved work back after the program was killed.

#include "DesignerFixture.h"
#include "ReadOnlyFolder.h"
#include "TestSupport.h"
#include "app/AppWindows.h"

#include "platform/LevelFolders.h"
#include "platform/QuitOnSignals.h"
#include "platform/ResourcePaths.h"
#include "state/LevelFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <csignal>
#include <cstdio>

namespace {
// The child: a designer with an edit nobody saved, until a signal ends it.
// argv: --child <program folder> <expected-level path>
int runChild(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("murkhollow"));
    QApplication app(argc, argv);
    quitOnSignals();
    setAppDir(QString::fromLocal8Bit(argv[2]));
    RecordingPictures pictures;
    setPictureLoader(&pictures);
    RecordingSound sound;
    setSoundPlayer(&sound);
    RecordingMessages messages;
    DForm *d = AppWindows::openDesigner();
    DFormAccess::VPB_MouseDown(d, DesignerFixture::cellCentre(*d, 3, 3));
    DFormAccess::VPB_MouseUp(d, DesignerFixture::cellCentre(*d, 3, 10));
    DFormAccess::cmdChangeFloor(d)->click();
    AppWindows::state().Maze.set(20, 7, 9); // row and column S are kept too
    // What a save would write, for the parent to compare with the restore.
    if (!AppWindows::state().SaveLevelFile(QString::fromLocal8Bit(argv[3])))
        return 3;
    std::printf("edited\n");
    std::fflush(stdout);
    const int code = app.exec();
    setPictureLoader(nullptr);
    setSoundPlayer(nullptr);
    return code;
}
} // namespace

class TestDesignerFiles : public QObject {
    Q_OBJECT
    DesignerFixture f;
    DForm *d = nullptr;
    MurkMod &m = AppWindows::state();

    // A level file written without touching the designer's level.
    static bool writeLevel(const QString &path, Byte size, Byte wall = 1, Byte floor = 0)
    {
        const LevelSnapshot keep(AppWindows::state());
        return writeBorderedLevel(path, size, wall, floor);
    }
    QString level(const QString &name) const { return f.levelsDir() + QLatin1Char('/') + name + ".mzl"; }
    QAction *action(const char *name) const { return DesignerFixture::menuAction(name); }
    void click(int x, int y)
    {
        QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, DesignerFixture::cellCentre(*d, x, y));
    }
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What the view shows is the level in memory, pixel for cell.
    void viewShowsTheLevel()
    {
        QCOMPARE(DFormAccess::PB(d).width(), int(m.MazeSize));
        QCOMPARE(DFormAccess::VPB(d)->units(), int(m.MazeSize));
        for (int x = 0; x < m.MazeSize; ++x)
            for (int y = 0; y < m.MazeSize; ++y)
                QVERIFY2(DFormAccess::PB(d).pixel(x, y)
                             == (m.Maze.at(x, y) == Cell::Wall ? QColor(Qt::white) : QColor(Qt::black)),
                         qPrintable(QStringLiteral("cell %1,%2").arg(x).arg(y)));
        QCOMPARE(DFormAccess::WallPic(d)->picture(), f.pictureFor(ResourcePaths::wall(m.LevelWallType)));
        QCOMPARE(DFormAccess::FloorPic(d)->picture(), f.pictureFor(ResourcePaths::floor(m.LevelFloorType)));
    }
    // The recovery copies on disk, of any designer.
    static QStringList copiesOnDisk()
    {
        return QDir(Recovery::folder()).entryList({QStringLiteral("*.recovery")}, QDir::Files, QDir::Name);
    }
    QString caption(const QString &name, bool unsaved) const
    {
        return (name.isEmpty() ? DForm::Caption : name + " - " + DForm::Caption) + (unsaved ? " *" : "");
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        f.setUp();
        d = AppWindows::openDesigner();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QVERIFY(writeLevel(level(QStringLiteral("cellar")), 12, 3, 4));
    }
    void cleanup() { f.tearDown(); }

    // Load, answered "Save" for the unsaved edit: the edit is saved, then the
    // chosen level is loaded, and that is the level the view shows.
    void loadAfterSavingShowsTheLoadedLevel()
    {
        click(5, 5);
        SaveLevelForm *files = DesignerFixture::showFiles(SaveLevelForm::Load);
        files->refreshList();
        files->File1()->setCurrentItem(files->File1()->findItems("cellar.mzl", Qt::MatchExactly).first());
        f.messages->answers = {MsgResult::Save};
        QTest::mouseClick(files->cmdSave(), Qt::LeftButton);
        // The same dialog, now saving.
        QCOMPARE(SaveLevelForm::current()->mode(), SaveLevelForm::Save);
        SaveLevelForm::current()->FileNameT()->setText(QStringLiteral("mine"));
        QTest::mouseClick(SaveLevelForm::current()->cmdSave(), Qt::LeftButton);
        QTRY_COMPARE(int(m.MazeSize), 12);
        QCOMPARE(f.messages->shown.back().text, QStringLiteral("Loaded cellar OK"));
        QVERIFY(!SaveLevelForm::current() || !SaveLevelForm::current()->isVisible());
        viewShowsTheLevel();
        QCOMPARE(d->windowTitle(), caption(QStringLiteral("cellar"), false));
        QCOMPARE(int(bytesOf(level(QStringLiteral("mine")))[3 + 20 * 5 + 5]), 1); // the edit, saved
        // The next click edits the level on screen.
        click(6, 6);
        QCOMPARE(m.Maze.at(6, 6), Cell::Wall);
        viewShowsTheLevel();
    }

    // The caption names the file and marks unsaved work; a new level has none.
    void captionNamesTheFile()
    {
        QVERIFY(d->openLevelFile(level(QStringLiteral("cellar"))));
        QCOMPARE(d->windowTitle(), caption(QStringLiteral("cellar"), false));
        click(4, 4);
        QCOMPARE(d->windowTitle(), caption(QStringLiteral("cellar"), true));
        action("Undo")->trigger();
        QCOMPARE(d->windowTitle(), caption(QStringLiteral("cellar"), false));
        DesignerFixture::showNewLevel()->cmdOK()->click();
        QCOMPARE(d->windowTitle(), caption(QString(), false));
        QVERIFY(DFormAccess::currentPath(d).isEmpty());
    }

    // Save writes the level back to its file at once, wherever it came from;
    // without a file, and with Save As, the dialog asks for a name.
    void saveWritesBackToTheCurrentFile_data()
    {
        QTest::addColumn<bool>("elsewhere"); // opened from a folder outside the game's
        QTest::newRow("from the level dialog") << false;
        QTest::newRow("from any folder") << true;
    }
    void saveWritesBackToTheCurrentFile()
    {
        QFETCH(bool, elsewhere);
        QString path = level(QStringLiteral("cellar"));
        if (elsewhere) {
            path = f.dir->filePath(QStringLiteral("outside/far.mzl"));
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(writeLevel(path, 15, 2, 6));
            QVERIFY(d->openLevelFile(path));
        } else {
            SaveLevelForm *files = DesignerFixture::showFiles(SaveLevelForm::Load);
            files->refreshList();
            files->File1()->setCurrentRow(0);
            files->cmdSave()->click();
        }
        const QStringList levelsBefore = QDir(f.levelsDir()).entryList(QDir::Files);
        click(4, 4);
        f.messages->shown.clear();
        QTest::keyClick(d, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(f.messages->shown.empty()); // quiet when it works
        QVERIFY(!SaveLevelForm::current() || !SaveLevelForm::current()->isVisible());
        QCOMPARE(bytesOf(path), *LevelFile::encode(m.level()));
        QCOMPARE(int(bytesOf(path)[3 + m.MazeSize * 4 + 4]), 1);
        QCOMPARE(QDir(f.levelsDir()).entryList(QDir::Files), levelsBefore);
        QCOMPARE(d->windowTitle(), caption(QFileInfo(path).completeBaseName(), false));
        // Save As always asks, with the current name offered.
        QTest::keyClick(d, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(SaveLevelForm::current() && SaveLevelForm::current()->isVisible());
        QCOMPARE(SaveLevelForm::current()->FileNameT()->text(), QFileInfo(path).completeBaseName());
    }
    void saveWithoutAFileOpensTheDialog()
    {
        click(4, 4);
        QTest::keyClick(d, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(SaveLevelForm::current() && SaveLevelForm::current()->isVisible());
        QCOMPARE(SaveLevelForm::current()->mode(), SaveLevelForm::Save);
        SaveLevelForm::current()->FileNameT()->setText(QStringLiteral("fresh"));
        SaveLevelForm::current()->cmdSave()->click();
        QCOMPARE(DFormAccess::currentPath(d), QFileInfo(level(QStringLiteral("fresh"))).absoluteFilePath());
        QCOMPARE(d->windowTitle(), caption(QStringLiteral("fresh"), false));
    }

    // A save back into a folder that cannot be written (a real read-only
    // mount as root) says why, and the work stays unsaved.
    void failedSaveBackKeepsTheWork()
    {
        const QString folder = f.dir->filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/kept.mzl");
        QVERIFY(writeLevel(path, 14));
        QVERIFY(d->openLevelFile(path));
        const QByteArray before = bytesOf(path);
        ReadOnlyFolder locked(folder);
        if (!locked.ok())
            QSKIP(qPrintable(locked.why()));
        click(4, 4);
        QTest::keyClick(d, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(int(f.messages->shown.size()), 1);
        QCOMPARE(f.messages->shown[0].title, QStringLiteral("Error - level not saved!!!"));
        QVERIFY(
            f.messages->shown[0].text.startsWith(QStringLiteral("There was an error when attempting to save kept\n")));
        QVERIFY(f.messages->shown[0].text.size()
                > QStringLiteral("There was an error when attempting to save kept\n").size());
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(d->windowTitle(), caption(QStringLiteral("kept"), true));
    }

    // The five files last opened or saved, newest first; one opens from there.
    void recentFiles()
    {
        QStringList paths;
        for (int i = 1; i <= 6; ++i) {
            paths << level(QStringLiteral("level%1").arg(i));
            QVERIFY(writeLevel(paths.last(), Byte(10 + i)));
            QVERIFY(d->openLevelFile(paths.last()));
        }
        QVERIFY(d->openLevelFile(paths[2])); // again: to the top, not twice
        const QStringList expected{paths[2], paths[5], paths[4], paths[3], paths[1]};
        QCOMPARE(readUserSetting(QStringLiteral("designer/recentFiles")).toStringList(), expected);
        QMenu *recent = d->findChild<QMenu *>(QStringLiteral("RecentLevels"));
        QVERIFY(recent);
        QStringList shown;
        for (QAction *a : recent->actions())
            shown << a->text();
        QCOMPARE(shown, (QStringList{"&1 level3", "&2 level6", "&3 level5", "&4 level4", "&5 level2"}));
        recent->actions()[3]->trigger();
        QCOMPARE(int(m.MazeSize), 14);
        QCOMPARE(DFormAccess::currentPath(d), paths[3]);
    }

    // Unsaved work is copied aside (never as a level file, never among the
    // levels, never over the level's own file) and comes back when the next
    // designer asks and the user agrees.
    void recoveryCopyComesBackOnlyWhenAskedFor_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("restored") << true;
        QTest::newRow("discarded") << false;
    }
    void recoveryCopyComesBackOnlyWhenAskedFor()
    {
        QFETCH(bool, restore);
        const MsgResult answer = restore ? MsgResult::Ok : MsgResult::Cancel;
        QVERIFY(d->openLevelFile(level(QStringLiteral("cellar"))));
        click(4, 4);
        click(7, 2);
        m.Maze.set(12, 3, 7); // row and column S are part of the work
        const Level edited = m.level();
        // The copy is written a little after the edit, not at once.
        QVERIFY(copiesOnDisk().isEmpty());
        DFormAccess::writeRecovery(d);
        const QString copy = DFormAccess::recoveryPath(d);
        QVERIFY(QFileInfo::exists(copy));
        QCOMPARE(copiesOnDisk(), QStringList{QFileInfo(copy).fileName()});
        QVERIFY(!copy.endsWith(QStringLiteral(".mzl")));
        QVERIFY(!LevelFolders::list().join(' ').contains(QStringLiteral("recovery"), Qt::CaseInsensitive));
        QCOMPARE(bytesOf(level(QStringLiteral("cellar"))).size(), LevelFile::fileLength(12)); // untouched

        deleteAllWindows(); // gone without a question, as a killed program goes
        m.reset();
        f.messages->shown.clear();
        f.messages->answers = {answer};
        d = AppWindows::openDesigner();
        QCOMPARE(int(f.messages->shown.size()), 1);
        QCOMPARE(f.messages->shown[0].title, QStringLiteral("Restore unsaved work?"));
        QVERIFY(f.messages->shown[0].text.contains(QStringLiteral("cellar")));
        if (restore) {
            QVERIFY(m.level() == edited);
            QCOMPARE(DFormAccess::currentPath(d), QFileInfo(level(QStringLiteral("cellar"))).absoluteFilePath());
            QCOMPARE(d->windowTitle(), caption(QStringLiteral("cellar"), true));
            viewShowsTheLevel();
            // Saving it ends the need for the copy.
            action("SaveMaze")->trigger();
            QCOMPARE(bytesOf(level(QStringLiteral("cellar"))), *LevelFile::encode(edited));
            QVERIFY(copiesOnDisk().isEmpty());
        } else {
            QCOMPARE(int(m.MazeSize), 20);
            QVERIFY(copiesOnDisk().isEmpty());
        }
    }

    // A play-test fills the shared maze with the game's objects: the copy is
    // made as it starts, from the level as edited.
    void playTestCopiesTheWorkFirst()
    {
        click(4, 4);
        const Level edited = m.level();
        QVERIFY(DFormAccess::recoveryPending(d));
        QTest::keyClick(d, Qt::Key_F5);
        QVERIFY(d->playTesting());
        const auto copy = Recovery::read(DFormAccess::recoveryPath(d));
        QVERIFY(copy);
        QVERIFY(copy->level == edited);
        QVERIFY(!(m.level() == edited)); // the game's objects are in the maze now
    }

    // Clean work leaves no copy behind: an undo back to the saved level, or
    // a close that the user agreed to, removes it.
    void cleanWorkLeavesNoCopy()
    {
        click(4, 4);
        DFormAccess::writeRecovery(d);
        const QString copy = DFormAccess::recoveryPath(d);
        QVERIFY(QFileInfo::exists(copy));
        action("Undo")->trigger();
        QVERIFY(!QFileInfo::exists(copy));
        click(4, 4);
        DFormAccess::writeRecovery(d);
        QVERIFY(QFileInfo::exists(copy));
        f.messages->answers = {MsgResult::Discard};
        QPointer<DForm> closing = d;
        closing->close();
        QVERIFY(!closing || !closing->isVisible());
        QVERIFY(copiesOnDisk().isEmpty());
    }

    // A real designer with unsaved work, ended by a real signal: the next
    // designer offers the work back, byte for byte.
    void workSurvivesASignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void workSurvivesASignal()
    {
        QFETCH(int, signal);
        QTemporaryDir dataHome;
        QVERIFY(dataHome.isValid());
        const QString expected = f.dir->filePath(QStringLiteral("expected.mzl"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), f.dir->path(), expected});
        QVERIFY(child.waitForStarted());
        while (!child.canReadLine() && child.state() == QProcess::Running)
            child.waitForReadyRead(10000);
        QCOMPARE(child.readLine().trimmed(), QByteArray("edited"));
        QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
        if (!child.waitForFinished(10000)) {
            child.kill();
            QFAIL("the designer did not end on the signal");
        }
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        // Where a real start looks: the user's data folder of the program.
        const QString copy = dataHome.path() + QStringLiteral("/murkhollow/Recovery");
        Recovery::setFolder(copy);
        QCOMPARE(copiesOnDisk().size(), 1);
        deleteAllWindows();
        m.reset();
        f.messages->answers = {MsgResult::Ok};
        d = AppWindows::openDesigner();
        QCOMPARE(f.messages->shown.back().title, QStringLiteral("Restore unsaved work?"));
        QCOMPARE(int(m.Maze.at(20, 7)), 9);
        QCOMPARE(int(m.LevelFloorType), 1);
        const QString restored = f.dir->filePath(QStringLiteral("restored.mzl"));
        QVERIFY(m.SaveLevelFile(restored));
        QCOMPARE(bytesOf(restored), bytesOf(expected));
        QCOMPARE(d->windowTitle(), caption(QString(), true));
    }
};

int main(int argc, char **argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestDesignerFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_designerfiles.moc"
