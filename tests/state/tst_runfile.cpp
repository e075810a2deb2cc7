// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run file codec: version 1's bytes field by field, a
// round trip, and every kind of damage refused with its reason.

#include "state/Run.h"

#include <QtTest>

namespace {
// A completed run that decode accepts: its last moment is a key press at 300 ms, exactly playMs.
// Three moments share 260 ms, so gaps of zero are covered, and each moment kind occurs at least
// once. Tests that alter a time or the moments must keep playMs in step.
Run sampleRun()
{
    Run run;
    run.levelName = QStringLiteral("07 Bog.mzl");
    run.levelHash = QByteArray(32, '\x5a');
    // Four different bytes, so a wrong byte order would show: the file holds 04 03 02 01.
    run.seed = 0x01020304;
    run.boneFrame = 2;
    run.stepFrame = 3;
    run.completed = true;
    run.playMs = 300;
    run.moments = {{RunMoment::Tick, 0, 250},
                   {RunMoment::Key, 39, 260},
                   {RunMoment::Pause, 0, 260},
                   {RunMoment::KeyRepeat, 80, 260},
                   {RunMoment::Key, 39, 300}};
    return run;
}

// Spaces in the text only group the bytes by field and are taken out before decoding.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
} // namespace

// The cases build on sampleRun(). bytesOfVersion1 pins the layout, and the damage rows patch fixed
// offsets in it (4 to 7, 12, 48, 49), so a change of layout has to move those offsets too.
class TestRunFile : public QObject {
    Q_OBJECT

private slots:
    void bytesOfVersion1()
    {
        Run run = sampleRun();
        run.moments.front().atMs = 200; // a two-byte gap: 200 = 0xc8 -> c8 01
        // Numbers are little-endian: playMs 300 = 0x12c becomes 2c 01 00 00. A name is preceded by
        // its length in one byte, and the moments by their count in four. A moment is its kind, a
        // key code for Key and KeyRepeat only, then the gap since the moment before: 260 - 200 =
        // 60 = 3c, and 300 - 260 = 40 = 28.
        const QByteArray expected = hex("4d5a524e 01 01 02 03 04030201 2c010000") + QByteArray(32, '\x5a') + hex("0a")
                                    + QByteArray("07 Bog.mzl") + hex("05000000")
                                    + hex("00 c801   01 27 3c   03 00   02 50 00   01 27 28");
        QCOMPARE(RunFile::encode(run).toHex(' '), expected.toHex(' '));
    }

    void roundTrip()
    {
        const Run run = sampleRun();
        // Starts as a reason that does not apply here, so any write to it on success would show.
        RunFileError why = RunFileError::NewerVersion;
        const auto back = RunFile::decode(RunFile::encode(run), &why);
        QVERIFY(back);
        QCOMPARE(why, RunFileError::NewerVersion); // left alone on success
        QCOMPARE(back->levelName, run.levelName);
        QCOMPARE(back->levelHash, run.levelHash);
        QCOMPARE(back->seed, run.seed);
        QCOMPARE(int(back->boneFrame), 2);
        QCOMPARE(int(back->stepFrame), 3);
        QVERIFY(back->completed);
        QCOMPARE(back->playMs, run.playMs);
        QVERIFY(back->moments == run.moments);
        // One of the five moments is a Tick; keys and pauses do not count.
        QCOMPARE(back->ticks(), 1);

        // A long gap (a player who left the game running) and a name with
        // letters outside ASCII survive too.
        Run far = run;
        // 18 characters but 21 bytes in UTF-8, so a length counted in characters would cut the
        // name short.
        far.levelName = QStringLiteral("Sümpfe – Nacht.mzl");
        far.moments.back().atMs = 0xfffffff0u;
        // Raised together with the last moment: a completed run has to end exactly on it. The gap,
        // 0xfffffff0 - 260, needs five bytes at seven bits each.
        far.playMs = 0xfffffff0u;
        const auto farBack = RunFile::decode(RunFile::encode(far));
        QVERIFY(farBack);
        QCOMPARE(farBack->levelName, far.levelName);
        QCOMPARE(farBack->moments.back().atMs, 0xfffffff0u);
    }

    // Every prefix of a good file is refused (none is a shorter good file),
    // never read past its end.
    void everyCutIsRefused()
    {
        const QByteArray good = RunFile::encode(sampleRun());
        for (qsizetype n = 0; n < good.size(); ++n) {
            // Reset for each cut, so a refusal that gives no reason fails below.
            RunFileError why = RunFileError::None;
            QVERIFY2(!RunFile::decode(good.left(n), &why), qPrintable(QString::number(n)));
            QVERIFY(why == RunFileError::NotARun || why == RunFileError::Damaged);
        }
    }

    void damageIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<RunFileError>("why");
        const QByteArray good = RunFile::encode(sampleRun());
        // 49 bytes up to and including the name's length, 10 of name, 4 of count: 63.
        const qsizetype moments = 49 + 10 + 4; // where the first moment starts
        const auto with = [&](qsizetype at, char byte) {
            QByteArray b = good;
            b[at] = byte;
            return b;
        };
        // Sets the length byte to match the new name, so the name itself is the only fault; the
        // count and moments move along behind it.
        const auto renamed = [&](const QByteArray &name) {
            QByteArray b = good;
            b[48] = char(name.size());
            return b.replace(49, 10, name);
        };
        QTest::newRow("empty") << QByteArray() << RunFileError::NotARun;
        QTest::newRow("a level file") << hex("0a0000") + QByteArray(114, '\0') << RunFileError::NotARun;
        QTest::newRow("version 0") << with(4, 0) << RunFileError::NotARun;
        QTest::newRow("version 2") << with(4, 2) << RunFileError::NewerVersion;
        // Bit 0 marks a completed run; 3 sets bit 1 as well.
        QTest::newRow("unknown flag") << with(5, 3) << RunFileError::Damaged;
        QTest::newRow("bone frame 4") << with(6, 4) << RunFileError::Damaged;
        QTest::newRow("step frame 9") << with(7, 9) << RunFileError::Damaged;
        QTest::newRow("empty name") << renamed("") << RunFileError::Damaged;
        QTest::newRow("name with a folder") << renamed("../x.mzl") << RunFileError::Damaged;
        QTest::newRow("absolute name") << renamed("/tmp/x.mzl") << RunFileError::Damaged;
        QTest::newRow("backslash") << renamed("..\\x.mzl") << RunFileError::Damaged;
        QTest::newRow("not a level's name") << renamed("x.txt") << RunFileError::Damaged;
        QTest::newRow("only the ending") << renamed(".mzl") << RunFileError::Damaged;
        QTest::newRow("control character") << renamed("a\nb.mzl") << RunFileError::Damaged;
        QTest::newRow("not UTF-8") << renamed("\xff\xfe.mzl") << RunFileError::Damaged;
        // The count's low byte goes from 5 to 127, with only 14 bytes of moments behind it.
        QTest::newRow("more moments than bytes") << with(moments - 4, char(0x7f)) << RunFileError::Damaged;
        QTest::newRow("unknown moment") << with(moments, 4) << RunFileError::Damaged;
        QTest::newRow("trailing byte") << good + '\0' << RunFileError::Damaged;
        // Five bytes of seven bits, all set, make 2^35 - 1. The play time is at its maximum and
        // the run is not completed, which leaves the gap as the fault.
        QTest::newRow("a gap past 32 bits") << hex("4d5a524e 01 00 00 00 00000000 ffffffff") + QByteArray(32, '\0')
                                                   + hex("05") + "a.mzl" + hex("01000000 00 ffffffff7f")
                                            << RunFileError::Damaged;
        // The value is 0, so only the length of its encoding is wrong.
        QTest::newRow("a gap of six bytes") << hex("4d5a524e 01 00 00 00 00000000 ffffffff") + QByteArray(32, '\0')
                                                   + hex("05") + "a.mzl" + hex("01000000 00 808080808000")
                                            << RunFileError::Damaged;
        // playMs becomes 0x12b = 299, one less than the last moment's 300.
        QTest::newRow("moments past the run's time") << with(12, char(0x2b)) << RunFileError::Damaged;
        // playMs becomes 0x12d = 301, but the completing key is at 300.
        QTest::newRow("completed before its time") << with(12, char(0x2d)) << RunFileError::Damaged;
        // The last moment, 01 27 28, becomes 00 28: a well-formed tick, still at 300 ms, so only
        // its kind is at fault.
        QTest::newRow("completed on a tick")
            << with(good.size() - 3, 0).remove(good.size() - 2, 1) << RunFileError::Damaged;
        QTest::newRow("larger than any run")
            << hex("4d5a524e01") + QByteArray(RunFile::LargestFile, '\0') << RunFileError::TooLarge;
    }
    void damageIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(RunFileError, why);
        // None is not expected by any row, so a reason that was never set fails the comparison.
        RunFileError got = RunFileError::None;
        QVERIFY(!RunFile::decode(bytes, &got));
        QCOMPARE(got, why);
        QVERIFY(!RunFile::reasonText(got).isEmpty());
    }

    // A run left half-way (no completion) may end on any moment, or none.
    void leftRunsNeedNoLastKey()
    {
        Run run = sampleRun();
        run.completed = false;
        // Keeps only the tick at 250 ms; with completed set, both its kind and the time left up to
        // 4000 would be refused.
        run.moments.resize(1);
        run.playMs = 4000;
        QVERIFY(RunFile::decode(RunFile::encode(run)));
        run.moments.clear();
        QVERIFY(RunFile::decode(RunFile::encode(run)));
    }
};

QTEST_APPLESS_MAIN(TestRunFile)
#include "tst_runfile.moc"
