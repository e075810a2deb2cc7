// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/FileStore.h"

#include <QCryptographicHash>
#include <QMap>
#include <QRegularExpression>

// Files held in memory, with a switch that makes every write or removal fail
// the way a full disk or a read-only folder would (failWith says which).
class MemoryFileStore : public FileStore {
public:
    // A missing path gives size 0 here and still ends as nullopt in readHead, which also counts
    // the read.
    std::optional<QByteArray> readAll(const QString &path) override { return readHead(path, files.value(path).size()); }
    std::optional<QByteArray> readHead(const QString &path, qint64 maxBytes, FileError *error = nullptr) override
    {
        ++reads;
        if (!files.contains(path)) {
            if (error)
                *error = FileError::NoSuchFile;
            return std::nullopt;
        }
        // The length is capped while still 64-bit, before the cast: of a 10-byte file, a maxBytes
        // of 4 gives 4 bytes and 100 gives all 10.
        return files.value(path).left(qsizetype(qMin<qint64>(maxBytes, files.value(path).size())));
    }
    bool replaceAll(const QString &path, const QByteArray &bytes, FileError *error = nullptr) override
    {
        // Counted before the failure check, so refused writes count too.
        ++writes;
        if (failWrites) {
            if (error)
                *error = failWith;
            return false;
        }
        files[path] = bytes;
        return true;
    }
    bool overlay(const QString &path, const QByteArray &head, FileError *error = nullptr) override
    {
        // Bytes past the head are kept: a 4-byte head on a 10-byte file leaves bytes 4 to 9 as
        // they were. A longer head grows the file, and a missing file is created from the head
        // alone.
        return replaceAll(path, head + files.value(path).mid(head.size()), error);
    }
    bool remove(const QString &path) override
    {
        ++removals;
        if (failWrites)
            return false;
        return files.remove(path) > 0;
    }
    bool exists(const QString &path) override { return files.contains(path); }
    // Every write counts as a new modification time, so a change always shows.
    std::optional<FileStamp> stamp(const QString &path) override
    {
        if (!files.contains(path))
            return std::nullopt;
        const QByteArray &bytes = files[path];
        // The counter is shared by the whole store, so writing one file, or failing to, changes
        // the stamp of every other.
        return FileStamp{bytes.size(), writes,
                         QCryptographicHash::hash(bytes.left(FileStamp::HashedBytes), QCryptographicHash::Sha256)};
    }
    QStringList list(const QString &folder, const QString &pattern) override
    {
        // The expression is anchored to the whole name: "*.txt" takes "A.TXT" but not "a.txt.bak".
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                    QRegularExpression::CaseInsensitiveOption);
        QStringList out;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            // "a/b/c.txt" splits into "a/b" and "c.txt"; subfolders are not searched, and a folder
            // given with a trailing slash matches nothing.
            const QString dir = it.key().section(QLatin1Char('/'), 0, -2);
            const QString name = it.key().section(QLatin1Char('/'), -1);
            if (dir == folder && re.match(name).hasMatch())
                out << name;
        }
        return out;
    }

    // Sorted by path, which gives list() its order. Changing it directly bypasses failWrites and
    // the counters.
    QMap<QString, QByteArray> files;
    bool failWrites = false;
    FileError failWith = FileError::DiskFull;
    int reads = 0;
    int writes = 0;
    int removals = 0;
};
