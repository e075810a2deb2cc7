// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PackSummary.h"

#include "state/LevelFile.h"

#include <QCoreApplication>

namespace PackSummary {

bool finishes(const ListedPack &pack, const QHash<QString, qint64> &bestByName, bool hadBest)
{
    // "My levels" is no pack anyone finishes: it grows with every level the
    // player saves.
    if (hadBest || pack.ownLevels || pack.levels.empty())
        return false;
    for (const LevelPackEntry &level : pack.levels)
        if (!bestByName.contains(level.fileName))
            return false;
    return true;
}

QString text(const ListedPack &pack, const QHash<QString, qint64> &bestByName,
             const QHash<QString, ParTimes::Par> &parByName)
{
    QStringList lines;
    //: The first line of the summary after the last level of a pack: %1 the pack's title.
    lines << QCoreApplication::translate("GForm", "Every level of %1 is done.").arg(pack.title);
    for (const LevelPackEntry &level : pack.levels) {
        const QString name = LevelFile::levelName(level.fileName);
        const QString best = formatPlayTime(bestByName.value(level.fileName));
        const QString par = formatPar(parByName.value(level.fileName));
        if (par.isEmpty())
            //: A level of the pack summary: its name and the player's best time; the level has no par.
            lines << QCoreApplication::translate("GForm", "%1: best %2").arg(name, best);
        else
            //: A level of the pack summary: its name, the player's best time and the level's par.
            lines << QCoreApplication::translate("GForm", "%1: best %2, par %3").arg(name, best, par);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace PackSummary
