// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FileStore.h"

#ifndef Q_OS_UNIX
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <limits>
#endif

namespace {
// Chooses the store that file access goes through: the one given to setFileStore, or a single
// DiskFileStore made on the first call of fileStore. Outside Unix it also implements that disk
// store on Qt. Reads and saves there first ask pathProblem for a reason to refuse. replaceAll and
// overlay both end in writeReplacing, which builds the new file in a QSaveFile and commits it
// last, so the old one stays in place until then. g_store owns nothing, so an installed store must
// outlive its use.
FileStore *g_store = nullptr;
} // namespace

#ifndef Q_OS_UNIX // Unix: platform/FileStoreUnix.cpp

// The same contract through Qt, with coarser reasons. Links, owners and
// attributes are the system's business there; QSaveFile keeps what it can.

namespace {
void setError(FileError *error, FileError value)
{
    if (error)
        *error = value;
}

// None means go ahead: for a save, a missing file is no problem as long as its folder exists. The
// disk can change after this check, so callers still handle a failing open.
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
        // The new file continues where head ends: with 100 bytes of head over a 300-byte file,
        // bytes 100 to 299 follow.
        ok = old.seek(head.size());
        while (ok && !old.atEnd()) {
            const QByteArray chunk = old.read(64 * 1024);
            // An empty chunk before the end is a failed read; accepting it would commit a file
            // with its tail cut off.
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
    // An empty file and a failed read can both give an empty array; the error state tells them
    // apart.
    if (file.error() != QFileDevice::NoError) {
        setError(error, FileError::DiskError);
        return std::nullopt;
    }
    return bytes;
}

bool DiskFileStore::save(const QString &path, const QByteArray &head, bool keepTail, FileError *error)
{
    if (!writeReplacing(path, head, keepTail, error))
        return false;
    // Set only after success, so a failed save leaves the earlier route standing.
    m_lastRoute = Route::Renamed;
    return true;
}

bool DiskFileStore::replaceAll(const QString &path, const QByteArray &bytes, FileError *error)
{
    return save(path, bytes, false, error);
}

bool DiskFileStore::overlay(const QString &path, const QByteArray &head, FileError *error)
{
    return save(path, head, true, error);
}

std::optional<QByteArray> DiskFileStore::readAll(const QString &path)
{
    return readHead(path, std::numeric_limits<qint64>::max());
}

std::optional<FileStamp> DiskFileStore::stamp(const QString &path)
{
    const QFileInfo info(path);
    const auto head = readHead(path, FileStamp::HashedBytes);
    if (!head)
        return std::nullopt;
    // Milliseconds scaled to nanoseconds: 5 ms becomes 5000000, so changes within one millisecond
    // show only in the size or the hash.
    return FileStamp{info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000,
                     QCryptographicHash::hash(*head, QCryptographicHash::Sha256)};
}

// QSaveFile cleans up after itself, and its names are its own.
bool isTemporaryFileName(const QString &)
{
    return false;
}

QStringList settleInterruptedSaves(const QString &)
{
    return {};
}

bool DiskFileStore::remove(const QString &path)
{
    // A folder is refused here, as is a path where nothing exists.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    return QFile::remove(path);
}

bool DiskFileStore::exists(const QString &path)
{
    // Unlike remove, this accepts a folder as well as a file.
    return !path.isEmpty() && QFileInfo::exists(path);
}

QStringList DiskFileStore::list(const QString &folder, const QString &pattern)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    return dir.entryList({pattern}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

#endif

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
