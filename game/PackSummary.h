// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ParTimes.h"
#include "state/LevelPacks.h"

#include <QHash>
#include <QString>

// The few lines shown when the last level of a pack not yet done is
// completed: every level of the pack with the player's best against its par.
namespace PackSummary {

// Whether this completion finished the pack: the level had no best time
// before it (`hadBest` false) and every level of the pack has one now. Never
// for "My levels".
bool finishes(const ListedPack &pack, const QHash<QString, qint64> &bestByName, bool hadBest);

// The summary: a line naming the pack, then one line per level in playing
// order, "name: best (par)"; a level without a par shows its best alone.
QString text(const ListedPack &pack, const QHash<QString, qint64> &bestByName,
             const QHash<QString, ParTimes::Par> &parByName);

} // namespace PackSummary
