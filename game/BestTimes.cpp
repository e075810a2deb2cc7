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

bool g_pruned = false;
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

std::optional<qint64> BestTimes::best(const LevelKey &key)
{
    if (!key.isValid())
        return std::nullopt;
    return timeOf(readUserSetting(settingsKey(key)));
}

QHash<QString, qint64> BestTimes::bestOfFiles(const QStringList &paths)
{
    QHash<QString, qint64> out;
    const QHash<QString, QVariant> stored = Settings::group(QLatin1String(Settings::BestTimesGroup));
    if (stored.isEmpty())
        return out;
    // Only a file whose name has an entry is read and hashed.
    QSet<QString> named;
    named.reserve(stored.size());
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        named.insert(it.key().section(QLatin1Char(' '), 0, -2));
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
        if (const auto ms = timeOf(stored.value(entry)))
            out.insert(path, *ms);
    }
    // Entries of levels that are gone or were edited since can never be shown
    // again; dropped with the first listing of a run. An empty listing (a
    // folder that could not be read) drops nothing.
    if (!g_pruned && !paths.isEmpty()) {
        g_pruned = true;
        QStringList stale;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            if (!current.contains(it.key()) && !unreadable.contains(it.key().section(QLatin1Char(' '), 0, -2)))
                stale << it.key();
        Settings::removeFromGroup(QLatin1String(Settings::BestTimesGroup), stale);
    }
    return out;
}

void BestTimes::allowPruningAgain()
{
    g_pruned = false;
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

QString formatPlayTime(qint64 ms)
{
    ms = qMax<qint64>(0, ms);
    const qint64 tenths = ms / 100;
    return QStringLiteral("%1:%2.%3")
        .arg(tenths / 600)
        .arg((tenths / 10) % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}
