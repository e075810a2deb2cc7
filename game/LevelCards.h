// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BestTimes.h"
#include "game/ParTimes.h"
#include "state/Level.h"
#include "state/LevelFile.h"

#include <QImage>
#include <QList>
#include <QString>
#include <optional>

// One level as the welcome screen's card shows it, read from its file. Plain
// data, made without a widget.
struct LevelCard {
    QString fileName; // as the level list has it ("01 Old Cellar.mzl")
    QString path;     // the file the name stands for (LevelFolders::pathOf)
    QString title;    // the name without ".mzl"
    // Why the file cannot be loaded; None when it can. Such a card cannot
    // start its level.
    LevelFileError error = LevelFileError::None;
    Byte size = 0;           // MazeSize of a readable level
    bool roomToPlay = false; // its floor holds its bones, ghosts and the player
    std::optional<qint64> bestMs;
    // The file as best times and pars know it, and its par (ParTimes): known
    // when read() found it worked out already, else asked for there and
    // filled in by whoever shows the card when ParTimes::ready names it.
    LevelKey key;
    ParTimes::Par par;
    // The level pack the card is shown in: its place among the packs that
    // have cards (from 0) and its title.
    int pack = 0;
    QString packTitle;
    // The maze from above, one pixel per cell, walls and floor in the colours
    // of the level's own pictures; null for an unreadable file.
    QImage map;

    bool readable() const { return error == LevelFileError::None; }
};

namespace LevelCards {

// Every level of the level list, pack by pack in the packs' order
// (LevelPacks::packs, "My levels" last), each pack's levels in its playing
// order; a level in several packs has a card in each. Each file is read
// afresh, once; the best times come from one reading of the settings
// (BestTimes::bestOfFiles, which also drops stale entries on the first
// listing of a run). The pars not yet known are asked of ParTimes, on its
// worker, in the cards' order.
QList<LevelCard> read();

// The card of one listed level file, without its best time and with its
// par only when it is known; its map takes its colours from the level's wall
// and floor pictures.
LevelCard readOne(const QString &fileName, const QString &path);

// A pack's heading line, on the cards and in the chooser: its title and how
// many of its levels are done (have a best time).
QString packHeading(const QString &title, int done, int levels);

// The maze seen from above: cell (x, y) is pixel (x, y), walls in `wall` and
// every other cell in `floor` (a level start turns any other code into
// floor); the grid's whole (size + 1) x (size + 1) cells.
QImage mapOf(const Level &level, QRgb wall, QRgb floor);

// What a picture looks like from afar: the mean of its pixels weighted by
// their opacity; `fallback` for a picture with no opaque pixel (or none).
QRgb meanColour(const QImage &picture, QRgb fallback);

// The wall colour moved away from the floor's brightness until the two can
// be told apart on a small map (walls lighter on a dark floor, darker on a
// light one); unchanged when they already differ enough.
QRgb setOff(QRgb wall, QRgb floor);

} // namespace LevelCards
