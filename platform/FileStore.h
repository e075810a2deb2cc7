// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Why a file could not be read or written, in the terms a user can act on.
enum class FileError {
    None,
    NoSuchFile,
    NoSuchFolder,      // the folder the file belongs in is missing
    NotAFile,          // a folder, pipe or device stands at the path
    NoReadPermission,
    NoWritePermission, // also a read-only disk
    DiskFull,          // also over a quota or the largest file size allowed
    DiskError,         // anything else the system reports (an I/O error)
};

// Every touch of the disk goes through a FileStore, so that tests can count
// the writes and make them fail on cue. The disk store is tested against real
// failing disks as well (tests/state/tst_levelfiledisk.cpp).
//
// Every function that takes an error pointer sets it, when not null, to the
// reason of a failure, and leaves it alone on success.
class FileStore {
public:
    virtual ~FileStore() = default;
    // The whole content of an existing regular file; nullopt when the path names
    // no file or it cannot be read.
    virtual std::optional<QByteArray> readAll(const QString &path) = 0;
    // At most the first maxBytes bytes of an existing regular file (fewer when
    // it is shorter); the rest of the file is never read. A folder, pipe or
    // device at the path fails at once without blocking.
    virtual std::optional<QByteArray> readHead(const QString &path, qint64 maxBytes, FileError *error = nullptr) = 0;
    // Replaces the file's content as one step: on failure the old file, if any,
    // is left exactly as it was, and true means every byte is in the file.
    virtual bool replaceAll(const QString &path, const QByteArray &bytes, FileError *error = nullptr) = 0;
    // Like replaceAll, but only the first head.size() bytes change: the old
    // file's bytes past them are kept (a file is never shortened). Creates the
    // file when it is missing.
    virtual bool overlay(const QString &path, const QByteArray &head, FileError *error = nullptr) = 0;
    virtual bool remove(const QString &path) = 0;
    virtual bool exists(const QString &path) = 0;
    // File names (not paths) in a folder matching a wildcard such as "*.mzl",
    // sorted case-insensitively.
    virtual QStringList list(const QString &folder, const QString &pattern) = 0;
};

class DiskFileStore : public FileStore {
public:
    std::optional<QByteArray> readAll(const QString &path) override;
    std::optional<QByteArray> readHead(const QString &path, qint64 maxBytes, FileError *error = nullptr) override;
    bool replaceAll(const QString &path, const QByteArray &bytes, FileError *error = nullptr) override;
    bool overlay(const QString &path, const QByteArray &head, FileError *error = nullptr) override;
    bool remove(const QString &path) override;
    bool exists(const QString &path) override;
    QStringList list(const QString &folder, const QString &pattern) override;
};

FileStore &fileStore();
// nullptr puts the disk back. The caller keeps ownership.
void setFileStore(FileStore *store);

// Deletes a file by its full path; false when nothing was deleted. (Not
// "DeleteFile": windows.h defines that name as a macro.)
bool DeleteFileAt(const QString &path);
