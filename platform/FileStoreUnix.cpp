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

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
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
// symlinks apply in sticky folders, here in every folder).
bool resolveLinks(QByteArray *path, FileError *error)
{
    for (int hop = 0;; ++hop) {
        struct stat st {};
        if (::lstat(path->constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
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
        QByteArray dest(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path->constData(), dest.data(), size_t(dest.size()));
        if (n < 0 || n >= dest.size()) {
            setError(error, fromErrno(n < 0 ? errno : ENAMETOOLONG, true));
            return false;
        }
        dest.truncate(n);
        *path = dest.startsWith('/') ? dest : folderOf(*path) + '/' + dest;
    }
}

// Hidden, fixed-length names, so that any name that is valid for a level is
// valid for its temporary file as well: ".murk-" and six random characters
// for a new copy, ".murk~" and the file's inode number in hex for the copy of
// the old bytes kept while a file is written in place.
const QByteArray NewCopyPrefix = QByteArrayLiteral(".murk-");
const QByteArray KeptCopyPrefix = QByteArrayLiteral(".murk~");
constexpr int NewCopyLength = 12;
constexpr int KeptCopyLength = 22;

QByteArray keptCopyName(ino_t inode)
{
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(inode));
    return KeptCopyPrefix + QByteArray(hex, 16);
}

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

qint64 nowNs()
{
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 modifiedNs(const struct stat &st)
{
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Taken when the program starts: files of a save left behind are older.
const qint64 g_programStartNs = nowNs();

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
    // The cause when a file may be written but its folder refuses a new file.
    FileError folderRefused(int code, bool fileWritable) const
    {
        if ((code == EACCES || code == EPERM) && fileWritable)
            return FileError::FolderNotWritable;
        if (code == EACCES)
            return FileError::FolderNotWritable;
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
    QByteArray temp = folder + '/' + NewCopyPrefix + "XXXXXX";
    Fd out(m_io.createTemporary(temp.data()));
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
// place beside it; a failure puts the old bytes back. A kill half-way leaves
// the copy, and the next start puts it back (removeStaleTemporaryFiles).
bool Save::writeInPlace(const QByteArray &target, const struct stat &old, const QByteArray &head, bool keepTail)
{
    Fd file(::open(target.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return failErrno(errno);
    struct stat now {};
    if (::fstat(file.get(), &now) != 0 || !S_ISREG(now.st_mode) || now.st_ino != old.st_ino || now.st_dev != old.st_dev)
        return fail(FileError::NotAFile);

    const QByteArray folder = folderOf(target);
    const QByteArray copyPath = folder + '/' + keptCopyName(now.st_ino);
    QByteArray temp = folder + '/' + NewCopyPrefix + "XXXXXX";
    Fd copy(m_io.createTemporary(temp.data()));
    if (copy.get() < 0)
        return fail(folderRefused(errno, true));
    auto dropTemp = [&](int code) {
        copy.reset();
        ::unlink(temp.constData());
        return failErrno(code);
    };
    if (!copyRange(m_io, file.get(), copy.get(), 0, -1, true) || !m_io.sync(copy.get()))
        return dropTemp(errno);
    copy.reset();
    // Only a whole, synced copy carries the name the next start puts back
    // from; one that is there already belongs to another save of this file.
    if (!m_io.renameNoReplace(temp.constData(), copyPath.constData())) {
        const int code = errno;
        ::unlink(temp.constData());
        return code == EEXIST ? fail(FileError::DiskError) : failErrno(code);
    }
    if (!m_io.syncFolder(folder)) {
        const int code = errno;
        ::unlink(copyPath.constData());
        return failErrno(code);
    }

    const bool written = m_io.writeAll(file.get(), head.constData(), head.size(), 0)
                         && (keepTail || now.st_size <= head.size() || m_io.truncate(file.get(), head.size()))
                         && m_io.sync(file.get());
    if (!written) {
        const int code = errno;
        // Putting the old bytes back writes over blocks the file already had,
        // so it works where the new bytes failed for want of room.
        if (restoreFromCopy(file.get(), copyPath, head.size(), keepTail))
            ::unlink(copyPath.constData());
        return failErrno(code);
    }
    ::unlink(copyPath.constData());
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

int removeStaleTemporaryFiles(const QString &folder, std::optional<qint64> olderThanNs)
{
    const qint64 limit = olderThanNs.value_or(g_programStartNs);
    const QByteArray folderName = nativeName(folder);
    Dir dir(::opendir(folderName.constData()));
    if (!dir.get())
        return 0;
    const int dfd = ::dirfd(dir.get());
    QList<QByteArray> newCopies, keptCopies;
    QList<QPair<ino_t, QByteArray>> files;
    while (const dirent *entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        struct stat st {};
        if (::fstatat(dfd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        const bool stale = modifiedNs(st) < limit;
        if (isNewCopyName(name)) {
            if (stale)
                newCopies << name;
        } else if (isKeptCopyName(name)) {
            if (stale)
                keptCopies << name;
        } else {
            files.append({st.st_ino, name});
        }
    }
    for (const QByteArray &name : newCopies)
        ::unlinkat(dfd, name.constData(), 0);
    for (const QByteArray &name : keptCopies) {
        const ino_t inode = ino_t(name.mid(KeptCopyPrefix.size()).toULongLong(nullptr, 16));
        const auto owner =
            std::find_if(files.cbegin(), files.cend(), [inode](const auto &f) { return f.first == inode; });
        bool restored = owner == files.cend(); // its file is gone: nothing to put back
        if (!restored) {
            Fd file(::openat(dfd, owner->second.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            // The whole file is rebuilt from the copy: how much of it the
            // interrupted save had written is not known.
            restored = file.get() >= 0 && ::ftruncate(file.get(), 0) == 0
                       && restoreFromCopy(file.get(), folderName + '/' + name, 0, false);
        }
        if (restored)
            ::unlinkat(dfd, name.constData(), 0);
    }
    if (!newCopies.isEmpty() || !keptCopies.isEmpty())
        ::fsync(dfd);
    return int(newCopies.size() + keptCopies.size());
}

#endif // Q_OS_UNIX
