// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program finds its Resources tree in each layout it is run from,
// and which level files it lists, saves into and lets delete, with a real
// read-only levels folder (an installed copy) and a writable one (a build).

#include "ReadOnlyFolder.h"
#include "platform/AppPaths.h"
#include "platform/DiskIo.h"
#include "platform/LevelFolders.h"
#include "platform/ResourcePaths.h"
#include "platform/testing/RecordingMessages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/file.h>
#include <sys/stat.h>

namespace {
bool touch(const QString &path, const QByteArray &bytes = QByteArray("\x0A\x00\x00", 3))
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

class TestPaths : public QObject {
    Q_OBJECT
    QTemporaryDir m_userHome; // XDG_DATA_HOME: the user's data folder lies below it

private slots:
    void initTestCase()
    {
        QVERIFY(m_userHome.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_userHome.path()));
    }
    void cleanup() { setAppDir(QString()); }

    void resourceRootFollowsTheLayout_data()
    {
        QTest::addColumn<QStringList>("folders"); // made below the temporary root
        QTest::addColumn<QString>("program");     // the program's folder
        QTest::addColumn<QString>("expected");    // the Resources folder found
        QTest::newRow("build folder") << QStringList{"build/Resources"} << "build"
                                      << "build/Resources";
        QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/murkhollow/Resources"} << "usr/bin"
                                   << "usr/share/murkhollow/Resources";
        QTest::newRow("beside wins") << QStringList{"usr/bin/Resources", "usr/share/murkhollow/Resources"} << "usr/bin"
                                     << "usr/bin/Resources";
        QTest::newRow("a file named Resources is no tree")
            << QStringList{"usr/bin", "usr/share/murkhollow/Resources"} << "usr/bin"
            << "usr/share/murkhollow/Resources";
        QTest::newRow("neither: named beside") << QStringList{"usr/bin"} << "usr/bin"
                                               << "usr/bin/Resources";
    }
    void resourceRootFollowsTheLayout()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, program);
        QFETCH(QString, expected);
        QTemporaryDir root;
        for (const QString &f : folders)
            QVERIFY(QDir(root.path()).mkpath(f));
        if (QTest::currentDataTag() == QLatin1String("a file named Resources is no tree"))
            QVERIFY(touch(root.filePath(program + QStringLiteral("/Resources"))));
        setAppDir(root.filePath(program));
        const QString want = QDir::toNativeSeparators(root.filePath(expected));
        QCOMPARE(ResourcePaths::resourceRoot(), want);
        QCOMPARE(ResourcePaths::levels(), want + QDir::separator() + QStringLiteral("Levels"));
        QCOMPARE(ResourcePaths::sound(QStringLiteral("pop")),
                 QDir::toNativeSeparators(want + QStringLiteral("/Sounds/pop.wav")));
        QCOMPARE(ResourcePaths::player(2, 3),
                 QDir::toNativeSeparators(want + QStringLiteral("/Pictures/Characters/RizoZir/2/3.ico")));
    }

    // The paused banner follows the language the program speaks, as its
    // translations do, down to the plain English one.
    void pausedBannerFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << "de_DE"
                                << "Paused.de.bmp";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "Paused.de.bmp";
        QTest::newRow("Canadian French") << "fr_CA"
                                         << "Paused.fr.bmp";
        QTest::newRow("Mexican Spanish") << "es_MX"
                                         << "Paused.es.bmp";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "Paused.pt-BR.bmp";
        QTest::newRow("Portuguese, which is Brazil's") << "pt"
                                                       << "Paused.pt-BR.bmp";
        QTest::newRow("Portugal's Portuguese: no translation") << "pt_PT"
                                                               << "Paused.bmp";
        QTest::newRow("English") << "en_GB"
                                 << "Paused.bmp";
        QTest::newRow("no banner of its own") << "ja_JP"
                                              << "Paused.bmp";
        QTest::newRow("C") << "C"
                           << "Paused.bmp";
    }
    void pausedBannerFollowsTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QString pictures = root.filePath(QStringLiteral("Resources/Pictures/Interface"));
        QVERIFY(QDir().mkpath(pictures));
        for (const char *name : {"Paused.bmp", "Paused.de.bmp", "Paused.fr.bmp", "Paused.es.bmp", "Paused.pt-BR.bmp"})
            QVERIFY(touch(pictures + QLatin1Char('/') + QLatin1String(name)));
        setAppDir(root.path());
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const QString found = ResourcePaths::paused();
        QLocale::setDefault(before);
        QCOMPARE(found, QDir::toNativeSeparators(pictures + QLatin1Char('/') + expected));
    }

    void userFoldersFollowTheDataHome()
    {
        const QString data = QDir::toNativeSeparators(m_userHome.filePath(QCoreApplication::applicationName()));
        QCOMPARE(ResourcePaths::userData(), data);
        QCOMPARE(ResourcePaths::userLevels(), data + QDir::separator() + QStringLiteral("Levels"));
    }

    // A build folder: the shipped folder is the only one, even when the user
    // has levels of their own from an installed copy.
    void writableShippedFolderIsTheOnlyOne()
    {
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkpath(QStringLiteral("Resources/Levels")));
        setAppDir(program.path());
        QVERIFY(touch(program.filePath(QStringLiteral("Resources/Levels/b.mzl"))));
        QVERIFY(QDir().mkpath(ResourcePaths::userLevels()));
        QVERIFY(touch(ResourcePaths::userLevels() + QStringLiteral("/a.mzl")));

        QVERIFY(LevelFolders::shippedWritable());
        QCOMPARE(LevelFolders::saveFolder(), ResourcePaths::levels());
        QCOMPARE(LevelFolders::list(), QStringList{QStringLiteral("b.mzl")});
        QCOMPARE(LevelFolders::pathOf(QStringLiteral("b.mzl")), ResourcePaths::levels() + QStringLiteral("/b.mzl"));
        QVERIFY(LevelFolders::isOwn(QStringLiteral("b.mzl")));
        QVERIFY(QDir(ResourcePaths::userLevels()).removeRecursively());
    }

    // Each listing settles what saves killed half-way left in the levels
    // folder, whatever its age: a leftover whose lock is free goes, one that
    // a running save holds stays, and a file that a killed save tore is put
    // back from its kept copy and named to the user once. No hidden file is
    // listed.
    void listingSettlesLeftoversOfKilledSaves()
    {
        QTemporaryDir program;
        const QString levels = program.filePath(QStringLiteral("Resources/Levels"));
        QVERIFY(QDir().mkpath(levels));
        setAppDir(program.path());
        const QString torn = levels + QStringLiteral("/b.mzl");
        const QByteArray before("\x02\x01\x00 the old level's bytes", 25);
        QVERIFY(touch(torn, "half new" + before.mid(8)));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(torn).constData(), &st), 0);
        const QString kept = levels + QLatin1Char('/') + QString::fromLatin1(DiskIo::keptCopyName(st.st_ino));
        QVERIFY(touch(kept, DiskIo::keptCopyBytes(before, "half new, then more of it", true)));
        const QString left = levels + QStringLiteral("/.murk-Old123");
        const QString running = levels + QStringLiteral("/.murk-Run456");
        QVERIFY(touch(left));
        QVERIFY(touch(running));
        QFile held(running);
        QVERIFY(held.open(QIODevice::ReadOnly));
        QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

        RecordingMessages messages;
        QCOMPARE(LevelFolders::list(), QStringList{QStringLiteral("b.mzl")});
        QVERIFY(!QFile::exists(left));
        QVERIFY(!QFile::exists(kept));
        QVERIFY(QFile::exists(running));
        QFile back(torn);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), before);

        LevelFolders::tellRestored();
        QCOMPARE(int(messages.shown.size()), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Level put back"));
        QVERIFY(messages.shown[0].text.startsWith(QStringLiteral("The last save of b was cut short")));
        LevelFolders::tellRestored(); // told once
        QCOMPARE(int(messages.shown.size()), 1);
    }

    // Whether the shipped levels may be written follows the layout, not only
    // the folder's mode: an installed tree is never written, even where this
    // user may (root, or a tree installed into a folder of the user's own).
    void installedTreeIsNeverWritten_data()
    {
        QTest::addColumn<QString>("levels");  // the shipped levels, made writable
        QTest::addColumn<QString>("program"); // the program's folder
        QTest::addColumn<bool>("installed");
        QTest::newRow("build folder") << "build/Resources/Levels"
                                      << "build" << false;
        QTest::newRow("unzipped copy") << "Murkhollow/Resources/Levels"
                                       << "Murkhollow" << false;
        QTest::newRow("installed") << "usr/share/murkhollow/Resources/Levels"
                                   << "usr/bin" << true;
    }
    void installedTreeIsNeverWritten()
    {
        QFETCH(QString, levels);
        QFETCH(QString, program);
        QFETCH(bool, installed);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(levels));
        QVERIFY(QDir(root.path()).mkpath(program));
        const QString shipped = QDir::toNativeSeparators(root.filePath(levels));
        QVERIFY(touch(shipped + QStringLiteral("/cellar.mzl"))); // really writable here
        setAppDir(root.filePath(program));

        QCOMPARE(ResourcePaths::levels(), shipped);
        QCOMPARE(ResourcePaths::installed(), installed);
        QCOMPARE(LevelFolders::shippedWritable(), !installed);
        QCOMPARE(LevelFolders::saveFolder(), installed ? ResourcePaths::userLevels() : shipped);
        // Delete offers only the user's own files.
        QCOMPARE(LevelFolders::isOwn(QStringLiteral("cellar.mzl")), !installed);
    }

    // An installed copy: the shipped folder cannot be written (really: a
    // read-only mount as root), so the user's folder takes part.
    void readOnlyShippedFolderBringsInTheUsersOwn()
    {
        QTemporaryDir program;
        const QString shipped = program.filePath(QStringLiteral("Resources/Levels"));
        QVERIFY(QDir().mkpath(shipped));
        for (const char *name : {"Apple.mzl", "cellar.mzl", "same.mzl", "notes.txt"})
            QVERIFY(touch(shipped + QLatin1Char('/') + QLatin1String(name)));
        setAppDir(program.path());
        ReadOnlyFolder readOnly(shipped);
        if (!readOnly.ok())
            QSKIP(qPrintable(readOnly.why()));
        QVERIFY2(!touch(shipped + QStringLiteral("/probe.mzl")), "the shipped folder can still be written");

        QVERIFY(!LevelFolders::shippedWritable());
        const QString user = ResourcePaths::userLevels();
        QCOMPARE(LevelFolders::saveFolder(), user);
        QVERIFY(!QFileInfo::exists(user));
        // No user folder yet: the shipped levels alone, none of them one's own.
        QCOMPARE(LevelFolders::list(), (QStringList{"Apple.mzl", "cellar.mzl", "same.mzl"}));
        QVERIFY(!LevelFolders::isOwn(QStringLiteral("cellar.mzl")));

        QVERIFY(LevelFolders::makeSaveFolder());
        QVERIFY(QFileInfo(user).isDir());
        QVERIFY(LevelFolders::makeSaveFolder()); // already there
        for (const char *name : {"same.mzl", "banks.mzl", "zed.mzl"})
            QVERIFY(touch(user + QLatin1Char('/') + QLatin1String(name)));

        // One entry per name, in file-list order; the user's file stands for a
        // shared name.
        QCOMPARE(LevelFolders::list(), (QStringList{"Apple.mzl", "banks.mzl", "cellar.mzl", "same.mzl", "zed.mzl"}));
        QCOMPARE(LevelFolders::pathOf(QStringLiteral("same.mzl")), user + QStringLiteral("/same.mzl"));
        QCOMPARE(LevelFolders::pathOf(QStringLiteral("banks.mzl")), user + QStringLiteral("/banks.mzl"));
        QCOMPARE(LevelFolders::pathOf(QStringLiteral("cellar.mzl")), shipped + QStringLiteral("/cellar.mzl"));
        // The whole listing at once gives the same paths, name by name.
        const QStringList names = LevelFolders::list();
        QStringList oneByOne;
        for (const QString &name : names)
            oneByOne << LevelFolders::pathOf(name);
        QCOMPARE(LevelFolders::pathsOf(names), oneByOne);
        QVERIFY(LevelFolders::isOwn(QStringLiteral("same.mzl")));
        QVERIFY(LevelFolders::isOwn(QStringLiteral("zed.mzl")));
        QVERIFY(!LevelFolders::isOwn(QStringLiteral("Apple.mzl")));
        QVERIFY(QDir(user).removeRecursively());
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
