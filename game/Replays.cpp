// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Replays.h"

#include "game/BestTimes.h"
#include "platform/FileStore.h"
#include "platform/LevelFolders.h"
#include "platform/ResourcePaths.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Stores recorded runs as files, a best and a last one for each level, and reads them back. keep()
// encodes a run once, writes it as the last run, and writes it as the best only when it beats or
// replaces the kept one. load() and loadFile() decode a file or give the reason why not, and
// levelFileFor() matches a run to a listed level file by name and hash. Paths built from level
// names come from pathOf(), whose empty result means there is none to use.
QString stem(const QString &levelName)
{
    return levelName.left(levelName.size() - 4); // without ".mzl"
}
} // namespace

QString Replays::folder()
{
    const QString data = ResourcePaths::userData();
    return data.isEmpty() ? QString() : data + QDir::separator() + QStringLiteral("Replays");
}

QString Replays::pathOf(const QString &levelName, Which which)
{
    const QString dir = folder();
    // A refused name gets no path, and this comes before stem() cuts off four characters without
    // looking at them. "Cave.mzl" becomes "Cave.best.mzr" or "Cave.last.mzr".
    if (dir.isEmpty() || !RunFile::plainLevelName(levelName))
        return {};
    return dir + QDir::separator() + stem(levelName)
           + (which == Which::Best ? QStringLiteral(".best.mzr") : QStringLiteral(".last.mzr"));
}

bool Replays::keep(const Run &run)
{
    // A name the file's one length byte cannot hold would not read back.
    if (!run.completed || run.levelName.toUtf8().size() > 255)
        return false;
    const QString last = pathOf(run.levelName, Which::Last);
    const QString best = pathOf(run.levelName, Which::Best);
    if (last.isEmpty() || !QDir().mkpath(folder()))
        return false;
    const QByteArray bytes = RunFile::encode(run);
    bool ok = fileStore().replaceAll(last, bytes);
    // A best file that cannot be read or decoded counts as none, so the new run replaces it.
    const std::optional<Run> kept = loadFile(best);
    // A tie keeps the older run: against a kept 61000 ms, 61000 changes nothing and 60999 replaces
    // it. With another level hash even a slower run does. This write is tried even if the first
    // one failed.
    if (!kept || kept->levelHash != run.levelHash || run.playMs < kept->playMs)
        ok = fileStore().replaceAll(best, bytes) && ok;
    return ok;
}

bool Replays::exists(const QString &levelName, Which which)
{
    const QString path = pathOf(levelName, which);
    return !path.isEmpty() && fileStore().exists(path);
}

std::optional<Run> Replays::load(const QString &levelName, Which which, QString *why)
{
    const QString path = pathOf(levelName, which);
    // Checked apart from reading, so that a level without a run gets its own message and not the
    // one for an unreadable file.
    if (path.isEmpty() || !fileStore().exists(path)) {
        if (why)
            *why = QCoreApplication::translate("Replays", "No run of this level has been kept yet.");
        return std::nullopt;
    }
    return loadFile(path, why);
}

std::optional<Run> Replays::loadFile(const QString &path, QString *why)
{
    // One byte more than the largest file, so an oversized one is told apart
    // without reading all of it.
    const auto bytes = fileStore().readHead(path, RunFile::LargestFile + 1);
    if (!bytes) {
        if (why)
            *why = QCoreApplication::translate("Replays", "The file cannot be read.");
        return std::nullopt;
    }
    RunFileError error = RunFileError::None;
    std::optional<Run> run = RunFile::decode(*bytes, &error);
    if (!run && why)
        *why = RunFile::reasonText(error);
    return run;
}

QString Replays::levelFileFor(const Run &run, QString *why)
{
    if (!LevelFolders::list().contains(run.levelName)) {
        if (why)
            //: %1 is the name of the level the run was recorded on.
            *why = QCoreApplication::translate("Replays", "The level %1 it was recorded on is no longer there.")
                       .arg(stem(run.levelName));
        return {};
    }
    const QString path = LevelFolders::pathOf(run.levelName);
    // The hash is taken from the file as it is now, since a level edited under the same name would
    // still pass the check by name.
    if (levelKeyOfFile(path).sha256 != run.levelHash) {
        if (why)
            //: %1 is the name of the level the run was recorded on.
            *why = QCoreApplication::translate(
                       "Replays",
                       "The level %1 has changed since the run was recorded, so the run would not play the same on it.")
                       .arg(stem(run.levelName));
        return {};
    }
    return path;
}
