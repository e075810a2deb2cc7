// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ResourcePaths.h" // the sprites' paths, for the code that loads them

#include <QImage>
#include <QString>
#include <QStringList>

// The game window's sprite pictures. An entry that could not be loaded is the
// empty picture, which draws nothing.
struct Sprites {
    QImage WallPic;
    QImage FloorPic;
    QImage ManPic;  // the player as currently shown; empty until the first key press
    QImage BonePic; // the current bone frame; empty until the first tick
    QImage NMEPic[4];
    QImage NMEalertpic[4];
    QImage NMEangryPic[4];
    QImage NMEconfusedPic[4];
    QImage ManPics[4][4]; // [facing][step frame]
    QImage BonePics[4];
    QImage Paused;

    // The picture for a ghost cell code (3 to 18); empty for any other code.
    const QImage &ghostPicture(int code) const;
};

// Loads one picture into `slot`; on failure leaves the empty picture and adds
// the path to `missing`.
void loadInto(QImage &slot, const QString &path, QStringList &missing);
