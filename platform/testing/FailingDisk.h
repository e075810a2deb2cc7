// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Real faults for tests of the disk paths: a child process with a file size
// limit (writes fail with EFBIG, as on a full disk, without root), a child that
// drops root's rights (so file modes bite again), a small tmpfs (a truly full
// disk), a read-only mount, and the odd things that can stand at a path (a
// named pipe), and a child whose kernel lacks renameat2 (a seccomp filter, as
// on Linux before 3.15 or a file system that refuses its flags). Unix only;
// the tests that use it skip elsewhere.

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
#include <sys/xattr.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <cstddef>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif

namespace FailingDisk {

// Who the child becomes when dropRoot is set: "nobody" unless told otherwise.
constexpr unsigned NobodyId = 65534;

struct ChildLimits {
    long long fileSizeLimit = -1; // bytes; -1 leaves it alone
    bool dropRoot = false;        // become dropTo (uid and gid) when root
    unsigned dropTo = NobodyId;
    bool withoutRenameat2 = false; // renameat2 fails with ENOSYS in the child
};

constexpr int ChildSetupFailed = 125;

// From now on this process's renameat2 calls fail with ENOSYS, as on a kernel
// that does not have it; every other call is let through. False where that
// cannot be arranged (not Linux, an architecture not listed here).
inline bool refuseRenameat2()
{
#if defined(Q_OS_LINUX) && defined(__NR_renameat2) && (defined(__x86_64__) || defined(__aarch64__))
#if defined(__x86_64__)
    constexpr unsigned arch = AUDIT_ARCH_X86_64;
#else
    constexpr unsigned arch = AUDIT_ARCH_AARCH64;
#endif
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW), // another ABI: leave it be
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(sizeof program / sizeof program[0]), program};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
#else
    return false;
#endif
}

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
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(limits.dropTo)) != 0
                || ::setuid(uid_t(limits.dropTo)) != 0)
                ::_exit(ChildSetupFailed);
        }
        if (limits.withoutRenameat2 && !refuseRenameat2())
            ::_exit(ChildSetupFailed);
        ::_exit(body());
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

inline bool isRoot()
{
    return ::geteuid() == 0;
}

// Starts body in a forked child and returns its pid at once; wait for it with
// waitChild. For tests that kill a child in the middle of its work.
inline pid_t startChild(const std::function<int()> &body)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    return pid;
}

inline int waitChild(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

inline QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Owner and group of the file itself (a link is not followed).
inline bool setOwner(const QString &path, unsigned uid, unsigned gid)
{
    return ::lchown(native(path).constData(), uid_t(uid), gid_t(gid)) == 0;
}

struct FileFacts {
    bool exists = false;
    bool isLink = false;
    unsigned mode = 0; // permission bits
    unsigned uid = 0, gid = 0;
    unsigned long long inode = 0;
    unsigned long links = 0;
};

inline FileFacts facts(const QString &path)
{
    struct stat st {};
    FileFacts f;
    if (::lstat(native(path).constData(), &st) != 0)
        return f;
    f.exists = true;
    f.isLink = S_ISLNK(st.st_mode);
    f.mode = st.st_mode & 07777;
    f.uid = st.st_uid;
    f.gid = st.st_gid;
    f.inode = st.st_ino;
    f.links = st.st_nlink;
    return f;
}

// Extended attributes; false (errno ENOTSUP) where the file system has none.
inline bool setAttribute(const QString &path, const char *name, const QByteArray &value)
{
    return ::setxattr(native(path).constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}

inline QByteArray attribute(const QString &path, const char *name)
{
    char buffer[4096];
    const ssize_t n = ::getxattr(native(path).constData(), name, buffer, sizeof buffer);
    return n < 0 ? QByteArray() : QByteArray(buffer, int(n));
}

inline bool hardLink(const QString &from, const QString &to)
{
    return ::link(native(from).constData(), native(to).constData()) == 0;
}

inline bool symLink(const QString &target, const QString &link)
{
    return ::symlink(native(target).constData(), native(link).constData()) == 0;
}

// Mounts a tmpfs of the given size on an existing folder; false (with the
// system's reason) where mounting is not allowed, as in most containers
// without CAP_SYS_ADMIN.
inline bool mountTmpfs(const QString &folder, qint64 bytes, QString *why, bool readOnly = false)
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", readOnly ? MS_RDONLY : 0, options.constData())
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
    // A file that cannot be cut back leaves no room free: -1, and the test
    // fails there rather than later, on a disk with no room at all.
    if (keepFree > 0 && ::ftruncate(fd, off_t(qMax<qint64>(0, total - keepFree))) != 0)
        total = -1;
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
