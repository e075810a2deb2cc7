// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/FileStore.h"
#include "state/Level.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class ProcessLock;

// The designers' copies of unsaved work, kept so that a program that is
// killed (a logout, a crash, `kill`) loses nothing. They lie in the user's
// data folder, never in a levels folder and never over the user's own file,
// and their extension is not ".mzl", so no level list shows them.
//
// Each copy holds the whole grid, row and column MazeSize too, and any size
// up to 255: a restore gives back exactly the level that was being edited,
// also one too large for a level file.
//
// Several designers (copies of the program) may run at once, each with its
// own copy. A copy is named "<owner>-<stem>.recovery": the owner is a token
// the designer drew at random, the stem names the level. The owner holds the
// lock "<owner>.lock" (platform/ProcessLock) from before its first copy
// until it ends; a copy whose owner's lock can be taken is an orphan, and
// only orphans are offered to the next designer.
namespace Recovery {

struct Work {
    Level level;
    QString path; // the file the level came from, or empty for a new level
};

// The folder the copies are kept in: the user's data folder's "Recovery",
// unless set (tests). Empty when the system names no data folder.
QString folder();
void setFolder(const QString &folder); // empty: back to the usual place

QByteArray encode(const Work &work);
// nullopt for anything that is not a whole copy (cut short, another file).
std::optional<Work> decode(const QByteArray &bytes);

// The level file's base name with every character but letters, digits, '-'
// and '_' made '_', at most StemLength of them; "new" for a level without a
// file. Only a hint for a person looking in the folder: the copy itself
// holds the path.
constexpr int StemLength = 40;
QString levelStem(const QString &levelPath);
QString copyName(const QString &owner, const QString &levelPath);
QString lockName(const QString &owner);
// The owner a copy's file name gives: the text before its first '-'. The one
// copy of earlier versions, "unsaved-level.recovery", so reads as the owner
// "unsaved", which no designer is (tokens are hexadecimal): an orphan.
QString ownerOf(const QString &copyName);

// Writes a copy as one step (a half-written copy never replaces a whole
// one); false with the reason when it could not be written.
bool write(const QString &path, const Work &work, FileError *error = nullptr);
std::optional<Work> read(const QString &path);
void remove(const QString &path);

// One designer's hold on its copies, for the designer's life: its token and
// the lock that tells other designers it is alive.
class Owner {
public:
    // Draws a token and takes its lock in folder(), made when missing.
    // nullptr when no lock can be made there (no data folder, read-only).
    static std::unique_ptr<Owner> start();
    // The same with a given token (tests); nullptr when its lock is there.
    static std::unique_ptr<Owner> start(const QString &token);
    // Removes the lock: copies left behind are orphans from now on.
    ~Owner();
    Owner(const Owner &) = delete;
    Owner &operator=(const Owner &) = delete;

    const QString &token() const { return m_token; }
    // Where this designer keeps its copy of the level from `levelPath`
    // (empty: a new level).
    QString copyPath(const QString &levelPath) const;

private:
    Owner(QString token, std::unique_ptr<ProcessLock> lock);
    QString m_token;
    std::unique_ptr<ProcessLock> m_lock;
};

struct Orphan {
    QString path; // the copy's file
    Work work;
    qint64 writtenMs = 0; // when the copy was last written, since the epoch
};

// The orphans in folder(), claimed: while this object lives it holds their
// owners' locks, so a designer starting meanwhile does not list them too.
class Orphans {
public:
    // Every readable orphan, newest first (a copy that cannot be read is left
    // alone). Lock files of ended owners without copies are removed.
    static Orphans claim();
    Orphans(Orphans &&) noexcept;
    Orphans &operator=(Orphans &&) noexcept;
    // Lets the claims go; an owner none of whose copies is left loses its
    // lock file too.
    ~Orphans();

    const std::vector<Orphan> &copies() const { return m_copies; }

private:
    Orphans();
    QString m_folder;
    std::vector<Orphan> m_copies;
    std::map<QString, std::unique_ptr<ProcessLock>> m_claims; // by owner
};

} // namespace Recovery
