// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/PlayTime.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// A level as the best-time table knows it: its file name and a hash of the
// file's bytes, so an edited (or replaced) level starts afresh. A level that
// did not come from a file (the designer's maze) has no key and keeps no time.
struct LevelKey {
    QString fileName;
    QString hash;
    QByteArray sha256; // the whole digest of the level's bytes (32 bytes), which a recorded run names
    bool isValid() const { return !fileName.isEmpty() && !hash.isEmpty(); }
};

LevelKey levelKeyOf(const QString &fileName, const QByteArray &content);
// The key of the level file at `path`, named by its file name; an invalid key
// when it cannot be read.
LevelKey levelKeyOfFile(const QString &path);

// The settings groups that keep something per level (best times, records)
// name each level "<file name> <content hash>", slashes in the name written
// as '_'.
QString levelEntryOf(const LevelKey &key);
// For a listing of level files by path: each group's value for each listed
// file's entry as the file is now, by path, from one reading of each group; a
// file without one is absent. Only files whose name has an entry in some
// group are read. The first listing of a run also drops, from each group that
// has entries, those that can never be shown again: of levels not in the
// listing (deleted, renamed) or whose file has changed since; those of a file
// that cannot be read now stay. An empty listing (a folder that could not be
// read) drops nothing.
QList<QHash<QString, QVariant>> levelEntriesOfFiles(const QStringList &groups, const QStringList &paths);

// The player's best completion time per level, in milliseconds of play
// (pauses not counted), kept in the user's settings.
namespace BestTimes {
std::optional<qint64> best(const LevelKey &key);

// The best times of a whole listing of level files by path, as
// levelEntriesOfFiles() reads them (stale entries dropped once a run).
QHash<QString, qint64> bestOfFiles(const QStringList &paths);
// Lets the next listing drop stale entries again, of every group (tests: a
// "new run").
void allowPruningAgain();

struct Outcome {
    std::optional<qint64> previous; // the best before this completion
    qint64 best = 0;                // the best after it
    bool newBest = false;
    bool saved = true; // false when a new best could not be written
};
// One completion in `ms`: written only when it beats the stored best (or is
// the first). An invalid key stores nothing.
Outcome record(const LevelKey &key, qint64 ms);
} // namespace BestTimes
