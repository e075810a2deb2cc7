// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/DiskFaultRun.h"

#include "platform/DiskIo.h"
#include "platform/FileStore.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace DiskFaultRun {
namespace {

// Aborting makes the fuzzer keep the input as a crash. Since this never returns, callers may go on
// as if the checked condition held.
[[noreturn]] void fail(const char *what, const char *detail = "")
{
    std::fprintf(stderr, "fuzz_levelfile (failing disk): %s %s\n", what, detail);
    std::abort();
}

} // namespace

// The plan sits in the last PlanBytes bytes, which leaves the front of the input to shape the
// level. An input shorter than that runs with the default plan.
Plan planFrom(const QByteArray &input)
{
    Plan plan;
    if (input.size() < PlanBytes)
        return plan;
    const auto *p = reinterpret_cast<const std::uint8_t *>(input.constData() + input.size() - PlanBytes);
    plan.target = Target(p[0] % int(Target::Count));
    // The extra value stands for no fault: a remainder of 0 gives -1, and 1 gives operation 0.
    plan.faultOp = int(p[1] % (OpCount + 1)) - 1;
    plan.faultAt = p[2] % FaultAtCount;
    plan.code = Errnos[p[3] % std::size(Errnos)];
    // One byte value in sixteen means writes are not shortened: 32 gives 0, while 33 caps a write
    // at 33 bytes.
    plan.shortWrite = p[4] % 16 == 0 ? 0 : p[4];
    plan.replaceAll = p[5] & 1;
    plan.leftovers = p[5] & 2;
    // Bits 2 and 3 choose the state; both 0 and 3 mean Torn. A byte of 0x06 has leftovers set and
    // gives Finished.
    plan.killed = (p[5] >> 2) % 4 == 1   ? Plan::Killed::Finished
                  : (p[5] >> 2) % 4 == 2 ? Plan::Killed::NotBegun
                                         : Plan::Killed::Torn;
    plan.settledBySave = p[5] & 16;
    plan.oldTail = (p[6] & 0x7f) * OldTailStep;
    plan.sparseOld = p[6] & 0x80;
    // Only the top 16 of 256 values turn these cases on, so most inputs test ordinary saves. 0xf6
    // gives zeroWrite and TooLarge; when bits 4 and 8 are both set, TooLarge wins.
    if (p[7] >= 0xf0) {
        plan.holeAtEnd = p[7] & 1;
        plan.zeroWrite = p[7] & 2;
        plan.unsavable = p[7] & 4 ? Unsavable::TooLarge : p[7] & 8 ? Unsavable::NoGrid : Unsavable::No;
    }
    return plan;
}

// The inverse of planFrom, for writing a chosen plan into an input. Values that do not fit their
// byte are clamped or rounded, so such a plan reads back slightly changed. A change to the layout
// must be made in both functions.
QByteArray planBytes(const Plan &plan)
{
    QByteArray p(PlanBytes, '\0');
    p[0] = char(plan.target);
    p[1] = char(plan.faultOp + 1);
    p[2] = char(plan.faultAt);
    p[3] = char(std::find(std::begin(Errnos), std::end(Errnos), plan.code) - std::begin(Errnos));
    // An errno not in the table is found at the end position, one past the last index, and becomes
    // the first entry.
    if (std::uint8_t(p[3]) >= std::size(Errnos))
        p[3] = 0;
    p[4] = char(plan.shortWrite % 16 == 0 ? 0 : std::clamp<qint64>(plan.shortWrite, 0, 255));
    // killed goes into bits 2 and 3 as its plain number, so the round trip needs Finished to be 1
    // and NotBegun to be 2.
    p[5] = char((plan.replaceAll ? 1 : 0) | (plan.leftovers ? 2 : 0) | (int(plan.killed) << 2)
                | (plan.settledBySave ? 16 : 0));
    p[6] = char(std::clamp<qint64>(plan.oldTail / OldTailStep, 0, 0x7f) | (plan.sparseOld ? 0x80 : 0));
    const int rare = (plan.holeAtEnd ? 1 : 0) | (plan.zeroWrite ? 2 : 0)
                     | (plan.unsavable == Unsavable::TooLarge ? 4
                        : plan.unsavable == Unsavable::NoGrid ? 8
                                                              : 0);
    p[7] = char(rare ? 0xf0 | rare : 0);
    return p;
}

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Clears what the previous run left, so that no run depends on an earlier one. unlinkat without a
// flag fails on a folder, and the second try removes it as one.
void emptyFolder(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        fail("cannot open the folder", folder.constData());
    while (const dirent *e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0
            && ::unlinkat(::dirfd(dir), e->d_name, 0) != 0)
            ::unlinkat(::dirfd(dir), e->d_name, AT_REMOVEDIR); // the folder some plans put there, empty
    }
    ::closedir(dir);
}

void checkNoTemporaryFiles(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *e = ::readdir(dir)) {
        if (isTemporaryFileName(DiskIo::fromNativeName(e->d_name))) {
            // The name is copied first because d_name belongs to the directory stream, which
            // closedir frees.
            const QByteArray name(e->d_name);
            ::closedir(dir);
            fail("a temporary file was left behind:", name.constData());
        }
    }
    ::closedir(dir);
}

bool writeFile(const QByteArray &path, const QByteArray &bytes, bool sparse)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) == bytes.size();
    // One byte at offset 262144 leaves a hole after shorter contents, and the file is then 262145
    // bytes long.
    if (sparse)
        ok = ok && ::pwrite(fd, "Z", 1, 1 << 18) == 1;
    ::close(fd);
    return ok;
}

// Opening follows links, so a path and the link leading to it read the same. No value means the
// file could not be read, which the checks keep apart from an empty file.
std::optional<QByteArray> readFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    auto bytes = DiskIo::readUpTo(fd, 4 << 20, nullptr);
    ::close(fd);
    return bytes;
}

// What a save must keep of the file besides its bytes.
struct Facts {
    // A file that does not exist keeps all these defaults, so two absent files compare equal.
    bool exists = false;
    mode_t mode = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    nlink_t links = 0;
    QByteArray attribute;
    bool operator==(const Facts &o) const
    {
        return exists == o.exists && mode == o.mode && uid == o.uid && gid == o.gid && links == o.links
               && attribute == o.attribute;
    }
    bool operator!=(const Facts &o) const { return !(*this == o); }
};

Facts factsOf(const QByteArray &path)
{
    Facts f;
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return f;
    f.exists = true;
    // Keeps the permission, setuid, setgid and sticky bits and drops the file type.
    f.mode = st.st_mode & 07777;
    f.uid = st.st_uid;
    f.gid = st.st_gid;
    f.links = st.st_nlink;
    char value[64];
    // Where the attribute or the support for it is absent this returns -1 and the field stays
    // empty, both before and after the save.
    const ssize_t n = ::getxattr(path.constData(), "user.murk", value, sizeof value);
    if (n > 0)
        f.attribute = QByteArray(value, int(n));
    return f;
}

// The level the input makes: its own when it decodes, else a small one.
LevelFile::Level levelFrom(const QByteArray &input)
{
    // Decoded levels over size 40 are passed over as well, which keeps each run small.
    if (auto level = LevelFile::decode(input); level && level->size <= 40)
        return *level;
    LevelFile::Level level;
    // The size is 0 to 23, and 3 for an empty input. Size 0 is allowed and fills no cells.
    level.size = Byte(input.isEmpty() ? 3 : std::uint8_t(input[0]) % 24);
    level.wallType = input.size() > 1 ? Byte(input[1]) : Byte(0);
    level.maze.make(level.size);
    // Bytes from the third on fill the maze in order: with size 5, byte 9 is the eighth cell and
    // lands at (1, 2). The loop ends at the last cell or the last byte, whichever comes first.
    for (qsizetype i = 2; i < input.size() && i < 2 + qsizetype(level.size) * level.size; ++i)
        level.maze.set(int((i - 2) / qMax<int>(level.size, 1)), int((i - 2) % qMax<int>(level.size, 1)),
                       Byte(input[i]));
    return level;
}

} // namespace

// One run sets up the folders, the old file and any leftovers, notes the file's facts, saves once
// through a store that fails as planned, and then checks the result. A failed save must leave
// everything as it was; a successful one must leave exactly the expected bytes.
void run(const QString &folderPath, const QByteArray &input)
{
    const Plan plan = planFrom(input);
    // Permission bits do not stop root, and only root can give files away, so several targets
    // expect another outcome for root.
    const bool root = ::geteuid() == 0;
    const QByteArray levels = native(folderPath) + "/levels";
    const QByteArray other = native(folderPath) + "/other";
    // The folders may remain from an earlier run, so a failing mkdir is ignored. chmod is still
    // needed: the umask trims mkdir's mode, and a Sticky run leaves its bit set.
    for (const QByteArray &dir : {levels, other}) {
        ::mkdir(dir.constData(), 0777);
        ::chmod(dir.constData(), 0777);
        emptyFolder(dir);
    }
    if (plan.target == Target::Sticky)
        ::chmod(levels.constData(), 01777);
    QByteArray name = levels + "/level.mzl";
    // The file the save must write: the level's name, or where its link leads.
    QByteArray real = name;
    LevelFile::Level level = levelFrom(input);
    if (plan.unsavable == Unsavable::TooLarge) {
        // The result lies between LargestSize + 1 and 255 and so fits a Byte: with a limit of 180
        // it is 181 + size % 75.
        level.size = Byte(LevelFile::LargestSize + 1 + level.size % (255 - LevelFile::LargestSize));
        level.maze.make(level.size);
    } else if (plan.unsavable == Unsavable::NoGrid) {
        // A grid one larger than the level's size no longer matches it; the save must refuse this
        // with NoLevel.
        level.maze.make(level.size + 1);
    }
    // The old level comes from the first half of the input, so it can differ from the new one. The
    // T bytes make the file longer than its level, and encode, given the old bytes, decides below
    // what becomes of them.
    QByteArray old = *LevelFile::encode(levelFrom(input.left(input.size() / 2)));
    old += QByteArray(plan.oldTail, 'T');

    bool hasOld = true;
    switch (plan.target) {
    case Target::New: hasOld = false; break;
    case Target::Link:
    case Target::PlantedLink:
        real = other + "/elsewhere.conf";
        if (::symlink(real.constData(), name.constData()) != 0)
            fail("cannot make a link");
        // A link owned by another user is one that root's save must refuse to follow.
        if (plan.target == Target::PlantedLink && root && ::lchown(name.constData(), 4242, 4242) != 0)
            fail("cannot give the link away");
        break;
    // The link leads to a name that is free in an existing folder, so a save may create the file
    // there.
    case Target::DanglingLink:
        real = other + "/not-yet.mzl";
        hasOld = false;
        if (::symlink(real.constData(), name.constData()) != 0)
            fail("cannot make a link");
        break;
    // The link points to itself, so resolving it can never reach a file.
    case Target::LinkLoop:
        hasOld = false;
        if (::symlink(name.constData(), name.constData()) != 0)
            fail("cannot make a link");
        break;
    case Target::NoFolder:
        hasOld = false;
        name = levels + "/missing/level.mzl";
        real = name;
        break;
    case Target::FileAsFolder:
        hasOld = false;
        writeFile(levels + "/plain", "x", false);
        name = levels + "/plain/level.mzl";
        real = name;
        break;
    case Target::FolderAtName:
        hasOld = false;
        ::mkdir(name.constData(), 0777);
        break;
    case Target::EmptyName:
        hasOld = false;
        name.clear();
        real.clear();
        break;
    // Other targets have an ordinary old file at the name. Their links, attributes, modes and
    // owners are added after it is written, since a read-only file could not be opened for
    // writing.
    default: break;
    }
    if (hasOld) {
        if (!writeFile(real, old, plan.sparseOld))
            fail("cannot write the old file");
        // A last hole is one no read of the file's data meets: a copy
        // that follows the data must still make the file that long.
        if (plan.holeAtEnd
            && ::truncate(real.constData(), old.size() + (plan.sparseOld ? 1 << 18 : 0) + (1 << 16)) != 0)
            fail("cannot end the old file in a hole");
        // Holes read back as zeros, and the comparisons need them: a 100-byte file ended in a hole
        // is now 65636 bytes long.
        if (plan.sparseOld || plan.holeAtEnd)
            old = *readFile(real);
    }
    if (plan.target == Target::HardLinked && ::link(real.constData(), (other + "/second.mzl").constData()) != 0)
        fail("cannot make a hard link");
    if (plan.target == Target::Attributed)
        ::setxattr(real.constData(), "user.murk", "kept", 4, 0); // where there are none, a plain file
    if (plan.target == Target::ReadOnly)
        ::chmod(real.constData(), 0444);
    // Owner and group get different numbers, so a save that mixed them up would be noticed.
    if (plan.target == Target::OtherOwner && root)
        ::chown(real.constData(), 4242, 4243);
    // A save settles the leftovers of the folder it writes in: they wait in
    // the folder of the file the name leads to, where there is one.
    QByteArray hiddenHome = levels;
    // When the parent does not exist or is a plain file, and when the name is empty, the leftovers
    // stay in the levels folder.
    if (const int slash = real.lastIndexOf('/'); slash > 0) {
        struct stat home {};
        if (::stat(real.left(slash).constData(), &home) == 0 && S_ISDIR(home.st_mode))
            hiddenHome = real.left(slash);
    }
    if (plan.leftovers) {
        // A killed save's new copy, and the copy kept by a save killed while
        // writing in place: settled by content, put back only over a torn file.
        writeFile(hiddenHome + "/.murk-Ab12Cd", "half a level", false);
        // The kept copy is named after the old file's inode number, so it needs that file to
        // exist. It is made only for a file inside the levels folder, not for one reached through
        // a link.
        struct stat st {};
        if (hasOld && ::stat(real.constData(), &st) == 0
            && ::strncmp(real.constData(), levels.constData(), size_t(levels.size())) == 0) {
            const QByteArray meant("garbled, then the rest of a new level");
            writeFile(levels + '/' + DiskIo::keptCopyName(st.st_ino),
                      DiskIo::keptCopyBytes(old, meant, true, DiskIo::bornNs(real)), false);
            // Torn writes only the 7 letters of "garbled", Finished writes the whole text and
            // NotBegun nothing. The write does not truncate, so a longer old file keeps its
            // remaining bytes.
            const QByteArray done = plan.killed == Plan::Killed::Torn       ? meant.left(7)
                                    : plan.killed == Plan::Killed::Finished ? meant
                                                                            : QByteArray();
            const int fd = done.isEmpty() ? -1 : ::open(real.constData(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0) {
                (void)!::pwrite(fd, done.constData(), size_t(done.size()), 0);
                ::close(fd);
            }
            // A finished save's file is what the next one starts from.
            if (plan.killed == Plan::Killed::Finished)
                old = readFile(real).value_or(QByteArray());
        }
        // Either the leftovers are settled here, as at start-up, with the result checked at once,
        // or they are left for the save under test to deal with.
        if (!plan.settledBySave) {
            settleInterruptedSaves(QFile::decodeName(hiddenHome));
            checkNoTemporaryFiles(hiddenHome);
            if (hasOld && readFile(real) != old)
                fail("a kept copy was settled wrongly at start-up");
        }
    }
    // Taken after all set-up, so that a later difference can only come from the save or from the
    // settling that goes with it.
    const Facts before = factsOf(real);

    DiskFileStore disk;
    // Calls counted per kind of operation; after the save they tell whether the planned fault was
    // ever reached.
    int calls[OpCount] = {};
    disk.setFaultHook([&](DiskFileStore::Op op, qint64 *bytes) {
        const int n = calls[int(op)]++;
        // Other operations run untouched. Short writes therefore happen only in plans whose
        // faulted operation is Write.
        if (int(op) != plan.faultOp)
            return 0;
        // With faultAt 2 the third call of this kind fails, and the calls before and after it go
        // through.
        if (n == plan.faultAt) {
            // A disk that takes no byte: write() returns 0, which is no
            // error, and a loop that tried again would never end.
            if (op == DiskFileStore::Op::Write && plan.zeroWrite) {
                *bytes = 0;
                return 0;
            }
            return plan.code;
        }
        // With a cap of 33, a write of 100 bytes is cut to 33, and the store has to go on with the
        // other 67 itself.
        if (op == DiskFileStore::Op::Write && plan.shortWrite > 0 && *bytes > plan.shortWrite)
            *bytes = plan.shortWrite;
        return 0;
    });
    setFileStore(&disk);
    MurkMod m;
    m.setLevel(level);
    const QByteArray newBytes = LevelFile::encode(level).value_or(QByteArray());
    LevelFileError why = LevelFileError::None;
    bool saved;
    // A level that cannot be stored has no bytes to replace a file with:
    // only SaveLevelFile is asked to save it.
    if (plan.replaceAll && plan.unsavable == Unsavable::No) {
        // This path hands the store finished bytes, so nothing of the old contents is taken over;
        // SaveLevelFile merges with them.
        FileError error = FileError::None;
        saved = fileStore().replaceAll(QFile::decodeName(name), newBytes, &error);
        why = LevelFile::fromFileError(error);
    } else {
        saved = m.SaveLevelFile(QFile::decodeName(name), &why);
    }
    // The store must be taken out before disk goes out of scope. The settling and loading below
    // then also run without planned faults.
    setFileStore(nullptr);
    if (saved != (why == LevelFileError::None))
        fail("the result and the reason disagree");
    // A save refused before it settled anything leaves the leftovers to the
    // next listing; a save that succeeded must have settled them itself.
    if (plan.leftovers && plan.settledBySave && !saved)
        settleInterruptedSaves(QFile::decodeName(hiddenHome));

    checkNoTemporaryFiles(levels);
    checkNoTemporaryFiles(other);
    // lstat looks at the link itself, where stat would follow it and miss that it had been
    // replaced.
    struct stat link {};
    if (plan.target == Target::Link || plan.target == Target::PlantedLink || plan.target == Target::DanglingLink
        || plan.target == Target::LinkLoop)
        if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            fail("the link was replaced by a file");
    if (plan.target == Target::PlantedLink && root && saved)
        fail("root followed a link another user planted");
    if (plan.target == Target::LinkLoop && saved)
        fail("a save through a link loop succeeded");
    // A count above faultAt means that the failing call was made. Syncing the folder is exempt: a
    // save may succeed although that call failed.
    if (plan.faultOp >= 0 && plan.faultOp != int(DiskFileStore::Op::SyncFolder) && calls[plan.faultOp] > plan.faultAt
        && saved)
        fail("a save went on after a failing call");

    const bool faultFired = plan.faultOp >= 0 && calls[plan.faultOp] > plan.faultAt;
    // The cause must be the level itself even when a disk fault was planned too, so a disk error
    // reported here fails the run.
    if (plan.unsavable != Unsavable::No
        && (saved
            || why != (plan.unsavable == Unsavable::TooLarge ? LevelFileError::TooLarge : LevelFileError::NoLevel)))
        fail("a level that cannot be stored was saved, or failed for another cause:",
             qPrintable(LevelFile::reasonText(why)));
    // The cases where a save may fail on a working disk. The comparison relies on the order of
    // Target: NoFolder and whatever follows it must be targets with no file to write, so new
    // savable targets belong before it.
    const bool refused = plan.unsavable != Unsavable::No || plan.target == Target::LinkLoop
                         || (plan.target == Target::PlantedLink && root) || (plan.target == Target::ReadOnly && !root)
                         || plan.target >= Target::NoFolder;
    if (saved && plan.target >= Target::NoFolder)
        fail("a save succeeded with no file to write");
    if (!saved && LevelFile::withReason(QStringLiteral("x"), why) == QLatin1String("x"))
        fail("a failed save has no cause in words");
    if (!saved && !faultFired && !refused)
        fail("a save failed on a disk that did not fail:", qPrintable(LevelFile::reasonText(why)));

    const auto now = readFile(real);
    if (!saved) {
        // Without an old file, a failed save must not leave a new one either.
        if (hasOld ? now != old : now.has_value())
            fail("a failed save changed the old file");
        if (factsOf(real) != before)
            fail("a failed save changed what the file had");
        return;
    }
    // SaveLevelFile is expected to encode over the old bytes, or over none when the file is new.
    const QByteArray expected = plan.replaceAll ? newBytes : *LevelFile::encode(level, hasOld ? old : QByteArray());
    if (now != expected)
        fail("the saved file is not the new level over the old bytes");
    if (!plan.replaceAll) {
        // This program's own save is no change by another one, and it loads back.
        if (LevelFile::changedOnDisk(QFile::decodeName(name)))
            fail("a save counts as a change by another program");
        // Emptied first, so the maze compared below must come from the file and not from setLevel.
        m.reset();
        LevelFileError loadWhy = LevelFileError::None;
        // Cells that share a record come back equal: compare with the decoder.
        const auto back = LevelFile::decode(newBytes);
        if (!m.LoadLevelFile(QFile::decodeName(name), &loadWhy) || !back || !(m.level().maze == back->maze))
            fail("a saved level does not load back:", qPrintable(LevelFile::reasonText(loadWhy)));
    }
    const Facts after = factsOf(real);
    if (hasOld && after != before)
        fail("a save lost the file's mode, owner, links or attributes");
    // Renaming a new file over the first name would leave the old bytes under this one, so the
    // save has to write into the same file.
    if (plan.target == Target::HardLinked && readFile(other + "/second.mzl") != expected)
        fail("the file's other name kept the old level");
    if (!hasOld) {
        // The umask can be read only by setting it, so the second call puts it back.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // With a umask of 022 a new file must have mode 0644.
        if (after.mode != (0666 & ~mask))
            fail("a new file has another mode than a new file gets");
    }
}

} // namespace DiskFaultRun
