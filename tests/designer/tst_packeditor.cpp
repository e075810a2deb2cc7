// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designer's pack editor (File > Pack...): what it opens on, its edits as
// the bytes of the pack file the game reads, a save on a disk that fails,
// the question about unsaved changes and the levels it opens in the designer.

#include "DesignerFixture.h"
#include "designer/PackForm.h"
#include "platform/LevelFolders.h"
#include "platform/ResourcePaths.h"
#include "platform/testing/FailingDisk.h"
#include "state/LevelFile.h"
#include "state/LevelPack.h"
#include "state/LevelPacks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace {
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList fileNamesOf(const std::vector<LevelPackEntry> &levels)
{
    QStringList names;
    for (const LevelPackEntry &level : levels)
        names << level.fileName;
    return names;
}
} // namespace

class TestPackEditor : public QObject {
    Q_OBJECT
    DesignerFixture f;
    DForm *d = nullptr;
    MurkMod &m = AppWindows::state();

    QString level(const QString &name) const
    {
        return f.levelsDir() + QLatin1Char('/') + name + QStringLiteral(".mzl");
    }
    QString packFile(const QString &name) const { return f.levelsDir() + QLatin1Char('/') + name; }

    static PackForm *openEditor()
    {
        DesignerFixture::menuAction("EditPack")->trigger();
        PackForm *editor = PackForm::current();
        if (editor && !QTest::qWaitForWindowActive(editor))
            qWarning("the pack editor is not the active window");
        return editor;
    }
    static void click(PackForm *editor, const char *button)
    {
        QPushButton *b = editor->button(button);
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Opens a level in the designer and adds it with the editor's button.
    void addLevel(PackForm *editor, const QString &name)
    {
        QVERIFY(d->openLevelFile(level(name)));
        click(editor, "AddCurrent");
    }
    // The point of the viewport at gap `gap` of the list (0: above the first row).
    static QPoint gapPoint(const PackLevelList *list, int gap)
    {
        if (gap >= list->count()) {
            const QRect last = list->visualItemRect(list->item(list->count() - 1));
            return QPoint(last.center().x(), last.bottom() - 1);
        }
        const QRect rect = list->visualItemRect(list->item(gap));
        return QPoint(rect.center().x(), rect.top() + 1);
    }
    static QStringList shownNames(const PackForm *editor)
    {
        QStringList names;
        for (int i = 0; i < editor->levelList()->count(); ++i)
            names << editor->levelList()->item(i)->text();
        return names;
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        f.setUp();
        // Three small levels, told apart by their sizes.
        QVERIFY(writeBorderedLevel(level(QStringLiteral("Alpha")), 12));
        QVERIFY(writeBorderedLevel(level(QStringLiteral("Bravo")), 14));
        QVERIFY(writeBorderedLevel(level(QStringLiteral("Charlie")), 16));
        d = AppWindows::openDesigner();
        QVERIFY(QTest::qWaitForWindowActive(d));
    }
    void cleanup()
    {
        LevelFile::forgetFiles();
        f.tearDown();
    }

    // Every kind of edit, through the editor's own controls, ends in a file
    // whose bytes are those of the expected pack, and the game reads its
    // levels in that order.
    void editsSaveThePackTheGameReads_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("abouts");
        // The levels are added in the order Alpha, Bravo, Charlie.
        QTest::newRow("as added") << QStringList{} << QStringList{"Alpha", "Bravo", "Charlie"}
                                  << QStringList{"", "", ""};
        QTest::newRow("Move Up and Move Down buttons")
            << QStringList{"select 2", "up", "up", "select 1", "down"} << QStringList{"Charlie", "Bravo", "Alpha"}
            << QStringList{"", "", ""};
        QTest::newRow("Ctrl+Up and Ctrl+Down keys")
            << QStringList{"select 0", "ctrl-down", "ctrl-down", "select 1", "ctrl-up"}
            << QStringList{"Charlie", "Bravo", "Alpha"} << QStringList{"", "", ""};
        QTest::newRow("drag the first below the last")
            << QStringList{"drag 0 3"} << QStringList{"Bravo", "Charlie", "Alpha"} << QStringList{"", "", ""};
        QTest::newRow("drag the last to the top, then into the middle")
            << QStringList{"drag 2 0", "drag 0 2"} << QStringList{"Alpha", "Charlie", "Bravo"}
            << QStringList{"", "", ""};
        QTest::newRow("a short drag is a click and moves nothing")
            << QStringList{"nudge 0"} << QStringList{"Alpha", "Bravo", "Charlie"} << QStringList{"", "", ""};
        QTest::newRow("remove, and the about lines go with their levels")
            << QStringList{"select 0", "about First of all.", "select 2", "about The end.", "select 1", "remove",
                           "drag 1 0"}
            << QStringList{"Charlie", "Alpha"} << QStringList{"The end.", "First of all."};
    }
    void editsSaveThePackTheGameReads()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, order);
        QFETCH(QStringList, abouts);
        PackForm *editor = openEditor();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->levelList()->count(), 0); // the level in the designer has no file: a new pack
        for (const char *name : {"Alpha", "Bravo", "Charlie"})
            addLevel(editor, QLatin1String(name));
        QCOMPARE(shownNames(editor), (QStringList{"Alpha", "Bravo", "Charlie"}));
        // The keys go to the editor's window, as after a click on it.
        QApplication::setActiveWindow(editor);
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QTest::keyClicks(editor->titleEdit(), QStringLiteral("Cellar: Crawl"));
        QTest::keyClicks(editor->descriptionEdit(), QStringLiteral("Three small mazes."));
        PackLevelList *list = editor->levelList();
        for (const QString &edit : edits) {
            const QString word = edit.section(QLatin1Char(' '), 0, 0);
            const QString rest = edit.section(QLatin1Char(' '), 1);
            if (word == QLatin1String("select"))
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(rest.toInt())).center());
            else if (word == QLatin1String("up"))
                click(editor, "MoveUp");
            else if (word == QLatin1String("down"))
                click(editor, "MoveDown");
            else if (word == QLatin1String("ctrl-up"))
                QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
            else if (word == QLatin1String("ctrl-down"))
                QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
            else if (word == QLatin1String("remove"))
                click(editor, "Remove");
            else if (word == QLatin1String("about"))
                QTest::keyClicks(editor->aboutEdit(), rest);
            else if (word == QLatin1String("drag") || word == QLatin1String("nudge")) {
                const int from = rest.section(QLatin1Char(' '), 0, 0).toInt();
                const QPoint start = list->visualItemRect(list->item(from)).center();
                const QPoint end = word == QLatin1String("nudge")
                                       ? start + QPoint(0, 1)
                                       : gapPoint(list, rest.section(QLatin1Char(' '), 1, 1).toInt());
                QTest::mousePress(list->viewport(), Qt::LeftButton, {}, start);
                QTest::mouseMove(list->viewport(), end);
                QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, end);
            } else
                QFAIL(qPrintable(edit));
        }
        QVERIFY(editor->windowTitle().endsWith(QStringLiteral(" *")));

        LevelPack expected;
        expected.title = QStringLiteral("Cellar: Crawl");
        expected.description = QStringLiteral("Three small mazes.");
        for (qsizetype i = 0; i < order.size(); ++i)
            expected.levels.push_back({order[i] + QStringLiteral(".mzl"), abouts[i]});
        QCOMPARE(editor->pack(), expected);
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.messages->shown.size(), size_t(0));
        // Named after its title, the colon made a space.
        QCOMPARE(editor->fileName(), QStringLiteral("Cellar Crawl.mzp"));
        QCOMPARE(fileBytes(packFile(QStringLiteral("Cellar Crawl.mzp"))), LevelPackFile::write(expected));
        QVERIFY(!editor->windowTitle().endsWith(QStringLiteral(" *")));
        QVERIFY(!editor->hasUnsavedChanges());

        const LevelPacks packs = LevelPacks::read();
        const int at = packs.packOf(order.first() + QStringLiteral(".mzl"));
        QVERIFY(at >= 0);
        const ListedPack &read = packs.packs()[size_t(at)];
        QCOMPARE(read.fileName, QStringLiteral("Cellar Crawl.mzp"));
        QCOMPARE(read.title, expected.title);
        QCOMPARE(read.levels, expected.levels);
        // After the pack's last level the game goes on to the next pack's first.
        for (qsizetype i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(packs.following(order[i] + QStringLiteral(".mzl")), order[i + 1] + QStringLiteral(".mzl"));
    }

    // The editor opens on the pack of the designer's current file, with that
    // level selected, shows its levels with the one no folder holds marked, and a save keeps that one
    // in its place; a level in no pack opens a new, empty pack.
    void opensThePackOfTheCurrentLevel()
    {
        LevelPack shelf;
        shelf.title = QStringLiteral("Shelf");
        shelf.description = QStringLiteral("Odds and ends.");
        shelf.levels = {{QStringLiteral("Bravo.mzl"), QStringLiteral("Two turns.")},
                        {QStringLiteral("Gone.mzl"), QStringLiteral("Not here.")},
                        {QStringLiteral("Alpha.mzl"), QString()}};
        QVERIFY(writeFile(packFile(QStringLiteral("shelf.mzp")), LevelPackFile::write(shelf)));

        QVERIFY(d->openLevelFile(level(QStringLiteral("Charlie")))); // in no pack
        PackForm *editor = openEditor();
        QVERIFY(editor->fileName().isEmpty());
        QCOMPARE(editor->levelList()->count(), 0);
        QVERIFY(editor->close());

        QVERIFY(d->openLevelFile(level(QStringLiteral("Alpha"))));
        editor = openEditor();
        QCOMPARE(editor->fileName(), QStringLiteral("shelf.mzp"));
        QCOMPARE(editor->titleEdit()->text(), shelf.title);
        QCOMPARE(editor->descriptionEdit()->text(), shelf.description);
        QCOMPARE(shownNames(editor), (QStringList{"Bravo", "Gone (missing)", "Alpha"}));
        QCOMPARE(editor->pack(), shelf);
        QVERIFY(!editor->hasUnsavedChanges());
        // The designer's level is the one selected.
        QCOMPARE(editor->levelList()->currentRow(), 2);
        QCOMPARE(editor->levelNameEdit()->text(), QStringLiteral("Alpha"));
        editor->levelList()->setCurrentRow(0);
        QCOMPARE(editor->levelNameEdit()->text(), QStringLiteral("Bravo"));
        QVERIFY(editor->levelNameEdit()->isReadOnly());
        QVERIFY(editor->renameHint()->text().contains(QStringLiteral("Save Level As")));
        QCOMPARE(editor->aboutEdit()->text(), QStringLiteral("Two turns."));
        editor->levelList()->setCurrentRow(1);
        QVERIFY(editor->renameHint()->text().startsWith(QStringLiteral("Neither levels folder")));

        editor->levelList()->setCurrentRow(2);
        QTest::keyClicks(editor->aboutEdit(), QStringLiteral("The first."));
        QVERIFY(editor->save());
        shelf.levels[2].description = QStringLiteral("The first.");
        QCOMPARE(fileBytes(packFile(QStringLiteral("shelf.mzp"))), LevelPackFile::write(shelf));
        const LevelPacks packs = LevelPacks::read();
        QCOMPARE(packs.packs()[size_t(packs.packOf(QStringLiteral("Alpha.mzl")))].missing,
                 QStringList{QStringLiteral("Gone.mzl")});
    }

    // In a copy that may not write its own levels folder (an installed one),
    // a shipped pack is saved into the user's folder, where it takes the
    // shipped one's place; the installed files stay as they were, and the
    // editor says which of the levels can be renamed.
    void shippedPackIsSavedAsTheUsersOwn()
    {
        QTemporaryDir prefix, dataHome;
        QVERIFY(prefix.isValid() && dataHome.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        const QString shipped = prefix.filePath(QStringLiteral("usr/share/murkhollow/Resources/Levels"));
        QVERIFY(QDir().mkpath(shipped) && QDir().mkpath(prefix.filePath(QStringLiteral("usr/games"))));
        QVERIFY(writeBorderedLevel(shipped + QStringLiteral("/Cellar.mzl"), 10));
        LevelPack first;
        first.title = QStringLiteral("First");
        first.levels = {{QStringLiteral("Cellar.mzl"), QStringLiteral("A first look.")}};
        QVERIFY(writeFile(shipped + QStringLiteral("/1-first.mzp"), LevelPackFile::write(first)));
        setAppDir(prefix.filePath(QStringLiteral("usr/games")));
        QVERIFY(ResourcePaths::installed());
        const QString own = ResourcePaths::userLevels() + QStringLiteral("/Mine.mzl");
        QVERIFY(QDir().mkpath(ResourcePaths::userLevels()));
        QVERIFY(writeBorderedLevel(own, 12));

        QVERIFY(d->openLevelFile(shipped + QStringLiteral("/Cellar.mzl")));
        PackForm *editor = openEditor();
        QCOMPARE(editor->fileName(), QStringLiteral("1-first.mzp"));
        QVERIFY(editor->fileLabel()->text().startsWith(QStringLiteral("This pack comes with the game.")));
        QVERIFY(editor->fileLabel()->heightForWidth(editor->fileLabel()->width()) <= editor->fileLabel()->height());
        QCOMPARE(editor->renameHint()->text(),
                 QStringLiteral("This level comes with the game: its name cannot be changed."));
        QVERIFY(d->openLevelFile(own));
        click(editor, "AddCurrent");
        QVERIFY(editor->renameHint()->text().contains(QStringLiteral("Save Level As")));
        QVERIFY(editor->save());
        first.levels.push_back({QStringLiteral("Mine.mzl"), QString()});
        QCOMPARE(fileBytes(ResourcePaths::userLevels() + QStringLiteral("/1-first.mzp")), LevelPackFile::write(first));
        QCOMPARE(fileBytes(shipped + QStringLiteral("/1-first.mzp")),
                 LevelPackFile::write(LevelPack{QStringLiteral("First"),
                                                QString(),
                                                {{QStringLiteral("Cellar.mzl"), QStringLiteral("A first look.")}}}));
        QVERIFY(editor->fileLabel()->text().startsWith(QStringLiteral("Its file: 1-first.mzp")));
        const LevelPacks packs = LevelPacks::read();
        QCOMPARE(packs.packs().size(), size_t(1)); // no "My levels": Mine is in the pack now
        QCOMPARE(fileNamesOf(packs.packs()[0].levels), (QStringList{"Cellar.mzl", "Mine.mzl"}));
        QCOMPARE(f.messages->shown.size(), size_t(0));
        qunsetenv("XDG_DATA_HOME");
    }

    // A pack file that another program (another designer) wrote since the
    // editor read it is not overwritten unasked: Cancel keeps that program's
    // bytes, Overwrite writes the editor's pack.
    void aPackChangedOnDiskIsAskedAbout_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addRow("cancel") << int(MsgResult::Cancel);
        QTest::addRow("overwrite") << int(MsgResult::Overwrite);
    }
    void aPackChangedOnDiskIsAskedAbout()
    {
        QFETCH(int, answer);
        LevelPack shelf;
        shelf.title = QStringLiteral("Shelf");
        shelf.levels = {{QStringLiteral("Alpha.mzl"), QString()}};
        const QString path = packFile(QStringLiteral("shelf.mzp"));
        QVERIFY(writeFile(path, LevelPackFile::write(shelf)));
        QVERIFY(d->openLevelFile(level(QStringLiteral("Alpha"))));
        PackForm *editor = openEditor();
        QCOMPARE(editor->fileName(), QStringLiteral("shelf.mzp"));

        LevelPack theirs = shelf;
        theirs.description = QStringLiteral("Written elsewhere, and longer.");
        QVERIFY(writeFile(path, LevelPackFile::write(theirs)));
        editor->titleEdit()->setText(QStringLiteral("Mine"));
        f.messages->answers = {MsgResult(answer)};
        QCOMPARE(editor->save(), answer == int(MsgResult::Overwrite));
        QCOMPARE(f.messages->shown.size(), size_t(1));
        QCOMPARE(f.messages->shown[0].title, QStringLiteral("Pack changed on disk"));
        QCOMPARE(f.messages->shown[0].buttons, MsgButtons::OverwriteCancel);
        QCOMPARE(fileBytes(path), answer == int(MsgResult::Overwrite) ? LevelPackFile::write(editor->pack())
                                                                      : LevelPackFile::write(theirs));
        // Once written here, the next save goes through without a question.
        if (answer == int(MsgResult::Overwrite)) {
            QTest::keyClicks(editor->descriptionEdit(), QStringLiteral("x"));
            QVERIFY(editor->save());
            QCOMPARE(f.messages->shown.size(), size_t(1));
        }
    }

    // The pack file cannot be read any more when the editor reads it (gone,
    // or its permissions changed, since the packs were listed): the editor
    // says so and opens a new pack, not an empty one under that file's name.
    void anUnreadablePackOpensANewOne()
    {
        // The disk, but the pack file reads only for the listing of packs.
        struct ReadOnce : DiskFileStore {
            int packReads = 0;
            std::optional<QByteArray> readHead(const QString &path, qint64 maxBytes, FileError *error) override
            {
                if (path.endsWith(QLatin1String(".mzp")) && ++packReads > 1) {
                    if (error)
                        *error = FileError::NoReadPermission;
                    return std::nullopt;
                }
                return DiskFileStore::readHead(path, maxBytes, error);
            }
        } store;
        LevelPack shelf;
        shelf.title = QStringLiteral("Shelf");
        shelf.levels = {{QStringLiteral("Alpha.mzl"), QString()}};
        QVERIFY(writeFile(packFile(QStringLiteral("shelf.mzp")), LevelPackFile::write(shelf)));
        QVERIFY(d->openLevelFile(level(QStringLiteral("Alpha"))));
        setFileStore(&store);
        PackForm *editor = openEditor();
        setFileStore(nullptr);
        QCOMPARE(store.packReads, 2);
        QCOMPARE(f.messages->shown.size(), size_t(1));
        QCOMPARE(f.messages->shown[0].title, QStringLiteral("Pack not read"));
        QVERIFY(f.messages->shown[0].text.startsWith(QStringLiteral("The pack file shelf.mzp cannot be read")));
        QVERIFY(editor->fileName().isEmpty());
        QCOMPARE(editor->levelList()->count(), 0);
    }

    // What cannot be added is refused with the reason: no file yet, a file
    // outside the levels folders, a level the pack has already.
    void addCurrentLevelRefusals()
    {
        PackForm *editor = openEditor();
        click(editor, "AddCurrent");
        QCOMPARE(f.messages->shown.back().title, QStringLiteral("Level not added"));
        QVERIFY(f.messages->shown.back().text.contains(QStringLiteral("Save it first")));

        const QString elsewhere = f.dir->filePath(QStringLiteral("Elsewhere.mzl"));
        QVERIFY(writeBorderedLevel(elsewhere, 10));
        QVERIFY(d->openLevelFile(elsewhere));
        click(editor, "AddCurrent");
        QVERIFY(f.messages->shown.back().text.startsWith(QStringLiteral("Elsewhere is not in a levels folder")));

        addLevel(editor, QStringLiteral("Alpha"));
        addLevel(editor, QStringLiteral("Alpha"));
        QCOMPARE(f.messages->shown.back().text, QStringLiteral("Alpha is in this pack already."));
        QCOMPARE(editor->levelList()->count(), 1);
        QCOMPARE(f.messages->shown.size(), size_t(3));
    }

    // A save cut short by a disk that takes no more (a child process whose
    // files may not grow past 256 bytes) says why, leaves the old pack file
    // as it was and the edits unsaved.
    void failedSaveKeepsTheOldFile()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs a file size limit");
#else
        PackForm *editor = openEditor();
        addLevel(editor, QStringLiteral("Alpha"));
        editor->titleEdit()->setText(QStringLiteral("Small"));
        QVERIFY(editor->save());
        const QString path = packFile(QStringLiteral("Small.mzp"));
        const QByteArray old = fileBytes(path);
        QVERIFY(old.size() < 256);

        // Far past 256 bytes.
        QTest::keyClicks(editor->descriptionEdit(), QString(200, QLatin1Char('d')));
        QTest::keyClicks(editor->aboutEdit(), QString(200, QLatin1Char('a')));
        const int outcome = FailingDisk::runInChild({256}, [&] {
            if (editor->save())
                return 1;
            if (f.messages->shown.empty())
                return 2;
            const MessageRequest &said = f.messages->shown.back();
            if (said.title != QLatin1String("Pack not saved")
                || said.text != QLatin1String("The pack Small could not be saved.\nThe disk is full."))
                return 3;
            if (!editor->hasUnsavedChanges() || !editor->windowTitle().endsWith(QStringLiteral(" *")))
                return 4;
            return 0;
        });
        QCOMPARE(outcome, 0);
        QCOMPARE(fileBytes(path), old);
        // No half-written copy is left beside it.
        QCOMPARE(QDir(f.levelsDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"Alpha.mzl", "Bravo.mzl", "Charlie.mzl", "Small.mzp"}));
        // The same save here, without the limit, goes through.
        QVERIFY(editor->save());
        QCOMPARE(fileBytes(path), LevelPackFile::write(editor->pack()));
#endif
    }

    // Closing the editor, or the designer, with unsaved edits asks Save,
    // Discard or Cancel, and does what the answer says.
    void unsavedChangesAreAskedAbout_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        for (const char *how : {"Close button", "Escape", "designer closed"}) {
            QTest::addRow("%s, save", how) << how << int(MsgResult::Save) << true << true;
            QTest::addRow("%s, discard", how) << how << int(MsgResult::Discard) << true << false;
            QTest::addRow("%s, cancel", how) << how << int(MsgResult::Cancel) << false << false;
        }
    }
    void unsavedChangesAreAskedAbout()
    {
        QFETCH(QString, how);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        QPointer<PackForm> editor = openEditor();
        addLevel(editor, QStringLiteral("Bravo"));
        editor->titleEdit()->setText(QStringLiteral("Asked"));
        QVERIFY(editor->save());
        const QByteArray saved = fileBytes(packFile(QStringLiteral("Asked.mzp")));
        QTest::keyClicks(editor->descriptionEdit(), QStringLiteral("more"));
        f.messages->answers = {MsgResult(answer)};
        QPointer<DForm> designer = d;
        const bool viaDesigner = how == QLatin1String("designer closed");
        if (viaDesigner)
            d->close();
        else if (how == QLatin1String("Escape")) {
            QApplication::setActiveWindow(editor); // not the designer, whose Escape drops a drag
            QTest::keyClick(editor->levelList(), Qt::Key_Escape);
        } else
            QTest::mouseClick(editor->button("ClosePack"), Qt::LeftButton);
        QCOMPARE(f.messages->shown.size(), size_t(1));
        QCOMPARE(f.messages->shown[0].buttons, MsgButtons::SaveDiscardCancel);
        QCOMPARE(f.messages->shown[0].text,
                 QStringLiteral("The pack Asked has changes that are not saved. Save them before closing the pack "
                                "editor?"));
        QTRY_COMPARE(editor.isNull(), closes);
        // The designer goes only when the editor did.
        if (viaDesigner)
            QTRY_COMPARE(!designer || !designer->isVisible(), closes);
        QCOMPARE(fileBytes(packFile(QStringLiteral("Asked.mzp"))) != saved, written);
    }

    // Open and a double click load the selected level into the designer,
    // after the designer's own question about its unsaved maze.
    void levelsOpenFromThePack()
    {
        PackForm *editor = openEditor();
        addLevel(editor, QStringLiteral("Alpha"));
        addLevel(editor, QStringLiteral("Bravo"));
        QVERIFY(d->openLevelFile(level(QStringLiteral("Charlie"))));
        QTest::mouseClick(DFormAccess::cmdChangeWall(d), Qt::LeftButton); // unsaved work
        PackLevelList *list = editor->levelList();
        f.messages->answers = {MsgResult::Discard};
        // A double click's events, as the window system sends them.
        const QPoint first = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(f.messages->shown.size(), size_t(1));
        QCOMPARE(f.messages->shown[0].buttons, MsgButtons::SaveDiscardCancel);
        QCOMPARE(int(m.MazeSize), 12);
        QCOMPARE(DFormAccess::currentPath(d), QFileInfo(level(QStringLiteral("Alpha"))).absoluteFilePath());

        list->setCurrentRow(1);
        click(editor, "OpenLevel");
        QCOMPARE(int(m.MazeSize), 14);
        QCOMPARE(f.messages->shown.size(), size_t(1)); // nothing unsaved this time
        QVERIFY(PackForm::current() == editor);        // the editor stays, on its pack
    }
};

QTEST_MAIN(TestPackEditor)
#include "tst_packeditor.moc"
