#pragma once

#include "platform/FileStore.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// A file read and written as numbered one-byte records; record n (from 1) is
// the byte at offset n - 1.
//
// The whole file is held in memory between open and close: writes only change
// that copy, and close() replaces the file in one step. A file is never
// shortened (bytes past the last record written keep their values), and a
// write session that is abandoned, or whose close fails, leaves the file on
// disk untouched.
class RecordFile {
public:
    // For reading only: fails when the path names no readable file.
    static std::optional<RecordFile> openExisting(const QString &path);
    // For reading and writing: starts from the existing content, or from an
    // empty file when there is none yet. Nothing touches the disk until close().
    // Fails when something exists at the path that cannot be read (a folder,
    // a file without read rights): replacing it would lose its bytes.
    static std::optional<RecordFile> openForUpdate(const QString &path);

    std::optional<std::uint8_t> read(int record) const;
    bool write(int record, std::uint8_t value);
    qsizetype size() const { return m_bytes.size(); }
    const QByteArray &bytes() const { return m_bytes; }

    // Writes the records back; false when the file could not be replaced.
    bool close();

private:
    RecordFile(QString path, QByteArray bytes) : m_path(std::move(path)), m_bytes(std::move(bytes)) {}
    QString m_path;
    QByteArray m_bytes;
};
