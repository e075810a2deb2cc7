// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The disk store on Unix. It speaks to the system directly: Qt's file classes
// report a failed write only as "WriteError" (the user needs to know whether
// the disk is full or the folder is read-only), QSaveFile 6.4 commits a file
// whose buffered write failed, nothing in Qt opens a path without blocking on
// a pipe, and Qt's file names cannot carry bytes that are not UTF-8.
#include "platform/FileStore.h"

#ifdef Q_OS_UNIX
#include "platform/DiskIo.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace DiskIo;

namespace {

void setError(FileError *error, FileError value)
{
    if (error)
        *error = value;
}

// Links followed one after the other before a save gives up (as ELOOP would).
constexpr int MaxLinkHops = 40;

QByteArray folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Attributes a renamed copy would lose. The security label is left out: a new
// file gets the folder's label, which is what a label is for.
bool hasExtendedAttributes(const QByteArray &path)
{
    const ssize_t size = ::listxattr(path.constData(), nullptr, 0);
    if (size <= 0)
        return false;
    QByteArray names(size, '\0');
    const ssize_t got = ::listxattr(path.constData(), names.data(), size_t(size));
    if (got <= 0)
        return false;
    for (const QByteArray &name : names.left(got).split('\0'))
        if (!name.isEmpty() && name != "security.selinux")
            return true;
    return false;
}

// Follows the links at path to the name a save must write, so that a link
// keeps pointing where it did. As root, a link that neither root nor the
// owner of its folder made is not followed: planted in a folder others may
// write, it could aim a save at any file (the rule the kernel's protected
// symlinks apply in sticky folders, here in every folder). And whoever saves,
// a link leads only to a file of the link's own owner (the idea of the
// kernel's protected_regular): whoever may change a link must not be able to
// steer a save onto a file they could not write themselves. Where nothing is
// there yet, a link that the saver did not make may lead only into a folder
// of its own owner.
bool resolveLinks(QByteArray *path, FileError *error)
{
    QList<uid_t> linkOwners;
    for (int hop = 0;; ++hop) {
        struct stat st {};
        if (::lstat(path->constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            break;
        if (hop == MaxLinkHops) {
            setError(error, FileError::DiskError);
            return false;
        }
        if (::geteuid() == 0 && st.st_uid != 0) {
            struct stat folder {};
            if (::stat(folderOf(*path).constData(), &folder) != 0 || folder.st_uid != st.st_uid) {
                setError(error, FileError::LinkNotFollowed);
                return false;
            }
        }
        linkOwners << st.st_uid;
        QByteArray dest(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path->constData(), dest.data(), size_t(dest.size()));
        if (n < 0 || n >= dest.size()) {
            setError(error, fromErrno(n < 0 ? errno : ENAMETOOLONG, true));
            return false;
        }
        dest.truncate(n);
        *path = dest.startsWith('/') ? dest : folderOf(*path) + '/' + dest;
    }
    if (linkOwners.isEmpty())
        return true;
    struct stat dest {};
    const bool destExists = ::lstat(path->constData(), &dest) == 0;
    struct stat folder {};
    const bool folderKnown = !destExists && ::stat(folderOf(*path).constData(), &folder) == 0;
    for (const uid_t owner : linkOwners) {
        const bool allowed =
            destExists ? owner == dest.st_uid : owner == ::geteuid() || (folderKnown && folder.st_uid == owner);
        if (!allowed) {
            setError(error, FileError::LinkToOthersFile);
            return false;
        }
    }
    return true;
}

// Hidden, fixed-length names, so that any name that is valid for a level is
// valid for its temporary file as well: ".murk-" and six random characters
// for a new copy, ".murk~" and the file's inode number in hex for the copy of
// the old bytes kept while a file is written in place. One kept copy per file
// at a time: the name is taken with no-replace, so it also tells a second
// save of the same file that the first has not finished.
const QByteArray NewCopyPrefix = QByteArrayLiteral(".murk-");
const QByteArray KeptCopyPrefix = QByteArrayLiteral(".murk~");
constexpr int NewCopyLength = 12;
constexpr int KeptCopyLength = 22;

} // namespace

QByteArray DiskIo::keptCopyName(ino_t inode)
{
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(inode));
    return KeptCopyPrefix + QByteArray(hex, 16);
}

namespace {

bool isNewCopyName(const QByteArray &name)
{
    return name.size() == NewCopyLength && name.startsWith(NewCopyPrefix);
}

bool isKeptCopyName(const QByteArray &name)
{
    if (name.size() != KeptCopyLength || !name.startsWith(KeptCopyPrefix))
        return false;
    return std::all_of(name.begin() + KeptCopyPrefix.size(), name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

qint64 modifiedNs(const struct stat &st)
{
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// What a kept copy holds after the old bytes: enough to tell, once the save
// is gone, whether it finished, never started or tore the file. A save in
// place writes only the first headSize bytes and sets the length, so those
// two decide.
struct SaveRecord {
    static constexpr qint64 Size = 72;
    qint64 oldSize = 0;
    qint64 headSize = 0;
    qint64 newSize = 0;
    // When the file was made (ns since the epoch), 0 where the file system
    // does not say: inode numbers are reused, and a copy whose file is gone
    // must not be put back into a new file that got the same number.
    qint64 bornNs = 0;
    QByteArray headHash; // SHA-256 of the bytes the save writes at offset 0

    // "MURKKEPT", then oldSize, headSize, newSize and bornNs (8 bytes each,
    // high byte first), then the hash.
    QByteArray encode() const
    {
        QByteArray out = magic();
        for (const qint64 v : {oldSize, headSize, newSize, bornNs}) {
            char be[8];
            qToBigEndian<qint64>(v, be);
            out.append(be, 8);
        }
        return out + headHash;
    }
    static std::optional<SaveRecord> read(int copy)
    {
        struct stat st {};
        if (::fstat(copy, &st) != 0 || st.st_size < Size)
            return std::nullopt;
        QByteArray bytes(Size, '\0');
        if (::pread(copy, bytes.data(), size_t(Size), off_t(st.st_size - Size)) != Size || !bytes.startsWith(magic()))
            return std::nullopt;
        SaveRecord r;
        r.oldSize = qFromBigEndian<qint64>(bytes.constData() + 8);
        r.headSize = qFromBigEndian<qint64>(bytes.constData() + 16);
        r.newSize = qFromBigEndian<qint64>(bytes.constData() + 24);
        r.bornNs = qFromBigEndian<qint64>(bytes.constData() + 32);
        r.headHash = bytes.mid(40);
        if (r.oldSize != st.st_size - Size || r.headSize < 0 || r.newSize < 0)
            return std::nullopt;
        return r;
    }
    static QByteArray magic() { return QByteArrayLiteral("MURKKEPT"); }
};

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

SaveRecord recordOf(qint64 oldSize, const QByteArray &head, bool keepTail, qint64 bornNs)
{
    return {oldSize, head.size(), keepTail ? qMax<qint64>(oldSize, head.size()) : head.size(), bornNs, sha256(head)};
}

// When the open file was made, 0 where the file system does not keep it.
qint64 bornNsOf(int fd)
{
#ifdef STATX_BTIME
    struct statx st {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &st) == 0 && (st.stx_mask & STATX_BTIME))
        return qint64(st.stx_btime.tv_sec) * 1000000000 + st.stx_btime.tv_nsec;
#else
    Q_UNUSED(fd);
#endif
    return 0;
}

} // namespace

QByteArray DiskIo::keptCopyBytes(const QByteArray &old, const QByteArray &head, bool keepTail, qint64 bornNs)
{
    return old + recordOf(old.size(), head, keepTail, bornNs).encode();
}

qint64 DiskIo::bornNs(const QByteArray &path)
{
    const Fd fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    return fd.get() < 0 ? 0 : bornNsOf(fd.get());
}

namespace {

// The first n bytes of an open file (fewer when it is shorter).
std::optional<QByteArray> headOf(int fd, qint64 n)
{
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return std::nullopt;
    return readUpTo(fd, n, nullptr);
}

// Whether the file holds neither the old bytes nor what the save wrote: then
// the save was cut short between its first write and its sync. Unreadable
// counts as torn, so the copy is kept rather than dropped on a guess.
bool isTorn(int target, int copy, const SaveRecord &r)
{
    struct stat st {};
    if (::fstat(target, &st) != 0)
        return true;
    const qint64 size = st.st_size;
    if (size == r.newSize && r.headSize <= size) {
        const auto head = headOf(target, r.headSize);
        if (head && head->size() == r.headSize && sha256(*head) == r.headHash)
            return false; // finished: only the copy's removal was lost
    }
    if (size == r.oldSize) {
        const qint64 n = qMin(r.headSize, r.oldSize);
        const auto now = headOf(target, n);
        const auto before = headOf(copy, n);
        if (now && before && *now == *before)
            return false; // not begun, or begun with the old bytes
    }
    return true;
}

// A save holds an flock on every hidden file it makes, for as long as it
// runs; the lock goes with the last descriptor, so also with a killed
// process. flock locks belong to one open of a file, so a second save or a
// clean-up in the same process is shut out as well. False when the lock is
// held elsewhere, or the file system has no locks (then nothing is taken
// from anyone).
bool takeLock(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// Whether name (in the folder open as dfd, or AT_FDCWD) still names the file
// open at fd. A save removes its hidden files while it holds their lock, so a
// lock taken after that is a lock on a file that is gone.
bool stillNamed(int dfd, const char *name, int fd)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 && ::fstatat(dfd, name, &named, AT_SYMLINK_NOFOLLOW) == 0
           && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

enum class Settled {
    Absent,   // nothing of that name
    Held,     // a running save's, or one this process may not open: left alone
    Dropped,  // removed
    Restored, // the file was put back from it, then it was removed
    Failed,   // the file could not be put back: the copy stays for next time
};

// A new copy whose save was killed holds nothing anyone needs: the file it
// was made for is whole either way (a kept copy in the making is a new copy
// too, and its file was not touched yet).
Settled settleNewCopy(int dfd, const QByteArray &name)
{
    Fd fd(::openat(dfd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return errno == ENOENT ? Settled::Absent : Settled::Held;
    if (!takeLock(fd.get()) || !stillNamed(dfd, name.constData(), fd.get()))
        return Settled::Held;
    ::unlinkat(dfd, name.constData(), 0);
    return Settled::Dropped;
}

// target: the file the copy was kept for, open for reading and writing, or
// -1 when no file of its inode is left in the folder.
Settled settleKeptCopy(int dfd, const QByteArray &name, int target)
{
    Fd copy(::openat(dfd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (copy.get() < 0)
        return errno == ENOENT ? Settled::Absent : Settled::Held;
    if (!takeLock(copy.get()) || !stillNamed(dfd, name.constData(), copy.get()))
        return Settled::Held;
    // A copy without a record (an older version's, or not ours at all) says
    // nothing about the file: it only goes.
    const auto record = SaveRecord::read(copy.get());
    // A file made after its copy's save is another file on a reused inode
    // number: the copy says nothing about it.
    const qint64 born = target >= 0 ? bornNsOf(target) : 0;
    const bool sameFile = !record || record->bornNs == 0 || born == 0 || born == record->bornNs;
    bool restored = false;
    if (target >= 0 && record && sameFile && isTorn(target, copy.get(), *record)) {
        if (!restoreFromCopy(target, copy.get(), record->oldSize, record->headSize, false))
            return Settled::Failed;
        restored = true;
    }
    ::unlinkat(dfd, name.constData(), 0);
    return restored ? Settled::Restored : Settled::Dropped;
}

// Settles the unlocked new copies of a folder; true when one was removed.
bool settleNewCopies(int dfd)
{
    const int again = ::openat(dfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Dir dir(again < 0 ? nullptr : ::fdopendir(again));
    if (!dir.get()) {
        if (again >= 0)
            ::close(again);
        return false;
    }
    bool removed = false;
    while (const dirent *entry = ::readdir(dir.get()))
        if (isNewCopyName(QByteArray(entry->d_name)))
            removed |= settleNewCopy(dfd, QByteArray(entry->d_name)) == Settled::Dropped;
    return removed;
}

// One save, with the fault hook between it and the system.
class Save {
public:
    Save(const DiskFileStore::FaultHook &faults, FileError *error) : m_io(&faults), m_error(error) {}

    std::optional<DiskFileStore::Route> run(const QByteArray &path, const QByteArray &head, bool keepTail);

private:
    bool fail(FileError reason)
    {
        setError(m_error, reason);
        return false;
    }
    bool failErrno(int code) { return fail(fromErrno(code, true)); }
    bool replaceByRename(const QByteArray &target, const struct stat *old, const QByteArray &head, bool keepTail);
    bool writeInPlace(const QByteArray &target, const struct stat &old, const QByteArray &head, bool keepTail);
    int createLocked(const QByteArray &folder, QByteArray *path);
    // The cause when the folder refuses a new file: about the folder alone
    // when there is no file yet.
    static FileError folderRefused(int code, bool fileExists)
    {
        if (code == EACCES || code == EPERM)
            return fileExists ? FileError::FolderNotWritable : FileError::NoFolderPermission;
        return fromErrno(code, true);
    }

    FaultyIo m_io;
    FileError *m_error;
};

std::optional<DiskFileStore::Route> Save::run(const QByteArray &path, const QByteArray &head, bool keepTail)
{
    QByteArray target = path;
    if (!resolveLinks(&target, m_error))
        return std::nullopt;
    struct stat old {};
    const bool hasOld = ::lstat(target.constData(), &old) == 0;
    if (!hasOld && errno != ENOENT) {
        failErrno(errno);
        return std::nullopt;
    }
    if (hasOld && !S_ISREG(old.st_mode)) {
        fail(FileError::NotAFile);
        return std::nullopt;
    }
    // A read-only file is refused even though the folder would allow
    // replacing it: the user made it read-only for a reason.
    if (hasOld && ::access(target.constData(), W_OK) != 0) {
        failErrno(errno);
        return std::nullopt;
    }
    // What saves killed half-way left goes first, so that a save that
    // succeeds leaves no hidden file behind, wherever it writes: the folder's
    // new copies, and a copy kept for this very file, by either route (a torn
    // file is put back before anything reads its tail).
    if (Fd dir(::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir.get() >= 0) {
        bool changed = settleNewCopies(dir.get());
        if (hasOld) {
            const Fd file(::open(target.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            switch (file.get() < 0 ? Settled::Absent
                                   : settleKeptCopy(dir.get(), keptCopyName(old.st_ino), file.get())) {
            case Settled::Held: fail(FileError::SaveUnderWay); return std::nullopt;
            case Settled::Failed: fail(FileError::DiskError); return std::nullopt;
            case Settled::Dropped:
            case Settled::Restored: changed = true; break;
            case Settled::Absent: break;
            }
            if (changed && ::lstat(target.constData(), &old) != 0) {
                failErrno(errno);
                return std::nullopt;
            }
        }
        if (changed)
            ::fsync(dir.get());
    }
    // A new file renamed over the old one would be a stranger to the old
    // one's other names, would belong to us and would lose the attributes:
    // then the old file itself is written.
    const bool root = ::geteuid() == 0;
    const bool inPlace = hasOld
                         && (old.st_nlink > 1 || hasExtendedAttributes(target)
                             || (!root && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())));
    if (inPlace)
        return writeInPlace(target, old, head, keepTail) ? std::optional(DiskFileStore::Route::InPlace) : std::nullopt;
    return replaceByRename(target, hasOld ? &old : nullptr, head, keepTail)
               ? std::optional(DiskFileStore::Route::Renamed)
               : std::nullopt;
}

// A new hidden file in folder, locked (see takeLock). A clean-up that opened
// the name before the lock was taken removes the file: then another name is
// tried.
int Save::createLocked(const QByteArray &folder, QByteArray *path)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        QByteArray temp = folder + '/' + NewCopyPrefix + "XXXXXX";
        Fd fd(m_io.createTemporary(temp.data()));
        if (fd.get() < 0)
            return -1;
        const bool locked = takeLock(fd.get());
        if (!locked && errno != EWOULDBLOCK) {
            *path = temp; // a file system without locks: as before there were any
            return fd.release();
        }
        if (locked && stillNamed(AT_FDCWD, temp.constData(), fd.get())) {
            *path = temp;
            return fd.release();
        }
    }
    errno = EAGAIN;
    return -1;
}

// Writes head, then (when keepTail) the old file's bytes past it, into a new
// file beside the target, syncs it and renames it over the target. Any failure
// removes the new file and leaves the old one as it was.
bool Save::replaceByRename(const QByteArray &target, const struct stat *old, const QByteArray &head, bool keepTail)
{
    Fd source;
    if (old && keepTail && old->st_size > head.size()) {
        source.reset(openRegular(target, m_error));
        if (source.get() < 0)
            return false;
    }
    const QByteArray folder = folderOf(target);
    QByteArray temp;
    Fd out(createLocked(folder, &temp));
    if (out.get() < 0)
        return fail(folderRefused(errno, old != nullptr));
    auto failWritten = [&](int code) {
        out.reset();
        ::unlink(temp.constData());
        return failErrno(code);
    };
    if (!m_io.writeAll(out.get(), head.constData(), head.size(), 0))
        return failWritten(errno);
    if (source.get() >= 0 && !copyRange(m_io, source.get(), out.get(), head.size(), -1, true))
        return failWritten(errno);
    if (::fchmod(out.get(), old ? (old->st_mode & 07777) : newFileMode()) != 0)
        return failWritten(errno);
    // Root saving a user's level gives the new file back to its owner (a
    // user writing someone else's file never comes here: see run()).
    if (old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid())
        && ::fchown(out.get(), old->st_uid, old->st_gid) != 0)
        return failWritten(errno);
    // The data must be on the disk before the name points at it; a delayed
    // allocation failure shows up here, not in write().
    if (!m_io.sync(out.get()))
        return failWritten(errno);
    // The lock lives as long as one descriptor of this open does: the second
    // keeps the new copy ours until its rename, while close() on the first
    // still reports what a network file system kept back.
    const Fd lockHolder(::dup(out.get()));
    if (lockHolder.get() < 0)
        return failWritten(errno);
    if (::close(out.release()) != 0)
        return failWritten(errno);
    if (!m_io.rename(temp.constData(), target.constData())) {
        const int code = errno;
        struct stat dir {};
        if (code == EPERM && ::stat(folder.constData(), &dir) == 0 && (dir.st_mode & S_ISVTX)) {
            ::unlink(temp.constData());
            return fail(FileError::StickyFolder);
        }
        return failWritten(code);
    }
    // Make the rename itself durable; the new file is complete either way, and
    // some file systems cannot sync a folder, so a failure here is not a
    // failed save.
    m_io.syncFolder(folder);
    return true;
}

// Writes the old file itself, after a synced copy of all its bytes is in
// place beside it, followed by a record of what this save writes; a failure
// puts the old bytes back. The save holds the copy's lock to its end. A kill
// half-way leaves the copy unlocked, and the next save of the file or the
// next listing of the folder settles it (settleInterruptedSaves).
bool Save::writeInPlace(const QByteArray &target, const struct stat &old, const QByteArray &head, bool keepTail)
{
    Fd file(::open(target.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return failErrno(errno);
    struct stat now {};
    if (::fstat(file.get(), &now) != 0 || !S_ISREG(now.st_mode) || now.st_ino != old.st_ino || now.st_dev != old.st_dev)
        return fail(FileError::NotAFile);

    const QByteArray folder = folderOf(target);
    const Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return failErrno(errno);
    const QByteArray copyName = keptCopyName(now.st_ino);
    const QByteArray copyPath = folder + '/' + copyName;
    Fd copy;
    SaveRecord record;
    // Only a whole, synced copy with its record carries the kept name. run()
    // settled a copy left for this file; one there now came since: another
    // save's while its lock is held, else one killed in between, which is
    // settled (put back if it tore the file) before the file is copied again.
    for (int attempt = 0;; ++attempt) {
        QByteArray temp;
        copy.reset(createLocked(folder, &temp));
        if (copy.get() < 0)
            return fail(folderRefused(errno, true));
        auto dropTemp = [&](int code) {
            ::unlink(temp.constData());
            copy.reset();
            return failErrno(code);
        };
        struct stat copied {};
        if (!copyRange(m_io, file.get(), copy.get(), 0, -1, true) || ::fstat(copy.get(), &copied) != 0)
            return dropTemp(errno);
        record = recordOf(copied.st_size, head, keepTail, bornNsOf(file.get()));
        const QByteArray trailer = record.encode();
        if (!m_io.writeAll(copy.get(), trailer.constData(), trailer.size(), record.oldSize) || !m_io.sync(copy.get()))
            return dropTemp(errno);
        if (m_io.renameNoReplace(temp.constData(), copyPath.constData()))
            break;
        const int code = errno;
        ::unlink(temp.constData());
        copy.reset();
        if (code != EEXIST)
            return failErrno(code);
        if (attempt == 1)
            return fail(FileError::SaveUnderWay);
        switch (settleKeptCopy(dir.get(), copyName, file.get())) {
        case Settled::Held: return fail(FileError::SaveUnderWay);
        case Settled::Failed: return fail(FileError::DiskError);
        case Settled::Absent:
        case Settled::Dropped:
        case Settled::Restored: break;
        }
    }
    auto dropCopy = [&] {
        ::unlink(copyPath.constData());
        copy.reset();
    };
    if (!m_io.syncFolder(folder)) {
        const int code = errno;
        dropCopy();
        return failErrno(code);
    }

    const bool written = m_io.writeAll(file.get(), head.constData(), head.size(), 0)
                         && (keepTail || record.oldSize <= head.size() || m_io.truncate(file.get(), head.size()))
                         && m_io.sync(file.get());
    if (!written) {
        const int code = errno;
        // Putting the old bytes back writes over blocks the file already had,
        // so it works where the new bytes failed for want of room.
        if (restoreFromCopy(file.get(), copy.get(), record.oldSize, head.size(), keepTail))
            dropCopy();
        return failErrno(code);
    }
    dropCopy();
    m_io.syncFolder(folder);
    return true;
}

} // namespace

std::optional<QByteArray> DiskFileStore::readAll(const QString &path)
{
    return readHead(path, std::numeric_limits<qint64>::max());
}

std::optional<QByteArray> DiskFileStore::readHead(const QString &path, qint64 maxBytes, FileError *error)
{
    if (path.isEmpty()) {
        setError(error, FileError::NoSuchFile);
        return std::nullopt;
    }
    Fd fd(openRegular(nativeName(path), error));
    if (fd.get() < 0)
        return std::nullopt;
    return readUpTo(fd.get(), maxBytes, error);
}

bool DiskFileStore::save(const QString &path, const QByteArray &head, bool keepTail, FileError *error)
{
    if (path.isEmpty()) {
        setError(error, FileError::NoSuchFile);
        return false;
    }
    const auto route = Save(m_faults, error).run(nativeName(path), head, keepTail);
    if (route)
        m_lastRoute = *route;
    return bool(route);
}

bool DiskFileStore::replaceAll(const QString &path, const QByteArray &bytes, FileError *error)
{
    return save(path, bytes, false, error);
}

bool DiskFileStore::overlay(const QString &path, const QByteArray &head, FileError *error)
{
    return save(path, head, true, error);
}

bool DiskFileStore::remove(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray name = nativeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return ::unlink(name.constData()) == 0;
}

bool DiskFileStore::exists(const QString &path)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(nativeName(path).constData(), &st) == 0;
}

QStringList DiskFileStore::list(const QString &folder, const QString &pattern)
{
    Dir dir(::opendir(nativeName(folder).constData()));
    if (!dir.get())
        return {};
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    while (const dirent *entry = ::readdir(dir.get())) {
        if (entry->d_name[0] == '.')
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir.get()), entry->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)
            || ::faccessat(::dirfd(dir.get()), entry->d_name, R_OK, 0) != 0)
            continue;
        const QString name = fromNativeName(QByteArray(entry->d_name));
        // The pattern sees stray bytes as marks: a regular expression takes
        // no lone surrogates.
        QString shown = name;
        for (QChar &c : shown)
            if (c.isSurrogate()
                && (c.isLowSurrogate() ? &c == shown.data() || !(&c - 1)->isHighSurrogate()
                                       : &c == shown.data() + shown.size() - 1 || !(&c + 1)->isLowSurrogate()))
                c = QChar::ReplacementCharacter;
        if (match.match(shown).hasMatch())
            names << name;
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

std::optional<FileStamp> DiskFileStore::stamp(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    Fd fd(openRegular(nativeName(path), nullptr));
    if (fd.get() < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return std::nullopt;
    const auto head = readUpTo(fd.get(), FileStamp::HashedBytes, nullptr);
    if (!head)
        return std::nullopt;
    return FileStamp{qint64(st.st_size), modifiedNs(st), QCryptographicHash::hash(*head, QCryptographicHash::Sha256)};
}

bool isTemporaryFileName(const QString &name)
{
    const QByteArray bytes = nativeName(name);
    return isNewCopyName(bytes) || isKeptCopyName(bytes);
}

QStringList settleInterruptedSaves(const QString &folder)
{
    const QByteArray folderName = nativeName(folder);
    const Fd dfd(::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const int again = dfd.get() < 0 ? -1 : ::dup(dfd.get());
    Dir dir(again < 0 ? nullptr : ::fdopendir(again));
    if (!dir.get()) {
        if (again >= 0)
            ::close(again);
        return {};
    }
    QList<QByteArray> newCopies, keptCopies;
    QList<QPair<ino_t, QByteArray>> files;
    while (const dirent *entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (isNewCopyName(name)) {
            newCopies << name;
        } else if (isKeptCopyName(name)) {
            keptCopies << name;
        } else {
            struct stat st {};
            if (::fstatat(dfd.get(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
                files.append({st.st_ino, name});
        }
    }
    bool changed = false;
    for (const QByteArray &name : newCopies)
        changed |= settleNewCopy(dfd.get(), name) == Settled::Dropped;
    QStringList restored;
    for (const QByteArray &name : keptCopies) {
        const ino_t inode = ino_t(name.mid(KeptCopyPrefix.size()).toULongLong(nullptr, 16));
        const auto owner =
            std::find_if(files.cbegin(), files.cend(), [inode](const auto &f) { return f.first == inode; });
        Fd file;
        if (owner != files.cend()) {
            file.reset(::openat(dfd.get(), owner->second.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            // A file this process may not write is left to one that may.
            if (file.get() < 0)
                continue;
        }
        const Settled outcome = settleKeptCopy(dfd.get(), name, file.get());
        changed |= outcome == Settled::Dropped || outcome == Settled::Restored;
        if (outcome == Settled::Restored)
            restored << fromNativeName(folderName + '/' + owner->second);
    }
    if (changed)
        ::fsync(dfd.get());
    return restored;
}

#endif // Q_OS_UNIX
