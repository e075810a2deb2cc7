// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FileStore.h"
#include "platform/testing/FailingDisk.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QtTest>

// Saving through the real disk store onto disks that really fail: a child
// process with a small file size limit (EFBIG, as a full disk, also without
// root), a 64 KiB tmpfs filled to the brim (root only), file modes made to
// bite by a child that drops root's rights, a read-only mount, and things
// standing where the file should be. Each case checks the result, the reason
// and that the old file is byte for byte what it was, with no leftovers.
class TestLevelFileDisk : public QObject {
    Q_OBJECT
    MurkMod m;
    QTemporaryDir root;
    QString folder;  // a fresh folder per test function row
    QString mounted; // a tmpfs to take down after the row
    int rowNumber = 0;

    QString path(const QString &name) const { return folder + QLatin1Char('/') + name; }
    static QByteArray fileBytes(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A bordered level with a few odd cells, so a mix-up of records shows.
    void makeLevel(int s)
    {
        m.CreateLevel(Byte(s), Byte(s % 7));
        m.LevelFloorType = Byte(s % 5);
        for (int i = 0; i <= s; ++i) {
            m.Maze.set(0, i, Cell::Wall);
            m.Maze.set(i, 0, Cell::Wall);
        }
        if (s > 3)
            m.Maze.set(2, 3, Cell::Bone);
    }
    // The old level every case protects, written without limits.
    QByteArray writeOldLevel(const QString &p, int s, qint64 extraTail = 0)
    {
        makeLevel(s);
        if (!m.SaveLevelFile(p))
            return {};
        if (extraTail > 0) {
            QFile f(p);
            if (!f.open(QIODevice::Append))
                return {};
            f.write(QByteArray(extraTail, 'T'));
        }
        return fileBytes(p);
    }
    // What the folder holds, so a temporary file left behind shows.
    QStringList folderEntries() const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Saves the current level in a child under the limits; the exit code
    // carries the outcome: 0 saved, 10 + reason failed.
    int saveInChild(const QString &p, const FailingDisk::ChildLimits &limits)
    {
        return FailingDisk::runInChild(limits, [&] {
            LevelFileError why = LevelFileError::None;
            const bool ok = m.SaveLevelFile(p, &why);
            if (ok != (why == LevelFileError::None))
                return 99;
            return ok ? 0 : 10 + int(why);
        });
    }
    static int failedWith(LevelFileError why) { return 10 + int(why); }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        // Someone without root's rights must reach the folders below.
        QVERIFY(FailingDisk::setMode(root.path(), 0755));
    }
    void init()
    {
        m.reset();
        setFileStore(nullptr);
        folder = root.filePath(QStringLiteral("case%1").arg(++rowNumber));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(FailingDisk::setMode(folder, 0777));
    }
    void cleanup()
    {
        if (!mounted.isEmpty())
            FailingDisk::unmount(mounted);
        mounted.clear();
    }

    void fileSizeLimit_data()
    {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<qint64>("oldTail");
        QTest::addColumn<int>("newSize");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("saves");
        // The new file is the new level's records over the old file's bytes:
        // a size 20 level over a size 30 file is 934 bytes long.
        QTest::newRow("small level, nothing fits") << 30 << 0LL << 20 << 100LL << false;
        QTest::newRow("small level, one byte short") << 30 << 0LL << 20 << 933LL << false;
        QTest::newRow("small level, just fits") << 30 << 0LL << 20 << 934LL << true;
        QTest::newRow("large level, half fits") << 30 << 0LL << 180 << 16384LL << false;
        QTest::newRow("large level, just fits") << 10 << 0LL << 180 << 32584LL << true;
        QTest::newRow("old file's long tail does not fit") << 30 << (1LL << 20) << 20 << (512LL << 10) << false;
    }
    void fileSizeLimit()
    {
        QFETCH(int, oldSize);
        QFETCH(qint64, oldTail);
        QFETCH(int, newSize);
        QFETCH(qint64, limit);
        QFETCH(bool, saves);
        const QString p = path(QStringLiteral("keep.mzl"));
        const QByteArray old = writeOldLevel(p, oldSize, oldTail);
        QVERIFY(!old.isEmpty());
        makeLevel(newSize);
        LevelFile::Level level{m.MazeSize, m.LevelWallType, m.LevelFloorType, m.Maze};
        const QByteArray expected = *LevelFile::encode(level, old);

        const int outcome = saveInChild(p, {limit, false});
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("keep.mzl")});
        if (saves) {
            QCOMPARE(outcome, 0);
            QCOMPARE(fileBytes(p), expected);
        } else {
            QCOMPARE(outcome, failedWith(LevelFileError::DiskFull));
            QCOMPARE(fileBytes(p), old);
        }
    }

    void fullTmpfs_data()
    {
        QTest::addColumn<int>("newSize");
        QTest::addColumn<qint64>("keepFree");
        QTest::addColumn<bool>("saves");
        QTest::newRow("small level, disk full") << 20 << 0LL << false;
        QTest::newRow("large level, disk full") << 180 << 0LL << false;
        QTest::newRow("large level, 8 KiB free") << 180 << 8192LL << false;
        QTest::newRow("small level, 8 KiB free") << 20 << 8192LL << true;
    }
    void fullTmpfs()
    {
        QFETCH(int, newSize);
        QFETCH(qint64, keepFree);
        QFETCH(bool, saves);
        if (!FailingDisk::isRoot())
            QSKIP("mounting a small tmpfs needs root; the file size limit cases cover a full disk");
        QString why;
        if (!FailingDisk::mountTmpfs(folder, 64 * 1024, &why))
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + why));
        mounted = folder;
        const QString p = path(QStringLiteral("keep.mzl"));
        const QByteArray old = writeOldLevel(p, 30);
        QVERIFY(!old.isEmpty());
        QVERIFY(FailingDisk::fillDisk(path(QStringLiteral("filler")), keepFree) > 0);

        makeLevel(newSize);
        LevelFileError reason = LevelFileError::None;
        QCOMPARE(m.SaveLevelFile(p, &reason), saves);
        QCOMPARE(folderEntries(), (QStringList{QStringLiteral("filler"), QStringLiteral("keep.mzl")}));
        if (saves) {
            QCOMPARE(reason, LevelFileError::None);
            m.reset();
            QVERIFY(m.LoadLevelFile(p));
            QCOMPARE(int(m.MazeSize), newSize);
        } else {
            QCOMPARE(reason, LevelFileError::DiskFull);
            QCOMPARE(fileBytes(p), old);
        }
    }

    void noPermission_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("reason");
        // A writable file in a folder that refuses the new copy names the
        // folder as the cause: the file's own mode is not what is wrong.
        // A new file in such a folder is told about the folder alone, and a
        // read-only mount is named as such, whatever the modes say.
        QTest::newRow("read-only file") << "file" << int(LevelFileError::NoWritePermission);
        QTest::newRow("read-only folder") << "folder" << int(LevelFileError::FolderNotWritable);
        QTest::newRow("new file, read-only folder") << "new" << int(LevelFileError::NoFolderPermission);
        QTest::newRow("read-only disk") << "mount" << int(LevelFileError::ReadOnlyDisk);
        QTest::newRow("new file, read-only disk") << "new on mount" << int(LevelFileError::ReadOnlyDisk);
    }
    // Root ignores file modes, so as root the save runs in a child that has
    // become "nobody"; the read-only mount refuses root as well.
    void noPermission()
    {
        QFETCH(QString, what);
        QFETCH(int, reason);
        const bool newFile = what.startsWith(QLatin1String("new"));
        const bool mount = what.endsWith(QLatin1String("mount"));
        const QString p = path(QStringLiteral("keep.mzl"));
        if (mount) {
            QString why;
            if (!FailingDisk::isRoot() || !FailingDisk::mountTmpfs(folder, 64 * 1024, &why))
                QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + why));
            mounted = folder;
        }
        const QByteArray old = newFile ? QByteArray() : writeOldLevel(p, 30);
        QVERIFY(newFile || !old.isEmpty());
        if (what == QLatin1String("file"))
            QVERIFY(FailingDisk::setMode(p, 0444));
        if (what == QLatin1String("folder"))
            QVERIFY(FailingDisk::setMode(p, 0666));
        if (what == QLatin1String("folder") || what == QLatin1String("new"))
            QVERIFY(FailingDisk::setMode(folder, 0555));
        if (mount && !FailingDisk::remountReadOnly(folder))
            QSKIP("cannot remount the tmpfs read-only here");

        makeLevel(12);
        const int outcome = saveInChild(p, {-1, !mount});
        if (outcome == FailingDisk::ChildSetupFailed)
            QSKIP("cannot drop root's rights in a child here");
        FailingDisk::setMode(folder, 0777);
        QCOMPARE(outcome, failedWith(LevelFileError(reason)));
        QCOMPARE(fileBytes(p), old);
        QCOMPARE(folderEntries(), newFile ? QStringList() : QStringList{QStringLiteral("keep.mzl")});
    }

    void wrongThingAtThePath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<int>("reason");
        QTest::newRow("missing folder") << "gone/x.mzl"
                                        << "" << int(LevelFileError::NoSuchFolder);
        QTest::newRow("a file as the folder") << "plain/x.mzl"
                                              << "file:plain" << int(LevelFileError::NoSuchFolder);
        QTest::newRow("folder at the name") << "x.mzl"
                                            << "folder:x.mzl" << int(LevelFileError::NotALevelFile);
        QTest::newRow("pipe at the name") << "x.mzl"
                                          << "fifo:x.mzl" << int(LevelFileError::NotALevelFile);
    }
    void wrongThingAtThePath()
    {
        QFETCH(QString, name);
        QFETCH(QString, obstacle);
        QFETCH(int, reason);
        const QString kind = obstacle.section(QLatin1Char(':'), 0, 0);
        const QString at = path(obstacle.section(QLatin1Char(':'), 1));
        if (kind == QLatin1String("file"))
            QVERIFY(QFile(at).open(QIODevice::WriteOnly));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(at));
        else if (kind == QLatin1String("fifo"))
            QVERIFY(FailingDisk::makeFifo(at));
        const QStringList before = folderEntries();

        makeLevel(20);
        LevelFileError why = LevelFileError::None;
        QVERIFY(!m.SaveLevelFile(path(name), &why));
        QCOMPARE(int(why), reason);
        QCOMPARE(folderEntries(), before);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(at).isEmpty());
        if (kind == QLatin1String("file"))
            QCOMPARE(QFileInfo(at).size(), 0);
    }

    // A read the kernel fails is a failed load, not a short or empty file:
    // /proc/self/mem is a regular file whose first page is never mapped, so
    // reading it gives EIO, as a failing disk does. The level in play stays.
    void aFailingReadIsADiskError()
    {
        const QString broken = QStringLiteral("/proc/self/mem");
        if (!QFileInfo(broken).isFile())
            QSKIP("no /proc here");
        FileError error = FileError::None;
        QVERIFY(!fileStore().readHead(broken, 4096, &error).has_value());
        QCOMPARE(error, FileError::DiskError);

        makeLevel(20);
        const Level before = m.level();
        LevelFileError why = LevelFileError::None;
        QVERIFY(!m.LoadLevelFile(broken, &why));
        QCOMPARE(why, LevelFileError::DiskError);
        QVERIFY(m.level() == before);
    }

    // The old file's tail is kept without reading it into memory: a gigabyte
    // of holes stays holes, and its last byte survives.
    void saveOverAHugeSparseFile()
    {
        const QString p = path(QStringLiteral("huge.mzl"));
        QVERIFY(!writeOldLevel(p, 30).isEmpty());
        constexpr qint64 length = 1LL << 30;
        {
            QFile f(p);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(length));
            QVERIFY(f.seek(length / 2));
            QCOMPARE(f.write("M", 1), 1LL);
            QVERIFY(f.seek(length - 1));
            QCOMPARE(f.write("Z", 1), 1LL);
        }
        makeLevel(20);
        QVERIFY(m.SaveLevelFile(p));
        QCOMPARE(QFileInfo(p).size(), length);
        QVERIFY2(FailingDisk::allocatedBytes(p) < (1 << 20), "the holes were filled in");
        QFile f(p);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.seek(length / 2));
        QCOMPARE(f.read(1), QByteArray("M"));
        QVERIFY(f.seek(length - 1));
        QCOMPARE(f.read(1), QByteArray("Z"));
        m.reset();
        QVERIFY(m.LoadLevelFile(p));
        QCOMPARE(int(m.MazeSize), 20);
        QCOMPARE(m.maze(2, 3), Byte(Cell::Bone));
    }
};

QTEST_GUILESS_MAIN(TestLevelFileDisk)
#include "tst_levelfiledisk.moc"
