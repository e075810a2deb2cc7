// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SavedFiles.h"
#include "platform/DiskIo.h"
#include "platform/FileStore.h"
#include "platform/testing/FailingDisk.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QtTest>

#include <dlfcn.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Every fsync of this test program passes through here, so a test can see
// what was on the disk's names when a folder was synced.
namespace {
struct SyncSeen {
    bool folder = false;   // the watched folder itself was synced
    bool ofTarget = false; // the watched file's data was synced
    ino_t targetInode = 0; // what the watched name pointed at then (0: nothing)
    bool keptCopyThere = false;
};
QByteArray g_watchedFolder;
QByteArray g_watchedFile;
QByteArray g_watchedCopy;
QList<SyncSeen> g_syncs;
} // namespace

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat st {};
    struct stat folder {};
    struct stat file {};
    struct stat copy {};
    if (!g_watchedFolder.isEmpty() && ::fstat(fd, &st) == 0) {
        SyncSeen seen;
        seen.folder = ::stat(g_watchedFolder.constData(), &folder) == 0 && S_ISDIR(st.st_mode)
                      && st.st_ino == folder.st_ino && st.st_dev == folder.st_dev;
        if (::stat(g_watchedFile.constData(), &file) == 0) {
            seen.targetInode = file.st_ino;
            seen.ofTarget = S_ISREG(st.st_mode) && st.st_ino == file.st_ino && st.st_dev == file.st_dev;
        }
        seen.keptCopyThere = !g_watchedCopy.isEmpty() && ::stat(g_watchedCopy.constData(), &copy) == 0;
        g_syncs << seen;
    }
    return real(fd);
}

using namespace savedfiles;

// Saves side by side and saves killed half-way, with real processes: a save
// owns its hidden files while it runs, whoever else lists the folder or
// saves the file meanwhile; what a killed save left is settled by content
// (put back only where the file was torn) and never blocks the next save;
// and the folder is synced where a crash could otherwise lose a name.
class TestSavesSideBySide : public QObject {
    Q_OBJECT
    MurkMod m;
    DiskFileStore disk;
    QTemporaryDir root;
    QString folder;
    int rowNumber = 0;

    QString path(const QString &name) const { return folder + QLatin1Char('/') + name; }
    void makeLevel(int s, Byte mark) { makeMarkedLevel(m, s, mark); }
    QByteArray levelBytes(int s, Byte mark) { return markedLevelBytes(m, s, mark); }
    QString keptCopyOf(const QString &p) const
    {
        return path(QString::fromLatin1(DiskIo::keptCopyName(FailingDisk::facts(p).inode)));
    }
    static int failedWith(LevelFileError why) { return 10 + int(why); }

    // Another process that opens the file and holds its lock until released.
    struct HeldElsewhere {
        pid_t pid = -1;
        int release = -1;
        ~HeldElsewhere()
        {
            if (release >= 0)
                ::close(release);
            if (pid > 0)
                FailingDisk::waitChild(pid);
        }
    };
    static bool holdInAnotherProcess(const QString &p, HeldElsewhere *held)
    {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return false;
        held->pid = FailingDisk::startChild([&] {
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(QFile::encodeName(p).constData(), O_RDONLY);
            const char ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            (void)!::write(ready[1], &ok, 1);
            char c;
            (void)!::read(release[0], &c, 1); // until the test closes its end
            return 0;
        });
        ::close(ready[1]);
        ::close(release[0]);
        held->release = release[1];
        char ok = 'n';
        const bool got = ::read(ready[0], &ok, 1) == 1;
        ::close(ready[0]);
        return got && ok == 'y';
    }

    // This test program started afresh, as a second copy of the game is:
    // "--settle folder" lists and settles the folder, "--save path" saves a
    // level there; the exit code tells what happened (see main()).
    static int secondCopy(const QStringList &arguments)
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit)
            return -1;
        return child.exitCode();
    }

    void settleKeptCopy(bool bySave)
    {
        QFETCH(QString, fileHolds);
        QFETCH(bool, keepTail);
        QFETCH(bool, withRecord);
        QFETCH(bool, heldElsewhere);
        QFETCH(QString, born);
        QFETCH(QString, after);
        if (bySave && fileHolds == QLatin1String("gone"))
            QSKIP("a save of a file that is gone makes a new one: the copy is not its own");
        const QString p = path(QStringLiteral("level.mzl"));
        const QByteArray old = levelBytes(30, Cell::Bone) + "a tail the save keeps";
        const QByteArray head = levelBytes(12, Cell::Wall);
        const QByteArray whole = keepTail ? head + old.mid(head.size()) : head;
        QByteArray now = old;
        if (fileHolds == QLatin1String("new"))
            now = whole;
        if (fileHolds == QLatin1String("half"))
            now = head.left(head.size() / 2) + old.mid(head.size() / 2);
        if (fileHolds == QLatin1String("cut"))
            now = head.left(head.size() / 2);
        if (fileHolds == QLatin1String("garbled"))
            now = "garbled" + old.mid(7);
        QVERIFY(writeBytes(p, now));
        const QString copy = keptCopyOf(p);
        QVERIFY(isTemporaryFileName(QFileInfo(copy).fileName()));
        qint64 bornNs = 0;
        if (born != QLatin1String("unknown")) {
            bornNs = DiskIo::bornNs(QFile::encodeName(p));
            if (bornNs == 0)
                QSKIP("this file system keeps no birth time");
            if (born == QLatin1String("wrong"))
                bornNs -= 1000; // a file made a microsecond before this one
        }
        QVERIFY(writeBytes(copy, withRecord ? DiskIo::keptCopyBytes(old, head, keepTail, bornNs) : old));
        if (fileHolds == QLatin1String("gone"))
            QVERIFY(QFile::remove(p));
        HeldElsewhere held;
        if (heldElsewhere)
            QVERIFY(holdInAnotherProcess(copy, &held));
        const QByteArray settled = after == QLatin1String("old") ? old : after == QLatin1String("new") ? whole : now;

        if (bySave) {
            makeLevel(20, Cell::Player);
            LevelFileError why = LevelFileError::None;
            const bool saved = m.SaveLevelFile(p, &why);
            QCOMPARE(saved, !heldElsewhere);
            if (saved) {
                QCOMPARE(disk.lastRoute(), DiskFileStore::Route::Renamed);
                QCOMPARE(fileBytes(p), *LevelFile::encode(m.level(), settled));
            } else {
                QCOMPARE(why, LevelFileError::SaveUnderWay);
                QCOMPARE(fileBytes(p), now);
            }
        } else {
            const QStringList restored = settleInterruptedSaves(folder);
            QCOMPARE(restored, after == QLatin1String("old") && now != old ? QStringList{p} : QStringList());
            if (fileHolds != QLatin1String("gone"))
                QCOMPARE(fileBytes(p), settled);
        }
        QCOMPARE(QFileInfo::exists(copy), heldElsewhere);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        setFileStore(&disk);
    }
    void cleanupTestCase() { setFileStore(nullptr); }
    void init()
    {
        m.reset();
        LevelFile::forgetFiles();
        disk.setFaultHook(nullptr);
        folder = root.filePath(QStringLiteral("case%1").arg(++rowNumber));
        QVERIFY(QDir().mkpath(folder));
    }

    // Hidden files of the save pattern go when their lock can be taken,
    // whatever their age; one whose lock another process holds stays, and
    // so do names that only look alike.
    void leftoversGoOnlyWhenUnlocked()
    {
        const QStringList leftovers{QStringLiteral(".murk-a1B2c3"), QStringLiteral(".murk-zzzzzz")};
        const QStringList others{QStringLiteral(".murk-short"), QStringLiteral(".murk-toolong1"),
                                 QStringLiteral(".murk~notanumber12345"), QStringLiteral("a.mzl.A1b2C3")};
        const QString running = QStringLiteral(".murk-run123");
        for (const QString &name : leftovers + others + QStringList{running})
            QVERIFY(writeBytes(path(name), "x"));
        for (const QString &name : leftovers + QStringList{running})
            QVERIFY(isTemporaryFileName(name));
        for (const QString &name : others)
            QVERIFY2(!isTemporaryFileName(name), qPrintable(name));
        QCOMPARE(fileStore().list(folder, QStringLiteral("*")), QStringList{QStringLiteral("a.mzl.A1b2C3")});

        HeldElsewhere held;
        QVERIFY(holdInAnotherProcess(path(running), &held));
        QCOMPARE(settleInterruptedSaves(folder), QStringList());
        QStringList left = others + QStringList{running};
        left.sort();
        QCOMPARE(entries(folder), left);
    }

    // A kept copy records what its save meant to write. Once nobody holds
    // it, the file is put back from it only when the file holds neither the
    // old bytes nor the whole new ones.
    void keptCopySettledByContent_data()
    {
        QTest::addColumn<QString>("fileHolds"); // "old", "new", "half", "cut", "garbled", "gone"
        QTest::addColumn<bool>("keepTail");
        QTest::addColumn<bool>("withRecord");
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<QString>("born");  // the birth time the record gives: "right", "wrong", "unknown"
        QTest::addColumn<QString>("after"); // "old", "new" or "as it was"
        QTest::newRow("the save had not begun") << "old" << true << true << false << "right"
                                                << "old";
        QTest::newRow("the save finished, only the copy's removal was lost")
            << "new" << true << true << false << "right"
            << "new";
        QTest::newRow("finished, shorter than before") << "new" << false << true << false << "right"
                                                       << "new";
        QTest::newRow("half the new bytes written") << "half" << true << true << false << "right"
                                                    << "old";
        QTest::newRow("cut short after the truncation") << "cut" << false << true << false << "right"
                                                        << "old";
        QTest::newRow("torn, on a disk that keeps no birth time") << "half" << true << true << false << "unknown"
                                                                  << "old";
        QTest::newRow("another file got the copy's inode number") << "half" << true << true << false << "wrong"
                                                                  << "as it was";
        QTest::newRow("a copy without a record is not trusted") << "garbled" << true << false << false << "right"
                                                                << "as it was";
        QTest::newRow("a save still holds it") << "half" << true << true << true << "right"
                                               << "as it was";
        QTest::newRow("the file is gone") << "gone" << true << true << false << "right"
                                          << "as it was";
    }
    void keptCopySettledByContent() { settleKeptCopy(false); }

    // The next save of the file settles its copy by the same rule before it
    // writes, by either route (here the file has one name, so the save
    // renames a new file over it, keeping the settled file's tail): a copy a
    // running save holds refuses it, any other goes.
    void keptCopySettledByTheNextSave_data() { keptCopySettledByContent_data(); }
    void keptCopySettledByTheNextSave() { settleKeptCopy(true); }

    // A save is held at its sync while another process or this one lists the
    // folder or saves the same file. The held save owns its hidden files: it
    // ends as it began, with its level in the file and nothing left behind,
    // and the save that came second is told that the first is under way.
    void heldSave_data()
    {
        QTest::addColumn<bool>("hardLinked");
        QTest::addColumn<QString>("meanwhile");
        for (const bool linked : {true, false}) {
            const char *route = linked ? "written in place" : "renamed over";
            for (const char *what : {"a second copy lists the folder", "this copy lists the folder",
                                     "a second copy saves the file", "this copy saves the file"})
                QTest::addRow("%s, %s", route, what) << linked << QString::fromLatin1(what);
        }
    }
    void heldSave()
    {
        QFETCH(bool, hardLinked);
        QFETCH(QString, meanwhile);
        const bool secondProcess = meanwhile.startsWith(QLatin1String("a second"));
        const bool saves = meanwhile.endsWith(QLatin1String("saves the file"));
        const QString p = path(QStringLiteral("level.mzl"));
        const QByteArray old = levelBytes(40, Cell::Bone);
        QVERIFY(writeBytes(p, old));
        if (hardLinked)
            QVERIFY(FailingDisk::hardLink(p, path(QStringLiteral("also.mzl"))));
        makeLevel(30, Cell::Wall);
        const QByteArray mine = *LevelFile::encode(m.level(), old);

        int ready[2], go[2];
        QVERIFY(::pipe(ready) == 0 && ::pipe(go) == 0);
        // Written in place, the save is held with half its new bytes in the
        // file (a short write, then the hold before the rest): a torn file,
        // which only its kept copy can mend. Renamed over, it is held at the
        // new copy's sync.
        const qint64 headSize = LevelFile::encode(m.level())->size();
        const pid_t saver = FailingDisk::startChild([&] {
            ::close(ready[0]);
            ::close(go[1]);
            bool shortened = false;
            bool held = false;
            int secondOutcome = 0;
            disk.setFaultHook([&](DiskFileStore::Op op, qint64 *bytes) {
                if (hardLinked && op == DiskFileStore::Op::Write && !shortened && *bytes == headSize) {
                    *bytes = headSize / 2;
                    shortened = true;
                    return 0;
                }
                const bool holdNow =
                    hardLinked ? op == DiskFileStore::Op::Write && shortened : op == DiskFileStore::Op::Sync;
                if (!holdNow || held)
                    return 0;
                held = true;
                if (!secondProcess && saves) {
                    DiskFileStore other;
                    FileError why = FileError::None;
                    secondOutcome = other.overlay(p, "a second save's bytes", &why) ? 1 : 10 + int(why);
                } else if (!secondProcess) {
                    secondOutcome = int(settleInterruptedSaves(folder).size());
                }
                (void)!::write(ready[1], "h", 1);
                char c;
                (void)!::read(go[0], &c, 1);
                return 0;
            });
            LevelFileError why = LevelFileError::None;
            if (!m.SaveLevelFile(p, &why))
                return failedWith(why);
            const int expectedSecond = !saves ? 0 : hardLinked ? 10 + int(FileError::SaveUnderWay) : 1;
            return secondProcess || secondOutcome == expectedSecond ? int(disk.lastRoute()) : 99;
        });
        ::close(ready[1]);
        ::close(go[0]);
        char c;
        QCOMPARE(::read(ready[0], &c, 1), ssize_t(1));
        int second = 0;
        if (secondProcess)
            second = secondCopy(saves ? QStringList{QStringLiteral("--save"), p}
                                      : QStringList{QStringLiteral("--settle"), folder});
        (void)!::write(go[1], "g", 1);
        ::close(go[1]);
        ::close(ready[0]);
        const int outcome = FailingDisk::waitChild(saver);

        const auto route = hardLinked ? DiskFileStore::Route::InPlace : DiskFileStore::Route::Renamed;
        QCOMPARE(outcome, int(route));
        // Renamed over, the two saves do not meet: each renames a whole file,
        // and the held one, renamed last, wins.
        if (secondProcess && saves)
            QCOMPARE(second,
                     hardLinked ? failedWith(LevelFileError::SaveUnderWay) : int(DiskFileStore::Route::Renamed));
        else if (secondProcess)
            QCOMPARE(second, 0); // nothing put back
        QCOMPARE(fileBytes(p), mine);
        QStringList levels{QStringLiteral("level.mzl")};
        if (hardLinked)
            levels.prepend(QStringLiteral("also.mzl"));
        QCOMPARE(entries(folder), levels);
    }

    void killedSaves_data()
    {
        QTest::addColumn<bool>("hardLinked");
        QTest::addColumn<bool>("settledByListing"); // else by the next save of the file
        QTest::addColumn<bool>("linkGone");         // the next save renames over: the file has one name left
        QTest::newRow("renamed over, then listed") << false << true << false;
        QTest::newRow("renamed over, then saved") << false << false << false;
        QTest::newRow("written in place, then listed") << true << true << false;
        QTest::newRow("written in place, then saved") << true << false << false;
        QTest::newRow("written in place, then saved renamed over") << true << false << true;
    }
    // Children saving large levels over one file are killed at random
    // moments (kill -9). No child settles anything first: each save must
    // settle what the one before left, and succeed. At the end a listing
    // finds one of the two levels whole, or the next save goes through, also
    // when it renames over a file that a save in place left a copy for;
    // either way the folder holds the level files alone. MURK_KILLS sets the
    // number of kills.
    void killedSaves()
    {
        QFETCH(bool, hardLinked);
        QFETCH(bool, settledByListing);
        QFETCH(bool, linkGone);
        const int kills =
            qEnvironmentVariableIntValue("MURK_KILLS") > 0 ? qEnvironmentVariableIntValue("MURK_KILLS") : 40;
        const QString p = path(QStringLiteral("big.mzl"));
        const QByteArray first = levelBytes(180, Cell::Bone);
        const QByteArray second = levelBytes(180, Cell::Wall);
        QVERIFY(writeBytes(p, first));
        if (hardLinked)
            QVERIFY(FailingDisk::hardLink(p, path(QStringLiteral("also.mzl"))));
        std::mt19937 chance(20261217);
        std::uniform_int_distribution<int> delayUs(0, 3000);
        for (int k = 0; k < kills; ++k) {
            const pid_t child = FailingDisk::startChild([&] {
                for (int n = 0;; ++n) {
                    makeLevel(180, (n + k) % 2 ? Cell::Bone : Cell::Wall);
                    if (!m.SaveLevelFile(p))
                        return 1;
                }
            });
            QVERIFY(child > 0);
            ::usleep(useconds_t(delayUs(chance)));
            ::kill(child, SIGKILL);
            QCOMPARE(FailingDisk::waitChild(child), 128 + SIGKILL);
        }
        if (linkGone)
            QVERIFY(QFile::remove(path(QStringLiteral("also.mzl"))));
        QStringList expected{QStringLiteral("big.mzl")};
        if (hardLinked && !linkGone)
            expected.prepend(QStringLiteral("also.mzl"));
        if (settledByListing) {
            settleInterruptedSaves(folder);
            const QByteArray now = fileBytes(p);
            QVERIFY2(now == first || now == second, "the level file is damaged");
        } else {
            const QByteArray third = levelBytes(90, Cell::Player);
            LevelFileError why = LevelFileError::None;
            QVERIFY2(m.SaveLevelFile(p, &why), qPrintable(LevelFile::reasonText(why)));
            QVERIFY(fileBytes(p).startsWith(third));
        }
        QCOMPARE(entries(folder), expected);
        if (hardLinked && !linkGone)
            QCOMPARE(fileBytes(path(QStringLiteral("also.mzl"))), fileBytes(p));
    }

    // The folder is synced once the new name is in it: after the rename of
    // a new copy over the file, and, writing in place, after the kept copy
    // has its name and before the file's own bytes change. Without it a
    // power cut could bring back the old file, or lose the copy that a torn
    // file is put back from.
    void folderIsSyncedWhereANameChanged_data()
    {
        QTest::addColumn<bool>("hardLinked");
        QTest::newRow("renamed over") << false;
        QTest::newRow("written in place") << true;
    }
    void folderIsSyncedWhereANameChanged()
    {
        QFETCH(bool, hardLinked);
        const QString p = path(QStringLiteral("level.mzl"));
        QVERIFY(writeBytes(p, levelBytes(30, Cell::Bone)));
        if (hardLinked)
            QVERIFY(FailingDisk::hardLink(p, path(QStringLiteral("also.mzl"))));
        makeLevel(20, Cell::Wall);
        g_watchedFolder = QFile::encodeName(folder);
        g_watchedFile = QFile::encodeName(p);
        g_watchedCopy = QFile::encodeName(keptCopyOf(p));
        g_syncs.clear();
        const bool saved = m.SaveLevelFile(p);
        g_watchedFolder.clear();
        QVERIFY(saved);
        const ino_t finalInode = FailingDisk::facts(p).inode;
        if (hardLinked) {
            const auto firstOfFile =
                std::find_if(g_syncs.cbegin(), g_syncs.cend(), [](const SyncSeen &s) { return s.ofTarget; });
            QVERIFY2(firstOfFile != g_syncs.cend(), "the file's bytes were never synced");
            QVERIFY2(std::any_of(g_syncs.cbegin(), firstOfFile,
                                 [](const SyncSeen &s) { return s.folder && s.keptCopyThere; }),
                     "the kept copy's name was not synced before the file was written");
        } else {
            QVERIFY2(std::any_of(g_syncs.cbegin(), g_syncs.cend(),
                                 [&](const SyncSeen &s) { return s.folder && s.targetInode == finalInode; }),
                     "the folder was not synced after the rename");
        }
    }
};

// The modes of a second copy (see secondCopy()). "--settle folder" exits with
// the number of files put back; "--save path" saves a small level over path
// and exits with its route, or 10 + the reason it failed.
int main(int argc, char *argv[])
{
    if (argc == 3 && (qstrcmp(argv[1], "--settle") == 0 || qstrcmp(argv[1], "--save") == 0)) {
        QCoreApplication app(argc, argv);
        const QString where = QFile::decodeName(argv[2]);
        if (qstrcmp(argv[1], "--settle") == 0)
            return int(settleInterruptedSaves(where).size());
        DiskFileStore disk;
        setFileStore(&disk);
        MurkMod m;
        m.CreateLevel(14, 1);
        LevelFileError why = LevelFileError::None;
        return m.SaveLevelFile(where, &why) ? int(disk.lastRoute()) : 10 + int(why);
    }
    QCoreApplication app(argc, argv);
    TestSavesSideBySide test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savesidebyside.moc"
