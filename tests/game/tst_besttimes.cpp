// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Best times per level: the key (file name and content), keeping only a
// better time, the time format, and a settings file that cannot be written.

#include "game/BestTimes.h"
#include "platform/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestBestTimes : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString ini() const { return dir.path() + QStringLiteral("/settings.ini"); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QStandardPaths::setTestModeEnabled(true);
    }
    void init()
    {
        QFile::remove(ini());
        setUserSettingsFile(ini());
    }
    void cleanupTestCase() { setUserSettingsFile(QString()); }

    void keys()
    {
        const QByteArray level("\x0A\x02\x03" + QByteArray(121, '\0'));
        QByteArray edited = level;
        edited[50] = 1;
        const LevelKey a = levelKeyOf(QStringLiteral("a.mzl"), level);
        QVERIFY(a.isValid());
        QCOMPARE(a.hash, levelKeyOf(QStringLiteral("b.mzl"), level).hash);
        QVERIFY(a.hash != levelKeyOf(QStringLiteral("a.mzl"), edited).hash);
        QCOMPARE(a.hash.size(), 16);
        QVERIFY(!LevelKey().isValid());

        QFile file(dir.path() + QStringLiteral("/a.mzl"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(level);
        file.close();
        // The file holds 10 bytes past the 114 its size calls for (an older,
        // longer file's tail): they are not part of the level and do not count.
        const LevelKey read = levelKeyOfFile(dir.filePath(QStringLiteral("a.mzl")));
        QCOMPARE(read.fileName, a.fileName);
        QCOMPARE(read.hash, levelKeyOf(QStringLiteral("a.mzl"), level.left(114)).hash);
        QVERIFY(read.hash != a.hash);
        QVERIFY(!levelKeyOfFile(dir.filePath(QStringLiteral("missing.mzl"))).isValid());
    }

    // A run of completions of two levels and an edited one: the stored best
    // moves only down, each level keeps its own.
    void onlyABetterTimeIsKept()
    {
        const LevelKey a = levelKeyOf(QStringLiteral("a.mzl"), "A");
        const LevelKey b = levelKeyOf(QStringLiteral("b.mzl"), "B");
        const LevelKey aEdited = levelKeyOf(QStringLiteral("a.mzl"), "A2");
        QVERIFY(!BestTimes::best(a));

        BestTimes::Outcome o = BestTimes::record(a, 40000);
        QVERIFY(!o.previous);
        QVERIFY(o.newBest && o.saved);
        QCOMPARE(o.best, 40000);
        o = BestTimes::record(a, 45000);
        QCOMPARE(*o.previous, 40000);
        QVERIFY(!o.newBest);
        QCOMPARE(o.best, 40000);
        o = BestTimes::record(a, 40000); // a tie is no new best
        QVERIFY(!o.newBest);
        o = BestTimes::record(b, 90000);
        QVERIFY(o.newBest);
        o = BestTimes::record(a, 31000);
        QVERIFY(o.newBest);
        QCOMPARE(*o.previous, 40000);
        QVERIFY(!BestTimes::best(aEdited));

        QCOMPARE(*BestTimes::best(a), 31000);
        QCOMPARE(*BestTimes::best(b), 90000);
        // Kept on disk, in the file's own group.
        QSettings settings(ini(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("BestTimes"));
        QCOMPARE(settings.childKeys().size(), 2);

        // A level that is no file keeps nothing.
        o = BestTimes::record(LevelKey(), 1000);
        QVERIFY(!o.previous);
        QCOMPARE(o.best, 1000);
        QCOMPARE(settings.childKeys().size(), 2);
    }

    void aValueEditedByHandIsNoTime()
    {
        const LevelKey a = levelKeyOf(QStringLiteral("a/b\\c.mzl"), "A");
        QVERIFY(BestTimes::record(a, 5000).saved);
        {
            QSettings settings(ini(), QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("BestTimes"));
            const QStringList keys = settings.childKeys();
            QCOMPARE(keys.size(), 1); // the slashes did not open groups
            settings.setValue(keys[0], QStringLiteral("fast"));
        }
        QVERIFY(!BestTimes::best(a));
        QVERIFY(BestTimes::record(a, 7000).newBest);
        QCOMPARE(*BestTimes::best(a), 7000);
    }

    // A listing's best times come from one reading of the settings, match
    // what best() says file by file, and the first listing of a run drops the
    // entries that can never be shown again.
    void aWholeListingAtOnce()
    {
        QDir levels(dir.path());
        QVERIFY(levels.mkpath(QStringLiteral("levels")));
        QVERIFY(levels.cd(QStringLiteral("levels")));
        const auto level = [](char fill) { return QByteArray("\x03\x00\x00", 3) + QByteArray(16, fill); };
        const auto writeLevel = [&](const QString &name, const QByteArray &bytes) {
            QFile f(levels.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        writeLevel(QStringLiteral("kept.mzl"), level('\0'));
        writeLevel(QStringLiteral("edited.mzl"), level('\1'));
        writeLevel(QStringLiteral("no time.mzl"), level('\0'));
        QVERIFY(levels.mkpath(QStringLiteral("unreadable.mzl"))); // a folder: cannot be read as a level
        const QString kept = levels.filePath(QStringLiteral("kept.mzl"));
        const QString edited = levels.filePath(QStringLiteral("edited.mzl"));
        const QString unreadable = levels.filePath(QStringLiteral("unreadable.mzl"));
        const QString noTime = levels.filePath(QStringLiteral("no time.mzl"));

        QVERIFY(BestTimes::record(levelKeyOfFile(kept), 30000).saved);
        QVERIFY(
            BestTimes::record(levelKeyOf(QStringLiteral("edited.mzl"), level('\2')), 20000).saved); // before the edit
        QVERIFY(BestTimes::record(levelKeyOf(QStringLiteral("unreadable.mzl"), level('\0')), 25000).saved);
        QVERIFY(BestTimes::record(levelKeyOf(QStringLiteral("gone.mzl"), level('\0')), 40000).saved);
        const auto entries = [&] {
            QSettings settings(ini(), QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("BestTimes"));
            QStringList names;
            for (const QString &key : settings.childKeys())
                names << key.section(QLatin1Char(' '), 0, -2);
            names.sort();
            return names;
        };
        QCOMPARE(entries(), QStringList({"edited.mzl", "gone.mzl", "kept.mzl", "unreadable.mzl"}));

        BestTimes::allowPruningAgain();
        QVERIFY(BestTimes::bestOfFiles({}).isEmpty());
        QCOMPARE(entries().size(), 4); // an empty listing (a folder that failed) drops nothing

        const QStringList listing{edited, kept, noTime, unreadable};
        const QHash<QString, qint64> best = BestTimes::bestOfFiles(listing);
        QCOMPARE(best, (QHash<QString, qint64>{{kept, 30000}}));
        for (const QString &path : listing)
            QCOMPARE(best.value(path, -1), BestTimes::best(levelKeyOfFile(path)).value_or(-1));
        QCOMPARE(entries(), QStringList({"kept.mzl", "unreadable.mzl"}));

        // Once per run: a level that goes later keeps its entry until the next.
        QVERIFY(QFile::remove(kept));
        QVERIFY(BestTimes::bestOfFiles({edited, noTime}).isEmpty());
        QCOMPARE(entries(), QStringList({"kept.mzl", "unreadable.mzl"}));
        BestTimes::allowPruningAgain();
        QVERIFY(BestTimes::bestOfFiles({edited, noTime}).isEmpty());
        QCOMPARE(entries(), QStringList());
    }

    void format_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("0:00.0");
        QTest::newRow("tenths round down") << qint64(1999) << QStringLiteral("0:01.9");
        QTest::newRow("a minute") << qint64(60000) << QStringLiteral("1:00.0");
        QTest::newRow("1:05.3") << qint64(65300) << QStringLiteral("1:05.3");
        QTest::newRow("an hour and more") << qint64(3725400) << QStringLiteral("62:05.4");
        QTest::newRow("negative") << qint64(-5) << QStringLiteral("0:00.0");
    }
    void format()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(formatPlayTime(ms), text);
    }

    // A settings file that cannot be written (its folder is a plain file, which
    // stops root as well): the time still counts for this completion, the
    // failure is told to the caller, nothing is thrown.
    void unwritableSettings()
    {
        QFile blocker(dir.path() + QStringLiteral("/not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        setUserSettingsFile(blocker.fileName() + QStringLiteral("/settings.ini"));
        const LevelKey a = levelKeyOf(QStringLiteral("a.mzl"), "A");
        const BestTimes::Outcome o = BestTimes::record(a, 12000);
        QVERIFY(o.newBest);
        QVERIFY(!o.saved);
        QCOMPARE(o.best, 12000);
        QVERIFY(!writeUserSetting(QStringLiteral("x"), 1));
        QVERIFY(!QFile::exists(blocker.fileName() + QStringLiteral("/settings.ini")));
    }
};

QTEST_GUILESS_MAIN(TestBestTimes)
#include "tst_besttimes.moc"
