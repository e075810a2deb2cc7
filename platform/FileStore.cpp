// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace {
FileStore *g_store = nullptr;

void setError(FileError *error, FileError value)
{
    if (error)
        *error = value;
}
} // namespace

std::optional<QByteArray> DiskFileStore::readAll(const QString &path)
{
    return readHead(path, std::numeric_limits<qint64>::max());
}

#ifdef Q_OS_UNIX

// The disk store speaks to the system directly: Qt's file classes report a
// failed write only as "WriteError" (the user needs to know whether the disk is
// full or the folder is read-only), QSaveFile 6.4 commits a file whose buffered
// write failed, and nothing in Qt opens a path without blocking on a pipe.
namespace {

// Buffer size for copying an old file's tail into its replacement.
constexpr qint64 CopyChunk = 64 * 1024;

FileError fromErrno(int code, bool writing)
{
    switch (code) {
    case ENOENT:
        return writing ? FileError::NoSuchFolder : FileError::NoSuchFile;
    case ENOTDIR:
        return FileError::NoSuchFolder;
    case EACCES:
    case EPERM:
    case EROFS:
        return writing ? FileError::NoWritePermission : FileError::NoReadPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError::DiskFull;
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return FileError::NotAFile;
    default:
        return FileError::DiskError;
    }
}

// Closes a descriptor when it leaves scope; release() hands it back.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// Opens a regular file for reading. The type is checked before opening (so a
// pipe is never opened by name for a blocking read) and again on the open
// descriptor (the path may have changed in between); O_NONBLOCK keeps the open
// itself from waiting for a pipe's writer. Returns -1 and sets the error.
int openRegular(const QByteArray &name, FileError *error)
{
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        setError(error, fromErrno(errno, false));
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        setError(error, FileError::NotAFile);
        return -1;
    }
    Fd fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        setError(error, fromErrno(errno, false));
        return -1;
    }
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        setError(error, FileError::NotAFile);
        return -1;
    }
    return fd.release();
}

// Writes all of [data, data + size) at offset; false with errno set on any
// failure, a short write included.
bool writeAllAt(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(size), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

// Copies the bytes of `from` between offset `start` and its end into `to` at
// the same offsets, with bounded memory. Holes stay holes (a sparse gigabyte
// costs neither time nor disk), and `to` ends as long as `from`.
bool copyTail(int from, int to, qint64 start)
{
    struct stat st {};
    if (::fstat(from, &st) != 0)
        return false;
    const qint64 end = st.st_size;
    QByteArray buffer(CopyChunk, Qt::Uninitialized);
    qint64 offset = start;
    while (offset < end) {
        qint64 dataStart = offset;
        qint64 dataEnd = end;
#ifdef SEEK_DATA
        const off_t data = ::lseek(from, off_t(offset), SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break; // only a hole is left
        if (data >= 0) {
            dataStart = data;
            const off_t hole = ::lseek(from, data, SEEK_HOLE);
            dataEnd = hole >= 0 ? qMin<qint64>(hole, end) : end;
        }
#endif
        for (qint64 at = dataStart; at < dataEnd;) {
            const ssize_t n = ::pread(from, buffer.data(), size_t(qMin(CopyChunk, dataEnd - at)), off_t(at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return false;
            if (n == 0) {
                dataEnd = at; // the file shrank under us: keep what is there
                break;
            }
            if (!writeAllAt(to, buffer.constData(), n, at))
                return false;
            at += n;
        }
        offset = qMax(dataEnd, offset + 1);
    }
    // Extending over a trailing hole allocates nothing; it may still fail
    // (EFBIG) and then the save fails.
    struct stat now {};
    if (::fstat(to, &now) != 0)
        return false;
    return now.st_size >= end || ::ftruncate(to, off_t(end)) == 0;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes `head`, then (when keepTail) the old file's bytes past it, into a new
// file beside the target, syncs it and renames it over the target. Any failure
// removes the new file and leaves the old one as it was.
bool writeReplacing(const QString &path, const QByteArray &head, bool keepTail, FileError *error)
{
    auto fail = [error](FileError reason) {
        setError(error, reason);
        return false;
    };
    if (path.isEmpty())
        return fail(FileError::NoSuchFile);
    QByteArray target = QFile::encodeName(path);
    struct stat old {};
    bool hasOld = ::lstat(target.constData(), &old) == 0;
    if (hasOld && S_ISLNK(old.st_mode)) {
        // Save through a link to the file it names, as an editor would.
        char resolved[PATH_MAX];
        if (::realpath(target.constData(), resolved)) {
            target = resolved;
            hasOld = ::stat(target.constData(), &old) == 0;
        } else {
            hasOld = false; // a dangling link: the new file replaces the link
        }
    }
    if (!hasOld && errno != ENOENT)
        return fail(fromErrno(errno, true));
    if (hasOld && !S_ISREG(old.st_mode))
        return fail(FileError::NotAFile);
    // A read-only file is refused even though the folder would allow
    // replacing it: the user made it read-only for a reason.
    if (hasOld && ::access(target.constData(), W_OK) != 0)
        return fail(fromErrno(errno, true));

    Fd source;
    if (hasOld && keepTail && old.st_size > head.size()) {
        source.reset(openRegular(target, error));
        if (source.get() < 0)
            return false;
    }

    QByteArray temp = target + ".XXXXXX";
    Fd out(::mkostemp(temp.data(), O_CLOEXEC));
    if (out.get() < 0)
        return fail(fromErrno(errno, true));
    auto failWritten = [&](int code) {
        out.reset();
        ::unlink(temp.constData());
        return fail(fromErrno(code, true));
    };
    if (!writeAllAt(out.get(), head.constData(), head.size(), 0))
        return failWritten(errno);
    if (source.get() >= 0 && !copyTail(source.get(), out.get(), head.size()))
        return failWritten(errno);
    if (::fchmod(out.get(), hasOld ? (old.st_mode & 07777) : newFileMode()) != 0)
        return failWritten(errno);
    // Keep the owner too where we may (root saving a user's level); elsewhere
    // the new file is ours, as any rewrite by us would make it.
    if (hasOld && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        [[maybe_unused]] const int kept = ::fchown(out.get(), old.st_uid, old.st_gid);
    }
    // The data must be on the disk before the name points at it; a delayed
    // allocation failure shows up here, not in write().
    if (::fsync(out.get()) != 0)
        return failWritten(errno);
    if (::close(out.release()) != 0)
        return failWritten(errno);
    if (::rename(temp.constData(), target.constData()) != 0)
        return failWritten(errno);
    // Make the rename itself durable; the new file is complete either way, and
    // some file systems cannot sync a folder, so a failure here is not a
    // failed save.
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
    return true;
}

} // namespace

std::optional<QByteArray> DiskFileStore::readHead(const QString &path, qint64 maxBytes, FileError *error)
{
    if (path.isEmpty()) {
        setError(error, FileError::NoSuchFile);
        return std::nullopt;
    }
    Fd fd(openRegular(QFile::encodeName(path), error));
    if (fd.get() < 0)
        return std::nullopt;
    struct stat st {};
    ::fstat(fd.get(), &st);
    QByteArray bytes;
    bytes.reserve(qsizetype(qMin<qint64>(maxBytes, qMax<qint64>(st.st_size, 0))));
    QByteArray chunk(CopyChunk, Qt::Uninitialized);
    while (bytes.size() < maxBytes) {
        const ssize_t n = ::read(fd.get(), chunk.data(), size_t(qMin<qint64>(CopyChunk, maxBytes - bytes.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            setError(error, fromErrno(errno, false));
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(chunk.constData(), n);
    }
    return bytes;
}

bool DiskFileStore::replaceAll(const QString &path, const QByteArray &bytes, FileError *error)
{
    return writeReplacing(path, bytes, false, error);
}

bool DiskFileStore::overlay(const QString &path, const QByteArray &head, FileError *error)
{
    return writeReplacing(path, head, true, error);
}

#else // not Q_OS_UNIX: the same contract through Qt, with coarser reasons

namespace {
FileError pathProblem(const QString &path, bool writing)
{
    const QFileInfo info(path);
    if (path.isEmpty())
        return FileError::NoSuchFile;
    if (info.exists() && !info.isFile())
        return FileError::NotAFile;
    if (!info.exists())
        return writing ? (info.absoluteDir().exists() ? FileError::None : FileError::NoSuchFolder)
                       : FileError::NoSuchFile;
    if (writing && !info.isWritable())
        return FileError::NoWritePermission;
    return FileError::None;
}

bool writeReplacing(const QString &path, const QByteArray &head, bool keepTail, FileError *error)
{
    if (const FileError problem = pathProblem(path, true); problem != FileError::None) {
        setError(error, problem);
        return false;
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        setError(error, FileError::NoWritePermission);
        return false;
    }
    bool ok = out.write(head) == head.size();
    QFile old(path);
    if (ok && keepTail && old.open(QIODevice::ReadOnly) && old.size() > head.size()) {
        ok = old.seek(head.size());
        while (ok && !old.atEnd()) {
            const QByteArray chunk = old.read(64 * 1024);
            ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
        }
    }
    // QSaveFile commits even after a failed buffered write: flush first.
    if (!ok || !out.flush() || out.error() != QFileDevice::NoError) {
        out.cancelWriting();
        setError(error, FileError::DiskFull);
        return false;
    }
    if (!out.commit()) {
        setError(error, FileError::DiskError);
        return false;
    }
    return true;
}
} // namespace

std::optional<QByteArray> DiskFileStore::readHead(const QString &path, qint64 maxBytes, FileError *error)
{
    if (const FileError problem = pathProblem(path, false); problem != FileError::None) {
        setError(error, problem);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, FileError::NoReadPermission);
        return std::nullopt;
    }
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        setError(error, FileError::DiskError);
        return std::nullopt;
    }
    return bytes;
}

bool DiskFileStore::replaceAll(const QString &path, const QByteArray &bytes, FileError *error)
{
    return writeReplacing(path, bytes, false, error);
}

bool DiskFileStore::overlay(const QString &path, const QByteArray &head, FileError *error)
{
    return writeReplacing(path, head, true, error);
}

#endif

bool DiskFileStore::remove(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    return QFile::remove(path);
}

bool DiskFileStore::exists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

QStringList DiskFileStore::list(const QString &folder, const QString &pattern)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    return dir.entryList({pattern}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

FileStore &fileStore()
{
    static DiskFileStore disk;
    return g_store ? *g_store : disk;
}

void setFileStore(FileStore *store)
{
    g_store = store;
}

bool DeleteFileAt(const QString &path)
{
    return fileStore().remove(path);
}
