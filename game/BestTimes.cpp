// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BestTimes.h"

#include "platform/FileStore.h"
#include "platform/UserSettings.h"
#include "state/LevelFile.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSet>

namespace {
// A file name as it stands in an entry: slashes and backslashes would split
// the key into groups.
QString entryName(QString fileName)
{
    return fileName.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
}

// "<file name> <hash>": the hash has no space, the name may.
QString entryOf(const LevelKey &key)
{
    return entryName(key.fileName) + QLatin1Char(' ') + key.hash;
}

QString settingsKey(const LevelKey &key)
{
    return QLatin1String(Settings::BestTimesGroup) + QLatin1Char('/') + entryOf(key);
}

std::optional<qint64> timeOf(const QVariant &stored)
{
    bool ok = false;
    const qint64 ms = stored.toLongLong(&ok);
    if (!ok || ms <= 0)
        return std::nullopt; // unset, or not a time (edited by hand)
    return ms;
}

// The file name part of an entry.
QString nameOfEntry(const QString &entry)
{
    return entry.section(QLatin1Char(' '), 0, -2);
}

// The groups whose stale entries this run has dropped.
QSet<QString> g_prunedGroups;
} // namespace

LevelKey levelKeyOf(const QString &fileName, const QByteArray &content)
{
    // 64 bits of SHA-256 tell a player's edits apart with room to spare.
    const QByteArray digest = QCryptographicHash::hash(content, QCryptographicHash::Sha256);
    return {fileName, QString::fromLatin1(digest.left(8).toHex()), digest};
}

LevelKey levelKeyOfFile(const QString &path)
{
    // Only the bytes a level is made of count: the records its size byte calls
    // for. Whatever lies past them (an older, longer file's tail) changes
    // nothing in play, and reading no further keeps a huge file as cheap to
    // list as a normal one.
    const auto bytes = fileStore().readHead(path, LevelFile::fileLength(255));
    if (!bytes || bytes->isEmpty())
        return {};
    const qsizetype levelBytes = LevelFile::fileLength(quint8(bytes->at(0)));
    return levelKeyOf(QFileInfo(path).fileName(), bytes->left(levelBytes));
}

QString levelEntryOf(const LevelKey &key)
{
    return entryOf(key);
}

QList<QHash<QString, QVariant>> levelEntriesOfFiles(const QStringList &groups, const QStringList &paths)
{
    QList<QHash<QString, QVariant>> out(groups.size());
    QList<QHash<QString, QVariant>> stored;
    stored.reserve(groups.size());
    // Only a file whose name has an entry is read and hashed.
    QSet<QString> named;
    for (const QString &group : groups) {
        stored << Settings::group(group);
        for (auto it = stored.constLast().cbegin(); it != stored.constLast().cend(); ++it)
            named.insert(nameOfEntry(it.key()));
    }
    if (named.isEmpty())
        return out;
    QSet<QString> current;    // the entries of the listed files as they are now
    QSet<QString> unreadable; // names whose file could not be read: left alone
    for (const QString &path : paths) {
        const QString name = entryName(QFileInfo(path).fileName());
        if (!named.contains(name))
            continue;
        const LevelKey key = levelKeyOfFile(path);
        if (!key.isValid()) {
            unreadable.insert(name);
            continue;
        }
        const QString entry = entryOf(key);
        current.insert(entry);
        for (qsizetype g = 0; g < groups.size(); ++g)
            if (const auto found = stored[g].constFind(entry); found != stored[g].cend())
                out[g].insert(path, *found);
    }
    // Entries of levels that are gone or were edited since can never be shown
    // again; dropped with the first listing of a run.
    if (paths.isEmpty())
        return out;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        if (stored[g].isEmpty() || g_prunedGroups.contains(groups[g]))
            continue;
        g_prunedGroups.insert(groups[g]);
        QStringList stale;
        for (auto it = stored[g].cbegin(); it != stored[g].cend(); ++it)
            if (!current.contains(it.key()) && !unreadable.contains(nameOfEntry(it.key())))
                stale << it.key();
        Settings::removeFromGroup(groups[g], stale);
    }
    return out;
}

std::optional<qint64> BestTimes::best(const LevelKey &key)
{
    if (!key.isValid())
        return std::nullopt;
    return timeOf(readUserSetting(settingsKey(key)));
}

QHash<QString, qint64> BestTimes::bestOfFiles(const QStringList &paths)
{
    const QHash<QString, QVariant> stored =
        levelEntriesOfFiles({QLatin1String(Settings::BestTimesGroup)}, paths).constFirst();
    QHash<QString, qint64> out;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        if (const auto ms = timeOf(*it))
            out.insert(it.key(), *ms);
    return out;
}

void BestTimes::allowPruningAgain()
{
    g_prunedGroups.clear();
}

BestTimes::Outcome BestTimes::record(const LevelKey &key, qint64 ms)
{
    Outcome out;
    out.best = ms;
    if (!key.isValid())
        return out;
    out.previous = best(key);
    if (out.previous && *out.previous <= ms) {
        out.best = *out.previous;
        return out;
    }
    out.newBest = true;
    out.saved = writeUserSetting(settingsKey(key), ms);
    return out;
}
