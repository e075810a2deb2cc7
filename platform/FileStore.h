// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Why a file could not be read or written, in the terms a user can act on.
enum class FileError {
    None,
    NoSuchFile,
    NoSuchFolder, // the folder the file belongs in is missing
    NotAFile,     // a folder, pipe or device stands at the path
    NoReadPermission,
    NoWritePermission,  // the file itself may not be written
    DiskFull,           // also over a quota or the largest file size allowed
    DiskError,          // anything else the system reports (an I/O error)
    FolderNotWritable,  // the file may be written, but its folder (where the
                        // new copy goes) may not; also a link into such a folder
    StickyFolder,       // the folder lets only a file's owner replace it
    LinkNotFollowed,    // root meets a link planted by someone else
    ReadOnlyDisk,       // the file system is mounted read-only
    NoFolderPermission, // a new file, in a folder that may not be written
    LinkToOthersFile,   // a link to a file whose owner is not the link's owner
    SaveUnderWay,       // another save of the same file has not finished
};

// What a file looked like at one moment: enough to tell that another program
// changed it since. The hash covers the first HashedBytes bytes; the length
// and the modification time cover the rest.
struct FileStamp {
    static constexpr qint64 HashedBytes = 1 << 20;
    qint64 size = 0;
    qint64 modifiedNs = 0; // since the epoch, as precise as the file system keeps it
    QByteArray hash;
    bool operator==(const FileStamp &o) const { return size == o.size && modifiedNs == o.modifiedNs && hash == o.hash; }
    bool operator!=(const FileStamp &o) const { return !(*this == o); }
};

// Every touch of the disk goes through a FileStore, so that tests can count
// the writes and make them fail on cue. The disk store is tested against real
// failing disks as well (tests/state/tst_levelfiledisk.cpp).
//
// Every function that takes an error pointer sets it, when not null, to the
// reason of a failure, and leaves it alone on success.
//
// Paths are QStrings; on Unix a file name whose bytes are not UTF-8 comes out
// of list() with each stray byte as a lone surrogate (U+DC80 to U+DCFF), and
// every call here turns such a name back into its real bytes.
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
    // An existing file keeps its other names (hard links), owner, group, mode
    // and extended attributes; a link keeps pointing where it did.
    virtual bool replaceAll(const QString &path, const QByteArray &bytes, FileError *error = nullptr) = 0;
    // Like replaceAll, but only the first head.size() bytes change: the old
    // file's bytes past them are kept (a file is never shortened). Creates the
    // file when it is missing.
    virtual bool overlay(const QString &path, const QByteArray &head, FileError *error = nullptr) = 0;
    virtual bool remove(const QString &path) = 0;
    virtual bool exists(const QString &path) = 0;
    // File names (not paths) in a folder matching a wildcard such as "*.mzl",
    // sorted case-insensitively. Hidden files (a leading dot) are never listed.
    virtual QStringList list(const QString &folder, const QString &pattern) = 0;
    // The file's stamp now; nullopt when no regular file can be read there.
    virtual std::optional<FileStamp> stamp(const QString &path) = 0;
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
    std::optional<FileStamp> stamp(const QString &path) override;

    // The system calls of a save that tests and the fuzzer make fail.
    enum class Op { CreateTemporary, Write, Truncate, Sync, SyncFolder, Rename };
    // Called before each such call of a save: 0 lets it run, anything else is
    // the errno it fails with instead. For Write, lowering *bytes makes the
    // call write only that many (a short write). Tests and the fuzzer only.
    using FaultHook = std::function<int(Op op, qint64 *bytes)>;
    void setFaultHook(FaultHook hook) { m_faults = std::move(hook); }

    // How the last save that succeeded went: a new file renamed over the old
    // one, or the old file written in place (to keep its links, owner or
    // attributes) with a copy of its bytes kept beside it until the end.
    enum class Route { None, Renamed, InPlace };
    Route lastRoute() const { return m_lastRoute; }

private:
    bool save(const QString &path, const QByteArray &head, bool keepTail, FileError *error);
    FaultHook m_faults;
    Route m_lastRoute = Route::None;
};

FileStore &fileStore();
// nullptr puts the disk back. The caller keeps ownership.
void setFileStore(FileStore *store);

// Deletes a file by its full path; false when nothing was deleted. (Not
// "DeleteFile": windows.h defines that name as a macro.)
bool DeleteFileAt(const QString &path);

// A save makes hidden files of a fixed pattern beside the file it writes, and
// holds a lock on each (an flock, which dies with its holder) until it ends.
// A save killed half-way (a crash, kill -9, a power cut) leaves them behind
// unlocked. This settles those of one folder: it takes each file's lock or
// leaves the file alone (a save in this or another process still runs), and
// then decides by content. A new copy is removed. A kept copy of a file that
// was being written in place records the old bytes and what the save meant to
// write: when the file holds neither the old level nor the whole new one, the
// save was cut short and the old bytes are put back; otherwise the copy only
// goes. Returns the files that were put back.
//
// A save runs the same rule on its own file's leftovers and its folder's new
// copies first, so a leftover never blocks a save.
QStringList settleInterruptedSaves(const QString &folder);
// Whether a file name is one of those hidden save files.
bool isTemporaryFileName(const QString &name);
