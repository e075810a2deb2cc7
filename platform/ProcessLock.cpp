// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProcessLock.h"

#if defined(Q_OS_UNIX)
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#include <QLockFile>
#endif

#if defined(Q_OS_UNIX)
struct ProcessLock::Handle {
    int fd = -1;
    QByteArray path;
    ~Handle()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

namespace {
int openRetrying(const QByteArray &path, int flags)
{
    int fd;
    do
        fd = ::open(path.constData(), flags | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Locks the open file, and checks that the path still names it: another
// holder may have removed the file (removeFile) just before, and a lock on a
// file no longer there says nothing to anyone.
bool lockAndCheck(int fd, const QByteArray &path)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    struct stat held = {}, named = {};
    return ::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
           && held.st_ino == named.st_ino;
}

std::unique_ptr<ProcessLock::Handle> lockAt(const QString &path, int flags)
{
    auto handle = std::make_unique<ProcessLock::Handle>();
    handle->path = QFile::encodeName(path);
    handle->fd = openRetrying(handle->path, flags);
    if (handle->fd < 0 || !lockAndCheck(handle->fd, handle->path))
        return nullptr;
    return handle;
}
} // namespace

// The file exists unlocked for a moment between open() and flock(). One who
// takes it then finds its holder gone and may remove it; the check after the
// lock sees that, and this create fails rather than hold a lock nobody sees.
std::unique_ptr<ProcessLock> ProcessLock::create(const QString &path)
{
    auto handle = lockAt(path, O_RDWR | O_CREAT | O_EXCL);
    return handle ? std::unique_ptr<ProcessLock>(new ProcessLock(std::move(handle))) : nullptr;
}

std::unique_ptr<ProcessLock> ProcessLock::take(const QString &path)
{
    auto handle = lockAt(path, O_RDONLY);
    return handle ? std::unique_ptr<ProcessLock>(new ProcessLock(std::move(handle))) : nullptr;
}

void ProcessLock::removeFile()
{
    ::unlink(m_handle->path.constData());
    m_handle.reset();
}

#else
// QLockFile writes its process id into the file and takes over a file whose
// process has ended; it removes the file when it lets go.
struct ProcessLock::Handle {
    explicit Handle(const QString &path) : lock(path) { lock.setStaleLockTime(0); }
    QLockFile lock;
};

std::unique_ptr<ProcessLock> ProcessLock::create(const QString &path)
{
    if (QFileInfo::exists(path))
        return nullptr;
    auto handle = std::make_unique<Handle>(path);
    return handle->lock.tryLock(0) ? std::unique_ptr<ProcessLock>(new ProcessLock(std::move(handle))) : nullptr;
}

std::unique_ptr<ProcessLock> ProcessLock::take(const QString &path)
{
    if (!QFileInfo::exists(path))
        return nullptr;
    auto handle = std::make_unique<Handle>(path);
    return handle->lock.tryLock(0) ? std::unique_ptr<ProcessLock>(new ProcessLock(std::move(handle))) : nullptr;
}

void ProcessLock::removeFile()
{
    m_handle.reset();
}
#endif

ProcessLock::ProcessLock(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}

ProcessLock::~ProcessLock() = default;
