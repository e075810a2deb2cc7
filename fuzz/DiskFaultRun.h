// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One save onto a disk that fails where the input says, through the real
// SaveLevelFile (or the store's replaceAll) on real files, and the checks that
// must hold afterwards: the old file is byte for byte what it was, or the new
// one is complete; whatever the file had besides its bytes (mode, owner,
// links, attributes, the link that led to it) is as it was; and no temporary
// file is left in any folder the save touched.

#include <QByteArray>
#include <QString>

#include <cerrno>

namespace DiskFaultRun {

// The bytes from the end of an input that plan the faults.
constexpr int PlanBytes = 8;

// What stands at the level's name before the save.
enum class Target {
    Plain,        // a level file
    New,          // nothing yet
    HardLinked,   // a level file with a second name in the other folder
    Attributed,   // a level file with a user. attribute
    ReadOnly,     // mode 0444 (root may write it all the same)
    OtherOwner,   // someone else's file (root keeps the owner)
    Link,         // a link to a level file in the other folder
    DanglingLink, // a link to a file not there yet
    PlantedLink,  // as root: a link another user made: refused
    LinkLoop,     // a link to itself
    Sticky,       // a level file in a sticky folder
    NoFolder,     // the folder is missing
    FileAsFolder, // a file stands where the folder should be
    FolderAtName, // a folder stands at the name
    EmptyName,    // no name at all
    Count
};

// The errno values a failing call may give; the plan picks one by index.
constexpr int Errnos[] = {ENOSPC, EIO, EDQUOT, EFBIG, EACCES, EPERM, EROFS};
constexpr int OpCount = 6; // DiskFileStore::Op
// A failing call fails at its FaultAtCount-th call at the latest.
constexpr int FaultAtCount = 8;
// The old file's bytes past its level come in steps of this many.
constexpr int OldTailStep = 37;

// A level the save must refuse before it touches the disk.
enum class Unsavable {
    No,
    TooLarge, // size 181 and up
    NoGrid,   // a grid of another size than the level's
};

// The plan, one byte each in this order: target, failing op (0 for none,
// else the DiskFileStore::Op plus one), which call of it fails, the errno's
// index, the short write's size (a multiple of 16 writes whole), flags
// (1: replaceAll instead of SaveLevelFile, 2: a killed save's leftovers,
// 4 and 8: what that save had done to the file, 16: the save settles them
// rather than a listing before it), the
// old tail in OldTailStep steps (low 7 bits) with a hole (top bit), and
// rarer cases (from 0xf0 up only, so that most byte values leave them out:
// 1 the old file ends in a hole, 2 the failing Write writes nothing instead,
// 4 a level too large to store, 8 a grid that does not match its size). Every
// byte value is valid: each field is taken modulo its count.
struct Plan {
    Target target = Target::Plain;
    int faultOp = -1; // DiskFileStore::Op, or -1 for none
    int faultAt = 0;  // which call of that op fails (0: the first)
    int code = Errnos[0];
    qint64 shortWrite = 0; // the writes before the fault write this much at most
    bool replaceAll = false;
    qint64 oldTail = 0;     // bytes of the old file past its level
    bool sparseOld = false; // the old file has a hole and a last byte at 256 KiB
    bool leftovers = false; // a killed save's files wait in the folder
    // What the killed save in place had done to its file: torn it, finished
    // it (only its copy's removal was lost), or not begun.
    enum class Killed { Torn, Finished, NotBegun } killed = Killed::Torn;
    bool settledBySave = false; // the leftovers meet the save, not a listing first
    bool holeAtEnd = false;     // the old file's last 64 KiB are a hole
    bool zeroWrite = false;     // the failing Write returns 0 rather than an error
    Unsavable unsavable = Unsavable::No;
    bool operator==(const Plan &o) const
    {
        return target == o.target && faultOp == o.faultOp && faultAt == o.faultAt && code == o.code
               && shortWrite == o.shortWrite && replaceAll == o.replaceAll && oldTail == o.oldTail
               && sparseOld == o.sparseOld && leftovers == o.leftovers && killed == o.killed
               && settledBySave == o.settledBySave && holeAtEnd == o.holeAtEnd && zeroWrite == o.zeroWrite
               && unsavable == o.unsavable;
    }
};

// The plan in an input's last PlanBytes bytes; the default plan (a plain
// save that nothing fails) for a shorter input.
Plan planFrom(const QByteArray &input);
// The PlanBytes bytes that planFrom reads back as plan. A field out of its
// range (shortWrite past 255 or a multiple of 16, oldTail past 127 steps or
// off a step, an errno not in Errnos) is not representable and comes back
// as its nearest planned value.
QByteArray planBytes(const Plan &plan);

// Runs one planned save in folder (which must exist and is emptied first);
// aborts the process with a message when a check fails.
void run(const QString &folder, const QByteArray &input);

} // namespace DiskFaultRun
