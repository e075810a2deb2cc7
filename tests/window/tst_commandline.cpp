// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: what each form of it asks for, and that a level file
// given to it is played (or edited) through the same level start as the
// chooser's, with the same messages when it cannot be.

#include "TestSupport.h"
#include "app/AppWindows.h"
#include "app/CommandLine.h"
#include "designer/DFormAccess.h"
#include "game/GForm.h"
#include "platform/AppPaths.h"
#include "platform/testing/RecordingMessages.h"
#include "platform/testing/RecordingPictures.h"
#include "platform/testing/RecordingSound.h"
#include "state/MurkMod.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using Action = CommandLine::Action;
// Lets an Action travel through QTest's data table, where parses_data stores it in a column and
// parses fetches it back.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir; // the program's folder and the level files
    // The sound and picture recorders are handed over by pointer in initTestCase, so they live as
    // members and are taken out again in cleanupTestCase before this object goes.
    RecordingSound m_sound;
    RecordingPictures m_pictures;
    // The same state the windows work on, so a test can read from it what loading a level has put
    // there.
    MurkMod &m = AppWindows::state();

    // Only joins the name to the folder; the file need not exist, which the missing.mzl row relies
    // on.
    QString file(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Every test ends by deleting its windows. Without this, the last one closing could ask
        // the application to quit while tests are still to run.
        QApplication::setQuitOnLastWindowClosed(false);
        // helpAndVersionSayWhatTheyShould expects exactly this number in the version text.
        QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
        QVERIFY(m_dir.isValid());
        setAppDir(m_dir.path());
        setSoundPlayer(&m_sound);
        setPictureLoader(&m_pictures);
        // The 12 and the 2 come back in editOpensTheDesignerWithTheLevel as MazeSize and
        // LevelWallType, so change them together.
        QVERIFY(writeBorderedLevel(file(QStringLiteral("roomy.mzl")), 12, 2, 3));
        QVERIFY(writeBorderedLevel(file(QStringLiteral("cramped.mzl")), 2)); // too little room for its objects
        // Closed, and so written out, when this function returns, before any test reads it.
        QFile broken(file(QStringLiteral("broken.mzl")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray("\xC8\x01\x01", 3)); // size 200: no level
    }
    void init()
    {
        // Clears what the previous test loaded, so a size or bone count checked later can only
        // come from this test's own file.
        m.reset();
        m_sound.calls.clear();
    }
    // Runs after a failed test too, so no window is left for the next one; the edit test depends
    // on GForm::current() being null.
    void cleanup() { deleteAllWindows(); }
    void cleanupTestCase()
    {
        setSoundPlayer(nullptr);
        setPictureLoader(nullptr);
        setAppDir(QString());
    }

    void parses_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the program's name
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("exitCode");
        // Relative names are expected back as absolute paths. Started in /tmp, maze.mzl must
        // become /tmp/maze.mzl, so the folder is asked for at run time.
        const QString here = QDir::currentPath();
        QTest::newRow("nothing: the game") << QStringList{} << Action::Play << QString() << 0;
        QTest::newRow("a level: play it") << QStringList{"maze.mzl"} << Action::Play << here + "/maze.mzl" << 0;
        QTest::newRow("absolute path") << QStringList{"/srv/levels/a b.mzl"} << Action::Play << "/srv/levels/a b.mzl"
                                       << 0;
        // The escaped %20 must arrive as a plain space, giving the same path as the row above.
        QTest::newRow("file URL") << QStringList{"file:///srv/levels/a%20b.mzl"} << Action::Play
                                  << "/srv/levels/a b.mzl" << 0;
        QTest::newRow("edit a level") << QStringList{"--edit", "maze.mzl"} << Action::Edit << here + "/maze.mzl" << 0;
        QTest::newRow("option after the level")
            << QStringList{"maze.mzl", "--edit"} << Action::Edit << here + "/maze.mzl" << 0;
        QTest::newRow("edit alone: the designer") << QStringList{"--edit"} << Action::Edit << QString() << 0;
        // Exit alone does not mean failure: text that was asked for ends with 0, a wrong command
        // line with 2.
        QTest::newRow("help") << QStringList{"--help"} << Action::Exit << QString() << 0;
        QTest::newRow("help-all") << QStringList{"--help-all"} << Action::Exit << QString() << 0;
        QTest::newRow("version") << QStringList{"--version"} << Action::Exit << QString() << 0;
        QTest::newRow("two levels") << QStringList{"a.mzl", "b.mzl"} << Action::Exit << QString() << 2;
        QTest::newRow("unknown option") << QStringList{"--fullscreen"} << Action::Exit << QString() << 2;
        // A file URL that names a host is refused, not turned into a local path.
        QTest::newRow("remote URL") << QStringList{"file://host/share/a.mzl"} << Action::Exit << QString() << 2;
    }
    void parses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, level);
        QFETCH(int, exitCode);
        // The parser takes the whole argument list, program name first, so the name is put in
        // front of each row's arguments.
        const CommandLine c = parseCommandLine(QStringList{QStringLiteral("murkhollow")} + arguments);
        QCOMPARE(c.action, action);
        QCOMPARE(c.level, level);
        QCOMPARE(c.exitCode, exitCode);
        // Text goes out as an error exactly when the exit code is not 0: true for two levels (2),
        // false for --help (0).
        QCOMPARE(c.outputIsError, exitCode != 0);
        // There is text to print exactly when the program is to exit; Play and Edit must leave it
        // empty.
        QCOMPARE(c.output.isEmpty(), action != Action::Exit);
    }

    void helpAndVersionSayWhatTheyShould()
    {
        const CommandLine help = parseCommandLine({QStringLiteral("murkhollow"), QStringLiteral("--help")});
        QVERIFY2(help.output.contains(QLatin1String("--edit")), qPrintable(help.output));
        QVERIFY2(help.output.startsWith(QLatin1String("Usage: murkhollow [options] [level]")), qPrintable(help.output));
        QVERIFY2(help.output.contains(QLatin1String("Exit status:\n  0  ")), qPrintable(help.output));
        QVERIFY2(help.output.contains(QLatin1String("  2  the command line was wrong")), qPrintable(help.output));
        // Qt's own options stay out of the plain help and appear only with --help-all, checked
        // below.
        QVERIFY2(!help.output.contains(QLatin1String("-platform")), qPrintable(help.output));
        // --help-all: the same help, and Qt's own options after it.
        const CommandLine all = parseCommandLine({QStringLiteral("murkhollow"), QStringLiteral("--help-all")});
        QVERIFY2(all.output.startsWith(help.output), qPrintable(all.output));
        QVERIFY2(all.output.contains(QLatin1String("-platform <name>")), qPrintable(all.output));
        // The version, then the licence.
        const CommandLine version = parseCommandLine({QStringLiteral("murkhollow"), QStringLiteral("-v")});
        QVERIFY2(version.output.startsWith(QCoreApplication::applicationName()
                                           + QStringLiteral(" 2.0\nLicense GPL-3.0-or-later")),
                 qPrintable(version.output));
        // Called by its full path, the program must still name itself in the hint without the
        // folder.
        const CommandLine wrong = parseCommandLine({QStringLiteral("/usr/bin/murkhollow"), QStringLiteral("--nope")});
        QVERIFY2(wrong.output.contains(QLatin1String("'nope'")), qPrintable(wrong.output));
        QVERIFY(wrong.output.contains(QLatin1String("Try 'murkhollow --help'")));
    }

    // The level starts once the event loop runs, as a click on Load would.
    void aLevelFileIsPlayedAtOnce()
    {
        RecordingMessages messages;
        openFirstWindow(parseCommandLine({QStringLiteral("murkhollow"), file(QStringLiteral("roomy.mzl"))}));
        GForm *game = GForm::current();
        QVERIFY(game && game->isVisible());
        // Must come before the QTRY line, which runs the event loop and so lets the level start.
        QVERIFY(!game->MoveT().isActive());
        QTRY_VERIFY(game->MoveT().isActive());
        QVERIFY(messages.shown.empty());
        QCOMPARE(int(m.MazeSize), 12);
        QCOMPARE(int(m.BonesLeft), 4);
        // Compares the whole list, so a second sound or a repeated start would fail here too.
        QCOMPARE(m_sound.names(), QStringList{QStringLiteral("levelstart.wav")});
    }

    // The first two rows fail while the file is read and share a title; the third is a readable
    // level that fails for lack of room.
    void aLevelThatCannotBePlayedSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("not a level") << "broken.mzl"
                                     << "Error occured when attempting to load the level!\nThe level is larger than "
                                        "180 cells, which the file format cannot hold."
                                     << "Muff Up!!! Level not loaded!";
        QTest::newRow("no such file") << "missing.mzl"
                                      << "Error occured when attempting to load the level!\nThere is no such file."
                                      << "Muff Up!!! Level not loaded!";
        QTest::newRow("no room") << "cramped.mzl"
                                 << "This level has too little room for its bones, ghosts and player, so it cannot "
                                    "be played. Open it in the Level Designer and clear some walls."
                                 << "Level too small to play";
    }
    void aLevelThatCannotBePlayedSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, title);
        RecordingMessages messages;
        openFirstWindow(parseCommandLine({QStringLiteral("murkhollow"), file(name)}));
        // The start is put off until the event loop runs, so the message has to be waited for.
        QTRY_COMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].text, text);
        QCOMPARE(messages.shown[0].title, title);
        QCOMPARE(int(messages.shown[0].icon), int(MsgIcon::Exclamation));
        GForm *game = GForm::current();
        QVERIFY(game && game->isVisible()); // the game goes on without a level
        QVERIFY(!game->MoveT().isActive());
        // A failed start must not play the level's opening sound.
        QVERIFY(m_sound.calls.empty());
    }

    void editOpensTheDesignerWithTheLevel()
    {
        RecordingMessages messages;
        openFirstWindow(parseCommandLine(
            {QStringLiteral("murkhollow"), QStringLiteral("--edit"), file(QStringLiteral("roomy.mzl"))}));
        // No waiting here, unlike in play: the designer has its level by the time openFirstWindow
        // returns.
        QVERIFY(DForm::current() && DForm::current()->isVisible());
        QVERIFY(!GForm::current());
        QVERIFY(messages.shown.empty());
        QCOMPARE(int(m.MazeSize), 12);
        QCOMPARE(int(m.LevelWallType), 2);
        // The designer's picture is one pixel wide per cell, so 12 cells give a width of 12.
        QCOMPARE(DFormAccess::PB(DForm::current()).image().width(), 12);
    }

    void editOfABrokenFileSaysSoAndKeepsTheDesigner()
    {
        RecordingMessages messages;
        openFirstWindow(parseCommandLine(
            {QStringLiteral("murkhollow"), QStringLiteral("--edit"), file(QStringLiteral("broken.mzl"))}));
        QCOMPARE(messages.shown.size(), size_t(1));
        // The designer words this differently from the game and names the level without folder or
        // extension: broken.mzl becomes broken.
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("There was an error when attempting to load broken\nThe level "
                                "is larger than 180 cells, which the file format cannot hold."));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Error - level not loaded!!!"));
        QVERIFY(DForm::current() && DForm::current()->isVisible());
    }

    // The built program looks for its libraries only where the system keeps
    // them, never in the folder it is started from: a file there named like
    // one of them is neither loaded nor in the way.
    void theProgramIgnoresLibrariesInTheWorkingFolder()
    {
#if defined(Q_OS_LINUX)
        QTemporaryDir here;
        QVERIFY(here.isValid());
        // Plain text under library names: a loader that picked one up would complain and the
        // program would not start.
        for (const char *name : {"libQt6Widgets.so.6", "libQt6Gui.so.6", "libQt6Core.so.6", "libstdc++.so.6",
                                 "libm.so.6", "libgcc_s.so.1", "libc.so.6"}) {
            QFile planted(here.filePath(QLatin1String(name)));
            QVERIFY(planted.open(QIODevice::WriteOnly));
            planted.write("not a library\n");
        }
        QProcess program;
        program.setWorkingDirectory(here.path());
        // MURK_BUILD_DIR must be set for the test run; otherwise the path is just /murkhollow.
        // --version makes the program print and exit by itself.
        program.start(qEnvironmentVariable("MURK_BUILD_DIR") + QStringLiteral("/murkhollow"),
                      {QStringLiteral("--version")});
        QVERIFY(program.waitForFinished(10000));
        // Checked before the exit code, so that a loader's complaint is shown in the failure
        // report.
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), QString());
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().startsWith("murkhollow "));
#else
        QSKIP("library search paths of the system's own loader: Linux");
#endif
    }
};

// Creates the QApplication that the windows need and runs the slots; the moc include after it is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
