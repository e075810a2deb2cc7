// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An installed copy: the levels that come with the game lie in a folder this
// user cannot write (a real read-only mount as root), so the designer saves
// into the user's own levels folder, and the level chooser and the designer's
// file dialog list both, the user's file winning a shared name.

#include "DesignerFixture.h"
#include "ReadOnlyFolder.h"
#include "TestSupport.h"
#include "app/AppWindows.h"

#include "designer/SaveLevelForm.h"
#include "game/GForm.h"
#include "game/SelectLevelForm.h"
#include "platform/LevelFolders.h"
#include "platform/ResourcePaths.h"

#include <QLineEdit>
#include <QListWidget>

// Drives the level chooser and the designer's file dialog against two real folders, then checks
// the files on disk, the rows listed and the state a load leaves behind. Before each test, init()
// fills both folders and only then makes the shipped one read-only; cleanup() releases that hold
// first and empties the user's folder, so each test starts from the same four files. The tests
// pick a row by name, call the form's click handler directly, and read the shared game state and
// the fixture's recorded messages.
class TestUserLevels : public QObject {
    Q_OBJECT
    DesignerFixture f;
    // The same state the windows are opened on, so a level loaded through a form can be checked
    // here.
    MurkMod &m = AppWindows::state();
    QTemporaryDir m_dataHome;
    std::unique_ptr<ReadOnlyFolder> m_readOnly;

    QString shipped(const QString &file) const { return f.levelsDir() + QLatin1Char('/') + file; }
    // Asks for the folder on every call, so it follows the data home that initTestCase() sets.
    static QString own(const QString &file) { return ResourcePaths::userLevels() + QLatin1Char('/') + file; }

    // Leaves out the pack headings, which are rows of the list too, and keeps the list's order.
    static QStringList names(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            if (!SelectLevelForm::isHeading(list->item(i)))
                out << list->item(i)->text();
        return out;
    }
    static void select(QListWidget *list, const QString &name)
    {
        const auto found = list->findItems(name, Qt::MatchExactly);
        // Exactly one match: a shared name listed once per folder fails here just as a missing one
        // does, and first() is never reached on an empty result.
        QVERIFY2(found.size() == 1, qPrintable(name));
        list->setCurrentItem(found.first());
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dataHome.isValid());
        // QStandardPaths reads this variable on Linux. It must be set before the first init(),
        // because the tests delete the user's levels folder with all it holds.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    }
    // Shipped: cellar (10), same (12), read-only. The user's: same (14), mine (16).
    void init()
    {
        f.setUp();
        // The four sizes differ, so MazeSize alone tells which file was loaded: for same.mzl, 14
        // is the user's copy and 12 the shipped one.
        QVERIFY(writeBorderedLevel(shipped(QStringLiteral("cellar.mzl")), 10));
        QVERIFY(writeBorderedLevel(shipped(QStringLiteral("same.mzl")), 12));
        QVERIFY(QDir().mkpath(ResourcePaths::userLevels()));
        QVERIFY(writeBorderedLevel(own(QStringLiteral("same.mzl")), 14));
        QVERIFY(writeBorderedLevel(own(QStringLiteral("mine.mzl")), 16));
        // Must follow the writes above, which need the shipped folder still writable.
        m_readOnly = std::make_unique<ReadOnlyFolder>(f.levelsDir());
        if (!m_readOnly->ok())
            QSKIP(qPrintable(m_readOnly->why()));
        // The program itself has to see the folder as read-only, or the tests would run the wrong
        // case.
        QVERIFY(!LevelFolders::shippedWritable());
    }
    void cleanup()
    {
        m_readOnly.reset();
        f.tearDown();
        QVERIFY(QDir(ResourcePaths::userLevels()).removeRecursively());
    }

    void chooserListsBothAndStartsTheUsersCopy()
    {
        GForm *game = GForm::open(AppWindows::state());
        SelectLevelForm *chooser = SelectLevelForm::showFor(game);
        // Four files give three rows, since same.mzl lies in both folders; the two folders' names
        // are sorted together.
        QCOMPARE(names(chooser->File1()), (QStringList{"cellar.mzl", "mine.mzl", "same.mzl"}));
        select(chooser->File1(), QStringLiteral("same.mzl"));
        chooser->cmdLoad_Click();
        QVERIFY(f.messages->shown.empty());
        QCOMPARE(int(m.MazeSize), 14);
        QVERIFY(game->MoveT().isActive());

        chooser = SelectLevelForm::showFor(game);
        // This name exists only in the shipped folder, so size 10 shows that a read-only level
        // still loads.
        select(chooser->File1(), QStringLiteral("cellar.mzl"));
        chooser->cmdLoad_Click();
        QCOMPARE(int(m.MazeSize), 10);
    }

    void saveGoesToTheUsersFolderAndShowsInTheChooser()
    {
        QVERIFY(QDir(ResourcePaths::userLevels()).removeRecursively()); // a first save makes it
        // Taken before the save for the comparison below: the shipped level has size 10, the one
        // about to be saved size 20.
        const qint64 shippedSize = QFileInfo(shipped(QStringLiteral("cellar.mzl"))).size();
        m.CreateLevel(20, 3);
        // Indices run from 0 to the size itself, so a line of this level has 21 cells.
        for (int i = 0; i <= 20; ++i) { // closed at its last shown column and row
            m.Maze.set(19, i, Cell::Wall);
            m.Maze.set(i, 19, Cell::Wall);
        }
        SaveLevelForm *dialog = DesignerFixture::showFiles(SaveLevelForm::Save);
        QCOMPARE(dialog->folder(), ResourcePaths::userLevels());
        dialog->FileNameT()->setText(QStringLiteral("cellar")); // a shipped name
        dialog->cmdSave_Click();
        // A single message: taking a shipped name brings no question first.
        QCOMPARE(f.messages->shown.size(), size_t(1));
        // It says where the level went: not where the game's levels lie.
        QCOMPARE(f.messages->shown[0].text, QStringLiteral("Saved cellar OK\nIt is in %1, your own levels folder.")
                                                .arg(QDir::toNativeSeparators(ResourcePaths::userLevels())));
        QVERIFY(QFileInfo::exists(own(QStringLiteral("cellar.mzl"))));
        QCOMPARE(QFileInfo(shipped(QStringLiteral("cellar.mzl"))).size(), shippedSize); // untouched

        GForm *game = GForm::open(AppWindows::state());
        SelectLevelForm *chooser = SelectLevelForm::showFor(game);
        // mine.mzl went with the folder removed above, so same.mzl here is the shipped one, and
        // cellar.mzl, now in both folders, has one row.
        QCOMPARE(names(chooser->File1()), (QStringList{"cellar.mzl", "same.mzl"}));
        select(chooser->File1(), QStringLiteral("cellar.mzl"));
        chooser->cmdLoad_Click();
        // The shipped cellar.mzl would give 10.
        QCOMPARE(int(m.MazeSize), 20);
        QCOMPARE(int(m.LevelWallType), 3);
    }

    void designerLoadsTheUsersCopy()
    {
        DForm::open(AppWindows::state()); // the dialog asks the designer to load
        SaveLevelForm *dialog = DesignerFixture::showFiles(SaveLevelForm::Load);
        QCOMPARE(names(dialog->File1()), (QStringList{"cellar.mzl", "mine.mzl", "same.mzl"}));
        select(dialog->File1(), QStringLiteral("same.mzl"));
        // One handler serves all three modes of the dialog; here it loads.
        dialog->cmdSave_Click();
        QCOMPARE(f.messages->shown.at(0).text, QStringLiteral("Loaded same OK"));
        QCOMPARE(int(m.MazeSize), 14);
    }

    void deleteRefusesShippedLevels()
    {
        SaveLevelForm *dialog = DesignerFixture::showFiles(SaveLevelForm::Delete);
        select(dialog->File1(), QStringLiteral("cellar.mzl"));
        dialog->cmdSave_Click();
        QCOMPARE(f.messages->shown.size(), size_t(1)); // no question first
        const MessageRequest &said = f.messages->shown[0];
        QCOMPARE(said.text, QStringLiteral("cellar comes with the game and cannot be deleted. Only the levels you "
                                           "saved yourself can be deleted."));
        QCOMPARE(said.title, QStringLiteral("Level not deleted"));
        QCOMPARE(int(said.icon), int(MsgIcon::Exclamation));
        QVERIFY(QFileInfo::exists(shipped(QStringLiteral("cellar.mzl"))));
        // A refusal leaves the dialog open.
        QVERIFY(dialog->isVisible());
    }

    void deleteRemovesTheUsersOwn()
    {
        SaveLevelForm *dialog = DesignerFixture::showFiles(SaveLevelForm::Delete);
        select(dialog->File1(), QStringLiteral("mine.mzl"));
        dialog->cmdSave_Click();
        QCOMPARE(f.messages->shown.at(0).title, QStringLiteral("Delete Level?"));
        QVERIFY(!QFileInfo::exists(own(QStringLiteral("mine.mzl"))));
        // The open dialog lists the folders afresh after a deletion.
        QCOMPARE(names(dialog->File1()), (QStringList{"cellar.mzl", "same.mzl"}));

        // Deleting the user's copy of a shared name brings the shipped one back,
        // which then cannot be deleted.
        select(dialog->File1(), QStringLiteral("same.mzl"));
        dialog->cmdSave_Click();
        QVERIFY(!QFileInfo::exists(own(QStringLiteral("same.mzl"))));
        QVERIFY(QFileInfo::exists(shipped(QStringLiteral("same.mzl"))));
        // The same names as before, but the row for same.mzl now stands for the shipped file.
        QCOMPARE(names(dialog->File1()), (QStringList{"cellar.mzl", "same.mzl"}));
        select(dialog->File1(), QStringLiteral("same.mzl"));
        dialog->cmdSave_Click();
        // One question for mine.mzl, one for the user's same.mzl, then the refusal at index 2,
        // which had no question before it.
        QCOMPARE(f.messages->shown.size(), size_t(3));
        QCOMPARE(f.messages->shown[2].title, QStringLiteral("Level not deleted"));
    }
};

// Makes the QApplication the forms need. The moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestUserLevels)
#include "tst_userlevels.moc"
