// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SavedFiles.h"
#include "platform/DiskIo.h"
#include "platform/FileStore.h"
#include "platform/testing/FailingDisk.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>

using namespace savedfiles;

// What a save through the real disk store keeps of the file the user had, on
// real files: its other names, owner, mode, attributes and the links that
// lead to it; what it refuses as root; names of every valid length and of any
// bytes; and a second program that wrote the file since it was loaded. Saves
// side by side and saves killed half-way: tst_savesidebyside.cpp.
class TestSaveKeeps : public QObject {
    Q_OBJECT
    MurkMod m;
    DiskFileStore disk;
    QTemporaryDir root;
    QString folder; // a fresh folder per test function row
    int rowNumber = 0;

    QString path(const QString &name) const { return folder + QLatin1Char('/') + name; }
    // By the name's bytes, past Qt's decoding.
    static QByteArray rawBytes(const QByteArray &name)
    {
        const int fd = ::open(name.constData(), O_RDONLY);
        QByteArray bytes(1 << 16, '\0');
        const ssize_t n = fd < 0 ? -1 : ::read(fd, bytes.data(), size_t(bytes.size()));
        if (fd >= 0)
            ::close(fd);
        return n < 0 ? QByteArray() : bytes.left(int(n));
    }
    // Entries by their bytes: Qt's listing skips names that are not UTF-8.
    static int rawEntryCount(const QByteArray &dir)
    {
        DIR *d = ::opendir(dir.constData());
        int count = 0;
        while (d && ::readdir(d))
            ++count;
        if (d)
            ::closedir(d);
        return count - 2; // . and ..
    }
    void makeLevel(int s, Byte mark) { makeMarkedLevel(m, s, mark); }
    QByteArray levelBytes(int s, Byte mark) { return markedLevelBytes(m, s, mark); }
    // Saves the current level, as "nobody" when asked and root; the exit code
    // carries the outcome: 0 + route saved, 10 + reason failed.
    int saveAs(const QString &p, bool asNobody)
    {
        return FailingDisk::runInChild({-1, asNobody, FailingDisk::NobodyId}, [&] {
            LevelFileError why = LevelFileError::None;
            if (!m.SaveLevelFile(p, &why))
                return 10 + int(why);
            return int(disk.lastRoute());
        });
    }
    static int failedWith(LevelFileError why) { return 10 + int(why); }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        QVERIFY(FailingDisk::setMode(root.path(), 0755));
        setFileStore(&disk);
    }
    void cleanupTestCase() { setFileStore(nullptr); }
    void init()
    {
        m.reset();
        LevelFile::forgetFiles();
        folder = root.filePath(QStringLiteral("case%1").arg(++rowNumber));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(FailingDisk::setMode(folder, 0777));
    }

    void keepsWhatTheFileHad_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("asNobody");
        QTest::addColumn<int>("route");
        const int renamed = int(DiskFileStore::Route::Renamed), inPlace = int(DiskFileStore::Route::InPlace);
        QTest::newRow("mode") << "mode" << false << renamed;
        QTest::newRow("hard link") << "hardlink" << false << inPlace;
        QTest::newRow("user attribute") << "xattr" << false << inPlace;
        QTest::newRow("attribute and long tail") << "xattr,tail" << false << inPlace;
        QTest::newRow("root saves a user's file") << "owner" << false << renamed;
        QTest::newRow("a user saves another's writable file") << "owner" << true << inPlace;
        QTest::newRow("another's file in a sticky folder") << "owner,sticky" << true << inPlace;
    }
    // The level is saved over an older one; whatever the file had besides its
    // bytes is the same afterwards, and its bytes are the new level's.
    void keepsWhatTheFileHad()
    {
        QFETCH(QString, setup);
        QFETCH(bool, asNobody);
        QFETCH(int, route);
        const bool needsRoot = setup.contains(QLatin1String("owner"));
        if (needsRoot && !FailingDisk::isRoot())
            QSKIP("giving a file to another user needs root");
        const QString p = path(QStringLiteral("keep.mzl"));
        QByteArray old = levelBytes(30, Cell::Bone);
        if (setup.contains(QLatin1String("tail")))
            old += QByteArray(5000, 'T');
        QVERIFY(writeBytes(p, old));
        QVERIFY(FailingDisk::setMode(p, 0640));
        const QString other = root.filePath(QStringLiteral("other%1.mzl").arg(rowNumber));
        if (setup.contains(QLatin1String("hardlink")))
            QVERIFY(FailingDisk::hardLink(p, other));
        if (setup.contains(QLatin1String("xattr")))
            QVERIFY(FailingDisk::setAttribute(p, "user.murk.note", "kept"));
        if (needsRoot) {
            // Someone else's file that everyone may write; "nobody" is not it.
            QVERIFY(FailingDisk::setOwner(p, 4242, 4243));
            QVERIFY(FailingDisk::setMode(p, 0666));
        }
        if (setup.contains(QLatin1String("sticky")))
            QVERIFY(FailingDisk::setMode(folder, 01777));
        const FailingDisk::FileFacts before = FailingDisk::facts(p);

        makeLevel(20, Cell::Wall);
        const QByteArray expected = *LevelFile::encode(m.level(), old);
        const int outcome = saveAs(p, asNobody);
        if (outcome == FailingDisk::ChildSetupFailed)
            QSKIP("cannot drop root's rights in a child here");
        QCOMPARE(outcome, route);
        QCOMPARE(fileBytes(p), expected);
        const FailingDisk::FileFacts after = FailingDisk::facts(p);
        QCOMPARE(after.mode, before.mode);
        QCOMPARE(after.uid, before.uid);
        QCOMPARE(after.gid, before.gid);
        QCOMPARE(after.links, before.links);
        if (setup.contains(QLatin1String("hardlink"))) {
            QCOMPARE(fileBytes(other), expected);
            QFile::remove(other);
        }
        if (setup.contains(QLatin1String("xattr")))
            QCOMPARE(FailingDisk::attribute(p, "user.murk.note"), QByteArray("kept"));
        QCOMPARE(entries(folder), QStringList{QStringLiteral("keep.mzl")});
    }

    void inPlaceOnAFailingDisk_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<int>("newSize");
        // The copy of the old level fits; the new, larger level does not, so
        // the old bytes must be put back over the half-written new ones.
        QTest::newRow("file size limit, new level too large") << "limit" << 180;
        QTest::newRow("full tmpfs, no room for the copy") << "tmpfs" << 20;
    }
    // A hard-linked file is written in place; when the disk fails half-way,
    // both names still show the old level, and nothing else is left.
    void inPlaceOnAFailingDisk()
    {
        QFETCH(QString, disk);
        QFETCH(int, newSize);
        QString mounted;
        if (disk == QLatin1String("tmpfs")) {
            QString why;
            if (!FailingDisk::isRoot() || !FailingDisk::mountTmpfs(folder, 64 * 1024, &why))
                QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + why));
            mounted = folder;
        }
        const QString p = path(QStringLiteral("keep.mzl"));
        const QString second = path(QStringLiteral("second.mzl"));
        const QByteArray old = levelBytes(30, Cell::Bone);
        QVERIFY(writeBytes(p, old));
        QVERIFY(FailingDisk::hardLink(p, second));
        if (!mounted.isEmpty())
            QVERIFY(FailingDisk::fillDisk(path(QStringLiteral("filler"))) > 0);
        const QStringList before = entries(folder);

        makeLevel(newSize, Cell::Wall);
        const int outcome = FailingDisk::runInChild({disk == QLatin1String("limit") ? 16384 : -1, false}, [&] {
            LevelFileError why = LevelFileError::None;
            return m.SaveLevelFile(p, &why) ? 0 : 10 + int(why);
        });
        const QByteArray nowFirst = fileBytes(p), nowSecond = fileBytes(second);
        const QStringList after = entries(folder);
        if (!mounted.isEmpty())
            FailingDisk::unmount(mounted);
        QCOMPARE(outcome, failedWith(LevelFileError::DiskFull));
        QCOMPARE(nowFirst, old);
        QCOMPARE(nowSecond, old);
        QCOMPARE(after, before);
    }

    void links_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("asNobody");
        QTest::addColumn<int>("outcome"); // a route, or failedWith(reason)
        const int renamed = int(DiskFileStore::Route::Renamed);
        QTest::newRow("link to a file in another folder") << "outside" << false << renamed;
        QTest::newRow("link to a link to a file") << "chain" << false << renamed;
        QTest::newRow("dangling link") << "dangling" << false << renamed;
        QTest::newRow("root meets a link planted by a user")
            << "planted" << false << failedWith(LevelFileError::LinkNotFollowed);
        QTest::newRow("link into a folder the user cannot write")
            << "unwritable" << true << failedWith(LevelFileError::FolderNotWritable);
        QTest::newRow("root meets a user's link, in the user's folder, to root's file")
            << "user's folder" << false << failedWith(LevelFileError::LinkToOthersFile);
        QTest::newRow("a user's link to the user's own file") << "own" << true << renamed;
        QTest::newRow("a user's link to another user's file")
            << "others" << true << failedWith(LevelFileError::LinkToOthersFile);
    }
    // A save through a link writes the file it names and leaves the link as
    // it was; as root, a link that another user made is not followed at all,
    // and whoever saves, a link leads only to a file of the link's owner.
    void links()
    {
        QFETCH(QString, kind);
        QFETCH(bool, asNobody);
        QFETCH(int, outcome);
        const bool usersLink =
            kind == QLatin1String("user's folder") || kind == QLatin1String("own") || kind == QLatin1String("others");
        if ((kind == QLatin1String("planted") || usersLink || asNobody) && !FailingDisk::isRoot())
            QSKIP("needs root to plant a file for another user");
        const QString outside = root.filePath(QStringLiteral("outside%1").arg(rowNumber));
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(FailingDisk::setMode(outside, kind == QLatin1String("unwritable") ? 0755 : 0777));
        const QString target = outside + QStringLiteral("/system.conf");
        const QByteArray old = levelBytes(12, Cell::Bone) + "not a level's tail";
        if (kind != QLatin1String("dangling")) {
            QVERIFY(writeBytes(target, old));
            QVERIFY(FailingDisk::setMode(target, 0666));
        }
        const QString link = path(QStringLiteral("x.mzl"));
        if (kind == QLatin1String("chain")) {
            QVERIFY(FailingDisk::symLink(target, path(QStringLiteral("hop"))));
            QVERIFY(FailingDisk::symLink(QStringLiteral("hop"), link));
        } else {
            QVERIFY(FailingDisk::symLink(target, link));
        }
        if (kind == QLatin1String("planted") || usersLink)
            QVERIFY(FailingDisk::setOwner(link, FailingDisk::NobodyId, FailingDisk::NobodyId));
        if (kind == QLatin1String("user's folder"))
            QVERIFY(FailingDisk::setOwner(folder, FailingDisk::NobodyId, FailingDisk::NobodyId));
        if (kind == QLatin1String("own"))
            QVERIFY(FailingDisk::setOwner(target, FailingDisk::NobodyId, FailingDisk::NobodyId));
        const QStringList folderBefore = entries(folder);

        makeLevel(20, Cell::Wall);
        const QByteArray expected =
            *LevelFile::encode(m.level(), kind == QLatin1String("dangling") ? QByteArray() : old);
        const int result = saveAs(link, asNobody);
        if (result == FailingDisk::ChildSetupFailed)
            QSKIP("cannot drop root's rights in a child here");
        QCOMPARE(result, outcome);
        QVERIFY(FailingDisk::facts(link).isLink);
        QCOMPARE(QFileInfo(link).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
        QCOMPARE(entries(folder), folderBefore);
        if (outcome < 10) {
            QCOMPARE(fileBytes(target), expected);
            QCOMPARE(entries(outside), QStringList{QStringLiteral("system.conf")});
        } else {
            QCOMPARE(fileBytes(target), old);
            QCOMPARE(FailingDisk::facts(target).mode, 0666u);
        }
    }

    void longNames_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("245") << 245;
        QTest::newRow("250") << 250;
        QTest::newRow("251, the longest with .mzl") << 251;
    }
    // The temporary file's name does not grow with the level's, so every name
    // the file system takes can be saved, and saved over.
    void longNames()
    {
        QFETCH(int, length);
        const QString p = path(QString(length, QLatin1Char('n')) + QStringLiteral(".mzl"));
        for (const Byte mark : {Byte(Cell::Bone), Byte(Cell::Wall)}) {
            makeLevel(20, mark);
            LevelFileError why = LevelFileError::None;
            QVERIFY(m.SaveLevelFile(p, &why));
            QCOMPARE(why, LevelFileError::None);
        }
        m.reset();
        QVERIFY(m.LoadLevelFile(p));
        QCOMPARE(m.maze(2, 3), Byte(Cell::Wall));
        QCOMPARE(entries(folder).size(), 1);
    }

    void namesThatAreNotUtf8_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9.mzl");
        QTest::newRow("stray continuation bytes") << QByteArray("\x80\xbf level.mzl");
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf"
                                                      "b.mzl");
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xb2\x80.mzl");
        QTest::newRow("cut-off sequence before the dot") << QByteArray("x\xe2\x82.mzl");
        QTest::newRow("valid UTF-8 beside a bad byte") << QByteArray("\xc3\xa9\xff.mzl");
    }
    // Such a name is listed (its stray bytes show as marks) and loads, saves
    // and deletes by its real bytes, never by a look-alike.
    void namesThatAreNotUtf8()
    {
        QFETCH(QByteArray, name);
        const QByteArray full = QFile::encodeName(folder) + '/' + name;
        const QByteArray level = levelBytes(12, Cell::Bone);
        const int fd = ::open(full.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, level.constData(), size_t(level.size())), ssize_t(level.size()));
        ::close(fd);

        const QStringList listed = fileStore().list(folder, QStringLiteral("*.mzl"));
        QCOMPARE(listed.size(), 1);
        const QString shown = listed.first();
        QVERIFY(shown.endsWith(QLatin1String(".mzl")));
        const QString p = folder + QLatin1Char('/') + shown;
        QVERIFY(fileStore().exists(p));
        QVERIFY(m.LoadLevelFile(p));
        QCOMPARE(m.maze(2, 3), Byte(Cell::Bone));
        makeLevel(12, Cell::Wall);
        QVERIFY(m.SaveLevelFile(p));
        QCOMPARE(rawBytes(full), *LevelFile::encode(m.level()));
        QCOMPARE(rawEntryCount(QFile::encodeName(folder)), 1);
        QCOMPARE(fileStore().list(folder, QStringLiteral("*.mzl")), listed);
        m.reset();
        QVERIFY(m.LoadLevelFile(p));
        QCOMPARE(m.maze(2, 3), Byte(Cell::Wall));
        QVERIFY(DeleteFileAt(p));
        struct stat st {};
        QCOMPARE(::stat(full.constData(), &st), -1);
        QCOMPARE(rawEntryCount(QFile::encodeName(folder)), 0);
    }

    // Writing in place names its copy of the old bytes with renameat2's
    // no-replace. Where the kernel lacks it (ENOSYS; a file system without
    // the flag gives EINVAL, taken the same way) a second name does the
    // same: the save keeps the hard link. A copy already there is another
    // save's while its lock is held, and the save is refused; a killed
    // save's copy (no lock) is settled and the save goes on, with either
    // kernel.
    void inPlaceWithAndWithoutRenameat2_data()
    {
        QTest::addColumn<bool>("withoutRenameat2");
        QTest::addColumn<QString>("copyThere"); // "", "held" or "left"
        QTest::newRow("renameat2") << false << "";
        QTest::newRow("no renameat2") << true << "";
        QTest::newRow("renameat2, a running save's copy there") << false << "held";
        QTest::newRow("no renameat2, a running save's copy there") << true << "held";
        QTest::newRow("renameat2, a killed save's copy there") << false << "left";
        QTest::newRow("no renameat2, a killed save's copy there") << true << "left";
    }
    void inPlaceWithAndWithoutRenameat2()
    {
        QFETCH(bool, withoutRenameat2);
        QFETCH(QString, copyThere);
        const QString p = path(QStringLiteral("linked.mzl"));
        const QByteArray old = levelBytes(30, Cell::Bone);
        QVERIFY(writeBytes(p, old));
        QVERIFY(FailingDisk::hardLink(p, path(QStringLiteral("also.mzl"))));
        const QString copy = path(QString::fromLatin1(DiskIo::keptCopyName(FailingDisk::facts(p).inode)));
        const QByteArray othersCopy = DiskIo::keptCopyBytes(old, "another save's new bytes", true);
        int held = -1;
        if (!copyThere.isEmpty()) {
            QVERIFY(writeBytes(copy, othersCopy));
            // The forked child shares this open, and so its lock: the save
            // in it opens the copy afresh and finds it taken.
            held = ::open(QFile::encodeName(copy).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(held >= 0);
            if (copyThere == QLatin1String("held"))
                QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        }

        makeLevel(20, Cell::Wall);
        const QByteArray expected = *LevelFile::encode(m.level(), old);
        const int outcome = FailingDisk::runInChild({-1, false, FailingDisk::NobodyId, withoutRenameat2}, [&] {
            LevelFileError why = LevelFileError::None;
            if (!m.SaveLevelFile(p, &why))
                return failedWith(why);
            return int(disk.lastRoute());
        });
        if (held >= 0)
            ::close(held);
        if (outcome == FailingDisk::ChildSetupFailed)
            QSKIP("cannot take renameat2 away from a child here");
        if (copyThere == QLatin1String("held")) {
            QCOMPARE(outcome, failedWith(LevelFileError::SaveUnderWay));
            QCOMPARE(fileBytes(p), old);
            QCOMPARE(fileBytes(copy), othersCopy);
            QFile::remove(copy);
        } else {
            QCOMPARE(outcome, int(DiskFileStore::Route::InPlace));
            QCOMPARE(fileBytes(p), expected);
            QCOMPARE(fileBytes(path(QStringLiteral("also.mzl"))), expected); // still one file
        }
        QCOMPARE(entries(folder), (QStringList{QStringLiteral("also.mzl"), QStringLiteral("linked.mzl")}));
    }

    void anotherProgramSavedMeanwhile_data()
    {
        QTest::addColumn<bool>("otherSaves");
        QTest::addColumn<bool>("overwrite"); // the answer to the question
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("survivor"); // whose cell (2, 3) is in the file
        QTest::newRow("nobody else saved") << false << false << false << int(Cell::NormalGhost);
        QTest::newRow("the other saved, cancel") << true << false << true << int(Cell::Bone);
        QTest::newRow("the other saved, overwrite") << true << true << true << int(Cell::NormalGhost);
    }
    // Two real processes load one level; the first saves its edit; then the
    // second saves its own: it is asked first, and on Cancel the first one's
    // edit stays.
    void anotherProgramSavedMeanwhile()
    {
        QFETCH(bool, otherSaves);
        QFETCH(bool, overwrite);
        QFETCH(bool, asked);
        QFETCH(int, survivor);
        const QString p = path(QStringLiteral("x.mzl"));
        makeLevel(20, Cell::Floor);
        QVERIFY(m.SaveLevelFile(p));
        int loaded[2], go[2];
        QVERIFY(::pipe(loaded) == 0 && ::pipe(go) == 0);
        // The second program: load, wait for the word, edit, save (asking first).
        const pid_t second = FailingDisk::startChild([&] {
            LevelFile::forgetFiles();
            if (!m.LoadLevelFile(p))
                return 20;
            char c = 0;
            if (::write(loaded[1], "L", 1) != 1 || ::read(go[0], &c, 1) != 1)
                return 21;
            m.Maze.set(2, 3, Cell::NormalGhost);
            const bool ask = LevelFile::changedOnDisk(p);
            if (ask && !overwrite)
                return 1;
            return m.SaveLevelFile(p) ? (ask ? 2 : 0) : 22;
        });
        char c = 0;
        QCOMPARE(::read(loaded[0], &c, 1), ssize_t(1));
        if (otherSaves) {
            // The first program, started after the second loaded.
            const int first = FailingDisk::runInChild({}, [&] {
                LevelFile::forgetFiles();
                if (!m.LoadLevelFile(p))
                    return 20;
                m.Maze.set(2, 3, Cell::Bone);
                return LevelFile::changedOnDisk(p) ? 23 : m.SaveLevelFile(p) ? 0 : 22;
            });
            QCOMPARE(first, 0);
        }
        QCOMPARE(::write(go[1], "G", 1), ssize_t(1));
        const int outcome = FailingDisk::waitChild(second);
        for (int fd : {loaded[0], loaded[1], go[0], go[1]})
            ::close(fd);
        QCOMPARE(outcome, asked ? (overwrite ? 2 : 1) : 0);
        m.reset();
        QVERIFY(m.LoadLevelFile(p));
        QCOMPARE(int(m.maze(2, 3)), survivor);
    }

    // This program's own save is no change by another program; a write by
    // anyone else is, even one that keeps the length and the time.
    void ownSavesAreNotChanges()
    {
        const QString p = path(QStringLiteral("mine.mzl"));
        makeLevel(20, Cell::Bone);
        QVERIFY(!LevelFile::changedOnDisk(p)); // never seen: nothing to compare
        QVERIFY(m.SaveLevelFile(p));
        QVERIFY(!LevelFile::changedOnDisk(p));
        m.Maze.set(2, 3, Cell::Wall);
        QVERIFY(m.SaveLevelFile(p));
        QVERIFY(!LevelFile::changedOnDisk(p));

        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(p).constData(), &st), 0);
        QByteArray bytes = fileBytes(p);
        bytes[30] = char(bytes[30] ^ 1);
        QVERIFY(writeBytes(p, bytes));
        const timespec times[2] = {st.st_atim, st.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), times, 0), 0);
        QVERIFY(LevelFile::changedOnDisk(p));
        QVERIFY(QFile::remove(p));
        QVERIFY(!LevelFile::changedOnDisk(p)); // gone: saving makes it anew
    }
};

QTEST_GUILESS_MAIN(TestSaveKeeps)
#include "tst_savekeeps.moc"
