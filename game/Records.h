// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BestTimes.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The player's records, kept in the user's settings (platform/UserSettings.h):
// for each level its five best completion times with the date and time each
// was set, named like its best time (file name and content), so a level file
// that changed starts afresh; and totals over all the levels played.
namespace Records {
constexpr int Kept = 5;

struct Time {
    qint64 ms = 0;  // milliseconds of play, pauses not counted
    QDateTime when; // UTC; invalid when not known (a best time kept before there were records)
};
// Fastest first, at most Kept.
using Times = QList<Time>;

// A level's kept times. A level with a best time from before there were
// records, and no record since, has that one time, undated. None for an
// invalid key.
Times of(const LevelKey &key);
// The kept times of a whole listing of level files by path, as
// levelEntriesOfFiles() reads them (stale entries dropped once a run); a
// level without any is absent.
QHash<QString, Times> ofFiles(const QStringList &paths);

// One completion in `ms` at `when`: kept among the level's five when it is
// faster than the fifth (after the times as fast as it), and one more level
// completed. `bestBefore` is the level's best time before this completion
// (BestTimes::Outcome::previous): a level without records yet keeps it,
// undated. An invalid key keeps nothing. False when the records could not be
// written.
bool addCompletion(const LevelKey &key, qint64 ms, const QDateTime &when, std::optional<qint64> bestBefore);

struct Totals {
    qint64 levelsCompleted = 0;
    qint64 catches = 0;
    qint64 playedMs = 0;
};
Totals totals();
// False when the total could not be written.
bool addCatch();
bool addPlayedMs(qint64 ms);
} // namespace Records

// "2:05:07": hours, minutes and seconds of a total time (rounded down).
QString formatTotalTime(qint64 ms);
