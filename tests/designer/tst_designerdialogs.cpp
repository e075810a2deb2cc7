// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignerFixture.h"
#include "app/AppWindows.h"

#include "designer/NewLevelForm.h"
#include "designer/SaveLevelForm.h"
#include "game/SelectLevelForm.h"
#include "platform/ResourcePaths.h"
#include "platform/testing/MemoryFileStore.h"

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The new-level dialog and the level file dialog, driven through their
// controls against a real (temporary) level folder.
class TestDesignerDialogs : public QObject {
    Q_OBJECT
    DesignerFixture f;
    // Null until init() opens the designer again for the test at hand. The pointer belongs to that
    // one run, so nothing may be kept from it across tests.
    DForm *d = nullptr;
    // Bound once, when the test object is built, to the same state that init() hands to
    // DForm::open. A test that writes through m therefore changes the level the designer is
    // working on, without telling its view.
    MurkMod &m = AppWindows::state();

    // A file that cannot be opened reads as an empty array, the same as an empty file. Checks on
    // size or content then fail by themselves, with no separate test for existence.
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every file under the program folder, for "nothing was written".
    QStringList allFiles() const
    {
        // Hidden files are included so that a name starting with a dot would be noticed too. The
        // order in which QDirIterator walks a folder is not defined, hence the sort: two snapshots
        // can then be compared as plain lists.
        QStringList out;
        QDirIterator it(f.dir->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next();
        out.sort();
        return out;
    }
    // The name is joined as given, so callers pass it with its ".mzl".
    QString level(const QString &file) const { return f.levelsDir() + QLatin1Char('/') + file; }
    void checkMessage(int index, const QString &text, const QString &title, MsgIcon icon)
    {
        // The size is checked before indexing, so a message that did not come is a failed test and
        // not a read past the end. A failed check in this helper marks the test as failed but
        // returns from the helper alone; the calling test carries on with its next line.
        QVERIFY(int(f.messages->shown.size()) > index);
        const MessageRequest &r = f.messages->shown[size_t(index)];
        QCOMPARE(r.text, text);
        QCOMPARE(r.title, title);
        QCOMPARE(int(r.icon), int(icon));
    }
    // A level of another size and types, written straight into the folder.
    void writeLevel(const QString &file, Byte size, Byte wall, Byte floor)
    {
        // The level is built in the shared state, since SaveLevelFile writes from there. The four
        // values changed on the way are kept here and put back after the save, so a test still
        // starts from its own level and can tell a later load from it.
        const MazeGrid keep = m.Maze;
        const Byte s = m.MazeSize, w = m.LevelWallType, fl = m.LevelFloorType;
        m.CreateLevel(size, wall);
        m.LevelFloorType = floor;
        // The mark by which the load tests know this level: an inner wall at (2, 3), which they
        // look for in the maze and in the view after loading.
        m.Maze.set(2, 3, Cell::Wall);
        QVERIFY(m.SaveLevelFile(level(file)));
        m.Maze = keep;
        m.MazeSize = s;
        m.LevelWallType = w;
        m.LevelFloorType = fl;
    }
    SaveLevelForm *openFiles(SaveLevelForm::Mode mode)
    {
        SaveLevelForm *dialog = DesignerFixture::showFiles(mode);
        // The list is read again after the dialog is shown, so that files a test has just written
        // are there for select() to find.
        dialog->refreshList();
        return dialog;
    }
    void select(SaveLevelForm *dialog, const QString &file)
    {
        // Exactly one entry must match: none would leave nothing to click, and two would mean the
        // list shows a file twice.
        const auto items = dialog->File1()->findItems(file, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        // The click goes to the viewport because that is the widget in an item view that receives
        // mouse events, and visualItemRect() gives its rectangle in viewport coordinates. A real
        // click, unlike setCurrentItem(), also runs what the dialog does on a click, such as
        // filling the name box.
        QTest::mouseClick(dialog->File1()->viewport(), Qt::LeftButton, {},
                          dialog->File1()->visualItemRect(items.first()).center());
        QCOMPARE(dialog->File1()->currentItem(), items.first());
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, with cleanup()
    // after it. A row therefore never sees the dialog or the messages of the row before. The
    // fixture is set up first because the designer is opened on what it prepares.
    void init()
    {
        f.setUp();
        d = DForm::open(AppWindows::state());
    }
    void cleanup() { f.tearDown(); }

    // --- New level ---

    void newLevel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size"); // 0: refused
        // A null string means the box is left as it opened, which checks the initial 20. The
        // "empty" row below passes "" instead, which is empty but not null, so there the box
        // really is cleared. newLevel() tells the two apart with isNull().
        QTest::newRow("initial 20") << QString() << 20;
        QTest::newRow("10") << "10" << 10;
        QTest::newRow("200") << "200" << 200;
        QTest::newRow("180") << "180" << 180;
        QTest::newRow("181") << "181" << 181;
        // The fraction is cut off, not rounded: 15.9 gives 15, where rounding would give 16.
        QTest::newRow("15.9") << "15.9" << 15;
        // The box also takes hexadecimal in this notation: 14 in base 16 is 1 * 16 + 4 = 20. The
        // result equals the initial value, but the test starts from a maze of 12, so a new level
        // still shows.
        QTest::newRow("&H14") << "&H14" << 20;
        QTest::newRow("30") << "30" << 30;
        QTest::newRow("9") << "9" << 0;
        QTest::newRow("201") << "201" << 0;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        // Too large for a double, whose range ends near 1.8e308. Such a number is to be refused
        // with the same message as text that is no number.
        QTest::newRow("1e999") << "1e999" << 0;
    }
    void newLevel()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        // A level that differs from any new one: another size, types, an edit.
        DFormAccess::CreateBorderedMaze(d, 12, 0);
        // Size 12, this inner wall, and types 4 and 7 give both outcomes something to show: a
        // refusal must leave them as they are, and an accepted size must replace all but the floor
        // type.
        m.Maze.set(5, 5, Cell::Wall);
        m.LevelWallType = 4;
        m.LevelFloorType = 7;
        // Setting LevelWallType does not load a picture by itself, so the picture is brought in
        // line with type 4 here. The refused rows then expect picture 4 still, the accepted ones
        // picture 0.
        DFormAccess::loadWallPic(d);
        const MazeGrid before = m.Maze;
        const QImage viewBefore = DFormAccess::VPB(d)->rendered();

        // Held in a QPointer because closing may delete the dialog. The pointer then turns null
        // instead of dangling, which is why the checks for a closed dialog read "gone or not
        // visible".
        QPointer<NewLevelForm> dialog = DesignerFixture::showNewLevel();
        QCOMPARE(dialog->size(), QSize(250, 74));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New Level"));
        QCOMPARE(dialog->Text1()->text(), QStringLiteral("20"));
        if (!text.isNull())
            dialog->Text1()->setText(text);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);

        if (size == 0) {
            QCOMPARE(int(f.messages->shown.size()), 1);
            checkMessage(0, QStringLiteral("Illegal maze size entered, please choose an integer between 10 and 200"),
                         QStringLiteral("Muff Up!"), MsgIcon::Exclamation);
            // A refusal leaves the dialog open with the typed text still in it, so the author can
            // correct the number. The checks that follow make sure that neither level, view nor
            // wall picture was touched on the way.
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(dialog->Text1()->text(), text);
            QVERIFY(m.Maze == before);
            QCOMPARE(int(m.MazeSize), 12);
            QCOMPARE(int(m.LevelWallType), 4);
            QCOMPARE(int(m.LevelFloorType), 7);
            QCOMPARE(DFormAccess::VPB(d)->rendered(), viewBefore);
            QCOMPARE(DFormAccess::WallPic(d)->picture(), f.pictureFor(ResourcePaths::wall(4)));
            return;
        }
        // Above 180 the level is made, and the author hears at once that it
        // cannot be saved.
        if (size > 180) {
            // The 181 and 200 rows come here, while 180 must pass without a message. Just one
            // message is expected, and only its key words are compared.
            QCOMPARE(int(f.messages->shown.size()), 1);
            QVERIFY(f.messages->shown[0].text.contains(QStringLiteral("not saved")));
        } else {
            QVERIFY(f.messages->shown.empty());
        }
        QVERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(int(m.MazeSize), size);
        // Cells count from 0, so the border lies at size - 1. For 20 that makes (19, 10) and (10,
        // 19) wall, the inner corner (18, 18) floor, and (20, 1), just past the border, floor as
        // well. An odd size halves downward: for 15 the first cell is (14, 7).
        QCOMPARE(m.Maze.at(size - 1, size / 2), Cell::Wall);
        QCOMPARE(m.Maze.at(size / 2, size - 1), Cell::Wall);
        QCOMPARE(m.Maze.at(size - 2, size - 2), Cell::Floor);
        QCOMPARE(m.Maze.at(size, 1), Cell::Floor);
        // A new level goes back to wall type 0 but keeps the floor type the author had chosen,
        // here 7.
        QCOMPARE(int(m.LevelWallType), 0);
        QCOMPARE(int(m.LevelFloorType), 7);
        QCOMPARE(DFormAccess::WallPic(d)->picture(), f.pictureFor(ResourcePaths::wall(0)));
        // The small picture holds one pixel per cell, so its width is the maze size. The box is
        // back at the top left corner, whatever part of the old level it stood over.
        QCOMPARE(DFormAccess::PB(d).width(), size);
        QCOMPARE(DFormAccess::Box(d)->geometry().topLeft(), QPoint(0, 0));
    }

    // The number typed, 50, is a legal size, so a Cancel that applied it after all would show in
    // the maze. The dialog is deleted through the event loop some time after it closes;
    // QTRY_VERIFY keeps that loop running until the pointer is null, and the dialog opened after
    // that is a new one.
    void newLevelCancelChangesNothing()
    {
        m.LevelWallType = 6;
        m.Maze.set(4, 4, Cell::Wall);
        const MazeGrid before = m.Maze;
        QPointer<NewLevelForm> dialog = DesignerFixture::showNewLevel();
        dialog->Text1()->setText(QStringLiteral("50"));
        QTest::mouseClick(dialog->cmdCancel(), Qt::LeftButton);
        QVERIFY(!dialog || !dialog->isVisible());
        QVERIFY(m.Maze == before);
        QCOMPARE(int(m.LevelWallType), 6);
        QVERIFY(f.messages->shown.empty());
        // Opened anew, the box starts at 20 again.
        QTRY_VERIFY(!dialog);
        QCOMPARE(DesignerFixture::showNewLevel()->Text1()->text(), QStringLiteral("20"));
    }

    // --- Level files ---

    void saveDefaultLevel()
    {
        SaveLevelForm *dialog = openFiles(SaveLevelForm::Save);
        // A successful save closes the dialog, after which the plain pointer may dangle. What
        // follows the click asks the guard instead.
        QPointer<SaveLevelForm> guard = dialog;
        QCOMPARE(dialog->size(), QSize(202, 272));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Save Level"));
        QVERIFY(dialog->FileNameT()->isVisible());
        // Typed key by key rather than set, so the label is seen to follow the box as an author
        // would use it.
        QTest::keyClicks(dialog->FileNameT(), QStringLiteral("maze1"));
        QCOMPARE(dialog->Label1()->text(), QStringLiteral("File name : maze1"));
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);

        const QByteArray bytes = fileBytes(level(QStringLiteral("maze1.mzl")));
        // The length fits 3 + s * s + s + 1: for s = 20 that is 3 + 400 + 20 + 1 = 424, and for s
        // = 30 it is 934, the figure in the test that saves over a larger level.
        QCOMPARE(bytes.size(), 424);
        // The first byte is the size, 0x14 = 20. The length 3 has to be given, since a QByteArray
        // made from the literal alone would stop at its first zero byte.
        QCOMPARE(bytes.left(3), QByteArray("\x14\x00\x00", 3));
        // After the three leading bytes, cell (x, y) stands at 3 + 20 * x + y, so y runs fastest.
        // (5, 7) is byte 110 and (19, 7) is byte 390. A wall is stored as 1, floor as 0.
        QCOMPARE(int(bytes[3 + 20 * 0 + 7]), 1);  // (0, 7): left wall
        QCOMPARE(int(bytes[3 + 20 * 5 + 7]), 0);  // (5, 7): floor
        QCOMPARE(int(bytes[3 + 20 * 19 + 7]), 1); // (19, 7): right wall
        QCOMPARE(int(f.messages->shown.size()), 1);
        checkMessage(0, QStringLiteral("Saved maze1 OK"), QStringLiteral("maze1 OK"), MsgIcon::None);
        QVERIFY(!guard || !guard->isVisible());

        // The game's level chooser lists it.
        SelectLevelForm *chooser = SelectLevelForm::showFor(nullptr);
        QCOMPARE(chooser->levelNames(), QStringList{QStringLiteral("maze1.mzl")});
    }

    void saveNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file"); // empty: refused, nothing written
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // Eight rows share this text. Among them "." and "../evil" also start with a dot, and "."
        // ends with one, yet this message is the one expected, so the check behind it has to come
        // before those for a leading or trailing dot.
        const QString unsafe =
            QStringLiteral("A level name cannot contain / \\ : or control characters, nor be . or ..");
        const QString unsafeTitle = QStringLiteral("Cannot save with that name");
        QTest::newRow("empty") << ""
                               << ""
                               << "Please type in a file name first"
                               << "Cannot save without a file name";
        // Blanks are not trimmed away: three spaces count as a name that was typed and is refused
        // for its ending, not as an empty box.
        QTest::newRow("blanks only") << "   "
                                     << ""
                                     << "A level name cannot end with a dot or a space" << unsafeTitle;
        // A typed ".mzl" is the extension the save adds, not part of the name.
        QTest::newRow("typed extension not doubled") << "old.mzl"
                                                     << "old.mzl"
                                                     << "Saved old OK"
                                                     << "old OK";
        // The typed extension is recognised whatever its case and replaced by the small ".mzl",
        // while the capital in the name itself stays.
        QTest::newRow("typed extension in capitals") << "Old.MZL"
                                                     << "Old.mzl"
                                                     << "Saved Old OK"
                                                     << "Old OK";
        QTest::newRow("other extension kept") << "old.lvl"
                                              << "old.lvl.mzl"
                                              << "Saved old.lvl OK"
                                              << "old.lvl OK";
        QTest::newRow("only the extension") << ".mzl"
                                            << ""
                                            << "A level name cannot start with a dot: the level "
                                               "would be hidden from the list"
                                            << unsafeTitle;
        // Longer than a file name may be: the cause, not a disk error.
        QTest::newRow("260 letters") << QString(260, QLatin1Char('a')) << ""
                                     << "A level name can be at most 244 letters long (fewer with accents or other "
                                        "scripts); this one is too long for a file name"
                                     << unsafeTitle;
        // The longest name allowed. With ".mzl" the file name comes to 244 + 4 = 248 characters.
        QTest::newRow("244 letters fit") << QString(244, QLatin1Char('b')) << QString(244, QLatin1Char('b')) + ".mzl"
                                         << "Saved " + QString(244, QLatin1Char('b')) + " OK"
                                         << QString(244, QLatin1Char('b')) + " OK";
        QTest::newRow("up and out") << "../evil"
                                    << "" << unsafe << unsafeTitle;
        QTest::newRow("sub folder") << "a/b"
                                    << "" << unsafe << unsafeTitle;
        QTest::newRow("backslash") << "a\\b"
                                   << "" << unsafe << unsafeTitle;
        QTest::newRow("dot") << "."
                             << "" << unsafe << unsafeTitle;
        QTest::newRow("dot dot") << ".."
                                 << "" << unsafe << unsafeTitle;
        QTest::newRow("drive or stream") << "c:x"
                                         << "" << unsafe << unsafeTitle;
        QTest::newRow("tab") << "a\tb"
                             << "" << unsafe << unsafeTitle;
        QTest::newRow("line feed") << "a\nb"
                                   << "" << unsafe << unsafeTitle;
    }
    void saveNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // Taken before the dialog opens, over the whole program folder and not just the levels, so
        // that a name like "../evil" leading out of the level folder would show as an extra file.
        const QStringList before = allFiles();
        QPointer<SaveLevelForm> dialog = openFiles(SaveLevelForm::Save);
        dialog->FileNameT()->setText(name);
        // Makes sure that the box kept the name as it was, including tabs, line feeds and 260
        // letters. If it cut or changed the text, the row would test some other name.
        QCOMPARE(dialog->FileNameT()->text(), name);
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
        QCOMPARE(int(f.messages->shown.size()), 1);
        if (file.isEmpty()) {
            checkMessage(0, text, title, MsgIcon::Exclamation);
            QCOMPARE(allFiles(), before);
            QVERIFY(dialog && dialog->isVisible());
        } else {
            checkMessage(0, text, title, MsgIcon::None);
            // One new file and no other change. The new path is added at the end while allFiles()
            // sorts, so this expects the level to sort after the files that were there before.
            QCOMPARE(allFiles(), QStringList(before) << level(file));
            QCOMPARE(fileBytes(level(file)).size(), 424);
            QVERIFY(!dialog || !dialog->isVisible());
        }
    }

    void saveFailureIsReported()
    {
        MemoryFileStore store;
        store.failWrites = true;
        // From here the save goes to a store in memory whose writes fail, which gives a full disk
        // without needing one.
        setFileStore(&store);
        QPointer<SaveLevelForm> dialog = openFiles(SaveLevelForm::Save);
        dialog->FileNameT()->setText(QStringLiteral("maze1"));
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
        // Taken out before the first check: a failed check returns from the test at once, and the
        // store is a local that would go with it while still in use.
        setFileStore(nullptr);
        checkMessage(0, QStringLiteral("There was an error when attempting to save maze1\nThe disk is full."),
                     QStringLiteral("Error - level not saved!!!"), MsgIcon::Exclamation);
        QVERIFY(store.files.isEmpty());
        // The dialog stays with the name, to try again once the cause is mended.
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->FileNameT()->text(), QStringLiteral("maze1"));
    }

    void loadLevel()
    {
        // Size 30, wall 3 and floor 4 differ from the level the designer starts with, so each of
        // them shows whether the load took it over.
        writeLevel(QStringLiteral("big.mzl"), 30, 3, 4);
        SaveLevelForm *dialog = openFiles(SaveLevelForm::Load);
        QPointer<SaveLevelForm> guard = dialog;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Load Level"));
        QCOMPARE(dialog->cmdSave()->text(), QStringLiteral("Load"));
        QVERIFY(!dialog->FileNameT()->isVisible());
        select(dialog, QStringLiteral("big.mzl"));
        // Load hides the name box but still uses it: the click puts the name there without its
        // ".mzl", and the label and the messages show that same short name.
        QCOMPARE(dialog->FileNameT()->text(), QStringLiteral("big"));
        QCOMPARE(dialog->Label1()->text(), QStringLiteral("File name : big"));
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);

        checkMessage(0, QStringLiteral("Loaded big OK"), QStringLiteral("big Loaded OK"), MsgIcon::None);
        QCOMPARE(int(m.MazeSize), 30);
        QCOMPARE(m.Maze.at(2, 3), Cell::Wall);
        QCOMPARE(DFormAccess::WallPic(d)->picture(), f.pictureFor(ResourcePaths::wall(3)));
        QCOMPARE(DFormAccess::FloorPic(d)->picture(), f.pictureFor(ResourcePaths::floor(4)));
        // The view shows the loaded level at its size.
        QCOMPARE(DFormAccess::PB(d).width(), 30);
        // White stands for wall in the small picture, so this is the mark that writeLevel() put at
        // (2, 3).
        QCOMPARE(DFormAccess::PB(d).pixel(2, 3), QColor(Qt::white));
        QVERIFY(!guard || !guard->isVisible());
    }

    // Save As opens with the name in the box selected whole, whether it is
    // the current file's or one typed before: what the author types replaces
    // it rather than joining it.
    void saveAsReplacesTheName_data()
    {
        QTest::addColumn<bool>("typedBefore");
        QTest::newRow("the current file's name") << false;
        QTest::newRow("a name typed before, the dialog still open") << true;
    }
    void saveAsReplacesTheName()
    {
        QFETCH(bool, typedBefore);
        SaveLevelForm *dialog = openFiles(SaveLevelForm::Save);
        if (typedBefore) {
            QTest::keyClicks(dialog->FileNameT(), QStringLiteral("draft"));
        } else {
            // The first save makes x.mzl the current file and closes the dialog. It has to be
            // opened again, and the pointer fetched anew, to see the current name offered in the
            // box.
            dialog->FileNameT()->setText(QStringLiteral("x"));
            QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
            QCOMPARE(DFormAccess::currentPath(d), QFileInfo(level(QStringLiteral("x.mzl"))).absoluteFilePath());
            dialog = openFiles(SaveLevelForm::Save);
        }
        QCOMPARE(dialog->FileNameT()->text(), typedBefore ? QStringLiteral("draft") : QStringLiteral("x"));
        DesignerFixture::menuAction("SaveMazeAs")->trigger();
        QCOMPARE(SaveLevelForm::current(), dialog);
        // keyClicks() types into whatever selection there is and does not clear the box. Were the
        // old name not selected, the result would be "xblocked" or "draftblocked", the two files
        // looked for at the end.
        QTest::keyClicks(dialog->FileNameT(), QStringLiteral("blocked"));
        QCOMPARE(dialog->FileNameT()->text(), QStringLiteral("blocked"));
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
        QVERIFY(QFile::exists(level(QStringLiteral("blocked.mzl"))));
        QVERIFY(!QFile::exists(level(QStringLiteral("xblocked.mzl"))));
        QVERIFY(!QFile::exists(level(QStringLiteral("draftblocked.mzl"))));
    }

    // The note that a level loaded stands over that level: by the time it is
    // asked for, the dialog is gone and the view, its pictures and the
    // caption show the loaded level.
    void loadedLevelIsShownBeforeItsNote()
    {
        writeLevel(QStringLiteral("big.mzl"), 30, 3, 4);
        SaveLevelForm *dialog = openFiles(SaveLevelForm::Load);
        QPointer<SaveLevelForm> guard = dialog;
        select(dialog, QStringLiteral("big.mzl"));
        // What is seen at the moment of the message, kept as copies because the state may move on
        // afterwards. The two flags start at their failing values. The list in push_back fills the
        // members in this order, so both must be changed together.
        struct AtTheNote {
            QString title, caption;
            int units = 0;
            bool dialogShown = true, wallShown = false;
            QImage wallPic;
        };
        std::vector<AtTheNote> seen;
        // This handler takes the place of the fixture's, so f.messages records nothing here and
        // the checks read "seen" instead. It runs inside the click, while the load is still under
        // way. The call returns the handler it replaced, which is put back straight after the
        // click, before a failed check can leave the test and its captured locals.
        const MessageHandler recorder = setMessageHandler([&](const MessageRequest &r) {
            const RoughView *view = DFormAccess::VPB(d);
            // The middle of the cell is sampled, away from its edges, at the place of the wall
            // that writeLevel() set.
            const QPoint cell = DesignerFixture::cellMiddle(d, 2, 3);
            seen.push_back({r.title, d->windowTitle(), view->units(), guard && guard->isVisible(),
                            view->rendered().pixel(cell) == QColor(Qt::white).rgb(),
                            DFormAccess::WallPic(d)->picture()});
            return MsgResult::Ok;
        });
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
        setMessageHandler(recorder);
        QCOMPARE(int(seen.size()), 1);
        QCOMPARE(seen[0].title, QStringLiteral("big Loaded OK"));
        QCOMPARE(seen[0].caption, QStringLiteral("big - ") + DForm::Caption);
        QCOMPARE(seen[0].units, 30);
        QVERIFY(seen[0].wallShown);
        QCOMPARE(seen[0].wallPic, f.pictureFor(ResourcePaths::wall(3)));
        QVERIFY(!seen[0].dialogShown);
    }

    void loadProblems()
    {
        writeLevel(QStringLiteral("gone.mzl"), 30, 3, 4);
        SaveLevelForm *dialog = openFiles(SaveLevelForm::Load);
        QPointer<SaveLevelForm> guard = dialog;
        // Clicked with nothing selected. The hint leaves the dialog open, so that a file can still
        // be chosen in it, as the next step does.
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
        checkMessage(0, QStringLiteral("Please select a file first"), QStringLiteral("Cannot load without a file name"),
                     MsgIcon::Exclamation);
        QVERIFY(guard && guard->isVisible());

        // Deleted behind the list's back: a failed load, the level untouched.
        select(dialog, QStringLiteral("gone.mzl"));
        // Removed after it was selected, so the list and the name box still hold a file that is no
        // longer on the disk.
        QVERIFY(QFile::remove(level(QStringLiteral("gone.mzl"))));
        const MazeGrid before = m.Maze;
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
        QCOMPARE(int(f.messages->shown.size()), 2);
        checkMessage(1, QStringLiteral("There was an error when attempting to load gone\nThere is no such file."),
                     QStringLiteral("Error - level not loaded!!!"), MsgIcon::Exclamation);
        QVERIFY(m.Maze == before);
        // Still the 20 from the start, not the 30 of the file. A failed load closes the dialog,
        // unlike a failed save, which keeps it open with the name.
        QCOMPARE(int(m.MazeSize), 20);
        QVERIFY(!guard || !guard->isVisible());
    }

    void deleteLevel_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("answered OK") << true;
        QTest::newRow("answered Cancel") << false;
    }
    void deleteLevel()
    {
        QFETCH(bool, confirm);
        // A second level that must survive both answers, so deleting the wrong entry or the whole
        // folder would be noticed.
        writeLevel(QStringLiteral("a.mzl"), 12, 0, 0);
        writeLevel(QStringLiteral("maze1.mzl"), 12, 0, 0);
        SaveLevelForm *dialog = openFiles(SaveLevelForm::Delete);
        QPointer<SaveLevelForm> guard = dialog;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Delete Level"));
        select(dialog, QStringLiteral("maze1.mzl"));
        // The answer is queued before the click because the question is asked and answered within
        // it.
        f.messages->answers.push_back(confirm ? MsgResult::Ok : MsgResult::Cancel);
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);

        QCOMPARE(int(f.messages->shown.size()), 1);
        checkMessage(0, QStringLiteral("Are you sure you want to delete maze1?"), QStringLiteral("Delete Level?"),
                     MsgIcon::Question);
        QCOMPARE(int(f.messages->shown[0].buttons), int(MsgButtons::OkCancel));
        QCOMPARE(QFile::exists(level(QStringLiteral("maze1.mzl"))), !confirm);
        QVERIFY(QFile::exists(level(QStringLiteral("a.mzl"))));
        // Delete keeps the dialog open after either answer, where a successful save or load closes
        // it.
        QVERIFY(guard && guard->isVisible());
        QCOMPARE(dialog->cmdSave()->text(), QStringLiteral("Delete"));
        // The list shows what is there, at once.
        QStringList listed;
        for (int i = 0; i < dialog->File1()->count(); ++i)
            listed << dialog->File1()->item(i)->text();
        // The parentheses around the list of two are needed: the preprocessor does not respect
        // braces, so the comma inside would split the macro's arguments.
        QCOMPARE(listed, confirm ? QStringList{"a.mzl"} : QStringList({"a.mzl", "maze1.mzl"}));
    }

    // Nothing to ask about: the same hint as Load gives.
    void deleteWithNothingSelectedDeletesNothing()
    {
        writeLevel(QStringLiteral("a.mzl"), 12, 0, 0);
        SaveLevelForm *dialog = openFiles(SaveLevelForm::Delete);
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
        QCOMPARE(int(f.messages->shown.size()), 1);
        checkMessage(0, QStringLiteral("Please select a file first"),
                     QStringLiteral("Cannot delete without a file name"), MsgIcon::Exclamation);
        QVERIFY(QFile::exists(level(QStringLiteral("a.mzl"))));
        QVERIFY(dialog->isVisible());
    }

    // Saving over a level that exists asks first; only OK writes.
    void saveOverAnExistingLevelAsks_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void saveOverAnExistingLevelAsks()
    {
        QFETCH(bool, replace);
        writeLevel(QStringLiteral("maze1.mzl"), 30, 3, 4);
        // The bytes from before, to show that Cancel leaves the file exactly as it was and not
        // merely at the same size.
        const QByteArray old = fileBytes(level(QStringLiteral("maze1.mzl")));
        SaveLevelForm *dialog = openFiles(SaveLevelForm::Save);
        QPointer<SaveLevelForm> guard = dialog;
        select(dialog, QStringLiteral("maze1.mzl")); // the click that fills the name box
        f.messages->answers.push_back(replace ? MsgResult::Ok : MsgResult::Cancel);
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
        checkMessage(0, QStringLiteral("A level named maze1 already exists. Replace it?"),
                     QStringLiteral("Replace Level?"), MsgIcon::Question);
        QCOMPARE(int(f.messages->shown[0].buttons), int(MsgButtons::OkCancel));
        if (replace) {
            // The level saved has 20 cells a side and needs 424 bytes; the old file of 30 had 934.
            // The save writes over the front and leaves the other 510 in place, so the size alone
            // does not tell which level is in the file. The first byte does, in the next check.
            QCOMPARE(fileBytes(level(QStringLiteral("maze1.mzl"))).size(), 934); // 30 cells' bytes kept past 424
            QCOMPARE(fileBytes(level(QStringLiteral("maze1.mzl"))).left(1), QByteArray(1, char(20)));
            checkMessage(1, QStringLiteral("Saved maze1 OK"), QStringLiteral("maze1 OK"), MsgIcon::None);
            QVERIFY(!guard || !guard->isVisible());
        } else {
            QCOMPARE(int(f.messages->shown.size()), 1);
            QCOMPARE(fileBytes(level(QStringLiteral("maze1.mzl"))), old);
            QVERIFY(guard && guard->isVisible());
        }
    }

    // A folder at the name is no level the list shows: nothing to replace,
    // so no question; the save fails on the real disk and says so, and the
    // folder stays as it was.
    void saveOntoAFolderDoesNotAskToReplace()
    {
        // The folder gets a folder inside it, so it is not empty, and both are looked for again at
        // the end.
        QVERIFY(QDir().mkpath(level(QStringLiteral("blocked.mzl/inside"))));
        SaveLevelForm *dialog = openFiles(SaveLevelForm::Save);
        QPointer<SaveLevelForm> guard = dialog;
        QVERIFY(dialog->File1()->findItems(QStringLiteral("blocked.mzl"), Qt::MatchExactly).isEmpty());
        dialog->FileNameT()->setText(QStringLiteral("blocked"));
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
        QCOMPARE(int(f.messages->shown.size()), 1);
        QCOMPARE(f.messages->shown[0].title, QStringLiteral("Error - level not saved!!!"));
        // Just the start is compared, because the reason after the line break comes from the real
        // disk and may differ between systems. On failure the text that did come is printed.
        QVERIFY2(f.messages->shown[0].text.startsWith(
                     QStringLiteral("There was an error when attempting to save blocked\n")),
                 qPrintable(f.messages->shown[0].text));
        QVERIFY(QFileInfo(level(QStringLiteral("blocked.mzl"))).isDir());
        QVERIFY(QFileInfo(level(QStringLiteral("blocked.mzl/inside"))).isDir());
        QVERIFY(guard && guard->isVisible());
    }

    // At Save the maze is checked; a warning lets the author save anyway.
    void saveWarnsAboutTheFloor_data()
    {
        QTest::addColumn<QString>("maze");
        QTest::addColumn<int>("answer");      // MsgResult to the warning
        QTest::addColumn<QString>("warning"); // empty: none expected
        // Cancel is queued here although no warning is expected: should one come after all, that
        // answer would keep the file from being written and the row would fail.
        QTest::newRow("connected") << "open" << int(MsgResult::Cancel) << QString();
        QTest::newRow("split, cancel") << "split" << int(MsgResult::Cancel) << "do not connect";
        QTest::newRow("split, save anyway") << "split" << int(MsgResult::Save) << "do not connect";
        QTest::newRow("too little floor") << "full" << int(MsgResult::Save) << "cannot be played";
    }
    void saveWarnsAboutTheFloor()
    {
        QFETCH(QString, maze);
        QFETCH(int, answer);
        QFETCH(QString, warning);
        // A wall down column 9, from y = 1 to 18, meets the border at both ends and parts the
        // floor into columns 1 to 8 and 10 to 18. "open" matches neither condition and keeps the
        // maze as it is.
        if (maze == QLatin1String("split"))
            for (int y = 1; y < 19; ++y)
                m.Maze.set(9, y, Cell::Wall);
        // Walls throughout the inside except (5, 1) to (5, 4). These four floor cells do connect,
        // so the warning has to be about how little floor there is, not about a split.
        if (maze == QLatin1String("full"))
            for (int x = 1; x < 19; ++x)
                for (int y = 1; y < 19; ++y)
                    m.Maze.set(x, y, x == 5 && y < 5 ? Cell::Floor : Cell::Wall);
        SaveLevelForm *dialog = openFiles(SaveLevelForm::Save);
        dialog->FileNameT()->setText(QStringLiteral("checked"));
        f.messages->answers.push_back(MsgResult(answer));
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
        const bool written = QFile::exists(level(QStringLiteral("checked.mzl")));
        if (warning.isEmpty()) {
            QVERIFY(written);
            checkMessage(0, QStringLiteral("Saved checked OK"), QStringLiteral("checked OK"), MsgIcon::None);
            return;
        }
        QCOMPARE(f.messages->shown[0].title, QStringLiteral("Check the maze"));
        QCOMPARE(int(f.messages->shown[0].buttons), int(MsgButtons::SaveAnywayCancel));
        QVERIFY(f.messages->shown[0].text.contains(warning));
        // Split or full, the file exists exactly when the answer was to save anyway.
        QCOMPARE(written, MsgResult(answer) == MsgResult::Save);
    }

    // A menu entry chosen while the dialog is open switches the same dialog,
    // with its selection and name.
    void switchingModeKeepsTheDialog()
    {
        writeLevel(QStringLiteral("maze1.mzl"), 12, 0, 0);
        SaveLevelForm *dialog = openFiles(SaveLevelForm::Save);
        select(dialog, QStringLiteral("maze1.mzl"));
        // Set after the selection and unlike it, so the selected entry and the typed name can be
        // seen to survive the switch separately.
        dialog->FileNameT()->setText(QStringLiteral("typed"));
        d->findChild<QAction *>(QStringLiteral("DeleteLevel"))->trigger();
        QCOMPARE(SaveLevelForm::current(), dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Delete Level"));
        QCOMPARE(dialog->cmdSave()->text(), QStringLiteral("Delete"));
        QVERIFY(!dialog->FileNameT()->isVisible());
        QCOMPARE(dialog->File1()->currentItem()->text(), QStringLiteral("maze1.mzl"));
        d->findChild<QAction *>(QStringLiteral("SaveMaze"))->trigger();
        QCOMPARE(SaveLevelForm::current(), dialog);
        QVERIFY(dialog->FileNameT()->isVisible());
        QCOMPARE(dialog->FileNameT()->text(), QStringLiteral("typed"));
    }

    // Every way the dialog closes redraws the designer's view from the level.
    void closingRedrawsTheView_data()
    {
        QTest::addColumn<int>("how");
        // Three routes out of the dialog: a button click, a close event and a key press. Each
        // arrives at a different place in a widget, so a redraw tied to one of them could miss the
        // others.
        QTest::newRow("Cancel") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("Escape") << 2;
    }
    void closingRedrawsTheView()
    {
        QFETCH(int, how);
        SaveLevelForm *dialog = openFiles(SaveLevelForm::Save);
        m.Maze.set(6, 6, Cell::Wall); // changed behind the view's back
        // Still black, which is floor: the picture does not follow the maze by itself. Without
        // this check the last one could pass though closing redrew nothing.
        QCOMPARE(DFormAccess::PB(d).pixel(6, 6), QColor(Qt::black));
        if (how == 0)
            QTest::mouseClick(dialog->cmdCancel(), Qt::LeftButton);
        else if (how == 1)
            dialog->close();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(DFormAccess::PB(d).pixel(6, 6), QColor(Qt::white));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots, taking
// the rows for a test from the slot of the same name ending in _data. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestDesignerDialogs)
#include "tst_designerdialogs.moc"
