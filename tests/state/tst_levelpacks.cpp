// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The levels in packs: the order of the packs of both level folders, the
// levels no pack names ("My levels"), a level's pack and the next level, and
// real pack files on disk that are damaged, oversized or not files at all.

#include "TestSupport.h"
#include "platform/AppPaths.h"
#include "platform/LevelFolders.h"
#include "platform/ResourcePaths.h"
#include "state/LevelPacks.h"

#include <QtTest>
#include <sys/stat.h>

namespace {
// One line per pack: "Title: a.mzl b.mzl", then " | missing: x.mzl" when the
// pack names levels that are not there.
QStringList summary(const LevelPacks &packs)
{
    QStringList out;
    for (const ListedPack &p : packs.packs()) {
        QStringList names;
        for (const LevelPackEntry &e : p.levels)
            names << e.fileName;
        QString line = p.title + QStringLiteral(":");
        if (!names.isEmpty())
            line += QLatin1Char(' ') + names.join(QLatin1Char(' '));
        if (!p.missing.isEmpty())
            line += QStringLiteral(" | missing: ") + p.missing.join(QLatin1Char(' '));
        out << line;
    }
    return out;
}

QByteArray packText(const char *title, std::initializer_list<const char *> levels)
{
    QByteArray out = QByteArray("title: ") + title + '\n';
    for (const char *level : levels)
        out += QByteArray("level: ") + level + '\n';
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class TestLevelPacks : public QObject {
    Q_OBJECT
    QTemporaryDir m_dataHome;
    QTemporaryDir m_prefix; // usr/games and usr/share/murkhollow: an installed copy

    QString shipped() const { return m_prefix.filePath(QStringLiteral("usr/share/murkhollow/Resources/Levels")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataHome.isValid() && m_prefix.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    }
    void init()
    {
        QVERIFY(QDir().mkpath(m_prefix.filePath(QStringLiteral("usr/games"))));
        QVERIFY(QDir().mkpath(shipped()));
        setAppDir(m_prefix.filePath(QStringLiteral("usr/games")));
        QVERIFY(ResourcePaths::installed());
        QVERIFY(QDir().mkpath(ResourcePaths::userLevels()));
    }
    void cleanup()
    {
        QDir(shipped()).removeRecursively();
        QDir(ResourcePaths::userData()).removeRecursively();
        setAppDir(QString());
    }

    void packsInOrder_data()
    {
        QTest::addColumn<QStringList>("packNames");
        QTest::addColumn<QList<QByteArray>>("packBytes");
        QTest::addColumn<QStringList>("levels"); // as the folders list them
        QTest::addColumn<QStringList>("expected");

        const QStringList abc{"a.mzl", "b.mzl", "c.mzl", "d.mzl"};
        QTest::newRow("packs as given, the rest in My levels")
            << QStringList{"2-two.mzp", "1-one.mzp"}
            << QList<QByteArray>{packText("Two", {"c.mzl"}), packText("One", {"b.mzl", "a.mzl"})} << abc
            << QStringList{"Two: c.mzl", "One: b.mzl a.mzl", "My levels: d.mzl"};
        QTest::newRow("every level in a pack: no My levels")
            << QStringList{"p.mzp"} << QList<QByteArray>{packText("P", {"d.mzl", "c.mzl", "b.mzl", "a.mzl"})} << abc
            << QStringList{"P: d.mzl c.mzl b.mzl a.mzl"};
        QTest::newRow("levels that are not there")
            << QStringList{"p.mzp"} << QList<QByteArray>{packText("P", {"gone.mzl", "a.mzl", "A.MZL"})} << abc
            << QStringList{"P: a.mzl | missing: gone.mzl A.MZL", "My levels: b.mzl c.mzl d.mzl"};
        QTest::newRow("a level in two packs")
            << QStringList{"1.mzp", "2.mzp"}
            << QList<QByteArray>{packText("One", {"a.mzl"}), packText("Two", {"b.mzl", "a.mzl"})} << abc
            << QStringList{"One: a.mzl", "Two: b.mzl a.mzl", "My levels: c.mzl d.mzl"};
        QTest::newRow("no title: the file's name")
            << QStringList{"Untitled Pack.MZP", "plain"}
            << QList<QByteArray>{QByteArray("level: a.mzl\n"), QByteArray("level: b.mzl\n")} << abc
            << QStringList{"Untitled Pack: a.mzl", "plain: b.mzl", "My levels: c.mzl d.mzl"};
        QTest::newRow("damaged pack files")
            << QStringList{"junk.mzp", "empty.mzp"}
            << QList<QByteArray>{QByteArray::fromHex("0c0100010101ff00fe0a0a0d"), QByteArray()} << abc
            << QStringList{"junk:", "empty:", "My levels: a.mzl b.mzl c.mzl d.mzl"};
        QTest::newRow("no levels at all") << QStringList{"p.mzp"} << QList<QByteArray>{packText("P", {"a.mzl"})}
                                          << QStringList{} << QStringList{"P: | missing: a.mzl"};
    }
    void packsInOrder()
    {
        QFETCH(QStringList, packNames);
        QFETCH(QList<QByteArray>, packBytes);
        QFETCH(QStringList, levels);
        QFETCH(QStringList, expected);
        std::vector<std::pair<QString, QByteArray>> files;
        for (qsizetype i = 0; i < packNames.size(); ++i)
            files.emplace_back(packNames[i], packBytes[i]);
        const LevelPacks packs = LevelPacks::fromContents(files, levels);
        QCOMPARE(summary(packs), expected);
        for (const ListedPack &p : packs.packs())
            QCOMPARE(p.ownLevels, p.fileName.isEmpty());
    }

    void packAndNextLevel_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("pack");
        QTest::addColumn<QString>("next");
        QTest::newRow("first of a pack") << "b.mzl" << 0 << "a.mzl";
        QTest::newRow("last of a pack") << "a.mzl" << 0 << "";
        QTest::newRow("in two packs: its first") << "c.mzl" << 1 << "e.mzl";
        QTest::newRow("a level of my own") << "own.mzl" << 2 << "";
        QTest::newRow("not listed") << "gone.mzl" << -1 << "";
    }
    void packAndNextLevel()
    {
        QFETCH(QString, level);
        QFETCH(int, pack);
        QFETCH(QString, next);
        const LevelPacks packs =
            LevelPacks::fromContents({{QStringLiteral("1.mzp"), packText("One", {"b.mzl", "a.mzl"})},
                                      {QStringLiteral("2.mzp"), packText("Two", {"c.mzl", "e.mzl"})},
                                      {QStringLiteral("3.mzp"), packText("Three", {"d.mzl", "c.mzl", "gone.mzl"})}},
                                     {"a.mzl", "b.mzl", "c.mzl", "d.mzl", "e.mzl", "own.mzl"});
        const int mine = int(packs.packs().size()) - 1;
        QVERIFY(packs.packs()[size_t(mine)].ownLevels);
        QCOMPARE(packs.packOf(level), pack == 2 ? mine : pack);
        QCOMPARE(packs.nextAfter(level), next);
        // In the other pack that names it, c.mzl is the last.
        QCOMPARE(packs.nextInPack(2, QStringLiteral("d.mzl")), QStringLiteral("c.mzl"));
        QCOMPARE(packs.nextInPack(2, QStringLiteral("c.mzl")), QString());
        QCOMPARE(packs.nextInPack(99, QStringLiteral("b.mzl")), QString());
        // Each listed level once, where its first pack has it; a name no
        // folder holds is not listed.
        QCOMPARE(packs.levelNames(), (QStringList{"b.mzl", "a.mzl", "c.mzl", "e.mzl", "d.mzl", "own.mzl"}));
    }

    // The level after each one as N plays them: on in its pack, across to
    // the next pack with any level at a pack's end, round to the first
    // after the last.
    void followingLevel_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("following");
        QTest::newRow("within a pack") << "b.mzl"
                                       << "a.mzl";
        QTest::newRow("a pack's last: the next pack's first") << "a.mzl"
                                                              << "c.mzl";
        QTest::newRow("past a pack whose levels are all missing") << "e.mzl"
                                                                  << "d.mzl";
        QTest::newRow("in two packs: on in its first") << "c.mzl"
                                                       << "e.mzl";
        QTest::newRow("into my levels") << "f.mzl"
                                        << "own.mzl";
        QTest::newRow("within my levels") << "own.mzl"
                                          << "zed.mzl";
        QTest::newRow("the last of all: the first") << "zed.mzl"
                                                    << "b.mzl";
        QTest::newRow("not listed") << "gone.mzl"
                                    << "";
    }
    void followingLevel()
    {
        QFETCH(QString, level);
        QFETCH(QString, following);
        const LevelPacks packs =
            LevelPacks::fromContents({{QStringLiteral("1.mzp"), packText("One", {"b.mzl", "a.mzl"})},
                                      {QStringLiteral("2.mzp"), packText("Two", {"c.mzl", "e.mzl"})},
                                      {QStringLiteral("3.mzp"), packText("Gone", {"gone.mzl"})},
                                      {QStringLiteral("4.mzp"), packText("Four", {"d.mzl", "c.mzl", "f.mzl"})}},
                                     {"a.mzl", "b.mzl", "c.mzl", "d.mzl", "e.mzl", "f.mzl", "own.mzl", "zed.mzl"});
        QCOMPARE(packs.following(level), following);
    }

    // A single pack with one level: that level follows itself.
    void followingTheOnlyLevel()
    {
        const LevelPacks packs = LevelPacks::fromContents({}, {"only.mzl"});
        QCOMPARE(packs.following(QStringLiteral("only.mzl")), QStringLiteral("only.mzl"));
    }

    // Both folders of an installed copy: the shipped packs first, then the
    // user's; the user's file of a shipped pack's name takes its place, and a
    // user's level that hides a shipped one stays in the shipped pack.
    void readsBothFolders()
    {
        const QString user = ResourcePaths::userLevels();
        for (const char *name : {"a.mzl", "b.mzl", "c.mzl"})
            QVERIFY(writeBorderedLevel(shipped() + QLatin1Char('/') + QLatin1String(name), 10));
        for (const char *name : {"b.mzl", "mine.mzl", "spare.mzl"})
            QVERIFY(writeBorderedLevel(user + QLatin1Char('/') + QLatin1String(name), 12));
        QVERIFY(writeFile(shipped() + QStringLiteral("/1-first.mzp"), packText("First", {"a.mzl", "b.mzl"})));
        QVERIFY(writeFile(shipped() + QStringLiteral("/2-second.mzp"), packText("Second", {"c.mzl"})));
        QVERIFY(writeFile(user + QStringLiteral("/2-second.mzp"), packText("Second, mine", {"c.mzl", "mine.mzl"})));
        QVERIFY(writeFile(user + QStringLiteral("/0-early.mzp"), packText("Early", {"a.mzl", "gone.mzl"})));
        QVERIFY(writeFile(shipped() + QStringLiteral("/notes.txt"), packText("Not a pack", {"spare.mzl"})));

        QCOMPARE(LevelFolders::folders(), (QStringList{ResourcePaths::levels(), QDir::toNativeSeparators(user)}));
        const LevelPacks packs = LevelPacks::read();
        QCOMPARE(summary(packs), (QStringList{"First: a.mzl b.mzl", "Second, mine: c.mzl mine.mzl",
                                              "Early: a.mzl | missing: gone.mzl", "My levels: spare.mzl"}));
        QCOMPARE(packs.packs()[1].fileName, QStringLiteral("2-second.mzp"));
        QCOMPARE(packs.nextAfter(QStringLiteral("b.mzl")), QString());
        QCOMPARE(packs.nextAfter(QStringLiteral("c.mzl")), QStringLiteral("mine.mzl"));
    }

    // Real files that are not what a pack file should be: read as far as they
    // make sense, and a pipe or a folder with a pack's name never blocks.
    void damagedAndOversizedFilesOnDisk()
    {
        for (const char *name : {"a.mzl", "b.mzl", "cut.mzl"})
            QVERIFY(writeBorderedLevel(shipped() + QLatin1Char('/') + QLatin1String(name), 10));
        // Four times the limit: a level at the head, a line cut by the limit
        // whose first bytes (with the one past the limit) name a level that
        // is there, and other levels past it.
        QByteArray big = packText("Big", {"a.mzl"});
        big += QByteArray("; ") + QByteArray(int(LevelPackFile::LargestFile) - big.size() - 3 - 13, '-') + '\n';
        big += "level: cut.mzl.mzl\n";
        big += packText("ignored", {"b.mzl"}).repeated(int(3 * LevelPackFile::LargestFile / 30));
        QVERIFY(big.size() > 3 * LevelPackFile::LargestFile);
        QVERIFY(writeFile(shipped() + QStringLiteral("/1-big.mzp"), big));
        // A level file passed off as a pack, and a pack cut short mid-line.
        QFile level(shipped() + QStringLiteral("/a.mzl"));
        QVERIFY(level.open(QIODevice::ReadOnly));
        QVERIFY(writeFile(shipped() + QStringLiteral("/2-level.mzp"), level.readAll()));
        QVERIFY(writeFile(shipped() + QStringLiteral("/3-cut.mzp"), QByteArray("title: Cut\nlevel: b.mzl\nlevel: cu")));
        QVERIFY(::mkfifo(QFile::encodeName(shipped() + QStringLiteral("/4-pipe.mzp")).constData(), 0644) == 0);
        QVERIFY(QDir(shipped()).mkdir(QStringLiteral("5-folder.mzp")));

        const LevelPacks packs = LevelPacks::read();
        QCOMPARE(summary(packs), (QStringList{"Big: a.mzl", "2-level:", "Cut: b.mzl", "My levels: cut.mzl"}));
    }
};

QTEST_MAIN(TestLevelPacks)
#include "tst_levelpacks.moc"
