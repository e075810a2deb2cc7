// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An installed copy whose tree this user may write (root's view of /usr, or
// a prefix of the user's own): the designer still saves into the user's data
// folder, Delete still refuses the shipped levels, and not a byte of the
// installed tree changes. Real files in a real usr/games + usr/share layout.

#include "DesignerFixture.h"
#include "TestSupport.h"
#include "app/AppWindows.h"
#include "designer/SaveLevelForm.h"
#include "platform/LevelFolders.h"
#include "platform/ResourcePaths.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>

namespace {
// Every file below a folder with its bytes, to see that nothing changed.
QMap<QString, QByteArray> snapshotOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files.insert(it.filePath(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    return files;
}
} // namespace

class TestInstalledTree : public QObject {
    Q_OBJECT
    DesignerFixture f;
    MurkMod &m = AppWindows::state();
    QTemporaryDir m_dataHome;
    QTemporaryDir m_prefix; // holds usr/games and usr/share/murkhollow

    QString installedLevels() const
    {
        return m_prefix.filePath(QStringLiteral("usr/share/murkhollow/Resources/Levels"));
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dataHome.isValid() && m_prefix.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    }
    void init()
    {
        f.setUp();
        QVERIFY(QDir().mkpath(m_prefix.filePath(QStringLiteral("usr/games"))));
        QVERIFY(QDir().mkpath(installedLevels()));
        QVERIFY(writeBorderedLevel(installedLevels() + QStringLiteral("/cellar.mzl"), 10));
        setAppDir(m_prefix.filePath(QStringLiteral("usr/games")));
        QVERIFY(QFileInfo(installedLevels()).isWritable()); // this user could write there
        QVERIFY(ResourcePaths::installed());
    }
    void cleanup()
    {
        QDir(ResourcePaths::userData()).removeRecursively();
        f.tearDown();
    }

    void saveLandsInTheUsersFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a new name") << "fresh";
        QTest::newRow("a shipped level's name") << "cellar";
    }
    void saveLandsInTheUsersFolder()
    {
        QFETCH(QString, name);
        const auto before = snapshotOf(m_prefix.path());
        QVERIFY(!before.isEmpty());
        m.CreateLevel(20, 3);
        // Walls along the last shown row and column: no way out of the maze
        // into the unseen edge, so the save asks nothing.
        for (int i = 0; i < 20; ++i) {
            m.Maze.set(19, i, Cell::Wall);
            m.Maze.set(i, 19, Cell::Wall);
        }
        SaveLevelForm *dialog = SaveLevelForm::showMode(AppWindows::state(), SaveLevelForm::Save);
        QCOMPARE(dialog->folder(), ResourcePaths::userLevels());
        dialog->FileNameT()->setText(name);
        dialog->cmdSave_Click();
        QCOMPARE(f.messages->shown.size(), size_t(1));
        // The note names the user's folder, as every save that lands there does.
        QCOMPARE(f.messages->shown[0].text, QStringLiteral("Saved %1 OK\nIt is in %2, your own levels folder.")
                                                .arg(name, QDir::toNativeSeparators(ResourcePaths::userLevels())));
        const QString saved = ResourcePaths::userLevels() + QLatin1Char('/') + name + QStringLiteral(".mzl");
        QVERIFY2(QFileInfo::exists(saved), qPrintable(saved));
        QVERIFY(saved.startsWith(m_dataHome.path()));
        QCOMPARE(snapshotOf(m_prefix.path()), before);
    }

    void deleteRefusesTheInstalledLevels()
    {
        SaveLevelForm *dialog = SaveLevelForm::showMode(AppWindows::state(), SaveLevelForm::Delete);
        const auto found = dialog->File1()->findItems(QStringLiteral("cellar.mzl"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        dialog->File1()->setCurrentItem(found.first());
        dialog->cmdSave_Click();
        QCOMPARE(f.messages->shown.size(), size_t(1));
        QCOMPARE(f.messages->shown[0].title, QStringLiteral("Level not deleted"));
        QVERIFY(QFileInfo::exists(installedLevels() + QStringLiteral("/cellar.mzl")));
    }
};

QTEST_MAIN(TestInstalledTree)
#include "tst_installedtree.moc"
