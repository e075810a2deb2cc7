// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ResourcePaths.h" // the sprites' paths, for the code that loads them
#include "state/Kinds.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The game window's sprite pictures. An entry that could not be loaded is the
// empty picture, which draws nothing.
struct Sprites {
    Sprites() = default;
    // The ghost rows below refer into this object's own table.
    Sprites(const Sprites &) = delete;
    Sprites &operator=(const Sprites &) = delete;

    QImage WallPic;
    QImage FloorPic;
    QImage ManPic;  // the player as currently shown; empty until the first key press
    QImage BonePic; // the current bone frame; empty until the first tick
    // Ghosts by mood (its GhostState number, the row of GhostMoods) and
    // facing; the named arrays are its rows.
    QImage GhostPics[GhostMoodCount][4];
    QImage (&NMEPic)[4] = GhostPics[GhostState::Normal];
    QImage (&NMEalertpic)[4] = GhostPics[GhostState::Alert];
    QImage (&NMEangryPic)[4] = GhostPics[GhostState::Angry];
    QImage (&NMEconfusedPic)[4] = GhostPics[GhostState::Confused];
    QImage ManPics[4][4]; // [facing][step frame]
    QImage BonePics[4];
    QImage Paused;

    // The picture for a ghost's cell code; empty for any other code.
    const QImage &ghostPicture(int code) const;
};

// Loads one picture into `slot`; on failure leaves the empty picture and adds
// the path to `missing`.
void loadInto(QImage &slot, const QString &path, QStringList &missing);
