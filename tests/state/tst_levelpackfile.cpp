// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level pack file codec: what a file's bytes give, how far a damaged or
// oversized file is read, and that a written pack reads back the same.

#include "state/LevelPack.h"

#include <QtTest>

namespace {
// The levels of a pack as "name" or "name = description", to compare in one go.
QStringList entries(const LevelPack &pack)
{
    QStringList out;
    // An entry without a description gives the bare name, so a missing "about" and an empty one
    // compare the same here.
    for (const LevelPackEntry &e : pack.levels)
        out << (e.description.isEmpty() ? e.fileName : e.fileName + QStringLiteral(" = ") + e.description);
    return out;
}
} // namespace

// Feeds bytes held in memory to LevelPackFile::parse and compares the pack and the skipped line
// numbers with a table, then checks the size limit at its edge, and last sends packs through write
// and parse to see that they come back the same.
class TestLevelPackFile : public QObject {
    Q_OBJECT

private slots:
    void readsWhatMakesSense_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("levels");
        // Line numbers count from 1 and include blank and comment lines, though those two kinds
        // are not themselves reported as skipped.
        QTest::addColumn<QList<int>>("skipped");

        // Levels keep the order of the file, so "10" stays ahead of "01". Only the first colon of
        // a line splits key from value, so the last description keeps its own.
        QTest::newRow("a whole pack") << QByteArray("; comment\n"
                                                    "title: First Steps\n"
                                                    "description: Small mazes.\n"
                                                    "level: 10 Lantern Hall.mzl\n"
                                                    "about: One hall, four pillars.\n"
                                                    "level: 01 Old Cellar.mzl\n"
                                                    "level: 11 Ring.mzl\n"
                                                    "about: Round and round: where does it end?\n")
                                      << "First Steps"
                                      << "Small mazes."
                                      << QStringList{"10 Lantern Hall.mzl = One hall, four pillars.",
                                                     "01 Old Cellar.mzl",
                                                     "11 Ring.mzl = Round and round: where does it end?"}
                                      << QList<int>{};
        QTest::newRow("byte order mark, CRLF, blanks, indented comments")
            << QByteArray("\xEF\xBB\xBFtitle:  Spaced  \r\n\r\n   ; note\r\n\tlevel:a.mzl\r\n") << "Spaced"
            << "" << QStringList{"a.mzl"} << QList<int>{};
        QTest::newRow("unknown keys and lines without a colon")
            << QByteArray("Title: Capital\nsize: 3\njust words\ntitle: Kept\nlevel: a.mzl\n") << "Kept"
            << "" << QStringList{"a.mzl"} << QList<int>{1, 2, 3};
        QTest::newRow("the first title and description count")
            << QByteArray("title: One\ndescription: First\ntitle: Two\ndescription: Second\ntitle:\n") << "One"
            << "First" << QStringList{} << QList<int>{3, 4, 5};
        QTest::newRow("about with nothing to describe")
            << QByteArray("about: orphan\nlevel: a.mzl\nabout: yes\nabout: again\nlevel: x/y.mzl\nabout: "
                          "lost\nlevel: b.mzl\nabout:\n")
            << ""
            << "" << QStringList{"a.mzl = yes", "b.mzl"} << QList<int>{1, 4, 5, 6, 8};
        // The zero byte is added as a char because a QByteArray made from a literal ends at the
        // first one. The suffix test ignores case, so UPPER.MZL is the one name kept.
        QTest::newRow("names that are not plain level files")
            << QByteArray("level: ../up.mzl\nlevel: sub/dir.mzl\nlevel: back\\slash.mzl\nlevel: C:drive.mzl\n"
                          "level: notes.txt\nlevel: .mzl\nlevel: tab\tin.mzl\nlevel: nul")
                   + '\0' + QByteArray("in.mzl\nlevel: UPPER.MZL\n")
            << ""
            << "" << QStringList{"UPPER.MZL"} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        // The second a.mzl is refused, and its "about" goes with it: the first a.mzl stays without
        // a description.
        QTest::newRow("a level named twice") << QByteArray("level: a.mzl\nlevel: b.mzl\nlevel: a.mzl\nabout: x\n") << ""
                                             << "" << QStringList{"a.mzl", "b.mzl"} << QList<int>{3, 4};
        // Each control character becomes one space and each bad byte one replacement character,
        // with no line skipped. The title literal is split after \x01 because the "a" of "and"
        // would otherwise be read as part of the hex escape.
        QTest::newRow("control characters and bad UTF-8 in texts")
            << QByteArray("title: Tab\there\x01"
                          "and")
                   + '\0' + QByteArray("nul\ndescription: caf\xC3\xA9 \xFF\xFE ok\n")
            << "Tab here and nul" << QString::fromUtf8("caf\xC3\xA9 \xEF\xBF\xBD\xEF\xBF\xBD ok") << QStringList{}
            << QList<int>{};
        // An overlong text is shortened, not refused, so its line is not among the skipped.
        QTest::newRow("a long title is cut")
            << QByteArray("title: ") + QByteArray(LevelPackFile::LongestText + 50, 'x') + "\n"
            << QString(LevelPackFile::LongestText, QLatin1Char('x')) << "" << QStringList{} << QList<int>{};
        QTest::newRow("no newline at the end") << QByteArray("level: a.mzl\nlevel: b.mzl") << ""
                                               << "" << QStringList{"a.mzl", "b.mzl"} << QList<int>{};
        QTest::newRow("empty") << QByteArray() << ""
                               << "" << QStringList{} << QList<int>{};
        QTest::newRow("not a pack at all")
            << QByteArray::fromHex("0c01000101010101010101010100000000000000ff3a3a0a00") << ""
            << "" << QStringList{} << QList<int>{1, 2};
    }
    void readsWhatMakesSense()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QStringList, levels);
        QFETCH(QList<int>, skipped);
        // parse fills a std::vector, which is turned into a QList below to match the type of the
        // fetched column.
        std::vector<int> skippedLines;
        const LevelPack pack = LevelPackFile::parse(bytes, &skippedLines);
        QCOMPARE(pack.title, title);
        QCOMPARE(pack.description, description);
        QCOMPARE(entries(pack), levels);
        QCOMPARE(QList<int>(skippedLines.begin(), skippedLines.end()), skipped);
    }

    // Past the limit nothing counts, and the line the limit cuts is dropped
    // whole: cut after "cut.mzl" it would name another level than it does.
    void readsOnlyWholeLinesBeforeTheLimit_data()
    {
        QTest::addColumn<int>("overhang"); // bytes of the last line past the limit
        QTest::addColumn<bool>("whole");   // whether that line counts
        // The first byte past the limit is read too (to tell a cut file): here
        // it ends a plain name.
        QTest::newRow("the byte past the limit ends a plain name") << 6 << false;
        // Without the last 5 bytes, ".mzl" and the newline, the line reads "level: cut.mzl", a
        // valid name that must still not be listed.
        QTest::newRow("cut right after a plain name") << 5 << false;
        QTest::newRow("cut inside the name") << 2 << false;
        // The name is complete at the limit, and the newline just after it proves that, so the
        // line counts.
        QTest::newRow("only its newline past the limit") << 1 << true;
        QTest::newRow("all of it before the limit") << 0 << true;
    }
    void readsOnlyWholeLinesBeforeTheLimit()
    {
        QFETCH(int, overhang);
        QFETCH(bool, whole);
        QByteArray bytes = "title: Big\n";
        QStringList expected;
        // Each line is 24 bytes long, so the loop stops 177 to 200 bytes short of the limit, which
        // leaves room for the filler and the 19 bytes of cutLine. The names must differ, as a
        // repeated one would be skipped.
        for (int i = 0; bytes.size() < LevelPackFile::LargestFile - 200; ++i) {
            const QString name = QStringLiteral("%1 Level.mzl").arg(i, 6, 10, QLatin1Char('0'));
            bytes += "level: " + name.toUtf8() + '\n';
            expected << name;
        }
        const QByteArray cutLine = "level: cut.mzl.mzl\n"; // cut 5 bytes early, it names "cut.mzl"
        // A comment line as filler shifts cutLine without adding a level. The 3 stands for "; "
        // and the newline: with 190 bytes left and an overhang of 5, 190 - 3 - 19 + 5 = 173 signs
        // make a 176 byte line, and cutLine then ends at 195, 5 past the limit.
        bytes += QByteArray("; ")
                 + QByteArray(int(LevelPackFile::LargestFile - bytes.size()) - 3 - cutLine.size() + overhang, '=')
                 + '\n';
        bytes += cutLine;
        QCOMPARE(bytes.size(), LevelPackFile::LargestFile + overhang);
        if (whole)
            expected << QStringLiteral("cut.mzl.mzl");
        // Gives the rows with an overhang of 0 or 1 a whole line past the limit too, which must
        // not show up in the result.
        bytes += "level: beyond.mzl\n";
        QVERIFY(bytes.size() > LevelPackFile::LargestFile);
        const LevelPack pack = LevelPackFile::parse(bytes);
        QCOMPARE(pack.title, QStringLiteral("Big"));
        QCOMPARE(entries(pack), expected);
    }

    void writtenPackReadsBack()
    {
        LevelPack pack;
        pack.title = QString::fromUtf8("Tr\xC3\xA4ume: a pack");
        pack.description = QStringLiteral("Colons: and ; semicolons; and %1 stay");
        // The texts hold what the format itself uses, colons, semicolons and a key name, and must
        // come back as plain text.
        pack.levels = {{QStringLiteral("01 Old Cellar.mzl"), QStringLiteral("about: not a key")},
                       {QStringLiteral("Level; with semicolon.mzl"), QString()},
                       {QStringLiteral("zz.MZL"), QStringLiteral("last")}};
        const QByteArray bytes = LevelPackFile::write(pack);
        std::vector<int> skipped;
        QCOMPARE(LevelPackFile::parse(bytes, &skipped), pack);
        // Equal packs alone would not show a line that was written but refused on reading.
        QVERIFY(skipped.empty());
    }

    // What parse would leave out or change, write leaves out or changes the
    // same way, so what it writes reads back as itself.
    void writeLeavesOutWhatCannotBeRead()
    {
        LevelPack pack;
        pack.title = QStringLiteral("Two\nlines");
        // The refused first level takes its description along. The name with a leading space is
        // left out, since parse trims that space and would name a different file. Of the two a.mzl
        // the first wins.
        pack.levels = {{QStringLiteral("../away.mzl"), QStringLiteral("gone")},
                       {QStringLiteral("a.mzl"), QStringLiteral("first")},
                       {QStringLiteral(" spaced.mzl"), QString()},
                       {QStringLiteral("a.mzl"), QStringLiteral("again")}};
        const LevelPack back = LevelPackFile::parse(LevelPackFile::write(pack));
        // A raw line break would have ended the title at "Two" and left "lines" as a line of its
        // own.
        QCOMPARE(back.title, QStringLiteral("Two lines"));
        QCOMPARE(entries(back), QStringList{QStringLiteral("a.mzl = first")});
        // Compared with back, not pack, because pack has already lost entries: once cleaned, a
        // pack must no longer change.
        QCOMPARE(LevelPackFile::parse(LevelPackFile::write(back)), back);
    }
};

// No application object is created, so tests added here can't rely on an event loop.
QTEST_APPLESS_MAIN(TestLevelPackFile)
#include "tst_levelpackfile.moc"
