// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/LevelPack.h"

#include <QString>
#include <QStringList>
#include <vector>

// Every level the player can see, in packs: the packs of both level folders
// (platform/LevelFolders.h) in a fixed order, then "My levels", which holds
// the levels no pack names. What the welcome screen, the chooser and the next
// level after a completed one are built on.
//
// Order: the shipped folder's pack files by file name (case-insensitively),
// then the user's; a user's pack file with the name of a shipped one takes
// its place, as a user's level hides a shipped one. A pack lists only levels
// that are there; the names it gives that no folder holds are in `missing`.
// A level named by more than one pack is in each, and belongs to the first.
struct ListedPack {
    QString fileName;                   // the pack file's name ("1-first-steps.mzp"); empty for "My levels"
    QString title;                      // the file's title, else its name without the extension
    QString description;                // may be empty
    std::vector<LevelPackEntry> levels; // in playing order, each a listed level file name
    QStringList missing;                // level names of the file that no folder holds
    bool ownLevels = false;             // the "My levels" pack
};

class LevelPacks {
public:
    LevelPacks() = default;
    // Lists the level folders now (LevelFolders::list) and reads their pack
    // files through the file store, at most LevelPackFile::LargestFile bytes
    // each; a pack file that cannot be read is left out.
    static LevelPacks read();
    // The same from what was read: pack files by name with their bytes, in the
    // order above, and the listed level file names. No file is touched.
    static LevelPacks fromContents(const std::vector<std::pair<QString, QByteArray>> &packFiles,
                                   const QStringList &levelFiles);

    const std::vector<ListedPack> &packs() const { return m_packs; }
    // Index in packs() of the first pack that holds the level; -1 for a name
    // that is not listed.
    int packOf(const QString &levelFileName) const;
    // The level after the given one in the given pack; empty at the pack's
    // end, or when the pack does not hold it.
    QString nextInPack(int pack, const QString &levelFileName) const;
    // nextInPack() of the level's own pack (packOf).
    QString nextAfter(const QString &levelFileName) const;
    // The level to play after the given one: the next of its own pack, else
    // (at the pack's end) the first level of the next pack that holds any;
    // after the last pack's last level, the first pack's first. Empty for a
    // name that is not listed. A level in several packs goes on in its first.
    QString following(const QString &levelFileName) const;
    // Every listed level once, in the packs' order, each where its first
    // pack has it: the packs together hold the whole listing.
    QStringList levelNames() const;

private:
    std::vector<ListedPack> m_packs;
};
