// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fuzzer's structured mutations must mean to the target what they mean
// to the mutator: a plan written field by field is the plan the failing-disk
// run reads, a resized level loads at its new size with its cells where they
// were, and no mutation writes past the room libFuzzer gives.
#include "fuzz/DiskFaultRun.h"
#include "fuzz/LevelInput.h"
#include "state/LevelFile.h"

#include <QTest>

#include <random>
#include <set>

namespace {

using Bytes = std::vector<std::uint8_t>;

QByteArray toQt(const Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

Bytes fromQt(const QByteArray &bytes)
{
    return Bytes(bytes.begin(), bytes.end());
}

// A level of size s with cells that differ from their neighbours, so a cell
// moved to another place shows.
LevelFile::Level sampleLevel(int s)
{
    LevelFile::Level level;
    level.size = Byte(s);
    level.wallType = 7;
    level.floorType = 11;
    level.maze.make(s);
    for (int x = 0; x <= s; ++x)
        for (int y = 0; y <= s; ++y)
            level.maze.set(x, y, Byte((x * 31 + y * 7 + 1) % 251));
    return level;
}

// libFuzzer's byte mutation stands in for itself: one byte changed, and
// now and then one byte more or less, never past maxSize.
size_t plainStandIn(std::uint8_t *data, size_t size, size_t maxSize)
{
    static std::minstd_rand rng(1);
    const unsigned what = rng() % 3;
    if (what == 0 && size < maxSize)
        data[size++] = std::uint8_t(rng());
    else if (what == 1 && size > 1)
        --size;
    if (size > 0)
        data[rng() % size] ^= std::uint8_t(1 + rng() % 255);
    return size;
}

} // namespace

class TestLevelInput : public QObject {
    Q_OBJECT
private slots:
    void planFieldsReadBackAsWritten();
    void splitAndJoinGiveTheInputBack();
    void resizeKeepsCellsTailAndPlan_data();
    void resizeKeepsCellsTailAndPlan();
    void resizeRefusesWhatDoesNotFit();
    void mutationsStayWithinTheRoom();
    void mutationsMakeLevelsAndPlansOfManyKinds();
};

void TestLevelInput::planFieldsReadBackAsWritten()
{
    using DiskFaultRun::Plan;
    using DiskFaultRun::Target;
    const QByteArray body = "\x03\x01\x02 any level bytes before the plan";
    constexpr qint64 shortWrites[] = {0, 1, 15, 17, 255};
    constexpr qint64 tails[] = {0, DiskFaultRun::OldTailStep, 127 * DiskFaultRun::OldTailStep};
    int n = 0;
    for (int target = 0; target < int(Target::Count); ++target)
        for (int op = -1; op < DiskFaultRun::OpCount; ++op)
            for (int at = 0; at < DiskFaultRun::FaultAtCount; ++at)
                for (const int code : DiskFaultRun::Errnos) {
                    // The other fields in turn, so each value meets many others.
                    Plan plan;
                    plan.target = Target(target);
                    plan.faultOp = op;
                    plan.faultAt = at;
                    plan.code = code;
                    plan.shortWrite = shortWrites[n % std::size(shortWrites)];
                    plan.oldTail = tails[n / 5 % std::size(tails)];
                    plan.replaceAll = n & 1;
                    plan.leftovers = n & 2;
                    plan.sparseOld = n & 4;
                    plan.holeAtEnd = n & 8;
                    plan.zeroWrite = n & 16;
                    plan.unsavable = DiskFaultRun::Unsavable(n / 32 % 3);
                    plan.killed = Plan::Killed(n / 96 % 3);
                    plan.settledBySave = n / 288 % 2;
                    ++n;
                    const QByteArray bytes = DiskFaultRun::planBytes(plan);
                    QCOMPARE(bytes.size(), DiskFaultRun::PlanBytes);
                    if (!(DiskFaultRun::planFrom(body + bytes) == plan))
                        QFAIL(qPrintable(QStringLiteral("plan %1 reads back otherwise").arg(n)));
                }
    // Too short for a plan: a plain save that nothing fails.
    QVERIFY(DiskFaultRun::planFrom("\x02\x06\x00\x01\x05\x03\x7f") == Plan());
}

void TestLevelInput::splitAndJoinGiveTheInputBack()
{
    std::minstd_rand rng(7);
    for (size_t size = 0; size < 40; ++size) {
        Bytes input(size);
        for (auto &b : input)
            b = std::uint8_t(rng());
        const LevelInput::Parts parts = LevelInput::split(input.data(), input.size());
        QCOMPARE(LevelInput::join(parts), input);
        QCOMPARE(parts.plan.size(), size < size_t(DiskFaultRun::PlanBytes) ? 0 : size_t(DiskFaultRun::PlanBytes));
    }
}

void TestLevelInput::resizeKeepsCellsTailAndPlan_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Both ways across the sizes whose column stride shares records, and to
    // and from the largest storable size.
    for (const auto &[from, to] : {std::pair{0, 1},
                                   {1, 0},
                                   {1, 2},
                                   {2, 1},
                                   {2, 5},
                                   {3, 17},
                                   {17, 3},
                                   {17, 17},
                                   {24, 180},
                                   {180, 23},
                                   {180, 180}})
        QTest::addRow("%d to %d", from, to) << from << to;
}

void TestLevelInput::resizeKeepsCellsTailAndPlan()
{
    QFETCH(int, from);
    QFETCH(int, to);
    const LevelFile::Level level = sampleLevel(from);
    const QByteArray tail = "past the level";
    const QByteArray plan = DiskFaultRun::planBytes({DiskFaultRun::Target::HardLinked, 1, 3, EIO, 5});
    const Bytes input = fromQt(*LevelFile::encode(level) + tail + plan);
    LevelInput::Parts parts = LevelInput::split(input.data(), input.size());
    constexpr std::uint8_t fill = 250; // no sample cell holds it
    QVERIFY(LevelInput::resize(parts, to, fill, 40000));

    const QByteArray out = toQt(LevelInput::join(parts));
    QVERIFY(out.endsWith(tail + plan));
    const auto resized = LevelFile::decode(out);
    QVERIFY(resized);
    QCOMPARE(int(resized->size), to);
    QCOMPARE(resized->wallType, level.wallType);
    QCOMPARE(resized->floorType, level.floorType);
    QCOMPARE(LevelInput::levelLength(to) + size_t(tail.size() + plan.size()), size_t(out.size()));
    // Cell (X, Y) with Y below both sizes has a record of its own in both
    // layouts; the rest share theirs with the next column's first cell.
    const int common = std::min(from, to);
    for (int x = 0; x <= common; ++x)
        for (int y = 0; y < common; ++y)
            if (resized->maze.at(x, y) != level.maze.at(x, y))
                QFAIL(qPrintable(QStringLiteral("cell (%1, %2) moved or changed").arg(x).arg(y)));
    if (to > from)
        QCOMPARE(resized->maze.at(to, to), Byte(fill));
}

void TestLevelInput::resizeRefusesWhatDoesNotFit()
{
    const Bytes input = fromQt(*LevelFile::encode(sampleLevel(5)) + QByteArray(8, '\x01'));
    LevelInput::Parts parts = LevelInput::split(input.data(), input.size());
    const size_t room = LevelInput::levelLength(30) + 8;
    QVERIFY(!LevelInput::resize(parts, 31, 0, room));
    QCOMPARE(LevelInput::join(parts), input);
    QVERIFY(LevelInput::resize(parts, 30, 0, room));
    QCOMPARE(LevelInput::join(parts).size(), room);
    // Past the largest storable size the level stays unloadable, but small.
    QVERIFY(LevelInput::resize(parts, LevelFile::LargestSize + 1, 0, room));
    LevelFileError why = LevelFileError::None;
    QVERIFY(!LevelFile::decode(toQt(LevelInput::join(parts)), &why));
    QCOMPARE(why, LevelFileError::TooLarge);
}

void TestLevelInput::mutationsStayWithinTheRoom()
{
    const std::vector<Bytes> seeds = {{},
                                      {0x05},
                                      fromQt(*LevelFile::encode(sampleLevel(3))),
                                      fromQt(*LevelFile::encode(sampleLevel(17)) + "tail" + QByteArray(8, '\x02')),
                                      fromQt(QByteArray(300, '\xff'))};
    for (const size_t maxSize : {size_t(1), size_t(9), size_t(64), size_t(4096)}) {
        for (unsigned seed = 0; seed < 3000; ++seed) {
            const Bytes &a = seeds[seed % seeds.size()];
            const Bytes &b = seeds[(seed / 5) % seeds.size()];
            const size_t sizeA = std::min(a.size(), maxSize);
            // As libFuzzer gives it: a buffer of maxSize bytes.
            Bytes buffer(maxSize);
            std::copy_n(a.begin(), sizeA, buffer.begin());
            const size_t size = LevelInput::mutate(buffer.data(), sizeA, maxSize, seed, plainStandIn);
            if (size < 1 || size > maxSize)
                QFAIL(qPrintable(
                    QStringLiteral("mutation %1 gave %2 bytes for room %3").arg(seed).arg(size).arg(maxSize)));
            Bytes out(maxSize);
            const size_t crossed = LevelInput::crossOver(a.data(), sizeA, b.data(), std::min(b.size(), maxSize),
                                                         out.data(), maxSize, seed);
            if (crossed < 1 || crossed > maxSize)
                QFAIL(qPrintable(
                    QStringLiteral("cross-over %1 gave %2 bytes for room %3").arg(seed).arg(crossed).arg(maxSize)));
        }
    }
}

void TestLevelInput::mutationsMakeLevelsAndPlansOfManyKinds()
{
    // One mutation at a time from a level with a plan, as a fuzz run starts.
    const Bytes seed = fromQt(*LevelFile::encode(sampleLevel(17)) + QByteArray(8, '\0'));
    constexpr size_t room = 33000;
    constexpr int runs = 4000;
    int loads = 0;
    std::set<int> sizes;
    std::set<int> faultOps;
    std::set<DiskFaultRun::Target> targets;
    for (unsigned n = 0; n < runs; ++n) {
        Bytes buffer(room);
        std::copy(seed.begin(), seed.end(), buffer.begin());
        buffer.resize(LevelInput::mutate(buffer.data(), seed.size(), room, n, plainStandIn));
        const QByteArray input = toQt(buffer);
        if (const auto level = LevelFile::decode(input)) {
            ++loads;
            sizes.insert(level->size);
        }
        const DiskFaultRun::Plan plan = DiskFaultRun::planFrom(input);
        faultOps.insert(plan.faultOp);
        targets.insert(plan.target);
    }
    // Byte flips alone keep most levels loadable but at size 17; the
    // structured mutations make other sizes that load, and plans of every
    // kind.
    QVERIFY2(loads > runs / 2, qPrintable(QString::number(loads)));
    QVERIFY2(sizes.size() >= 20, qPrintable(QString::number(sizes.size())));
    QCOMPARE(int(faultOps.size()), DiskFaultRun::OpCount + 1);
    QCOMPARE(int(targets.size()), int(DiskFaultRun::Target::Count));
}

QTEST_GUILESS_MAIN(TestLevelInput)
#include "tst_levelinput.moc"
