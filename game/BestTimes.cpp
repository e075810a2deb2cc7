// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BestTimes.h"

#include "platform/FileStore.h"
#include "platform/UserSettings.h"
#include "state/LevelFile.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace {
QString settingsKey(const LevelKey &key)
{
    // Slashes and backslashes would split the key into groups.
    QString name = key.fileName;
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return QStringLiteral("BestTimes/%1 %2").arg(name, key.hash);
}
} // namespace

LevelKey levelKeyOf(const QString &fileName, const QByteArray &content)
{
    // 64 bits of SHA-256 tell a player's edits apart with room to spare.
    const QByteArray digest = QCryptographicHash::hash(content, QCryptographicHash::Sha256);
    return {fileName, QString::fromLatin1(digest.left(8).toHex())};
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
    bool ok = false;
    const qint64 ms = readUserSetting(settingsKey(key)).toLongLong(&ok);
    if (!ok || ms <= 0)
        return std::nullopt; // unset, or not a time (edited by hand)
    return ms;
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
