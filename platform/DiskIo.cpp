// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include "platform/DiskIo.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

namespace DiskIo {

// Wraps the Unix calls a save is built from, with failures given as a FileError or left in errno.
// Names go to the disk through nativeName and come back through fromNativeName; a name read from
// the disk returns as the same bytes. Reading goes from openRegular to readUpTo, which leaves
// closing the descriptor to the caller. Writing goes through FaultyIo, which asks the hook before
// the system call. copyRange moves data through a FaultyIo in bounded chunks, and restoreFromCopy
// runs it with one that has no hook.
FileError fromErrno(int code, bool writing)
{
    switch (code) {
    // A save may create its file, so when writing, ENOENT is put down to the folder.
    case ENOENT: return writing ? FileError::NoSuchFolder : FileError::NoSuchFile;
    case ENOTDIR: return FileError::NoSuchFolder;
    case EACCES:
    case EPERM: return writing ? FileError::NoWritePermission : FileError::NoReadPermission;
    case EROFS: return writing ? FileError::ReadOnlyDisk : FileError::NoReadPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileError::DiskFull;
    case EISDIR:
    case ENXIO:
    case ENODEV: return FileError::NotAFile;
    default: return FileError::DiskError;
    }
}

QByteArray nativeName(const QString &name)
{
    QByteArray out;
    // A UTF-16 unit needs at most three UTF-8 bytes.
    out.reserve(name.size() * 3);
    qsizetype runStart = 0;
    auto flush = [&](qsizetype end) {
        if (end > runStart)
            out += QStringView(name).mid(runStart, end - runStart).toUtf8();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        // After a high surrogate, the same range is the second half of an ordinary pair and stays
        // in the run. A lone one is a raw byte: U+DCFF gives back 0xFF.
        if (c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !QChar::isHighSurrogate(name.at(i - 1).unicode()))) {
            flush(i);
            out += char(c - 0xDC00);
            runStart = i + 1;
        }
    }
    flush(name.size());
    return out;
}

namespace {
// The length of the valid UTF-8 sequence at bytes[i], 0 when there is none,
// with its code point in *cp: no overlong forms, no surrogates, nothing past
// U+10FFFF.
int sequenceAt(const QByteArray &bytes, qsizetype i, char32_t *cp)
{
    const auto b = [&](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    const unsigned char lead = b(i);
    int length;
    char32_t value;
    // The smallest code point that needs this length: E0 80 80 decodes to 0, below 0x800, and is
    // refused as overlong.
    char32_t least;
    if (lead < 0x80) {
        *cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        // Each step adds six bits: E2 82 AC goes 2, 130, 8364, which is U+20AC.
        value = (value << 6) | (b(i + k) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *cp = value;
    return length;
}
} // namespace

QString fromNativeName(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const int length = sequenceAt(bytes, i, &cp);
        if (length == 0) {
            // A byte below 0x80 is a sequence of its own, so what fails here is 0x80 or more and
            // lands in U+DC80 to U+DCFF. One byte is consumed, since the next may start a valid
            // sequence.
            out += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes.at(i))));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(cp)) {
            out += QChar(QChar::highSurrogate(cp));
            out += QChar(QChar::lowSurrogate(cp));
        } else {
            out += QChar(char16_t(cp));
        }
        i += length;
    }
    return out;
}

int openRegular(const QByteArray &name, FileError *error)
{
    auto fail = [error](FileError reason) {
        if (error)
            *error = reason;
        return -1;
    };
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return fail(fromErrno(errno, false));
    if (!S_ISREG(st.st_mode))
        return fail(FileError::NotAFile);
    Fd fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return fail(fromErrno(errno, false));
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return fail(FileError::NotAFile);
    // The caller owns the descriptor from here on; on the failure returns above, Fd closes it.
    return fd.release();
}

std::optional<QByteArray> readUpTo(int fd, qint64 maxBytes, FileError *error)
{
    struct stat st {};
    ::fstat(fd, &st);
    QByteArray bytes;
    // Only a hint to save reallocations. The loop goes by what read returns, so a file that has
    // grown is still read up to maxBytes.
    bytes.reserve(qsizetype(qMin<qint64>(maxBytes, qMax<qint64>(st.st_size, 0))));
    QByteArray chunk(CopyChunk, Qt::Uninitialized);
    while (bytes.size() < maxBytes) {
        const ssize_t n = ::read(fd, chunk.data(), size_t(qMin<qint64>(CopyChunk, maxBytes - bytes.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (error)
                *error = fromErrno(errno, false);
            // The bytes read so far are dropped, so a partial read cannot pass for a short file.
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(chunk.constData(), n);
    }
    return bytes;
}

bool FaultyIo::faulted(DiskFileStore::Op op, qint64 *bytes)
{
    if (!m_faults || !*m_faults)
        return false;
    qint64 unused = 0;
    // The hook gets a valid pointer even from calls that have no byte count.
    const int code = (*m_faults)(op, bytes ? bytes : &unused);
    if (code == 0)
        return false;
    errno = code;
    return true;
}

int FaultyIo::createTemporary(char *pathTemplate)
{
    if (faulted(DiskFileStore::Op::CreateTemporary))
        return -1;
    return ::mkostemp(pathTemplate, O_CLOEXEC);
}

bool FaultyIo::writeAll(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        qint64 chunk = size;
        if (faulted(DiskFileStore::Op::Write, &chunk))
            return false;
        // The hook may have changed chunk; the bounds keep pwrite inside the data. With 10 bytes
        // left and chunk lowered to 4, 4 are written, then the hook is asked again about the other
        // 6.
        chunk = qBound<qint64>(0, chunk, size);
        const ssize_t n = ::pwrite(fd, data, size_t(chunk), off_t(offset));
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

bool FaultyIo::truncate(int fd, qint64 length)
{
    return !faulted(DiskFileStore::Op::Truncate) && ::ftruncate(fd, off_t(length)) == 0;
}

bool FaultyIo::sync(int fd)
{
    return !faulted(DiskFileStore::Op::Sync) && ::fsync(fd) == 0;
}

bool FaultyIo::syncFolder(const QByteArray &folder)
{
    if (faulted(DiskFileStore::Op::SyncFolder))
        return false;
    Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a folder: that loses nothing written.
    return dir.get() < 0 || ::fsync(dir.get()) == 0 || errno == EINVAL;
}

bool FaultyIo::rename(const char *from, const char *to)
{
    return !faulted(DiskFileStore::Op::Rename) && ::rename(from, to) == 0;
}

bool FaultyIo::renameNoReplace(const char *from, const char *to)
{
    if (faulted(DiskFileStore::Op::Rename))
        return false;
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    // These two errors mean the flag or the call is not supported here, so link gets its turn; it
    // refuses an existing name too. Other errors, EEXIST among them, are final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // A file system without it: a second name, then the first one goes.
    if (::link(from, to) != 0)
        return false;
    ::unlink(from);
    return true;
}

bool copyRange(FaultyIo &io, int from, int to, qint64 start, qint64 end, bool keepHoles)
{
    struct stat st {};
    if (::fstat(from, &st) != 0)
        return false;
    if (end < 0 || end > st.st_size)
        end = st.st_size;
    QByteArray buffer(CopyChunk, Qt::Uninitialized);
    qint64 offset = start;
    while (offset < end) {
        qint64 dataStart = offset;
        qint64 dataEnd = end;
#ifdef SEEK_DATA
        if (keepHoles) {
            const off_t data = ::lseek(from, off_t(offset), SEEK_DATA);
            if (data < 0 && errno == ENXIO)
                break; // only a hole is left
            // On any other lseek failure the range stays offset to end and is copied as plain
            // data. With data only at 8192 to 12288 and offset 0, just those 4096 bytes are read,
            // and the next search starts at 12288. Moving the file position does no harm, because
            // pread and pwrite take explicit offsets.
            if (data >= 0) {
                dataStart = qMin<qint64>(data, end);
                const off_t hole = ::lseek(from, data, SEEK_HOLE);
                dataEnd = hole >= 0 ? qMin<qint64>(hole, end) : end;
            }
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
            if (!io.writeAll(to, buffer.constData(), n, at))
                return false;
            at += n;
        }
        // At least one byte forward, so the loop advances even when nothing could be read at
        // offset.
        offset = qMax(dataEnd, offset + 1);
    }
    // Extending over a trailing hole allocates nothing; it may still fail
    // (EFBIG) and then the copy fails.
    struct stat now {};
    if (::fstat(to, &now) != 0)
        return false;
    return now.st_size >= end || io.truncate(to, end);
}

bool restoreFromCopy(int file, int copy, qint64 oldSize, qint64 changedBytes, bool keepTail)
{
    FaultyIo plain;
    // The copy holds only oldSize old bytes: after 300 changed bytes over an old 100, 100 are put
    // back and the next step cuts the rest.
    const qint64 dense = qMin(changedBytes, oldSize);
    if (dense > 0 && !copyRange(plain, copy, file, 0, dense, false))
        return false;
    // This must come before the tail copy: it drops bytes the save added, or extends the file with
    // zeros, which the holes skipped below rely on.
    if (::ftruncate(file, off_t(oldSize)) != 0)
        return false;
    if (!keepTail && !copyRange(plain, copy, file, dense, oldSize, true))
        return false;
    return ::fsync(file) == 0;
}

} // namespace DiskIo

#endif // Q_OS_UNIX
