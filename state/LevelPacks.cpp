// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/LevelPacks.h"

#include "platform/FileStore.h"
#include "platform/LevelFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>

// Joins the pack files with the level listing into one ordered list that the lookups then walk.
// read() does the file access and hands names and bytes to fromContents(), which parses each pack,
// sorts its entries into present and missing, and gathers the levels left over into a last pack.
// packOf() searches from the first pack on, so pack order decides where a level named by several
// packs continues. The list is a snapshot: later folder changes show only in a new read().
LevelPacks LevelPacks::read()
{
    const QStringList levels = LevelFolders::list();
    const QString pattern = QLatin1Char('*') + QLatin1String(LevelPackFile::Extension);
    // By name, in the order the folders give them; a later folder's file of
    // the same name replaces the earlier one's in its place.
    QStringList names;
    QHash<QString, QString> paths;
    for (const QString &folder : LevelFolders::folders())
        for (const QString &name : fileStore().list(folder, pattern)) {
            // This test has to come before the insert, which makes contains() true for the name.
            if (!paths.contains(name))
                names << name;
            paths.insert(name, folder + QDir::separator() + name);
        }
    std::vector<std::pair<QString, QByteArray>> files;
    for (const QString &name : names)
        // One byte past the limit tells the parser the file was cut.
        if (auto bytes = fileStore().readHead(paths.value(name), LevelPackFile::LargestFile + 1))
            files.emplace_back(name, std::move(*bytes));
    return fromContents(files, levels);
}

LevelPacks LevelPacks::fromContents(const std::vector<std::pair<QString, QByteArray>> &packFiles,
                                    const QStringList &levelFiles)
{
    LevelPacks out;
    const QSet<QString> listed(levelFiles.cbegin(), levelFiles.cend());
    QSet<QString> packed;
    for (const auto &[name, bytes] : packFiles) {
        const LevelPack pack = LevelPackFile::parse(bytes);
        ListedPack listedPack;
        listedPack.fileName = name;
        listedPack.title = pack.title;
        if (listedPack.title.isEmpty()) {
            listedPack.title = name;
            // sizeof counts the terminating NUL, so ".mzp" gives 5 - 1 = 4 characters to chop:
            // "1-first-steps.mzp" becomes "1-first-steps".
            if (name.endsWith(QLatin1String(LevelPackFile::Extension), Qt::CaseInsensitive))
                listedPack.title.chop(qsizetype(sizeof(LevelPackFile::Extension) - 1));
        }
        listedPack.description = pack.description;
        for (const LevelPackEntry &entry : pack.levels) {
            // The match is exact, case included: an entry "old cellar.mzl" does not find a listed
            // "Old Cellar.mzl", so it goes to missing and the listed file ends up among the own
            // levels.
            if (listed.contains(entry.fileName)) {
                listedPack.levels.push_back(entry);
                packed.insert(entry.fileName);
            } else {
                listedPack.missing << entry.fileName;
            }
        }
        out.m_packs.push_back(std::move(listedPack));
    }
    ListedPack own;
    own.ownLevels = true;
    own.title =
        QCoreApplication::translate("LevelPacks", "My levels", "the title of the pack of the player's own levels");
    own.description = QCoreApplication::translate("LevelPacks", "Levels of your own, and any level no pack names.");
    // Runs after the pack loop because packed must hold the names from every pack by now.
    for (const QString &name : levelFiles)
        if (!packed.contains(name))
            own.levels.push_back({name, QString()});
    if (!own.levels.empty())
        out.m_packs.push_back(std::move(own));
    return out;
}

int LevelPacks::packOf(const QString &levelFileName) const
{
    // Names in missing are not searched, so a level that a pack names but no folder holds gives
    // -1.
    for (size_t p = 0; p < m_packs.size(); ++p)
        for (const LevelPackEntry &entry : m_packs[p].levels)
            if (entry.fileName == levelFileName)
                return int(p);
    return -1;
}

QString LevelPacks::nextInPack(int pack, const QString &levelFileName) const
{
    // Turns away the -1 of packOf(), so nextAfter() can pass that result on unchecked.
    if (pack < 0 || size_t(pack) >= m_packs.size())
        return {};
    const std::vector<LevelPackEntry> &levels = m_packs[size_t(pack)].levels;
    // Written as i + 1 < size() because size() - 1 would wrap round for an empty pack. The last
    // level is never compared, so it falls through to the empty result.
    for (size_t i = 0; i + 1 < levels.size(); ++i)
        if (levels[i].fileName == levelFileName)
            return levels[i + 1].fileName;
    return {};
}

QString LevelPacks::nextAfter(const QString &levelFileName) const
{
    return nextInPack(packOf(levelFileName), levelFileName);
}

QString LevelPacks::following(const QString &levelFileName) const
{
    const int pack = packOf(levelFileName);
    if (pack < 0)
        return {};
    if (QString next = nextInPack(pack, levelFileName); !next.isEmpty())
        return next;
    // Packs whose levels are all missing are empty and passed over; the own
    // pack, when there is one, is never empty, and the level's pack holds it.
    const size_t count = m_packs.size();
    // Counting up to count itself brings the level's own pack round last: from pack 2 of 3 the
    // order is 0, 1, 2. With a single pack, its last level leads back to its first.
    for (size_t step = 1; step <= count; ++step) {
        const ListedPack &candidate = m_packs[(size_t(pack) + step) % count];
        if (!candidate.levels.empty())
            return candidate.levels.front().fileName;
    }
    return {};
}

QStringList LevelPacks::levelNames() const
{
    QStringList names;
    QSet<QString> seen;
    for (const ListedPack &pack : m_packs)
        for (const LevelPackEntry &entry : pack.levels)
            if (!seen.contains(entry.fileName)) {
                seen.insert(entry.fileName);
                names << entry.fileName;
            }
    return names;
}
