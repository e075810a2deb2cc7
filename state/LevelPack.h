// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

// A level pack: a title, a line that says what the pack is about, and level
// files in the order they are meant to be played. A pack file is small UTF-8
// text that players can write and share (README, "Level packs"):
//
//   ; lines starting with ';' are comments
//   title: First Steps
//   description: Small mazes that teach the keys and the ghosts' sight.
//   level: 10 Lantern Hall.mzl
//   about: One hall, four pillars, three bones.
//   level: 01 Old Cellar.mzl
//
// `about:` describes the level named on the line before it. Keys are
// lower-case; the value is everything after the first colon, trimmed.
struct LevelPackEntry {
    QString fileName;    // a plain level file name ("01 Old Cellar.mzl"), no folder part
    QString description; // one line, may be empty

    bool operator==(const LevelPackEntry &o) const { return fileName == o.fileName && description == o.description; }
};

struct LevelPack {
    QString title;       // empty when the file gives none (the reader then uses the file's name)
    QString description; // may be empty
    std::vector<LevelPackEntry> levels;

    bool operator==(const LevelPack &o) const
    {
        return title == o.title && description == o.description && levels == o.levels;
    }
    bool operator!=(const LevelPack &o) const { return !(*this == o); }
};

namespace LevelPackFile {

// The extension of a pack file, beside the levels in a levels folder.
inline constexpr char Extension[] = ".mzp";
// Only this much of a file is read: far more than any pack of real levels
// needs (a level line is about 30 bytes), and little enough that a huge or
// endless file costs nothing.
constexpr qsizetype LargestFile = 256 * 1024;
// Texts (title, descriptions) are cut to this many characters: they are
// shown on one line.
constexpr int LongestText = 300;

// What a pack file's bytes hold, read as far as they make sense; it never
// fails. Unknown keys, lines without a colon, names that are not plain level
// file names, a second title or description, an `about:` with no level
// before it and a level named twice are skipped (and their line numbers,
// from 1, listed in *skippedLines when given). Past LargestFile bytes the rest
// is ignored, and so is the line cut there. Invalid UTF-8 reads as U+FFFD;
// control characters in texts become spaces.
LevelPack parse(const QByteArray &bytes, std::vector<int> *skippedLines = nullptr);

// The pack as file text that parse() reads back as the same pack, provided
// its texts are single lines of at most LongestText characters and its names
// plain level file names (anything else is left out or cut as parse would).
QByteArray write(const LevelPack &pack);

} // namespace LevelPackFile
