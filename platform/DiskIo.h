// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The system calls under the Unix disk store (platform/FileStoreUnix.cpp),
// with the store's fault hook between a save and the calls tests make fail.

#include "platform/FileStore.h"

#include <QByteArray>
#include <QString>

#include <dirent.h>
#include <optional>
#include <sys/types.h>
#include <unistd.h>

namespace DiskIo {

// Buffer size for copying a file's bytes, in bytes.
constexpr qint64 CopyChunk = 64 * 1024;

FileError fromErrno(int code, bool writing);

// A file name's bytes: UTF-8, except that a lone surrogate U+DC80 to U+DCFF
// stands for the byte 0x80 to 0xFF it was read from (fromNativeName), so a
// name that is not UTF-8 goes back to the disk as the bytes it had.
QByteArray nativeName(const QString &name);
QString fromNativeName(const QByteArray &bytes);

// Closes a descriptor when it leaves scope; release() hands it back.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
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

class Dir {
public:
    explicit Dir(DIR *dir) : m_dir(dir) {}
    ~Dir()
    {
        if (m_dir)
            ::closedir(m_dir);
    }
    Dir(const Dir &) = delete;
    Dir &operator=(const Dir &) = delete;
    DIR *get() const { return m_dir; }

private:
    DIR *m_dir;
};

// Opens a regular file for reading. The type is checked before opening (so a
// pipe is never opened by name for a blocking read) and again on the open
// descriptor (the path may have changed in between); O_NONBLOCK keeps the open
// itself from waiting for a pipe's writer. Returns -1 and sets the error.
int openRegular(const QByteArray &name, FileError *error);
// At most maxBytes bytes from the descriptor's position on.
std::optional<QByteArray> readUpTo(int fd, qint64 maxBytes, FileError *error);

// The calls of one save, each asking the fault hook first. Every call that
// fails returns false (or -1) with errno set, as the system call would.
class FaultyIo {
public:
    explicit FaultyIo(const DiskFileStore::FaultHook *faults = nullptr) : m_faults(faults) {}
    int createTemporary(char *pathTemplate); // mkostemp: a new file, mode 0600
    // All of [data, data + size) at offset; a short write is retried, one that
    // writes nothing fails with EIO.
    bool writeAll(int fd, const char *data, qint64 size, qint64 offset);
    bool truncate(int fd, qint64 length);
    bool sync(int fd);
    bool syncFolder(const QByteArray &folder);
    bool rename(const char *from, const char *to);
    // Fails with EEXIST when something is at `to` already.
    bool renameNoReplace(const char *from, const char *to);

private:
    bool faulted(DiskFileStore::Op op, qint64 *bytes = nullptr);
    const DiskFileStore::FaultHook *m_faults;
};

// Copies the bytes of `from` between offsets start and end (-1: its end) into
// `to` at the same offsets, with bounded memory, and makes `to` at least that
// long. With keepHoles, holes stay holes (a sparse gigabyte costs neither time
// nor disk); without, a hole is written as zeros, for a target whose bytes
// there may not be zero.
bool copyRange(FaultyIo &io, int from, int to, qint64 start, qint64 end, bool keepHoles);

// Puts the old bytes, the first oldSize bytes of the open copy, back into
// file: the first changedBytes densely, the length, and (unless keepTail, when
// nothing past changedBytes was touched) the rest; then syncs. No fault hook:
// this is the way back.
bool restoreFromCopy(int file, int copy, qint64 oldSize, qint64 changedBytes, bool keepTail);

// What a save in place keeps beside the file it writes: the old bytes, then
// the record of what the save writes (head at offset 0, the old bytes past it
// kept when keepTail) and when the file was made (bornNs, 0: not known). The
// disk store makes these; tests and the fuzzer make them to plant the
// leftovers of a killed save.
QByteArray keptCopyBytes(const QByteArray &old, const QByteArray &head, bool keepTail, qint64 bornNs = 0);
// When the file at path was made, in ns since the epoch; 0 where the file
// system does not keep it.
qint64 bornNs(const QByteArray &path);
// The hidden name of that copy for the file of this inode.
QByteArray keptCopyName(ino_t inode);

} // namespace DiskIo
