// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/LevelInput.h"

#include "fuzz/DiskFaultRun.h"
#include "platform/FileStore.h"
#include "state/LevelFile.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <random>

namespace LevelInput {
namespace {

using Bytes = std::vector<std::uint8_t>;
// Seeded anew for every mutation, from seeds that may follow one another:
// minstd_rand would start alike for neighbouring seeds, mt19937 does not.
using Rng = std::mt19937;

// Sizes where the code changes its mind: none and one, the column stride's
// shared records at small sizes, powers of two and their neighbours, the
// largest storable size and the first ones past it, and the byte's end.
constexpr int Sizes[] = {0,  1,  2,  3,  4,  5,   7,   8,   9,   15,  16,  17,  23,  24,  31,
                         32, 40, 41, 63, 64, 100, 127, 128, 179, 180, 181, 182, 200, 254, 255};
// Cell and picture codes: the meaningful ones are 0 to 19; the rest are
// values no level holds, at the byte's edges and where a signed char turns.
constexpr std::uint8_t OddCodes[] = {20, 21, 31, 32, 63, 64, 100, 126, 127, 128, 129, 200, 254, 255};
// Short writes: a byte at a time, odd sizes that never line up with the
// level's records, and the largest a plan can ask for.
constexpr int ShortWrites[] = {1, 2, 3, 5, 7, 15, 17, 31, 33, 63, 100, 127, 255};
// Bytes that name files in ways the listing and the name conversion must
// survive: UTF-8 of two to four bytes, and every kind of broken sequence
// (overlong, an encoded surrogate, past U+10FFFF, a lone continuation, a cut
// sequence, bytes that never start one), plus characters with a meaning in
// paths and wildcards.
const char *const NameBytes[] = {"\xC3\xA9",
                                 "\xE2\x82\xAC",
                                 "\xF0\x9F\x98\x80",
                                 "\xEF\xBF\xBD",
                                 "\xC2\x80",
                                 "\xC0\x80",
                                 "\xE0\x80\xAF",
                                 "\xED\xA0\x80",
                                 "\xED\xB2\x80",
                                 "\xF4\x90\x80\x80",
                                 "\xF4\x8F\xBF\xBF",
                                 "\x80",
                                 "\xBF",
                                 "\xE2\x82",
                                 "\xF0\x9F\x98",
                                 "\xF5",
                                 "\xFF",
                                 "/",
                                 ".",
                                 "*",
                                 "?",
                                 "[",
                                 "\\",
                                 " "};
// Bytes of the name: the target takes the input's first ones.
constexpr size_t NameLength = 60;

constexpr size_t PlanBytes = size_t(DiskFaultRun::PlanBytes);

template <typename T, size_t N> const T &pick(Rng &rng, const T (&values)[N])
{
    return values[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

int below(Rng &rng, int n)
{
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng);
}

bool chance(Rng &rng, int percent)
{
    return below(rng, 100) < percent;
}

std::uint8_t code(Rng &rng)
{
    if (chance(rng, 75))
        return std::uint8_t(below(rng, 20));
    return chance(rng, 80) ? pick(rng, OddCodes) : std::uint8_t(below(rng, 256));
}

size_t cellIndex(int s, int x, int y)
{
    return size_t(s) * size_t(x) + size_t(y) + 3;
}

size_t totalSize(const Parts &parts)
{
    return parts.body.size() + parts.plan.size();
}

// The plan libFuzzer's byte flips would take long to find: a target, a
// call that fails when the save really makes it, short writes that make
// many calls of Write.
DiskFaultRun::Plan interestingPlan(Rng &rng)
{
    using DiskFaultRun::Target;
    // The targets whose saves take the most steps: written in place beside a
    // kept copy (links, attributes), through a link, in a sticky folder.
    constexpr Target Busy[] = {Target::Plain, Target::HardLinked, Target::Attributed,
                               Target::Link,  Target::Sticky,     Target::OtherOwner};
    DiskFaultRun::Plan plan;
    plan.target = chance(rng, 40) ? pick(rng, Busy) : Target(below(rng, int(Target::Count)));
    plan.faultOp = chance(rng, 15) ? -1 : below(rng, DiskFaultRun::OpCount);
    // A save makes one or two calls of each op but Write, and as many
    // writes as its short writes cut the bytes into.
    switch (DiskFileStore::Op(plan.faultOp)) {
    case DiskFileStore::Op::Write: plan.faultAt = below(rng, DiskFaultRun::FaultAtCount); break;
    case DiskFileStore::Op::Sync:
    case DiskFileStore::Op::SyncFolder:
    case DiskFileStore::Op::Rename:
        plan.faultAt = chance(rng, 80) ? below(rng, 2) : below(rng, DiskFaultRun::FaultAtCount);
        break;
    default: plan.faultAt = chance(rng, 80) ? 0 : below(rng, DiskFaultRun::FaultAtCount); break;
    }
    plan.code = pick(rng, DiskFaultRun::Errnos);
    plan.shortWrite = chance(rng, 50) ? 0 : pick(rng, ShortWrites);
    plan.replaceAll = chance(rng, 25);
    plan.leftovers = chance(rng, 25);
    plan.killed = DiskFaultRun::Plan::Killed(below(rng, 3));
    plan.settledBySave = chance(rng, 50);
    plan.oldTail = chance(rng, 40) ? 0 : qint64(below(rng, 128)) * DiskFaultRun::OldTailStep;
    plan.sparseOld = chance(rng, 25);
    plan.holeAtEnd = chance(rng, 15);
    plan.zeroWrite = plan.faultOp == int(DiskFileStore::Op::Write) && chance(rng, 20);
    if (chance(rng, 5))
        plan.unsavable = chance(rng, 50) ? DiskFaultRun::Unsavable::TooLarge : DiskFaultRun::Unsavable::NoGrid;
    return plan;
}

DiskFaultRun::Plan currentPlan(const Parts &parts)
{
    if (parts.plan.empty())
        return {};
    return DiskFaultRun::planFrom(
        QByteArray::fromRawData(reinterpret_cast<const char *>(parts.plan.data()), std::ptrdiff_t(parts.plan.size())));
}

void setPlan(Parts &parts, const DiskFaultRun::Plan &plan)
{
    const QByteArray bytes = DiskFaultRun::planBytes(plan);
    parts.plan.assign(bytes.begin(), bytes.end());
}

// One field of the plan to another value the save reacts to.
void changePlanField(Parts &parts, Rng &rng)
{
    DiskFaultRun::Plan plan = currentPlan(parts);
    const DiskFaultRun::Plan fresh = interestingPlan(rng);
    switch (below(rng, 10)) {
    case 0: plan.target = fresh.target; break;
    case 1: plan.faultOp = fresh.faultOp; break;
    case 2: plan.faultAt = below(rng, DiskFaultRun::FaultAtCount); break;
    case 3: plan.code = fresh.code; break;
    case 4: plan.shortWrite = fresh.shortWrite; break;
    case 5:
        plan.replaceAll = !plan.replaceAll;
        plan.leftovers = chance(rng, 50);
        plan.killed = fresh.killed;
        plan.settledBySave = fresh.settledBySave;
        break;
    case 6: plan.oldTail = fresh.oldTail; break;
    case 7: plan.sparseOld = !plan.sparseOld; break;
    case 8:
        plan.holeAtEnd = !plan.holeAtEnd;
        plan.zeroWrite = chance(rng, 50);
        break;
    default: plan.unsavable = DiskFaultRun::Unsavable(below(rng, 3)); break;
    }
    setPlan(parts, plan);
}

// Cells set to codes: a few anywhere, or a column, a row or a block.
void setCells(Parts &parts, Rng &rng)
{
    const int s = levelSize(parts);
    if (s < 0 || s > LevelFile::LargestSize)
        return;
    Bytes &body = parts.body;
    auto set = [&](int x, int y, std::uint8_t value) {
        const size_t at = cellIndex(s, x, y);
        if (at < body.size())
            body[at] = value;
    };
    const std::uint8_t value = code(rng);
    switch (below(rng, 4)) {
    case 0: {
        const int x = below(rng, s + 1);
        for (int y = 0; y <= s; ++y)
            set(x, y, value);
        break;
    }
    case 1: {
        const int y = below(rng, s + 1);
        for (int x = 0; x <= s; ++x)
            set(x, y, value);
        break;
    }
    case 2: {
        const int x0 = below(rng, s + 1), y0 = below(rng, s + 1);
        const int x1 = std::min(s, x0 + below(rng, 4)), y1 = std::min(s, y0 + below(rng, 4));
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                set(x, y, value);
        break;
    }
    default:
        for (int n = 1 + below(rng, 8); n > 0; --n)
            set(below(rng, s + 1), below(rng, s + 1), code(rng));
        break;
    }
}

// The bytes past the level: none, one, the old tail's step, or a few
// hundred, of one value or copied from the level.
void changeTail(Parts &parts, Rng &rng, size_t maxSize)
{
    const int s = levelSize(parts);
    const size_t level = s < 0 ? 0 : std::min(parts.body.size(), levelLength(std::min(s, LevelFile::LargestSize)));
    const size_t room = maxSize > level + parts.plan.size() ? maxSize - level - parts.plan.size() : 0;
    constexpr size_t Lengths[] = {0, 1, 2, 7, 8, 9, 37, 74, 255, 256, 257, 512};
    const size_t length = std::min(room, chance(rng, 70) ? pick(rng, Lengths) : size_t(below(rng, 1024)));
    const std::uint8_t fill = chance(rng, 50) ? std::uint8_t('T') : code(rng);
    const size_t old = parts.body.size();
    parts.body.resize(level + length, fill);
    if (chance(rng, 30))
        for (size_t i = level; i < parts.body.size() && i < old; ++i)
            parts.body[i] = parts.body[i - level];
}

// A body cut short of its level (by as many bytes as the plan makes up, or
// more), or a short one made whole.
void cutOrComplete(Parts &parts, Rng &rng, size_t maxSize)
{
    const int s = levelSize(parts);
    if (s < 0 || s > LevelFile::LargestSize)
        return;
    const size_t whole = levelLength(s);
    if (parts.body.size() < whole) {
        if (whole + parts.plan.size() <= maxSize)
            parts.body.resize(whole, code(rng));
        return;
    }
    const size_t by = chance(rng, 60) ? size_t(1 + below(rng, int(PlanBytes) + 1)) : size_t(1 + below(rng, int(whole)));
    parts.body.resize(whole - std::min(by, whole - 1));
}

void nameBytes(Parts &parts, Rng &rng)
{
    if (parts.body.empty())
        return;
    const char *fragment = pick(rng, NameBytes);
    const size_t length = fragment[0] == '\0' ? 1 : std::strlen(fragment);
    const size_t limit = std::min(parts.body.size(), NameLength);
    // Past the header most of the time, so the level keeps its size.
    const size_t from =
        limit > 3 && chance(rng, 80) ? size_t(3 + below(rng, int(limit - 3))) : size_t(below(rng, int(limit)));
    for (size_t i = 0; i < length && from + i < parts.body.size(); ++i)
        parts.body[from + i] = std::uint8_t(fragment[i]);
}

void resizeSomehow(Parts &parts, Rng &rng, size_t maxSize)
{
    const int s = std::max(0, levelSize(parts));
    int to;
    // Small levels most of the time: a level of size 180 takes a hundred
    // times as long to save, list and check as one of size 17.
    const int how = below(rng, 100);
    if (how < 40)
        to = below(rng, 25);
    else if (how < 65)
        to = pick(rng, Sizes);
    else if (how < 85)
        to = std::clamp(s + (chance(rng, 50) ? 1 : -1) * (1 + below(rng, 3)), 0, 255);
    else
        to = below(rng, 256);
    const std::uint8_t fill = chance(rng, 50) ? 0 : code(rng);
    // Too large for the room libFuzzer gives now: the largest size that fits.
    if (!resize(parts, to, fill, maxSize)) {
        while (to > 0 && levelLength(to) + parts.plan.size() > maxSize)
            --to;
        resize(parts, to, fill, maxSize);
    }
}

size_t store(const Parts &parts, std::uint8_t *data, size_t maxSize)
{
    Bytes bytes = join(parts);
    if (bytes.empty())
        bytes.push_back(0);
    if (bytes.size() > maxSize)
        bytes.resize(maxSize);
    std::copy(bytes.begin(), bytes.end(), data);
    return bytes.size();
}

} // namespace

Parts split(const std::uint8_t *data, size_t size)
{
    Parts parts;
    if (size < PlanBytes) {
        parts.body.assign(data, data + size);
        return parts;
    }
    parts.body.assign(data, data + size - PlanBytes);
    parts.plan.assign(data + size - PlanBytes, data + size);
    return parts;
}

std::vector<std::uint8_t> join(const Parts &parts)
{
    Bytes bytes = parts.body;
    bytes.insert(bytes.end(), parts.plan.begin(), parts.plan.end());
    return bytes;
}

int levelSize(const Parts &parts)
{
    return parts.body.empty() ? -1 : parts.body[0];
}

size_t levelLength(int s)
{
    return size_t(LevelFile::fileLength(s));
}

bool resize(Parts &parts, int s, std::uint8_t fill, size_t maxSize)
{
    const Bytes &old = parts.body;
    const int from = std::max(0, levelSize(parts));
    const bool storable = s <= LevelFile::LargestSize;
    Bytes body(storable ? levelLength(s) : 3, fill);
    body[0] = std::uint8_t(s);
    body[1] = old.size() > 1 ? old[1] : 0;
    body[2] = old.size() > 2 ? old[2] : 0;
    if (storable) {
        // Column by column as the file is written, so where two cells share
        // a record the later one holds it, as in a saved file.
        const int common = std::min(from, s);
        for (int x = 0; x <= common; ++x)
            for (int y = 0; y <= common; ++y)
                if (const size_t at = cellIndex(from, x, y); at < old.size())
                    body[cellIndex(s, x, y)] = old[at];
        // The bytes past the old level stay past the new one.
        if (from <= LevelFile::LargestSize && old.size() > levelLength(from))
            body.insert(body.end(), old.begin() + std::ptrdiff_t(levelLength(from)), old.end());
    } else {
        // No level of this size loads, whatever follows: a few cells are
        // enough to show that.
        body.insert(body.end(), old.begin() + std::ptrdiff_t(std::min<size_t>(old.size(), 3)),
                    old.begin() + std::ptrdiff_t(std::min<size_t>(old.size(), 3 + 16)));
    }
    if (body.size() + parts.plan.size() > maxSize)
        return false;
    parts.body = std::move(body);
    return true;
}

size_t mutate(std::uint8_t *data, size_t size, size_t maxSize, unsigned seed, PlainMutate plain)
{
    Rng rng(seed);
    const int kind = below(rng, 100);
    // A fifth of the time libFuzzer's own mutations, on the whole input:
    // they find what no field knows about (and splice the dictionary in).
    if (kind < 20 || size == 0)
        return std::max<size_t>(1, plain(data, size, maxSize));
    Parts parts = split(data, size);
    if (kind < 25) {
        // Byte mutations within the body only, the plan left as it was.
        const size_t room = maxSize > parts.plan.size() ? maxSize - parts.plan.size() : 0;
        if (room == 0 || parts.body.empty())
            return store(parts, data, maxSize);
        Bytes body = parts.body;
        body.resize(std::max(room, body.size()));
        body.resize(plain(body.data(), parts.body.size(), room));
        parts.body = std::move(body);
    } else if (kind < 30) {
        // A mutation that shortens the plan leaves its last bytes as they were.
        parts.plan.resize(PlanBytes);
        plain(parts.plan.data(), PlanBytes, PlanBytes);
    } else if (kind < 40) {
        resizeSomehow(parts, rng, maxSize);
    } else if (kind < 55) {
        setCells(parts, rng);
    } else if (kind < 60) {
        if (parts.body.size() > 1)
            parts.body[1 + below(rng, std::min<int>(2, int(parts.body.size()) - 1))] = code(rng);
    } else if (kind < 67) {
        changeTail(parts, rng, maxSize);
    } else if (kind < 73) {
        cutOrComplete(parts, rng, maxSize);
    } else if (kind < 81) {
        const DiskFaultRun::Plan plan = interestingPlan(rng);
        setPlan(parts, plan);
    } else if (kind < 94) {
        changePlanField(parts, rng);
    } else {
        nameBytes(parts, rng);
    }
    return store(parts, data, maxSize);
}

size_t crossOver(const std::uint8_t *a, size_t sizeA, const std::uint8_t *b, size_t sizeB, std::uint8_t *out,
                 size_t maxSize, unsigned seed)
{
    Rng rng(seed);
    const Parts first = split(a, sizeA);
    const Parts second = split(b, sizeB);
    Parts child = first;
    const int s = levelSize(first);
    switch (below(rng, 4)) {
    case 0: child.plan = second.plan; break;
    case 1: child.body = second.body; break;
    case 2:
        // The other's bytes past its level after this one's level.
        if (s >= 0 && s <= LevelFile::LargestSize && first.body.size() >= levelLength(s)) {
            const int t = levelSize(second);
            const size_t past = t >= 0 && t <= LevelFile::LargestSize ? levelLength(t) : second.body.size();
            child.body.resize(levelLength(s));
            if (second.body.size() > past)
                child.body.insert(child.body.end(), second.body.begin() + std::ptrdiff_t(past), second.body.end());
        } else {
            child.plan = second.plan;
        }
        break;
    default:
        // Columns of two levels of one size: walls of one, paths of the other.
        if (s >= 0 && s == levelSize(second) && s <= LevelFile::LargestSize) {
            for (int x = 0; x <= s; ++x)
                if (chance(rng, 50))
                    for (int y = 0; y <= s; ++y)
                        if (const size_t at = cellIndex(s, x, y); at < child.body.size() && at < second.body.size())
                            child.body[at] = second.body[at];
        } else {
            child.plan = second.plan;
        }
        break;
    }
    if (totalSize(child) > maxSize)
        child.body.resize(maxSize > child.plan.size() ? maxSize - child.plan.size() : 0);
    return store(child, out, maxSize);
}

} // namespace LevelInput
