// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Several designers at once, each with its own copy of unsaved work: real
// designer processes (this test's own child) ended by real signals, and the
// next designer that offers what they left. A designer still running keeps
// its copy to itself. Then the copies' names, their owners' locks, the
// listing of orphans and how the designer offers several.

#include "DesignerFixture.h"
#include "TestSupport.h"
#include "app/AppWindows.h"
#include "platform/QtMessageBox.h"
#include "platform/QuitOnSignals.h"

#include <QProcess>
#include <QPushButton>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

namespace {
// The child: a designer that loads a level (or keeps its new one), edits it
// and saves nothing, until a signal ends it. What a save would write goes to
// <expected>, for the parent to compare with a restore. "copy-now" writes the
// recovery copy at once; otherwise only the signal makes it.
// With "offer" for the level it edits nothing: its questions are real message
// boxes, each announced on stdout, and it waits in the first for the signal.
// argv: --designer <program folder> <level path, "new" or "offer"> <expected> <copy-now | on-signal>
int runDesigner(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("murkhollow"));
    QApplication app(argc, argv);
    quitOnSignals();
    setAppDir(QString::fromLocal8Bit(argv[2]));
    RecordingPictures pictures;
    setPictureLoader(&pictures);
    RecordingSound sound;
    setSoundPlayer(&sound);
    // No question is expected: the parent reads any on stdout.
    const MessageHandler previous = setMessageHandler([](const MessageRequest &r) {
        std::printf("message: %s\n", qPrintable(r.title));
        std::fflush(stdout);
        return MsgResult::Cancel;
    });
    const QString level = QString::fromLocal8Bit(argv[3]);
    if (level == QLatin1String("offer")) {
        setMessageHandler([](const MessageRequest &r) {
            std::printf("asking: %s\n", qPrintable(r.title));
            std::fflush(stdout);
            return showQtMessageBox(r);
        });
        AppWindows::openDesigner();
        const int code = app.exec();
        setMessageHandler(previous);
        return code;
    }
    DForm *d = AppWindows::openDesigner();
    if (level != QLatin1String("new") && !d->openLevelFile(level))
        return 3;
    MurkMod &m = AppWindows::state();
    const int s = m.MazeSize;
    DFormAccess::VPB_MouseDown(d, DesignerFixture::cellCentre(*d, 2, 2));
    DFormAccess::VPB_MouseUp(d, DesignerFixture::cellCentre(*d, 2, s - 3));
    DFormAccess::cmdChangeFloor(d)->click();
    m.Maze.set(s, 5, 9); // row and column S are kept too
    if (!m.SaveLevelFile(QString::fromLocal8Bit(argv[4])))
        return 4;
    std::printf("edited\n");
    std::fflush(stdout);
    if (qstrcmp(argv[5], "copy-now") == 0) {
        DFormAccess::writeRecovery(d);
        std::printf("copied\n");
        std::fflush(stdout);
    }
    const int code = app.exec();
    setMessageHandler(previous);
    setPictureLoader(nullptr);
    setSoundPlayer(nullptr);
    return code;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestRecoveryCopies : public QObject {
    Q_OBJECT
    DesignerFixture f;
    MurkMod &m = AppWindows::state();
    std::unique_ptr<QTemporaryDir> m_home; // the children's XDG_DATA_HOME and XDG_CONFIG_HOME
    QByteArray m_heard;                    // what the last child started said

    QString level(const QString &name) const { return f.levelsDir() + QLatin1Char('/') + name + ".mzl"; }
    QString expected(const QString &name) const { return f.dir->filePath(name + QStringLiteral(".expected")); }
    // Where a real designer keeps its copies: the user's data folder.
    QString recoveryFolder() const { return m_home->filePath(QStringLiteral("murkhollow/Recovery")); }
    QStringList copiesOnDisk() const
    {
        return QDir(recoveryFolder()).entryList({QStringLiteral("*.recovery")}, QDir::Files, QDir::Name);
    }

    // Starts a designer child on a level of the levels folder ("new": none)
    // and waits until its edit is made (and copied, with copyNow).
    void startDesigner(QProcess &child, const QString &name, bool copyNow)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home->path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A starter that ignores SIGTERM must not pass that on to the child.
        child.setChildProcessModifier([] {
            for (int s : {SIGTERM, SIGINT, SIGHUP})
                std::signal(s, SIG_DFL);
        });
        const bool offer = name == QLatin1String("offer");
        const QString path = name == QLatin1String("new") || offer ? name : level(name);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--designer"), f.dir->path(), path, expected(name),
                     copyNow ? QStringLiteral("copy-now") : QStringLiteral("on-signal")});
        QVERIFY(child.waitForStarted());
        const QByteArray last = offer ? "asking" : copyNow ? "copied" : "edited";
        QByteArray heard;
        // The 10 s per wait only keep a hung child from hanging the test.
        while (!heard.contains(last) && child.state() == QProcess::Running)
            if (child.waitForReadyRead(10000))
                heard += child.readAllStandardOutput();
            else
                break;
        QVERIFY2(heard.contains(last), heard.constData());
        QVERIFY2(!heard.contains("message:"), heard.constData());
        m_heard = heard;
    }
    static void endWithSignal(QProcess &child, int signal)
    {
        QVERIFY2(child.processId() > 0, "the designer ended before the signal");
        QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
        if (!child.waitForFinished(10000)) {
            child.kill();
            QFAIL("the designer did not end on the signal");
        }
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
    // A designer started now in this process, looking where the children
    // keep their copies, and the questions it asked.
    DForm *startHere(std::initializer_list<MsgResult> answers)
    {
        deleteAllWindows();
        m.reset();
        Recovery::setFolder(recoveryFolder());
        f.messages->shown.clear();
        f.messages->answers = answers;
        return AppWindows::openDesigner();
    }
    // The designer's level is the one the child saved as <expected>.
    void holdsTheChildsWork(const QString &name)
    {
        const QString restored = f.dir->filePath(name + QStringLiteral(".restored"));
        QVERIFY(m.SaveLevelFile(restored));
        const QByteArray want = bytesOf(expected(name));
        QVERIFY(!want.isEmpty());
        QCOMPARE(bytesOf(restored), want);
    }

    // A level of `size` cells no designer made: walls and floor in a
    // pattern, a code in row S, its own picture types.
    static Recovery::Work someWork(Byte size, const QString &path)
    {
        Recovery::Work work;
        work.path = path;
        Level &l = work.level;
        l.size = size;
        l.wallType = 2;
        l.floorType = 5;
        l.maze.make(size);
        for (int x = 0; x <= size; ++x)
            for (int y = 0; y <= size; ++y)
                l.maze.set(x, y, (x * 7 + y * 3) % 5 == 0 ? Cell::Wall : Cell::Floor);
        l.maze.set(size, 3, 9);
        return work;
    }
    // A copy left by a designer that has ended (no lock of its owner).
    static QString writeOrphan(const QString &owner, const Recovery::Work &work)
    {
        const QString path = Recovery::folder() + QLatin1Char('/') + Recovery::copyName(owner, work.path);
        return Recovery::write(path, work) ? path : QString();
    }
    static void setWritten(const QString &path, const QDateTime &when)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    static QStringList copiesIn(const QString &folder)
    {
        return QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files, QDir::Name);
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        f.setUp();
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        QVERIFY(writeBorderedLevel(level(QStringLiteral("cellar")), 12, 3, 4));
        QVERIFY(writeBorderedLevel(level(QStringLiteral("attic")), 15, 2, 0));
    }
    void cleanup()
    {
        f.tearDown();
        m_home.reset();
    }

    // Two designers with unsaved edits of two levels, both ended by the
    // signal: both works are kept, and the next designer offers each, one by
    // one. The first it restores; the other stays for the designer after,
    // which restores it in turn. Each comes back exactly as it was edited.
    void twoEndedDesignersLeaveTwoCopies_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void twoEndedDesignersLeaveTwoCopies()
    {
        QFETCH(int, signal);
        QProcess first, second;
        startDesigner(first, QStringLiteral("cellar"), false);
        startDesigner(second, QStringLiteral("attic"), false);
        endWithSignal(first, signal);
        endWithSignal(second, signal);
        const QStringList copies = copiesOnDisk();
        QCOMPARE(copies.size(), 2);
        for (const QString &copy : copies)
            QVERIFY2(!copy.endsWith(QStringLiteral(".mzl"), Qt::CaseInsensitive), qPrintable(copy));

        DForm *d = startHere({MsgResult::Ok, MsgResult::Ok});
        QCOMPARE(int(f.messages->shown.size()), 2);
        const MessageRequest offered = f.messages->shown[0];
        QCOMPARE(offered.title, QStringLiteral("Restore unsaved work?"));
        const bool cellarFirst = offered.text.contains(QStringLiteral("cellar"));
        const QString restored = cellarFirst ? QStringLiteral("cellar") : QStringLiteral("attic");
        const QString kept = cellarFirst ? QStringLiteral("attic") : QStringLiteral("cellar");
        QVERIFY2(offered.text.contains(restored) && !offered.text.contains(kept), qPrintable(offered.text));
        QVERIFY2(f.messages->shown[1].text.contains(kept), qPrintable(f.messages->shown[1].text));
        holdsTheChildsWork(restored);
        QCOMPARE(DFormAccess::currentPath(d), level(restored));
        // Saving the restored level ends the need for its copy; the other
        // copy is still there.
        DesignerFixture::menuAction("SaveMaze")->trigger();
        QCOMPARE(bytesOf(level(restored)), bytesOf(expected(restored)));
        QCOMPARE(copiesOnDisk().size(), 1);

        d = startHere({MsgResult::Ok});
        QCOMPARE(int(f.messages->shown.size()), 1);
        QCOMPARE(f.messages->shown[0].title, QStringLiteral("Restore unsaved work?"));
        QVERIFY2(f.messages->shown[0].text.contains(kept), qPrintable(f.messages->shown[0].text));
        holdsTheChildsWork(kept);
        QCOMPARE(DFormAccess::currentPath(d), level(kept));
    }

    // A designer still running keeps its copy: a second designer started
    // meanwhile does not offer it. Once the first is ended, the next one does.
    void aRunningDesignersCopyIsNotOffered()
    {
        QProcess running;
        startDesigner(running, QStringLiteral("cellar"), true);
        QCOMPARE(copiesOnDisk().size(), 1);
        startHere({MsgResult::Cancel});
        QCOMPARE(int(f.messages->shown.size()), 0);
        QCOMPARE(int(m.MazeSize), 20);
        QCOMPARE(copiesOnDisk().size(), 1);

        endWithSignal(running, SIGTERM);
        startHere({MsgResult::Ok});
        QCOMPARE(int(f.messages->shown.size()), 1);
        QVERIFY2(f.messages->shown[0].text.contains(QStringLiteral("cellar")), qPrintable(f.messages->shown[0].text));
        holdsTheChildsWork(QStringLiteral("cellar"));
    }

    // Told to end while it asks about the first of two copies: the box is
    // closed for nobody, so its answer discards nothing, no second box holds
    // the program up, and both copies wait for the next start.
    void aSignalDuringTheOfferKeepsEveryCopy()
    {
        Recovery::setFolder(recoveryFolder());
        const QString copies[] = {writeOrphan(QStringLiteral("00000000000000f1"), someWork(12, QString())),
                                  writeOrphan(QStringLiteral("00000000000000f2"), someWork(13, QString()))};
        QProcess asking;
        startDesigner(asking, QStringLiteral("offer"), false);
        endWithSignal(asking, SIGTERM);
        const QByteArray heard = m_heard + asking.readAllStandardOutput();
        QCOMPARE(heard.count("asking:"), 1);
        for (const QString &copy : copies)
            QVERIFY2(QFileInfo::exists(copy), qPrintable(copy));
        startHere({MsgResult::Cancel, MsgResult::Cancel});
        QCOMPARE(int(f.messages->shown.size()), 2); // no longer claimed by the ended designer
    }

    // The copy's name: its owner, then a stem a person can read, never the
    // level file's own extension; the owner is found again from the name.
    void copyNamesCarryOwnerAndLevel_data()
    {
        QTest::addColumn<QString>("levelPath");
        QTest::addColumn<QString>("stem");
        QTest::newRow("new level") << QString() << "new";
        QTest::newRow("plain") << "/levels/cellar.mzl"
                               << "cellar";
        QTest::newRow("dash") << "/levels/dark-cave.mzl"
                              << "dark-cave";
        QTest::newRow("spaces and dots") << "/levels/my level.v2.mzl"
                                         << "my_level_v2";
        QTest::newRow("letters of any script") << QString::fromUtf8("/levels/Höhle.mzl") << QString::fromUtf8("Höhle");
        QTest::newRow("wildcards") << "/levels/a*b?[c].mzl"
                                   << "a_b__c_";
        QTest::newRow("long") << "/levels/" + QString(60, QLatin1Char('x')) + ".mzl"
                              << QString(Recovery::StemLength, QLatin1Char('x'));
        QTest::newRow("only an extension") << "/levels/.mzl"
                                           << "_";
    }
    void copyNamesCarryOwnerAndLevel()
    {
        QFETCH(QString, levelPath);
        QFETCH(QString, stem);
        const QString owner = QStringLiteral("0123456789abcdef");
        QCOMPARE(Recovery::levelStem(levelPath), stem);
        const QString name = Recovery::copyName(owner, levelPath);
        QCOMPARE(name, owner + "-" + stem + ".recovery");
        QCOMPARE(Recovery::ownerOf(name), owner);
    }

    // A designer's copy is its own while it lives; once it has ended, the
    // copy is an orphan, listed with what it holds and when it was written.
    void onlyEndedOwnersLeaveOrphans()
    {
        auto owner = Recovery::Owner::start();
        QVERIFY(owner);
        QCOMPARE(owner->token().size(), 16);
        auto other = Recovery::Owner::start();
        QVERIFY(other);
        QVERIFY(other->token() != owner->token());
        QVERIFY(!Recovery::Owner::start(owner->token())); // a token has one owner
        const Recovery::Work work = someWork(14, level(QStringLiteral("cellar")));
        const QString path = owner->copyPath(work.path);
        QVERIFY(Recovery::write(path, work));
        QCOMPARE(QFileInfo(path).fileName(), owner->token() + QStringLiteral("-cellar.recovery"));
        QCOMPARE(int(Recovery::Orphans::claim().copies().size()), 0);

        owner.reset();
        const Recovery::Orphans orphans = Recovery::Orphans::claim();
        QCOMPARE(int(orphans.copies().size()), 1);
        const Recovery::Orphan &found = orphans.copies()[0];
        QCOMPARE(found.path, path);
        QVERIFY(found.work.level == work.level);
        QCOMPARE(found.work.path, work.path);
        QCOMPARE(found.writtenMs, QFileInfo(path).lastModified().toMSecsSinceEpoch());
    }

    // Two designers starting together do not both offer one orphan: while
    // one holds it, the other does not list it.
    void aClaimedOrphanIsListedOnce()
    {
        writeOrphan(QStringLiteral("0000000000000001"), someWork(12, QString()));
        std::optional<Recovery::Orphans> first = Recovery::Orphans::claim();
        QCOMPARE(int(first->copies().size()), 1);
        QCOMPARE(int(Recovery::Orphans::claim().copies().size()), 0);
        first.reset(); // decided nothing: the copy is still there
        QCOMPARE(int(Recovery::Orphans::claim().copies().size()), 1);
    }

    // The copy of earlier versions is an orphan like any other; copies that
    // cannot be read are neither listed nor touched; and lock files of ended
    // designers go once nothing of theirs is left, while a live one's stays.
    void theFolderIsReadAndTidied()
    {
        const QString folder = Recovery::folder();
        const Recovery::Work old = someWork(11, level(QStringLiteral("attic")));
        QVERIFY(Recovery::write(folder + QStringLiteral("/unsaved-level.recovery"), old));
        QFile cut(folder + QStringLiteral("/00000000000000aa-cut.recovery"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(Recovery::encode(old).left(30));
        cut.close();
        QFile dead(folder + QStringLiteral("/00000000000000bb.lock")); // a designer killed with nothing unsaved
        QVERIFY(dead.open(QIODevice::WriteOnly));
        dead.close();
        const auto live = Recovery::Owner::start();
        QVERIFY(live);
        {
            const Recovery::Orphans orphans = Recovery::Orphans::claim();
            QCOMPARE(int(orphans.copies().size()), 1);
            QVERIFY(orphans.copies()[0].work.level == old.level);
            QCOMPARE(orphans.copies()[0].work.path, old.path);
            Recovery::remove(orphans.copies()[0].path);
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
                 (QStringList{"00000000000000aa-cut.recovery", "00000000000000aa.lock", live->token() + ".lock"}));
    }

    // Several orphans are offered newest first. The first one taken is
    // restored (and becomes this designer's copy); each one after it can be
    // kept for the next start or discarded; one refused is discarded.
    void severalOrphansAreOfferedOneByOne_data()
    {
        QTest::addColumn<QList<int>>("answers"); // 1: OK, 0: Cancel, to the newest, then the older
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("restored");    // which work is in the designer: 0 newest, 1 older, -1 none
        QTest::addColumn<QList<int>>("left"); // the orphans still on disk afterwards
        const QString restore = QStringLiteral("Restore unsaved work?"), keep = QStringLiteral("Keep unsaved work?");
        QTest::newRow("restore, keep") << QList<int>{1, 1} << QStringList{restore, keep} << 0 << QList<int>{1};
        QTest::newRow("restore, discard") << QList<int>{1, 0} << QStringList{restore, keep} << 0 << QList<int>{};
        QTest::newRow("discard, restore") << QList<int>{0, 1} << QStringList{restore, restore} << 1 << QList<int>{};
        QTest::newRow("discard both") << QList<int>{0, 0} << QStringList{restore, restore} << -1 << QList<int>{};
    }
    void severalOrphansAreOfferedOneByOne()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, titles);
        QFETCH(int, restored);
        QFETCH(QList<int>, left);
        const Recovery::Work works[] = {someWork(13, level(QStringLiteral("cellar"))), someWork(17, QString())};
        // Listed by name, the older one would come first.
        const QString paths[] = {writeOrphan(QStringLiteral("00000000000000c2"), works[0]),
                                 writeOrphan(QStringLiteral("00000000000000c1"), works[1])};
        const QDateTime now = QDateTime::currentDateTime();
        setWritten(paths[0], now.addSecs(-60));
        setWritten(paths[1], now.addDays(-2));

        deleteAllWindows();
        f.messages->shown.clear();
        for (int a : answers)
            f.messages->answers.push_back(a ? MsgResult::Ok : MsgResult::Cancel);
        DForm *d = AppWindows::openDesigner();
        QStringList shown;
        for (const MessageRequest &r : f.messages->shown)
            shown << r.title;
        QCOMPARE(shown, titles);
        QVERIFY2(f.messages->shown[0].text.contains(QStringLiteral("cellar")), qPrintable(f.messages->shown[0].text));
        QVERIFY2(f.messages->shown[1].text.contains(QStringLiteral("a new level of 17 by 17 cells")),
                 qPrintable(f.messages->shown[1].text));
        if (restored >= 0) {
            QVERIFY(m.level() == works[restored].level);
            QCOMPARE(DFormAccess::currentPath(d), works[restored].path);
            QVERIFY(DFormAccess::hasUnsavedChanges(d));
        } else {
            QCOMPARE(int(m.MazeSize), 20);
            QVERIFY(!DFormAccess::hasUnsavedChanges(d));
        }
        for (int i : {0, 1})
            QCOMPARE(QFileInfo::exists(paths[i]), left.contains(i));
    }

    // What the offer says: the level's name, size and file (or that it is a
    // new level) and when the copy was made, in local time.
    void theOfferSaysWhatItWouldRestore_data()
    {
        QTest::addColumn<QString>("levelPath");
        QTest::addColumn<QStringList>("said");
        const QString cellar = QDir::toNativeSeparators(QStringLiteral("/somewhere/else/cellar.mzl"));
        QTest::newRow("from a file") << QStringLiteral("/somewhere/else/cellar.mzl")
                                     << QStringList{"the work on cellar, a level of 33 by 33 cells from " + cellar};
        QTest::newRow("new level") << QString() << QStringList{"the work on a new level of 33 by 33 cells"};
    }
    void theOfferSaysWhatItWouldRestore()
    {
        QFETCH(QString, levelPath);
        QFETCH(QStringList, said);
        const QString path = writeOrphan(QStringLiteral("00000000000000d1"), someWork(33, levelPath));
        const QDateTime written(QDate(2025, 11, 3), QTime(21, 47));
        setWritten(path, written);
        deleteAllWindows();
        f.messages->shown.clear();
        f.messages->answers = {MsgResult::Cancel};
        AppWindows::openDesigner();
        QCOMPARE(int(f.messages->shown.size()), 1);
        const QString text = f.messages->shown[0].text;
        for (const QString &part : said)
            QVERIFY2(text.contains(part), qPrintable(text));
        QVERIFY2(text.contains(QLocale().toString(written, QLocale::ShortFormat)), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("Restore it? (Cancel discards it.)")), qPrintable(text));
        QVERIFY(!QFileInfo::exists(path)); // Cancel discards it
    }

    // A restored copy is adopted: it is written under this designer's name
    // and the ended designer's file goes. Moving to another level then drops
    // it, as for any copy of the level left.
    void aRestoredCopyBecomesThisDesignersOwn()
    {
        QVERIFY(writeBorderedLevel(level(QStringLiteral("cellar")), 12, 3, 4));
        const Recovery::Work work = someWork(12, level(QStringLiteral("cellar")));
        const QString orphan = writeOrphan(QStringLiteral("00000000000000e1"), work);
        deleteAllWindows();
        f.messages->answers = {MsgResult::Ok};
        DForm *d = AppWindows::openDesigner();
        QVERIFY(m.level() == work.level);
        QVERIFY(!QFileInfo::exists(orphan));
        QVERIFY(!QFileInfo::exists(Recovery::folder() + QStringLiteral("/00000000000000e1.lock")));
        const QString own = DFormAccess::recoveryPath(d);
        QVERIFY(own.endsWith(QStringLiteral("-cellar.recovery")));
        QVERIFY(!QFileInfo(own).fileName().startsWith(QStringLiteral("00000000000000e1")));
        const auto copy = Recovery::read(own);
        QVERIFY(copy);
        QVERIFY(copy->level == work.level);
        QCOMPARE(int(Recovery::Orphans::claim().copies().size()), 0); // ours, and we are alive

        f.messages->answers = {MsgResult::Discard};
        QVERIFY(d->openLevelFile(level(QStringLiteral("attic"))));
        QVERIFY(!QFileInfo::exists(own));
        QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, DesignerFixture::cellCentre(*d, 4, 4));
        DFormAccess::writeRecovery(d);
        QCOMPARE(QFileInfo(DFormAccess::recoveryPath(d)).fileName(),
                 QFileInfo(own).fileName().replace(QStringLiteral("cellar"), QStringLiteral("attic")));
        QCOMPARE(copiesIn(Recovery::folder()).size(), 1);
    }
};

int main(int argc, char **argv)
{
    if (argc == 6 && qstrcmp(argv[1], "--designer") == 0)
        return runDesigner(argc, argv);
    QApplication app(argc, argv);
    TestRecoveryCopies test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recoverycopies.moc"
