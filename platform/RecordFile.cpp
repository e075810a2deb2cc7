// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/RecordFile.h"

// Both open functions load the head of a file through fileStore(), read and write then work on
// that copy alone, and close passes it to the store's overlay.
std::optional<RecordFile> RecordFile::openExisting(const QString &path, int lastRecord, FileError *error)
{
    // A negative lastRecord asks for zero bytes here, and write then refuses every record.
    auto bytes = fileStore().readHead(path, qMax(lastRecord, 0), error);
    if (!bytes)
        return std::nullopt;
    return RecordFile(path, *bytes, lastRecord);
}

std::optional<RecordFile> RecordFile::openForUpdate(const QString &path, int lastRecord, FileError *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = FileError::NoSuchFile;
        return std::nullopt;
    }
    FileError readError = FileError::None;
    auto bytes = fileStore().readHead(path, qMax(lastRecord, 0), &readError);
    // A missing file is the one failure let through: value_or then starts with no records, and the
    // caller's error stays unset.
    if (!bytes && readError != FileError::NoSuchFile) {
        if (error)
            *error = readError;
        return std::nullopt;
    }
    return RecordFile(path, bytes.value_or(QByteArray()), lastRecord);
}

std::optional<std::uint8_t> RecordFile::read(int record) const
{
    // The limit is the bytes held, not m_lastRecord: with 3 held, record 5 has no value until
    // write(5, v) grows the copy.
    if (record < 1 || record > m_bytes.size())
        return std::nullopt;
    return static_cast<std::uint8_t>(m_bytes.at(record - 1));
}

bool RecordFile::write(int record, std::uint8_t value)
{
    if (record < 1 || record > m_lastRecord)
        return false;
    // Records between the file's end and this one come into being as zeros.
    if (record > m_bytes.size())
        m_bytes.resize(record, '\0');
    m_bytes[record - 1] = static_cast<char>(value);
    return true;
}

bool RecordFile::close(FileError *error)
{
    return fileStore().overlay(m_path, m_bytes, error);
}
