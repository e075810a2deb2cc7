// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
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

// The player's best completion time per level, in milliseconds of play
// (pauses not counted), kept in the user's settings.
namespace BestTimes {
std::optional<qint64> best(const LevelKey &key);

// The best times of a whole listing of level files by path, from one reading
// of the settings; a file without one is absent. Only files whose name has an
// entry are read. The first listing of a run also drops the entries that can
// never be shown again: of levels not in the listing (deleted, renamed) or
// whose file has changed since; those of a file that cannot be read now stay.
QHash<QString, qint64> bestOfFiles(const QStringList &paths);
// Lets the next listing drop stale entries again (tests: a "new run").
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

// "1:05.3": minutes, seconds and tenths (rounded down).
QString formatPlayTime(qint64 ms);
