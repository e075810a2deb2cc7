// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pars as the game shows them: worked out once per level file (name and
// content) on a worker thread, told to the window's thread, and written on a
// completed level's result below the time, marked when the run beat it.

#include "game/ParTimes.h"
#include "game/PlaySession.h"
#include "state/MurkMod.h"
#include "state/ParTime.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// A level of `size` walled along its outer ring, with a wall across the
// middle row that leaves a gap of `gap` cells at its left (a longer walk for
// a narrower gap).
Level borderedLevel(Byte size, int gap)
{
    MurkMod m;
    m.CreateLevel(size, 1);
    for (int i = 0; i < size; ++i) {
        m.Maze.set(i, 0, Cell::Wall);
        m.Maze.set(0, i, Cell::Wall);
        m.Maze.set(i, size - 1, Cell::Wall);
        m.Maze.set(size - 1, i, Cell::Wall);
    }
    for (int x = 1 + gap; x < size - 1; ++x)
        m.Maze.set(x, size / 2, Cell::Wall);
    return m.level();
}

LevelKey keyNamed(const QString &name, const QString &hash)
{
    return LevelKey{name, hash, QByteArray()};
}
} // namespace

class TestParTimes : public QObject {
    Q_OBJECT
private slots:
    void init() { ParTimes::instance().clear(); }

    // Worked out on request, told once, and kept by the level's key: the
    // same key asks nothing again, another hash of the same name is another
    // level.
    void workedOutOncePerLevelFile()
    {
        ParTimes &pars = ParTimes::instance();
        const Level open = borderedLevel(20, 18), walled = borderedLevel(20, 1);
        const auto openPar = ParTime::parMs(open), walledPar = ParTime::parMs(walled);
        QVERIFY(openPar && walledPar);
        QVERIFY(*openPar != *walledPar);
        const LevelKey key = keyNamed(QStringLiteral("a.mzl"), QStringLiteral("1111"));
        QSignalSpy told(&pars, &ParTimes::ready);
        QVERIFY(!pars.of(key).known);
        pars.request(key, open);
        const ParTimes::Par par = pars.waitFor(key);
        QVERIFY(par.known);
        QCOMPARE(par.ms, openPar);
        QCoreApplication::sendPostedEvents(&pars);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().first().toString(), levelEntryOf(key));

        // Asked again by the same key: kept, not worked out anew.
        pars.request(key, walled);
        QCOMPARE(pars.waitFor(key).ms, openPar);
        QCoreApplication::sendPostedEvents(&pars);
        QCOMPARE(told.size(), 1);

        const LevelKey edited = keyNamed(QStringLiteral("a.mzl"), QStringLiteral("2222"));
        QVERIFY(!pars.of(edited).known);
        pars.request(edited, walled, true);
        QCOMPARE(pars.waitFor(edited).ms, walledPar);
        QCOMPARE(pars.of(key).ms, openPar);
    }

    // A level without a par is known to have none; an invalid key (a maze
    // that is no file) asks nothing; one never asked is not waited for.
    void noParAndNoKey()
    {
        ParTimes &pars = ParTimes::instance();
        const LevelKey tiny = keyNamed(QStringLiteral("tiny.mzl"), QStringLiteral("3333"));
        pars.request(tiny, borderedLevel(2, 0));
        const ParTimes::Par none = pars.waitFor(tiny);
        QVERIFY(none.known);
        QVERIFY(!none.ms);
        QVERIFY(formatPar(none).isEmpty());

        pars.request(LevelKey{}, borderedLevel(20, 18));
        QVERIFY(!pars.waitFor(LevelKey{}).known);
        QVERIFY(!pars.waitFor(keyNamed(QStringLiteral("never.mzl"), QStringLiteral("4444"))).known);
    }

    // The result: the English lines players know ("Level complete", "Your
    // time", " · best", " · a new best!") word for word, then the par on a
    // line of its own, marked only for a time below it.
    void completionNoteWithPar_data()
    {
        QTest::addColumn<qint64>("tookMs");
        QTest::addColumn<bool>("keyed");
        QTest::addColumn<bool>("newBest");
        QTest::addColumn<bool>("parKnown");
        QTest::addColumn<int>("parMs"); // -1: the level has none
        QTest::addColumn<QString>("note");
        const QString head = QStringLiteral("Level complete\nYour time %1 · best %2");
        QTest::newRow("under par") << qint64(41000) << true << false << true << 42000
                                   << head.arg("0:41.0", "0:41.0") + QStringLiteral("\nPar 0:42.0 · beaten!");
        QTest::newRow("on par: not beaten") << qint64(42000) << true << false << true << 42000
                                            << head.arg("0:42.0", "0:42.0") + QStringLiteral("\nPar 0:42.0");
        QTest::newRow("over par") << qint64(65300) << true << false << true << 42000
                                  << head.arg("1:05.3", "1:05.3") + QStringLiteral("\nPar 0:42.0");
        QTest::newRow("a new best under par")
            << qint64(30000) << true << true << true << 42125
            << head.arg("0:30.0", "0:30.0") + QStringLiteral(" · a new best!\nPar 0:42.1 · beaten!");
        QTest::newRow("par not known yet")
            << qint64(41000) << true << false << false << 42000 << head.arg("0:41.0", "0:41.0");
        QTest::newRow("a level without a par")
            << qint64(41000) << true << false << true << -1 << head.arg("0:41.0", "0:41.0");
        QTest::newRow("no file, no par") << qint64(41000) << false << false << true << 42000
                                         << QStringLiteral("Level complete\nYour time 0:41.0");
    }
    void completionNoteWithPar()
    {
        QFETCH(qint64, tookMs);
        QFETCH(bool, keyed);
        QFETCH(bool, newBest);
        QFETCH(bool, parKnown);
        QFETCH(int, parMs);
        QFETCH(QString, note);
        const LevelKey key = keyed ? keyNamed(QStringLiteral("a.mzl"), QStringLiteral("1")) : LevelKey{};
        BestTimes::Outcome outcome;
        outcome.best = tookMs;
        outcome.newBest = newBest;
        if (newBest)
            outcome.previous = tookMs + 1000;
        ParTimes::Par par;
        par.known = parKnown;
        if (parMs >= 0)
            par.ms = parMs;
        QCOMPARE(PlaySession::completionNote(tookMs, key, outcome, par), note);
    }
};

QTEST_MAIN(TestParTimes)
#include "tst_partimes.moc"
