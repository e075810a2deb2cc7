// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FileStore.h"
#include "platform/testing/FailingDisk.h"
#include "platform/testing/MemoryFileStore.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QtTest>

// The disk store, counting what it is asked to read, so a test can see that a
// load never reads more than its level needs.
class CountingDiskStore : public DiskFileStore {
public:
    // The base class does the real read, so a load behaves as it does on the plain disk store.
    // Only the two tallies are added.
    std::optional<QByteArray> readHead(const QString &path, qint64 maxBytes, FileError *error = nullptr) override
    {
        auto bytes = DiskFileStore::readHead(path, maxBytes, error);
        // The tally takes the size asked for, not the size returned. A request for far too much
        // shows even when the file is short or the read fails.
        largestAsk = qMax(largestAsk, maxBytes);
        // A failed read returns no bytes and adds nothing to the total.
        bytesRead += bytes ? bytes->size() : 0;
        return bytes;
    }
    qint64 largestAsk = 0;
    qint64 bytesRead = 0;
};

// Level files on disk (a temporary folder) and, where a write must fail on
// cue, in a memory store.
class TestLevelFile : public QObject {
    Q_OBJECT
    MurkMod m;
    // One folder serves the whole run and goes when the test object does. Files stay from one test
    // to the next, so a test that reuses a name has to clear it first.
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }
    // A file that cannot be opened gives an empty array, the same as an empty file. A comparison
    // with expected bytes then fails instead of crashing.
    static QByteArray fileBytes(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Truncating matters here: the file ends up holding exactly b, whereas a level save leaves a
    // longer file's tail in place. A failed check in here returns from this helper only; the test
    // is marked failed, but its caller runs on.
    static void writeBytes(const QString &p, const QByteArray &b)
    {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(b), b.size());
    }
    // The level the designer opens with: size 20, walls on columns and rows
    // 0 and 19 over their whole length.
    void borderedLevel(int s)
    {
        m.CreateLevel(Byte(s), 0);
        // The loop runs to s itself, past the last shown cell. That also walls (s, 0), whose
        // record in the file is shared with (s - 1, s).
        for (int i = 0; i <= s; ++i) {
            m.Maze.set(0, i, Cell::Wall);
            m.Maze.set(i, 0, Cell::Wall);
            m.Maze.set(s - 1, i, Cell::Wall);
            m.Maze.set(i, s - 1, Cell::Wall);
        }
    }

private slots:
    // Qt Test calls this before each test function and each data row. A failed check leaves its
    // function at once, past that function's own setFileStore(nullptr), so the pointer to a store
    // on its stack is dropped here before the next test can use it.
    void init()
    {
        m.reset();
        setFileStore(nullptr);
    }

    // Cell (x, y) of a level of size S goes to record S * x + y + 4, so (x, S) and (x + 1, 0) meet
    // in one record and the later column wins. Here 12 from (0, 2) gives way to 13 from (1, 0),
    // and 15 from (1, 2) to 16 from (2, 0).
    void sharedRecordsOfASize2Level()
    {
        m.CreateLevel(2, 6);
        m.LevelFloorType = 9;
        Byte code = 10;
        for (int x = 0; x <= 2; ++x)
            for (int y = 0; y <= 2; ++y)
                m.Maze.set(x, y, code++); // (x, y) holds 10 + 3x + y
        QVERIFY(m.SaveLevelFile(path("two.mzl")));
        // Records 4 to 10: (0,0) (0,1) (0,2)=(1,0) (1,1) (1,2)=(2,0) (2,1) (2,2).
        QCOMPARE(fileBytes(path("two.mzl")), QByteArray("\x02\x06\x09\x0a\x0b\x0d\x0e\x10\x11\x12", 10));

        // Emptying the state first makes sure that what is checked below came from the file.
        m.reset();
        QVERIFY(m.LoadLevelFile(path("two.mzl")));
        QCOMPARE(m.MazeSize, Byte(2));
        QCOMPARE(m.LevelWallType, Byte(6));
        QCOMPARE(m.LevelFloorType, Byte(9));
        QCOMPARE(m.maze(0, 2), Byte(13)); // both take the saved (1, 0)
        QCOMPARE(m.maze(1, 0), Byte(13));
        QCOMPARE(m.maze(1, 2), Byte(16)); // both take the saved (2, 0)
        QCOMPARE(m.maze(2, 0), Byte(16));
        QCOMPARE(m.maze(2, 2), Byte(18));
        // The load leaves its loop counters in the game state, one past the size: 2 + 1.
        QCOMPARE(m.LoopI, Integer(3));
        QCOMPARE(m.LoopJ, Integer(3));
    }

    // A file is as long as its last record, S * S + S + 4, three header bytes included: 400 + 20 +
    // 4 = 424 for size 20, and 32400 + 180 + 4 = 32584 for size 180.
    void fileLengths_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("length");
        QTest::newRow("0: one cell") << 0 << 4;
        QTest::newRow("20: the designer's default") << 20 << 424;
        QTest::newRow("180: the largest") << 180 << 32584;
    }
    void fileLengths()
    {
        QFETCH(int, size);
        QFETCH(int, length);
        // At size 0 the border's s - 1 would be column -1, so that level is left without walls.
        if (size >= 2)
            borderedLevel(size);
        else
            m.CreateLevel(Byte(size), 0);
        // The grid is kept from before the save, because the reset and the load both replace the
        // one in m.
        const MazeGrid saved = m.Maze;
        QVERIFY(m.SaveLevelFile(path("len.mzl")));
        QCOMPARE(fileBytes(path("len.mzl")).size(), length);
        m.reset();
        QVERIFY(m.LoadLevelFile(path("len.mzl")));
        QCOMPARE(int(m.MazeSize), size);
        // Row S comes back equal to row 0 one column on; everything else as saved.
        for (int x = 0; x <= size; ++x)
            for (int y = 0; y <= size; ++y) {
                // For size 20, (5, 20) must come back as the saved (6, 0). The corner (20, 20) has
                // no column after it and keeps its own value.
                const Byte expected = (y == size && x < size) ? saved.at(x + 1, 0) : saved.at(x, y);
                QCOMPARE(m.maze(x, y), expected);
            }
    }

    // Row 20 is floor between its walls before the save. Each (x, 20) shares its record with (x +
    // 1, 0), which is wall, so the row comes back walled. This pins down that a save and load do
    // not return the level unchanged.
    void defaultLevelRowSizeComesBackWalled()
    {
        borderedLevel(20);
        QCOMPARE(m.maze(5, 20), Byte(Cell::Floor));
        QVERIFY(m.SaveLevelFile(path("d.mzl")));
        QVERIFY(m.LoadLevelFile(path("d.mzl")));
        for (int x = 0; x < 20; ++x)
            QCOMPARE(m.maze(x, 20), Byte(Cell::Wall));
        QCOMPARE(m.maze(20, 20), Byte(Cell::Floor));
    }

    void size181IsRefusedAndWritesNothing()
    {
        m.CreateLevel(181, 0);
        QVERIFY(!m.SaveLevelFile(path("big.mzl")));
        QVERIFY(!QFile::exists(path("big.mzl")));
        // Record numbers must fit a signed 16-bit integer. 181 * 181 + 3 + 4 is 32768, one too
        // many, while an offset of 2 gives 32767, the last that fits. At size 180 the highest
        // record is only 32584.
        QVERIFY_THROWS_EXCEPTION(OverflowError, LevelFile::cellRecord(181, 181, 3));
        QCOMPARE(LevelFile::cellRecord(181, 181, 2), Integer(32767));

        // A file claiming size 181 with all its bytes present still cannot load.
        QByteArray bytes(LevelFile::fileLength(181), '\0');
        // The file has its full 32946 bytes, so only the size in its first byte can be the cause
        // of the refusal.
        bytes[0] = char(181);
        writeBytes(path("big.mzl"), bytes);
        m.CreateLevel(10, 1);
        QVERIFY(!m.LoadLevelFile(path("big.mzl")));
        QCOMPARE(m.MazeSize, Byte(10));
    }

    // A save writes over the start of the file and does not shorten it. Size 30 takes 934 bytes
    // and size 10 takes 114, so bytes 114 to 933 must still be those of the first save.
    void smallerSaveOverLargerFileKeepsItsTail()
    {
        borderedLevel(30);
        QVERIFY(m.SaveLevelFile(path("over.mzl")));
        const QByteArray old = fileBytes(path("over.mzl"));
        QCOMPARE(old.size(), 934);

        borderedLevel(10);
        m.LevelWallType = 3;
        QVERIFY(m.SaveLevelFile(path("over.mzl")));
        const QByteArray now = fileBytes(path("over.mzl"));
        QCOMPARE(now.size(), 934);
        QCOMPARE(now.mid(114), old.mid(114));
        QCOMPARE(now.at(0), char(10));
        QCOMPARE(now.at(1), char(3));
        // Without this check, a save that changed only the header bytes checked above could pass.
        QVERIFY(now.left(114) != old.left(114));

        m.reset();
        // The load goes by the size in the first byte, so the tail of the larger level does not
        // disturb it.
        QVERIFY(m.LoadLevelFile(path("over.mzl")));
        QCOMPARE(m.MazeSize, Byte(10));
        QCOMPARE(m.maze(9, 5), Byte(Cell::Wall));
        QCOMPARE(m.maze(5, 5), Byte(Cell::Floor));
    }

    void failedSaveLeavesTheOldFileIdentical()
    {
        MemoryFileStore store;
        setFileStore(&store);
        const QString p = QStringLiteral("/levels/keep.mzl");
        borderedLevel(20);
        QVERIFY(m.SaveLevelFile(p));
        const QByteArray before = store.files.value(p);

        borderedLevel(12);
        store.failWrites = true; // a full disk or a folder without write rights
        QVERIFY(!m.SaveLevelFile(p));
        QCOMPARE(store.files.value(p), before);

        // A save bound to fail does not even try to write.
        store.failWrites = false;
        // Size 200 would need records past the 16-bit limit. The save has to find that out before
        // it reaches the store, so the count of writes stays where it was.
        const int writes = store.writes;
        m.CreateLevel(200, 0);
        QVERIFY(!m.SaveLevelFile(p));
        QCOMPARE(store.writes, writes);
        QCOMPARE(store.files.value(p), before);
        setFileStore(nullptr);
    }

    // A save neither replaces a folder nor creates the folders missing from a path.
    void saveIntoAFolderOrAMissingFolderFails()
    {
        borderedLevel(10);
        QVERIFY(!m.SaveLevelFile(dir.path()));
        QVERIFY(!m.SaveLevelFile(path("no/such/folder/x.mzl")));
        QVERIFY(!m.SaveLevelFile(QString()));
    }

    void badFilesFailWithoutTouchingTheLevel_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("no such file") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray() << true;
        // Size 10 needs 114 bytes, so this row and the next stop in the header and in the cells.
        QTest::newRow("header cut short") << QByteArray("\x0a\x01", 2) << true;
        QTest::newRow("cells cut short") << QByteArray("\x0a\x01\x02\x00\x00\x00", 6) << true;
        // Each byte is 20, the first one included, so the file claims size 20 and needs 424 bytes.
        QTest::newRow("one byte short of size 20") << QByteArray(423, '\x14') << true;
        // Size 255 would need 65284 bytes. With 70000 there, the length is no reason to fail, and
        // the size has to be.
        QTest::newRow("size 255 claimed") << QByteArray(70000, '\xff') << true;
    }
    void badFilesFailWithoutTouchingTheLevel()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString p = path("bad.mzl");
        // The rows share one name, so a file left by the row before would spoil the row that wants
        // none.
        QFile::remove(p);
        if (exists)
            writeBytes(p, content);
        borderedLevel(15);
        m.LevelFloorType = 4;
        const MazeGrid before = m.Maze;
        QVERIFY(!m.LoadLevelFile(p));
        QCOMPARE(QFile::exists(p), exists); // a load never creates a file
        QCOMPARE(m.MazeSize, Byte(15));
        QCOMPARE(m.LevelFloorType, Byte(4));
        QVERIFY(m.Maze == before);

        // The next good file loads as ever.
        QVERIFY(m.SaveLevelFile(path("good.mzl")));
        m.reset();
        QVERIFY(m.LoadLevelFile(path("good.mzl")));
        QCOMPARE(m.MazeSize, Byte(15));
    }

    // Each failure names its cause, against real files. Saving onto a full
    // disk or without rights is in tst_levelfiledisk.
    void reasons_data()
    {
        // A setup is a word, or a word and an argument split by a colon: "bytes:" with the content
        // in hex, or "size:" with the level's size. The other words name what stands at the path.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("save");
        QTest::addColumn<int>("reason");
        const auto row = [](const char *name, const char *setup, bool save, LevelFileError why) {
            QTest::newRow(name) << QString::fromLatin1(setup) << save << int(why);
        };
        row("load: no such file", "none", false, LevelFileError::NoSuchFile);
        row("load: missing folder", "missing-folder", false, LevelFileError::NoSuchFile);
        // A file with no bytes counts as no level file at all; one that starts and then breaks off
        // is too short.
        row("load: empty file", "bytes:", false, LevelFileError::NotALevelFile);
        row("load: header cut short", "bytes:0a01", false, LevelFileError::TooShort);
        row("load: cells cut short", "bytes:0a0102000000", false, LevelFileError::TooShort);
        // Hex b5 is 181. The file is also far too short, but the size is judged first, and the
        // next row shows that one byte is enough for that.
        row("load: size 181", "bytes:b50102", false, LevelFileError::TooLarge);
        row("load: size 255, first byte only", "bytes:ff", false, LevelFileError::TooLarge);
        row("load: a folder", "folder", false, LevelFileError::NotALevelFile);
        row("load: a pipe", "fifo", false, LevelFileError::NotALevelFile);
        row("load: a device", "device", false, LevelFileError::NotALevelFile);
        row("save: size 181", "size:181", true, LevelFileError::TooLarge);
        row("save: size 200", "size:200", true, LevelFileError::TooLarge);
        row("save: missing folder", "missing-folder", true, LevelFileError::NoSuchFolder);
        row("save: a folder at the name", "folder", true, LevelFileError::NotALevelFile);
        row("save: a pipe at the name", "fifo", true, LevelFileError::NotALevelFile);
    }
    void reasons()
    {
        QFETCH(QString, setup);
        QFETCH(bool, save);
        QFETCH(int, reason);
        QString p = path(QStringLiteral("why.mzl"));
        // The row before may have left a file, a pipe or a folder, and each of the two calls
        // clears what the other cannot. This has to come before p can turn into /dev/zero below.
        QFile::remove(p);
        QDir(p).removeRecursively();
        const QString what = setup.section(QLatin1Char(':'), 0, 0);
        const QString arg = setup.section(QLatin1Char(':'), 1);
        if (what == QLatin1String("bytes"))
            writeBytes(p, QByteArray::fromHex(arg.toLatin1()));
        else if (what == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(p));
        else if (what == QLatin1String("fifo"))
            QVERIFY(FailingDisk::makeFifo(p)); // a blocking open would hang the test here
        else if (what == QLatin1String("device"))
            p = QStringLiteral("/dev/zero"); // endless zeros: size 0 if it were read
        else if (what == QLatin1String("missing-folder"))
            p = path(QStringLiteral("gone/why.mzl"));

        // Rows that are not about size get a level of 12, which fits the format, so a failed save
        // can only be due to the path.
        borderedLevel(what == QLatin1String("size") ? arg.toInt() : 12);
        const MazeGrid before = m.Maze;
        LevelFileError why = LevelFileError::None;
        QVERIFY(!(save ? m.SaveLevelFile(p, &why) : m.LoadLevelFile(p, &why)));
        QCOMPARE(int(why), reason);
        QVERIFY(m.Maze == before);
        QVERIFY(!LevelFile::reasonText(why).isEmpty());
        if (!save) { // a look at the file fails for the same reason
            LevelFileError looked = LevelFileError::None;
            QVERIFY(!LevelFile::read(p, &looked));
            QCOMPARE(int(looked), reason);
        }
        if (what == QLatin1String("fifo"))
            QFile::remove(p);
    }

    // A look at a level file gives the level a load gives, past a longer
    // file's tail, and leaves no trace: no game state, and nothing a later
    // save would take for "loaded here, changed since".
    void readIsALoadWithoutTrace()
    {
        borderedLevel(20);
        m.LevelFloorType = 6;
        const QString p = path(QStringLiteral("look.mzl"));
        writeBytes(p, QByteArray(2000, '\x01')); // an older, longer file's tail stays behind the level
        QVERIFY(m.SaveLevelFile(p));
        // The save above leaves a record of this file behind. Forgetting it lets the look start
        // with nothing known.
        LevelFile::forgetFiles();
        const auto looked = LevelFile::read(p);
        QVERIFY(looked);
        MurkMod loaded;
        QVERIFY(loaded.LoadLevelFile(p));
        QVERIFY(*looked == loaded.level());
        QCOMPARE(int(looked->floorType), 6);

        // From here the same change is made twice. After a mere look, a new first byte is not
        // reported as a change; after a load it is, because a load remembers the file.
        LevelFile::forgetFiles();
        QVERIFY(LevelFile::read(p));
        // The argument is read and altered before writeBytes opens the file and truncates it, so
        // the file can be its own source. The new size 12 needs 160 bytes, which the 2000 there
        // cover.
        writeBytes(p, fileBytes(p).replace(0, 1, QByteArray(1, '\x0c'))); // another program writes it
        QVERIFY(!LevelFile::changedOnDisk(p));
        QVERIFY(loaded.LoadLevelFile(p));
        writeBytes(p, fileBytes(p).replace(0, 1, QByteArray(1, '\x0e')));
        QVERIFY(LevelFile::changedOnDisk(p));
        // What is remembered belongs to no one MurkMod, and init() does not clear it, so it is
        // dropped here for the tests that follow.
        LevelFile::forgetFiles();
    }

    void reasonTextsAreDistinct()
    {
        QSet<QString> texts;
        // NoLevel has to stay the last reason in the enum, as the loop ends there. A set keeps
        // equal texts once, so its size reaches last only if no two reasons share a text.
        const int last = int(LevelFileError::NoLevel);
        for (int r = 1; r <= last; ++r)
            texts.insert(LevelFile::reasonText(LevelFileError(r)));
        QCOMPARE(int(texts.size()), last);
        QVERIFY(LevelFile::reasonText(LevelFileError::None).isEmpty());
        QCOMPARE(LevelFile::reasonText(LevelFileError::TooLarge),
                 QStringLiteral("The level is larger than 180 cells, which the file format cannot hold."));
    }

    // A gigabyte that is almost all holes (it costs no disk) behind a good
    // size 20 level: the load asks for the header and the level's records,
    // never more.
    void hugeFileReadsOnlyTheLevel()
    {
        borderedLevel(20);
        const QString p = path(QStringLiteral("huge.mzl"));
        QVERIFY(m.SaveLevelFile(p));
        {
            // The inner block closes the file before the load opens it.
            QFile f(p);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(1LL << 30));
        }
        CountingDiskStore store;
        // The counting store goes in after the save, so the tallies hold the load's reads alone.
        setFileStore(&store);
        m.reset();
        QVERIFY(m.LoadLevelFile(p));
        setFileStore(nullptr);
        QCOMPARE(int(m.MazeSize), 20);
        QCOMPARE(m.maze(19, 7), Byte(Cell::Wall));
        QCOMPARE(store.largestAsk, LevelFile::fileLength(20));
        // The load reads twice from the start of the file: 3 bytes to learn the size, then the 424
        // of the whole level, header included. That makes 427 in all, with 424 the largest single
        // request.
        QCOMPARE(store.bytesRead, 3 + LevelFile::fileLength(20));
        QFile::remove(p);
    }

    // Of the bytes in a file, the load judges the size; wall type, floor type and cell codes come
    // back as they stand. The two cells lie in row 1, away from the records that rows 0 and 3
    // share.
    void anyByteLoadsUnchanged()
    {
        m.CreateLevel(3, 200);
        m.LevelFloorType = 250;
        m.Maze.set(1, 1, 19);
        m.Maze.set(2, 1, 255);
        QVERIFY(m.SaveLevelFile(path("odd.mzl")));
        m.reset();
        QVERIFY(m.LoadLevelFile(path("odd.mzl")));
        QCOMPARE(m.LevelWallType, Byte(200));
        QCOMPARE(m.LevelFloorType, Byte(250));
        QCOMPARE(m.maze(1, 1), Byte(19));
        QCOMPARE(m.maze(2, 1), Byte(255));
    }
};

// Nothing here needs a window, so the tests run on a plain QCoreApplication, without a display.
QTEST_GUILESS_MAIN(TestLevelFile)
#include "tst_levelfile.moc"
