// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/FileStore.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// A file read and written as numbered one-byte records; record n (from 1) is
// the byte at offset n - 1.
//
// Only records 1 to lastRecord (given at open) are held in memory, so a huge
// file costs no more than a small one. Writes change that copy; close()
// replaces the file in one step, keeping the bytes past lastRecord as they are
// on disk. A file is never shortened, and a write session that is abandoned,
// or whose close fails, leaves the file on disk untouched.
class RecordFile {
public:
    // For reading only: records 1 to lastRecord, fewer when the file is
    // shorter. Fails when the path names no readable regular file.
    static std::optional<RecordFile> openExisting(const QString &path, int lastRecord, FileError *error = nullptr);
    // For reading and writing records 1 to lastRecord: starts from the existing
    // content, or from an empty file when there is none yet. Nothing is written
    // until close(). Fails when something exists at the path that cannot be
    // read (a folder, a file without read rights): replacing it would lose its
    // bytes.
    static std::optional<RecordFile> openForUpdate(const QString &path, int lastRecord, FileError *error = nullptr);

    std::optional<std::uint8_t> read(int record) const;
    // False for a record outside 1 to lastRecord.
    bool write(int record, std::uint8_t value);
    // Records held: the file's length, or lastRecord when the file is longer.
    qsizetype size() const { return m_bytes.size(); }
    const QByteArray &bytes() const { return m_bytes; }

    // Writes the records back; false when the file could not be replaced.
    bool close(FileError *error = nullptr);

private:
    RecordFile(QString path, QByteArray bytes, int lastRecord)
        : m_path(std::move(path)), m_bytes(std::move(bytes)), m_lastRecord(lastRecord)
    {
    }
    QString m_path;
    QByteArray m_bytes;
    int m_lastRecord = 0;
};
