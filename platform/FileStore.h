#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Every touch of the disk goes through a FileStore, so that tests can count
// the writes and make them fail without depending on file rights (the test
// machine runs as root, which ignores them).
class FileStore {
public:
    virtual ~FileStore() = default;
    // The whole content of an existing regular file; nullopt when the path names
    // no file or it cannot be read.
    virtual std::optional<QByteArray> readAll(const QString &path) = 0;
    // Replaces the file's content as one step: on failure the old file, if any,
    // is left exactly as it was.
    virtual bool replaceAll(const QString &path, const QByteArray &bytes) = 0;
    virtual bool remove(const QString &path) = 0;
    virtual bool exists(const QString &path) = 0;
    // File names (not paths) in a folder matching a wildcard such as "*.mzl",
    // sorted case-insensitively.
    virtual QStringList list(const QString &folder, const QString &pattern) = 0;
};

class DiskFileStore : public FileStore {
public:
    std::optional<QByteArray> readAll(const QString &path) override;
    bool replaceAll(const QString &path, const QByteArray &bytes) override;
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
