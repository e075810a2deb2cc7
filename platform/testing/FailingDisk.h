// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Real faults for tests of the disk paths: a child process with a file size
// limit (writes fail with EFBIG, as on a full disk, without root), a child that
// drops root's rights (so file modes bite again), a small tmpfs (a truly full
// disk), a read-only mount, and the odd things that can stand at a path (a
// named pipe). Unix only; the tests that use it skip elsewhere.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace FailingDisk {

struct ChildLimits {
    long long fileSizeLimit = -1; // bytes; -1 leaves it alone
    bool dropRoot = false;        // become "nobody" (uid and gid 65534) when root
};

constexpr int ChildSetupFailed = 125;

// Runs body in a forked child under the limits and returns its exit code
// (128 + signal when it died of one). The child shares nothing with the test
// process after the fork, so a failing write there cannot hurt the test's own
// files, and the limits end with it.
inline int runInChild(const ChildLimits &limits, const std::function<int()> &body)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (limits.fileSizeLimit >= 0) {
            // Without this the first write past the limit kills the child.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(limits.fileSizeLimit), rlim_t(limits.fileSizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(ChildSetupFailed);
        }
        if (limits.dropRoot && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(ChildSetupFailed);
        }
        ::_exit(body());
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

inline bool isRoot() { return ::geteuid() == 0; }

// Mounts a tmpfs of the given size on an existing folder; false (with the
// system's reason) where mounting is not allowed, as in most containers
// without CAP_SYS_ADMIN.
inline bool mountTmpfs(const QString &folder, qint64 bytes, QString *why, bool readOnly = false)
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", readOnly ? MS_RDONLY : 0,
                options.constData())
        == 0)
        return true;
    if (why)
        *why = QString::fromLocal8Bit(::strerror(errno));
    return false;
}

inline bool remountReadOnly(const QString &folder)
{
    return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

inline void unmount(const QString &folder)
{
    ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

// Writes zeros into a new file until the disk refuses; returns the bytes
// written. Leaves `keepFree` bytes unfilled by stopping short when asked.
inline qint64 fillDisk(const QString &path, qint64 keepFree = 0)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    static const char zeros[4096] = {};
    qint64 total = 0;
    for (;;) {
        const ssize_t n = ::write(fd, zeros, sizeof zeros);
        if (n <= 0)
            break;
        total += n;
    }
    if (keepFree > 0)
        ::ftruncate(fd, off_t(qMax<qint64>(0, total - keepFree)));
    ::fsync(fd);
    ::close(fd);
    return total;
}

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

inline bool setMode(const QString &path, unsigned mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// Blocks the file system actually holds for the file (512-byte units): a
// sparse file holds far fewer than its length needs.
inline qint64 allocatedBytes(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_blocks) * 512 : -1;
}

} // namespace FailingDisk
#endif
